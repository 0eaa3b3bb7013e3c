// The report commands: print preview, printing and the page handler that draws the report.

#include "MainWindow.h"

#include "BusyCursor.h"
#include "DialogSeam.h"
#include "PrintComponent.h"
#include "Pictures.h"
#include "ReportLayout.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "DayMonthEdit.h"
#include "InfoBox.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

// The busy state of drawing one page, undone also when drawing fails.
class TDrawingPage {
public:
    // Disabling the pages widget here and enabling it in the destructor keeps the tabs locked
    // exactly while a page is drawn, even if drawing throws; busy_ lives for the same span.
    explicit TDrawingPage(QWidget* pages) : pages_(pages) { pages_->setEnabled(false); }
    ~TDrawingPage() { pages_->setEnabled(true); }
    // Not copyable, so only one object ever re-enables the widget.
    TDrawingPage(const TDrawingPage&) = delete;
    TDrawingPage& operator=(const TDrawingPage&) = delete;

private:
    TBusyCursor busy_;
    QWidget* pages_;
};

} // namespace

TNxPreview& TFrmHoofdFormulier::PrintPreview()
{
    // Created on first use only, with the paint handler hooked up once; every later command and
    // ReportPrinter reuse this same preview and its printer.
    if (!PnxPrintPreview) {
        PnxPrintPreview = new TNxPreview(this);
        PnxPrintPreview->SetOnPaint([this](TPreviewCanvas& canvas, int page) { PnxPrintPreviewPaint(canvas, page); });
    }
    return *PnxPrintPreview;
}

QPrinter& TFrmHoofdFormulier::ReportPrinter()
{
    return PrintPreview().printer();
}

void TFrmHoofdFormulier::MitAfdrukvoorbeeldClick()
{
    TNxPreview& preview = PrintPreview();
    // Preview mode with three pages; when Execute returns true the document is ended first and
    // MitAfdrukkenClick then prints, switching preview mode off itself.
    preview.SetPreviewMode(true);
    preview.SetPageCount(3);
    preview.BeginDoc();
    const bool print = preview.Execute();
    preview.EndDoc();
    if (print)
        MitAfdrukkenClick();
}

void TFrmHoofdFormulier::MitAfdrukkenClick()
{
    TNxPreview& preview = PrintPreview();
    preview.SetPreviewMode(false);
    preview.SetPageCount(3);
    // Execute and EndDoc run only when BeginDoc succeeds, so a refused start prints nothing.
    if (preview.BeginDoc()) {
        preview.Execute();
        preview.EndDoc();
    }
}

bool TFrmHoofdFormulier::PrintReportToFile(const QString& pdfPath, QString* error)
{
    TNxPreview& preview = PrintPreview();
    preview.SetPageCount(3);
    const bool written = preview.PrintToFile(pdfPath);
    // error is written only on failure and only when a pointer was passed.
    if (!written && error)
        *error = preview.LastError();
    return written;
}

ReportData TFrmHoofdFormulier::CurrentReportData() const
{
    ReportData data;
    data.input = LastInput;
    data.grazingSystem = CbxSysteem->currentText();
    data.tillerDensity = CbxZode->currentText();
    data.goodDrainage = CbxOntwatering->currentText();
    data.ryegrassShare = CbxEngelsraai->currentText();
    data.previousUse = CbxVorigGebruik->currentText();
    data.toppingApplied = CbxBloten->currentText();
    // A date value of 0 is passed as day 0 rather than converted to a day of the year.
    data.firstGrazingDay = Cbxdatum->Value() == 0 ? 0 : Cbxdatum->DayOfYear();
    data.alternative1Kind = CbxAlt1->currentText();
    data.alternative1Value = SpeAlt1->text();
    data.alternative2Kind = CbxAlt2->currentText();
    data.alternative2Value = SpeAlt2->text();
    // The summary grid is copied row by row, each row a list of its column texts, so
    // summaryTable[row][col] matches cell(col, row).
    for (int row = 0; row < GrdUitvoerSam->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < GrdUitvoerSam->columnCount(); ++col)
            cells << GrdUitvoerSam->cell(col, row);
        data.summaryTable << cells;
    }
    data.versie = DlgNxInfoBox->Versie;
    data.datum = DlgNxInfoBox->Datum;
    data.scenarioFileName = FileName;
    data.productLogo = QImage(QString::fromLatin1(Pictures::ProductLogo));
    data.projectLogo = QImage(QString::fromLatin1(Pictures::ProjectLogo));
    data.farmLogoSize = QImage(QString::fromLatin1(Pictures::FarmLogo)).size();
    data.instituteBanner = QImage(QString::fromLatin1(Pictures::InstituteBanner));
    return data;
}

void TFrmHoofdFormulier::PnxPrintPreviewPaint(TPreviewCanvas& canvas, int pageNumber)
{
    TDrawingPage drawing(TabMorvane);
    // Runs for each page drawn: it warns when EnsurePortrait returns true, and Calculate refreshes
    // the results before the page's data is taken.
    if (EnsurePortrait(ReportPrinter()))
        Dialogs::showWarning(QString::fromLatin1(LandscapeWarning), this);
    Calculate();
    DrawReportPage(canvas, pageNumber, CurrentReportData());
}
