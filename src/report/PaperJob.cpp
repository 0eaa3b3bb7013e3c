#include "PaperJob.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

TPaperJob::TPaperJob(QPrinter& printer)
    : printer_(printer)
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

bool TPaperJob::Print(QString* error)
{
    finishSheet();
    if (sheets_.empty())
        return true;
    QPainter painter;
    if (!painter.begin(&printer_)) {
        if (error) {
            const QString file = printer_.outputFileName();
            *error = file.isEmpty() ? QStringLiteral("The printer \"%1\" could not be opened.").arg(printer_.printerName())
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
