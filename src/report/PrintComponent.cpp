/*
 * Runs one page handler either into the preview window or onto the printer. BeginDoc prepares the
 * preview window (created on first use and held through a QPointer) or, after the print dialog, a
 * paper canvas and a TPaperJob through setUpPaper. Execute then shows the preview modally, or runs
 * the handler for each page of the chosen range into the job while a progress dialog is shown.
 * EndDoc sends the job unless it was cancelled, then disposes of canvas, job and preview;
 * docStarted_ is what links the three calls. PrintToFile runs the same paper path for pages
 * 1..PageCount into a PDF and afterwards points the printer back at its earlier output.
 */
#include "report/PrintComponent.h"

#include "report/PaperJob.h"
#include "report/PreviewWindow.h"
#include "report/PrinterMetrics.h"
#include "report/PrintingProgress.h"
#include "ui/DialogSeam.h"
#include "ui/WindowStyle.h"

#include <QCoreApplication>
#include <QPageSize>

#include <algorithm>
#include <exception>

namespace {

// Paper: the printer's own pixels, origin at the printable area's corner.
void LayOutForPaper(TPreviewCanvas& canvas, const TPrinterMetrics& metrics)
{
    // Layout code works in twips and the canvas scales to device pixels: at 600 ppi XScale is 600
    // / 1440 ≈ 0.4167, so a 1440-twip inch becomes 600 pixels, and the page size is the printable
    // area in twips.
    canvas.OffsetX = 0;
    canvas.OffsetY = 0;
    canvas.XScale = static_cast<float>(metrics.PpiX) / 1440.0f;
    canvas.YScale = static_cast<float>(metrics.PpiY) / 1440.0f;
    canvas.DrawPpi = metrics.PpiX;
    canvas.PrinterPpi = metrics.PpiX;
    canvas.PageWidth = metrics.PageWidthTwips();
    canvas.PageHeight = metrics.PageHeightTwips();
}

}  // namespace

// In Qt, HighResolution uses the printer's own resolution rather than the screen's, so the metrics
// read later are real printer pixels.
TNxPreview::TNxPreview(QObject* parent) : QObject(parent), printer_(QPrinter::HighResolution)
{
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
}

TNxPreview::~TNxPreview()
{
    disposePrint();
    // If the window was already destroyed elsewhere, the QPointer is null and deleting null does
    // nothing.
    delete preview_.data();
}

QWidget* TNxPreview::dialogParent() const
{
    return qobject_cast<QWidget*>(parent());
}

void TNxPreview::SetPreviewMode(bool preview)
{
    // A window created earlier gets the new value at once; otherwise BeginDoc passes the stored
    // value on when it creates one.
    previewMode_ = preview;
    if (preview_)
        preview_->Canvas().IsPreview = preview;
}

void TNxPreview::SetPageCount(int count)
{
    pageCount_ = count;
    if (preview_)
        preview_->SetPageCount(count);
}

void TNxPreview::SetDrawMargins(bool draw)
{
    drawMargins_ = draw;
    if (preview_)
        preview_->SetDrawMargins(draw);
}

void TNxPreview::SetViewLeft(int value)
{
    if (value >= 0)
        viewLeft_ = value;
}

void TNxPreview::SetViewTop(int value)
{
    if (value >= 0)
        viewTop_ = value;
}

void TNxPreview::SetViewWidth(int value)
{
    if (value >= 0)
        viewWidth_ = value;
}

void TNxPreview::SetViewHeight(int value)
{
    if (value >= 0)
        viewHeight_ = value;
}

void TNxPreview::SetOnPaint(const TDrawPPEvent& handler)
{
    onPaint_ = handler;
    if (preview_)
        preview_->SetOnPaint(handler);
}

bool TNxPreview::pdfWithoutFile() const
{
    // Output aimed at PDF with no file name has nowhere to go, which is what the print dialog
    // leaves when no printer is installed.
    return printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty();
}

bool TNxPreview::BeginDoc()
{
    bool result = true;
    failureMessage_.clear();
    if (!previewMode_) {
        Dialogs::PrintRange range;
        range.minPage = 1;
        // maxPage is at least 1 so that the dialog gets a valid range even with zero pages.
        range.maxPage = std::max(1, pageCount_);
        range.fromPage = 1;
        range.toPage = pageCount_;
        range.allPages = true;
        // On cancel fromPage_ and toPage_ keep whatever they held before.
        if (!Dialogs::seam().print(dialogParent(), printer_, range)) {
            result = false;
        } else if (range.allPages) {
            fromPage_ = 1;
            toPage_ = pageCount_;
        } else {
            // A from-page of 0 or less becomes 1 and the to-page is capped at the page count:
            // choosing 2..9 with 3 pages prints 2..3.
            fromPage_ = range.fromPage <= 0 ? 1 : range.fromPage;
            toPage_ = std::min(range.toPage, pageCount_);
        }
        // Without a printer only a PDF file can be printed; the print dialog asks for it.
        if (result && pdfWithoutFile()) {
            Dialogs::showError(QStringLiteral("There is no printer to print on. Choose \"Print to File (PDF)\" "
                                              "and a file name in the print dialog."),
                               dialogParent());
            result = false;
        }
    }

    if (previewMode_) {
        // The window is made once and reused; a reused window stays where it is instead of moving
        // back to ViewLeft and ViewTop.
        const bool created = !preview_;
        if (created)
            preview_ = new TPrintPreview(dialogParent());
        preview_->SetPrinter(&printer_);
        TPreviewCanvas& canvas = preview_->Canvas();
        canvas.PageNumber = 1;
        // The preview canvas is told the printer's resolution too, so a handler can lay out for
        // the paper while drawing on screen.
        canvas.PrinterPpi = TPrinterMetrics::Read(printer_).PpiX;
        canvas.IsPreview = true;
        preview_->SetOnPaint(onPaint_);
        preview_->SetPageCount(pageCount_);
        // Whole on the screen, title bar and page label included: a size of 0 takes all the
        // room the screen has for it.
        const QSize wanted(viewWidth_ > 0 ? viewWidth_ : QWIDGETSIZE_MAX,
                           viewHeight_ > 0 ? viewHeight_ : QWIDGETSIZE_MAX);
        WindowStyle::fitOnScreen(preview_, wanted, created ? QPoint(viewLeft_, viewTop_) : preview_->pos());
        preview_->SetDrawMargins(drawMargins_);
        preview_->Restart();
    } else if (result) {
        // In preview mode no paper canvas or job is created; EndDoc then only deletes the window.
        setUpPaper();
    }

    // A cancelled dialog starts no document: Execute then says so instead of printing.
    docStarted_ = result;
    return result;
}

void TNxPreview::setUpPaper()
{
    // Any earlier job and canvas are dropped first, so each call starts an empty job.
    disposePrint();
    printCanvas_ = std::make_unique<TPreviewCanvas>();
    printCanvas_->IsPreview = false;
    LayOutForPaper(*printCanvas_, TPrinterMetrics::Read(printer_));
    job_ = std::make_unique<TPaperJob>(printer_);
    // The callback captures this and reaches printCanvas_ and job_, so it is only meaningful
    // between setUpPaper and disposePrint.
    printCanvas_->OnNewSheet = [this] { printCanvas_->AttachCanvas(job_->StartSheet()); };
}

void TNxPreview::disposePrint()
{
    // The canvas is detached from the job's sheet before the job is destroyed, so it is never left
    // attached to a sheet of a job that no longer exists.
    if (printCanvas_)
        printCanvas_->AttachCanvas(nullptr);
    job_.reset();
    printCanvas_.reset();
}

void TNxPreview::drawSheet(int page, bool firstSheet)
{
    TPreviewCanvas& canvas = *printCanvas_;
    // The first sheet of a run attaches to the job's first sheet; each later one goes through the
    // canvas's NewPage.
    if (firstSheet)
        canvas.AttachCanvas(job_->StartSheet());
    else
        canvas.NewPage();
    canvas.PageNumber = page;
    // Read before the handler runs so that any change it makes to the printer can be detected
    // afterwards; the defaulted == compares every field, so a change of sheet size, printable area
    // or resolution each counts.
    const TPrinterMetrics before = TPrinterMetrics::Read(printer_);
    LayOutForPaper(canvas, before);
    onPaint_(canvas, page);
    // The handler turned the printer (to portrait, say): this sheet is drawn again for the
    // printer as it now is, before anything reaches the printer.
    const TPrinterMetrics after = TPrinterMetrics::Read(printer_);
    if (after != before) {
        canvas.AttachCanvas(job_->RestartSheet());
        LayOutForPaper(canvas, after);
        onPaint_(canvas, page);
    }
}

bool TNxPreview::Execute()
{
    // Also reached after a cancelled BeginDoc, since docStarted_ is then false.
    if (!docStarted_) {
        Dialogs::seam().message(
            dialogParent(), Dialogs::Message {Dialogs::Kind::Error, QStringLiteral("Error"),
                                              QStringLiteral("Gebruik BeginDoc voor de printer setup"), Dialogs::Ok});
        return false;
    }
    if (previewMode_)
        return preview_ && preview_->exec() == QDialog::Accepted;

    cancelled_ = false;
    // Without a handler, paper canvas or job nothing is drawn and no dialog is shown.
    if (!onPaint_ || !printCanvas_ || !job_)
        return false;
    // Without a parent: disabling the other windows must not disable this one.
    TfPrintingQuery query;
    query.OnCancel = [this] { CancelPrinting(); };
    query.SetPageMax(toPage_);
    query.show();
    // Lets the progress dialog paint before the first page is drawn.
    QCoreApplication::processEvents();
    try {
        // Cancellation is checked in the loop condition and again after SetProgress, because
        // SetProgress runs pending events and a click on the cancel button sets cancelled_ there.
        // With pages 2..3 page 2 is the first sheet and page 3 follows through NewPage.
        for (int page = fromPage_; page <= toPage_ && !cancelled_; ++page) {
            query.SetProgress(page);
            if (cancelled_)
                break;
            drawSheet(page, page == fromPage_);
        }
    } catch (const std::exception& error) {
        // Nothing of a failed job is printed.
        cancelled_ = true;
        // Hiding the progress dialog enables the other windows again before the error box appears.
        query.hide();
        Dialogs::showError(QString::fromStdString(error.what()), dialogParent());
    }
    // Print mode always returns false: whether the pages reached the printer is only known from
    // EndDoc. Leaving scope destroys query, whose destructor re-enables the windows it disabled.
    return false;
}

bool TNxPreview::EndDoc()
{
    // With no document begun there is nothing to send, which counts as success.
    if (!docStarted_)
        return true;
    bool sent = true;
    if (job_) {
        // Detached before Print so the canvas no longer draws onto a sheet of the job being sent.
        if (printCanvas_)
            printCanvas_->AttachCanvas(nullptr);
        // A cancelled or failed run is dropped with disposePrint without sending anything, and
        // sent stays true.
        if (!cancelled_) {
            QString error;
            sent = job_->Print(&error);
            if (!sent) {
                failureMessage_ = error;
                Dialogs::showError(error, dialogParent());
            }
        }
        disposePrint();
    }
    if (preview_)
        delete preview_.data();
    docStarted_ = false;
    return sent;
}

bool TNxPreview::PrintToFile(const QString& pdfPath)
{
    failureMessage_.clear();
    // Refused while a BeginDoc document is open, because this run would replace that job's canvas
    // and job.
    if (docStarted_) {
        failureMessage_ = QStringLiteral("A print job is already open.");
        return false;
    }
    if (!onPaint_ || pageCount_ < 1) {
        failureMessage_ = QStringLiteral("There is nothing to print.");
        return false;
    }
    // The printer's output is saved here and restored below, so the PDF run leaves the user's
    // choice of printer as it was.
    const QPrinter::OutputFormat oldFormat = printer_.outputFormat();
    const QString oldFileName = printer_.outputFileName();
    const QString oldPrinterName = printer_.printerName();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdfPath);

    fromPage_ = 1;
    toPage_ = pageCount_;
    cancelled_ = false;
    setUpPaper();
    bool written = true;
    try {
        // No dialog and no cancel: every page from 1 to the page count is drawn; a handler error
        // stops the loop.
        for (int page = 1; page <= pageCount_; ++page)
            drawSheet(page, page == 1);
    } catch (const std::exception& error) {
        failureMessage_ = QString::fromStdString(error.what());
        written = false;
    }
    // Print is only called when every page was drawn; otherwise the job is discarded by
    // disposePrint and failureMessage_ holds the handler's error.
    if (written) {
        printCanvas_->AttachCanvas(nullptr);
        written = job_->Print(&failureMessage_);
    }
    disposePrint();

    // Back to the printer the user chose, not merely to the default one.
    if (oldFormat == QPrinter::NativeFormat) {
        // For native output the file name is cleared so that output no longer goes to a file, then
        // the saved printer name is set again.
        printer_.setOutputFileName(QString());
        printer_.setPrinterName(oldPrinterName);
    } else {
        printer_.setOutputFileName(oldFileName);
        printer_.setOutputFormat(oldFormat);
    }
    return written;
}
