#pragma once
// TFrmHoofdFormulier: the main window, a shell over the sheets that show one scenario
// document: its menus, speed bar and status bar, the sheets in their page control, the
// caption, and the windows it opens. Every edit a sheet makes runs through it (Edit), so that
// the document is shown again and then what the edit said. It never computes. The file
// commands are TScenarioFiles'; printing and the windows it opens are in files of their own
// (Printing.cpp, ExploreAndExport.cpp, CompareScenarios.cpp).

#include "scenario/Scenario.h"
#include "scenario/Sheets.h"
#include "workbench/main/DocumentEditor.h"
#include "workbench/main/ScenarioFiles.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QTabWidget;
class TDetailSheet;
class TFeedingSheet;
class TFrmCompare;
class TFrmExplore;
class TFrmHandleiding;
class TFrmInfotxt;
class TGraphSheet;
class TGrasslandSheet;
class THerdSheet;
class TIniFile;
class TInputSheet;
class TNxFilehistMenu;
class TNxInfoBox;
class TNxPreview;
class TOtherSheet;
class TOutputSheet;
class TPreviewCanvas;
struct ReportData;

class TFrmHoofdFormulier : public QMainWindow, public TDocumentEditor, public TScenarioFiles::THost {
    Q_OBJECT

public:
    explicit TFrmHoofdFormulier(QWidget* parent = nullptr);
    ~TFrmHoofdFormulier() override;

    // The scenario the window shows.
    TScenario& Scenario() { return scenario_; }
    const TScenario& Scenario() const { return scenario_; }
    // New, Open, Save, Save as and the recent files.
    TScenarioFiles& Files() { return *files_; }
    // Shows what the document holds: every control, the caption, Undo and Redo and, while a
    // result sheet is shown, the results of the inputs shown.
    void ShowDocument();

    // TDocumentEditor: what the sheets change goes through here.
    const TScenario& Document() const override { return scenario_; }
    void Edit(const std::function<TMessages(TScenario&)>& change) override;
    void EndTyping() override { scenario_.EndTyping(); }

    // ---- Menus (MainMenus.cpp) -----------------------------------------------------------
    void MitNieuwClick() { files_->New(); }
    void MitOpenenClick() { files_->Open(); }
    void MitOpslaanClick() { files_->Save(); }
    void MitOpslaanalsClick() { files_->SaveAs(); }
    void MitAfsluitenClick();
    void MitOngedaanMakenClick();
    void MitOpnieuwClick();
    void MitPrinterInstellingClick();
    void MitInfoClick();
    void MitHandleidingClick();
    void MitProduktondersteuningClick();
    void MitProduktOndersteuningTonenClick();
    void VersieControle1Click();
    void Website1Click();
    // The product-support and manual windows, created by the application (not owned).
    void SetHelpWindows(TFrmInfotxt* productSupport, TFrmHandleiding* manual);
    void FormActivate();
    void ChkProduktOndersteuningClick(bool checked);
    TNxInfoBox* DlgNxInfoBox = nullptr;

    // ---- The Explore window and the tables as CSV files (ExploreAndExport.cpp) ------------
    void MitExploreClick();
    void MitExportTablesClick();
    // ---- The Compare window (CompareScenarios.cpp) ---------------------------------------
    // Its files open as File > Open does: a modified scenario is offered to be saved first.
    void MitCompareClick();
    bool OpenComparedScenario(const QByteArray& nativePath);

    // ---- Report (Printing.cpp) -----------------------------------------------------------
    void MitAfdrukvoorbeeldClick();
    void MitAfdrukkenClick();
    void PnxPrintPreviewPaint(TPreviewCanvas& canvas, int pageNumber);
    TNxPreview& PrintPreview();
    QPrinter& ReportPrinter();

signals:
    // The document was shown again (after an edit, a new scenario, a file): a window that
    // follows the inputs looks again.
    void documentShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TScenarioFiles::THost.
    bool CommitTyping() override { return commitFocusedField(); }
    void DocumentReplaced(std::optional<TSheet> sheet, const TMessages& messages) override;

    void CreateSheets();
    void CreateMenus();
    void CreateSpeedBar();
    void BuildControlHints();
    void FitWindowToSheets();
    void UpdateCaption(const QString& fileName);
    void SetStatusBarHeight(int height);
    // A settings file that cannot be written is said.
    void wroteSettings(bool written, const TIniFile& settings);

    // What the calculation of the inputs as they are says (a reading error as a warning):
    // when it was not said yet, or always.
    TMessages calculationToSay(bool always);
    void showMessages(const TMessages& messages);
    // Edit > Undo and Redo, named after the steps they would take.
    void updateUndoActions();
    // The results of the inputs shown, on the result sheet shown.
    void showResults();

    bool resultSheetShown() const;
    // What the user typed in the field with the focus is taken as leaving it would, before a
    // sheet changes or a report is drawn. False when the first grazing day is refused.
    bool commitFocusedField();
    void TabMorvaneChange();
    TSheet currentSheet() const;
    void ShowSheet(TSheet sheet);  // selects a sheet from the program: no change handler runs

    // Report (Printing.cpp).
    ReportData CurrentReportData();

    // Runs a handler and shows what it raises in the error box, as the toolkit does for an
    // unhandled error in an event.
    template <typename Handler> void guarded(Handler&& handler);
    // A command of the menus, the speed bar or another window: none runs while a report is
    // printed or previewed, since the job draws its pages from the document as it is.
    template <typename Handler> void command(Handler&& handler);
    // Printing or previewing: the commands are held and shown disabled.
    class TReportJob;
    bool reportJob_ = false;

    // "Use as Alternative 1" and "Use as alternatives" of the Explore window: one edit on the
    // Output sheet, as the user would make it.
    void UseAsAlternative1(int kind, const QString& value);
    void UseAsAlternatives(int kind1, const QString& value1, int kind2, const QString& value2);

    TScenario scenario_;
    std::unique_ptr<TScenarioFiles> files_;
    TNxFilehistMenu* FhmBestandHistorie = nullptr;
    TNxPreview* PnxPrintPreview = nullptr;
    TFrmInfotxt* FrmInfotxt = nullptr;
    TFrmHandleiding* FrmHandleiding = nullptr;
    TFrmExplore* FrmExplore = nullptr;  // created when first asked for
    TFrmCompare* FrmCompare = nullptr;  // the same
    QString shownFileName_;
    int programmaticSheetChange_ = 0;
    bool centered_ = false;  // on the screen's middle when first shown
    // The revision whose calculation was last said: its messages and error are said once.
    std::optional<unsigned long long> saidRevision_;

    // ---- Controls ------------------------------------------------------------------------
    QMenu* MitBestand = nullptr;
    QMenu* MitBewerken = nullptr;
    QMenu* MitOpties = nullptr;
    QMenu* MitHelp = nullptr;
    QAction* MitOngedaanMaken = nullptr;
    QAction* MitOpnieuw = nullptr;
    QAction* MitProduktOndersteuningTonen = nullptr;
    QWidget* PnlSpeedbar = nullptr;
    QLabel* PnlStatusBar = nullptr;
    QTabWidget* TabMorvane = nullptr;
    THerdSheet* SheetVeestapel = nullptr;
    TFeedingSheet* SheetVoeding = nullptr;
    TGrasslandSheet* SheetGrasland = nullptr;
    TOtherSheet* SheetOverig = nullptr;
    TOutputSheet* SheetUitvSam = nullptr;
    TDetailSheet* SheetUitvDetail = nullptr;
    TGraphSheet* SheetGraf = nullptr;
};

// The error box of an exception, as every event handler shows it.
void ShowExceptionMessage(const std::exception& error, QWidget* parent = nullptr);

template <typename Handler> void TFrmHoofdFormulier::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowExceptionMessage(error, this);
    }
}

template <typename Handler> void TFrmHoofdFormulier::command(Handler&& handler)
{
    if (!reportJob_)
        guarded(std::forward<Handler>(handler));
}
