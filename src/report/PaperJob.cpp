#include "report/PaperJob.h"

#include "files/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

TPaperJob::TPaperJob(QPrinter& printer) : printer_(printer)
{
}

TPaperJob::~TPaperJob()
{
    finishSheet();
}

void TPaperJob::finishSheet()
{
    if (recorder_) {
        recorder_->end();
        recorder_.reset();
    }
}

QPainter* TPaperJob::StartSheet()
{
    finishSheet();
    sheets_.emplace_back();
    recorder_ = std::make_unique<QPainter>(&sheets_.back());
    return recorder_.get();
}

QPainter* TPaperJob::RestartSheet()
{
    if (sheets_.empty())
        return StartSheet();
    finishSheet();
    sheets_.back() = QPicture();
    recorder_ = std::make_unique<QPainter>(&sheets_.back());
    return recorder_.get();
}

// A PDF written through: it starts as one and ends with its trailer.
bool IsCompletePdf(const std::string& bytes)
{
    if (bytes.rfind("%PDF-", 0) != 0)
        return false;
    const std::size_t tail = bytes.size() > 1024 ? bytes.size() - 1024 : 0;
    return bytes.find("%%EOF", tail) != std::string::npos;
}

bool TPaperJob::Print(QString* error)
{
    finishSheet();
    if (sheets_.empty())
        return true;
    const QString file = printer_.outputFileName();
    if (file.isEmpty())
        return paint(error);
    // A file the user keeps: written beside it, read back whole, then put in its place, so a
    // full disk or a failed job leaves the old file as it was.
    try {
        TSafeFile safe(QFile::encodeName(file).toStdString());
        printer_.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(safe.TemporaryPath())));
        const bool painted = paint(error);
        printer_.setOutputFileName(file);
        if (!painted)
            return false;
        safe.Commit(IsCompletePdf);
        return true;
    } catch (const std::exception& raised) {
        printer_.setOutputFileName(file);
        if (error)
            *error = QFile::decodeName(raised.what());
        return false;
    }
}

bool TPaperJob::paint(QString* error)
{
    QPainter painter;
    if (!painter.begin(&printer_)) {
        if (error) {
            const QString file = printer_.outputFileName();
            *error = file.isEmpty()
                         ? QStringLiteral("The printer \"%1\" could not be opened.").arg(printer_.printerName())
                         : QStringLiteral("Cannot write the file \"%1\".").arg(QFileInfo(file).absoluteFilePath());
        }
        return false;
    }
    // A picture scales itself from its recording resolution to the device's; the sheets were
    // recorded in the printer's own pixels, so that scaling is undone.
    const QPicture reference;
    const qreal undoX = qreal(reference.logicalDpiX()) / printer_.logicalDpiX();
    const qreal undoY = qreal(reference.logicalDpiY()) / printer_.logicalDpiY();
    bool first = true;
    for (const QPicture& sheet : sheets_) {
        if (!first)
            printer_.newPage();
        first = false;
        painter.save();
        painter.scale(undoX, undoY);
        painter.drawPicture(0, 0, sheet);
        painter.restore();
    }
    painter.end();
    if (printer_.printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("The print job failed.");
        return false;
    }
    return true;
}
