// The report commands: print preview, printing and the page handler that draws the report
// from the document.

#include "workbench/main/MainWindow.h"

#include "report/PrintComponent.h"
#include "report/ReportLayout.h"
#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTabWidget>

namespace {

// The busy state of drawing one page, undone also when drawing fails.
class TDrawingPage {
public:
    explicit TDrawingPage(QWidget* pages) : pages_(pages) { pages_->setEnabled(false); }
    ~TDrawingPage() { pages_->setEnabled(true); }
    TDrawingPage(const TDrawingPage&) = delete;
    TDrawingPage& operator=(const TDrawingPage&) = delete;

private:
    TBusyCursor busy_;
    QWidget* pages_;
};

}  // namespace

// While a report job draws its pages the window's commands are held (see command()) and shown
// disabled, so nothing changes the document between two pages nor disposes the job's canvas.
class TFrmHoofdFormulier::TReportJob {
public:
    explicit TReportJob(TFrmHoofdFormulier& window) : window_(window)
    {
        window_.reportJob_ = true;
        for (QAction* action : window_.findChildren<QAction*>())
            if (action->isEnabled()) {
                action->setEnabled(false);
                held_.append(action);
            }
        if (window_.PnlSpeedbar->isEnabled()) {
            window_.PnlSpeedbar->setEnabled(false);
            speedbarHeld_ = true;
        }
    }
    ~TReportJob()
    {
        for (QAction* action : held_)
            if (action)
                action->setEnabled(true);
        if (speedbarHeld_)
            window_.PnlSpeedbar->setEnabled(true);
        window_.reportJob_ = false;
    }
    TReportJob(const TReportJob&) = delete;
    TReportJob& operator=(const TReportJob&) = delete;

private:
    TFrmHoofdFormulier& window_;
    QList<QPointer<QAction>> held_;
    bool speedbarHeld_ = false;
};

TNxPreview& TFrmHoofdFormulier::PrintPreview()
{
    if (!PnxPrintPreview) {
        PnxPrintPreview = new TNxPreview(this);
        PnxPrintPreview->SetOnPaint([this](TPreviewCanvas& canvas, int page) { PnxPrintPreviewPaint(canvas, page); });
    }
    // Named after the scenario's file as it is now: it may have been saved under another name.
    NameReportDocument(PnxPrintPreview->printer(), QFile::decodeName(QByteArray::fromStdString(scenario_.FileName())));
    return *PnxPrintPreview;
}

QPrinter& TFrmHoofdFormulier::ReportPrinter()
{
    return PrintPreview().printer();
}

void TFrmHoofdFormulier::MitAfdrukvoorbeeldClick()
{
    if (reportJob_ || !commitFocusedField())
        return;
    bool print = false;
    {
        TReportJob job(*this);
        TNxPreview& preview = PrintPreview();
        preview.SetPreviewMode(true);
        preview.SetPageCount(3);
        preview.BeginDoc();
        print = preview.Execute();
        preview.EndDoc();
    }
    ShowDocument();
    if (print)
        MitAfdrukkenClick();
}

void TFrmHoofdFormulier::MitAfdrukkenClick()
{
    if (reportJob_ || !commitFocusedField())
        return;
    {
        TReportJob job(*this);
        TNxPreview& preview = PrintPreview();
        preview.SetPreviewMode(false);
        preview.SetPageCount(3);
        if (preview.BeginDoc()) {
            preview.Execute();
            preview.EndDoc();
        }
    }
    ShowDocument();
}

ReportData TFrmHoofdFormulier::CurrentReportData()
{
    return ReportDataOf(scenario_.ReportValues());
}

void TFrmHoofdFormulier::PnxPrintPreviewPaint(TPreviewCanvas& canvas, int pageNumber)
{
    TDrawingPage drawing(TabMorvane);
    if (EnsurePortrait(ReportPrinter()))
        Dialogs::showWarning(QString::fromLatin1(LandscapeWarning), this);
    // What the page prints is calculated from the inputs as they are now; a page drawn again
    // from the same inputs does not say the calculation's error once more.
    // Inputs that cannot be read raise their error when the page asks for the report's values.
    const TMessages said = calculationToSay(false);
    if (!scenario_.Calculation().ReadError)
        showMessages(said);
    DrawReportPage(canvas, pageNumber, CurrentReportData());
}
