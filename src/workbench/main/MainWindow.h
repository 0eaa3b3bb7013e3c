#pragma once
// TFrmHoofdFormulier: the main window, a view of one scenario document. Its controls show the
// document and pass the user's edits to it; it never computes. The class is one, its code is
// split by concern over the files named in the sections below.

#include "scenario/Scenario.h"
#include "scenario/Sheets.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class TIniFile;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QChartView;
class QComboBox;
class QFormLayout;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class TFrmCompare;
class TFrmExplore;
class TFrmHandleiding;
class TFrmInfotxt;
class TNxFilehistMenu;
class TNxInfoBox;
class TNxPreview;
class TPreviewCanvas;
class TSpinEdit;
class TStringGrid;
class TnxDayEdit;
struct ReportData;

class TFrmHoofdFormulier : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrmHoofdFormulier(QWidget* parent = nullptr);
    ~TFrmHoofdFormulier() override;

    // The scenario the window shows.
    TScenario& Scenario() { return scenario_; }
    const TScenario& Scenario() const { return scenario_; }
    // Shows what the document holds: every control, the caption and, while a result sheet is
    // shown, the results (or empty tables when they do not belong to the inputs).
    void ShowDocument();

    // ---- Shell (MainWindowShell.cpp) -----------------------------------------------------
    void MitNieuwClick();
    void MitOpenenClick();
    void MitOpslaanClick();
    void MitOpslaanalsClick();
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
    void FhmBestandHistorieClick(const QByteArray& bestandNaam);
    bool AskToSave();
    void NewScenario();
    // The product-support and manual windows, created by the application (not owned).
    void SetHelpWindows(TFrmInfotxt* productSupport, TFrmHandleiding* manual);
    void FormActivate();
    void ChkProduktOndersteuningClick(bool checked);
    // The Explore window and the tables as CSV files (ExploreAndExport.cpp).
    void MitExploreClick();
    void MitExportTablesClick();
    // The Compare window (CompareScenarios.cpp), and opening one of its files as File > Open
    // does: a modified scenario is offered to be saved first.
    void MitCompareClick();
    bool OpenComparedScenario(const QByteArray& nativePath);
    TNxInfoBox* DlgNxInfoBox = nullptr;

    // ---- Scenario files (ScenarioFiles.cpp) ----------------------------------------------
    // Opens a scenario as the Open command does after its dialog; errors are shown.
    bool OpenScenario(const QString& fileName);
    // The same for a name in the file system's own bytes, which need not be text (from the
    // command line or the recent files).
    bool OpenScenarioFile(const QByteArray& nativePath);
    // Saves as the Save command does to a name; errors are shown. True when saved.
    bool SaveScenario(const QString& fileName);
    bool SaveScenarioFile(const QByteArray& nativePath);
    // The current file name as the file system spells it; empty for a new scenario.
    QString FileName() const;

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
    // Building the sheets (InputSheets.cpp, ResultScreens.cpp, AlternativeControls.cpp,
    // Charts.cpp) and the shell (MainWindowShell.cpp).
    void CreateSheets();
    QWidget* CreateHerdSheet();
    QWidget* CreateFeedingSheet();
    QWidget* CreateGrasslandSheet();
    QWidget* CreateOtherSheet();
    QWidget* CreateOutputSheet();
    QWidget* CreateDetailSheet();
    QWidget* CreateGraphSheet();
    void CreateMenus();
    void CreateSpeedBar();
    void SetUpInputGrids();
    void SetUpResultTables();
    void PlaceAlternativeControls();
    void BuildControlHints();
    void FitWindowToSheets();
    void UpdateCaption(const QString& fileName);
    void SetStatusBarHeight(int height);
    // A settings file that cannot be written is said.
    void wroteSettings(bool written, const TIniFile& settings);

    // Binding the controls to the document (DocumentBinding.cpp). The input fields' controls
    // are made from the document's table of input fields (InputSheets.cpp), named after it.
    void bindNumberWidget(TNumberId id, TSpinEdit* widget);
    void bindListWidget(TListId id, QComboBox* widget);
    void bindGridWidget(TGridId id, TStringGrid* widget);
    void addNumberRow(QFormLayout* form, TNumberId id, QLabel** label = nullptr);
    void addListRow(QFormLayout* form, TListId id, QLabel** label = nullptr);
    TStringGrid* addGrid(TGridId id);
    void NameControls();
    void ConnectControls();
    // Runs an edit of the document, shows the document, then what the edit said and, on a
    // result sheet, what the calculation of the inputs shown says.
    void edit(const std::function<TMessages()>& change);
    // What the calculation of the inputs as they are says (a reading error as a warning):
    // when it was not said yet, or always.
    TMessages calculationToSay(bool always);
    void showMessages(const TMessages& messages);
    // Edit > Undo and Redo, named after the steps they would take.
    void updateUndoActions();
    void showInputs();
    TSpinEdit* numberWidget(TNumberId id) const;
    QComboBox* listWidget(TListId id) const;
    TStringGrid* gridWidget(TGridId id) const;

    // Result screens (ResultScreens.cpp).
    bool resultSheetShown() const;
    // What the user typed in the field with the focus is taken as leaving it would, before a
    // sheet changes or a report is drawn. False when the first grazing day is refused.
    bool commitFocusedField();
    void TabMorvaneChange();
    void GrpDetailClick();
    TSheet currentSheet() const;
    void ShowSheet(TSheet sheet);  // selects a sheet from the program: no change handler runs
    void showResults();
    void fillResultTables(const TMvUitvoer& results);
    TStringGrid* detailGrid(int situation) const;

    // Charts (Charts.cpp).
    void CbxGrafiekChange();
    void ClearChartSeries();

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

    TScenario scenario_;
    TNxFilehistMenu* FhmBestandHistorie = nullptr;
    TNxPreview* PnxPrintPreview = nullptr;
    TFrmInfotxt* FrmInfotxt = nullptr;
    TFrmHandleiding* FrmHandleiding = nullptr;
    TFrmExplore* FrmExplore = nullptr;  // created when first asked for
    TFrmCompare* FrmCompare = nullptr;  // the same
    // "Use as Alternative 1" of the Explore window: the kind chosen and the value typed on the
    // Output sheet, as the user would.
    void UseAsAlternative1(int kind, const QString& value);
    // "Use as alternatives" of its map: both kinds chosen and both values typed, Alternative 1 first.
    void UseAsAlternatives(int kind1, const QString& value1, int kind2, const QString& value2);
    QString shownFileName_;
    std::unique_ptr<TMvUitvoer> shownResults_;  // what the result tables show
    int programmaticSheetChange_ = 0;
    bool centered_ = false;  // on the screen's middle when first shown
    // The revision whose calculation was last said: its messages and error are said once.
    std::optional<unsigned long long> saidRevision_;
    std::array<TSpinEdit*, NumberFieldCount> numberWidgets_ {};
    std::array<QComboBox*, ListFieldCount> listWidgets_ {};
    std::array<TStringGrid*, GridCount> gridWidgets_ {};

    // ---- Controls ------------------------------------------------------------------------
    QMenu* MitBestand = nullptr;
    QMenu* MitBewerken = nullptr;
    QAction* MitOngedaanMaken = nullptr;
    QAction* MitOpnieuw = nullptr;
    QMenu* MitOpties = nullptr;
    QMenu* MitHelp = nullptr;
    QAction* MitProduktOndersteuningTonen = nullptr;
    QWidget* PnlSpeedbar = nullptr;
    QLabel* PnlStatusBar = nullptr;
    QTabWidget* TabMorvane = nullptr;
    QWidget* SheetVeestapel = nullptr;
    QWidget* SheetVoeding = nullptr;
    QWidget* SheetGrasland = nullptr;
    QWidget* SheetOverig = nullptr;
    QWidget* SheetUitvSam = nullptr;
    QWidget* SheetUitvDetail = nullptr;
    QWidget* SheetGraf = nullptr;
    // The input fields' controls are in numberWidgets_, listWidgets_ and gridWidgets_.
    // Herd
    QPushButton* BtnVeestapel = nullptr;
    // Feeding
    QPushButton* BtvVoeding = nullptr;
    // Grassland
    TnxDayEdit* Cbxdatum = nullptr;
    QLabel* LblBloten = nullptr;
    QLabel* LblVorigDagen = nullptr;
    QLabel* LblVorigRest = nullptr;
    QPushButton* BtnGrasland = nullptr;
    // Other
    QPushButton* BtnOverig = nullptr;
    // Output
    TStringGrid* GrdUitvoerSam = nullptr;
    QLabel* SttAlt1 = nullptr;
    QLabel* SttAlt2 = nullptr;
    QLabel* LblAlternatives = nullptr;
    // Detail
    QWidget* PnlAnalyse = nullptr;
    TStringGrid* GrdUitvoerDet0 = nullptr;
    TStringGrid* GrdUitvoerDet1 = nullptr;
    TStringGrid* GrdUitvoerDet2 = nullptr;
    QButtonGroup* GrpDetail = nullptr;
    // Graphs
    QComboBox* CbxGrafiek = nullptr;
    QButtonGroup* GrpGrafiek = nullptr;
    QChartView* Grafiek = nullptr;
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
