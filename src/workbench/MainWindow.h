#pragma once
// TFrmHoofdFormulier: the main window, the workbench of one scenario. The class is one, its
// code is split by concern over the files named in the sections below.

#include "FarmModel.h"
#include "Records.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QChartView;
class QMenu;
class QToolButton;
class TNxFilehistMenu;
class TNxInfoBox;
class TNxPreview;
class TFrmHandleiding;
class TFrmInfotxt;
class TPreviewCanvas;
class QPrinter;
struct ReportData;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TnxDayEdit;
class TSpinEdit;
class TStringGrid;

class TFrmHoofdFormulier : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrmHoofdFormulier(QWidget* parent = nullptr);
    ~TFrmHoofdFormulier() override;

    // ---- Calculation driver (CalculationDriver.cpp) --------------------------------------
    // Reads the sheets, simulates the three situations and keeps the records. Errors of the
    // simulation are shown and kept in LastError; errors while reading the sheets propagate.
    bool Calculate();
    static double GridValue(const QString& text);
    TMvInvoer LastInput;
    TMvUitvoer LastResults;
    std::optional<QString> LastError;  // message of the last calculation's simulation error

    // ---- Scenario file (ScenarioFileIO.cpp) -------------------------------------------------
    void SaveScenario(const QString& fileName);
    void LoadScenario(const QString& fileName);

    // ---- Standard values (StandardValues.cpp) ----------------------------------------------
    void SetAllStandards();
    void BtnVeestapelClick();
    void BtvVoedingClick();
    void BtnGraslandClick();
    void BtnOverigClick();
    void SpeMelknivoChange();
    // The grassland rules, in the order the standard values run them.
    void RunGrasslandRules();

    // ---- Input rules (InputRules.cpp) ------------------------------------------------------
    void GrdSetEditText(TStringGrid* grid, int col, int row, const QString& text);
    void GrdSelectCell(TStringGrid* grid, int col, int row);
    void GrdExit(TStringGrid* grid);
    void SpePercPar1Change();
    void SpePercPar2Change();
    void SpePercPar3Change();
    void SpePercRas1Change();
    void SpePercRas2Change();
    void CbxVorigGebruikChange();
    void CbxSysteemChange();
    void CbxZodeChange();
    void CbxOntwateringChange();
    void CbxEngelsraaiChange();
    void SpeGrasaanbodChange();
    void CbxdatumExit();
    void UpdateClassPercentages(int row);
    void UpdateConcentrateIntake();
    void UpdateAccessTime();
    void UpdateConcentrateFillValue();
    void UpdateMaizeSilageFillValue();
    void UpdateGrassSilageFillValue();
    void UpdateGrassFillValue();
    float GrassContent(const std::string& kind);
    void UpdateGrassComposition();
    void DefaultGrassAllowance();
    // The tiller-density entries that belong to a grazing system (item index).
    static QStringList TillerDensities(int grazingSystem);

    // ---- Result screens (ResultScreens.cpp) ------------------------------------------------
    void TabMorvaneChange(QObject* sender);
    void GrpDetailClick();
    void ShowSheet(int index);  // selects a sheet from the program: no change handler runs

    // ---- Alternatives (Alternatives.cpp) ---------------------------------------------------
    void CbxAlt1Change(QComboBox* sender);
    void SpeAlt1Change();
    void SpeAlt2Change();
    void SetRxSpinEdit(int kind, TSpinEdit* field);

    // ---- Charts (Charts.cpp) ---------------------------------------------------------------------
    void CbxGrafiekChange();
    void ClearChartSeries();

    // ---- Report (Printing.cpp) -----------------------------------------------------------------
    void MitAfdrukvoorbeeldClick();
    void MitAfdrukkenClick();
    void PnxPrintPreviewPaint(TPreviewCanvas& canvas, int pageNumber);
    // The three report pages as a PDF, without dialogs; false and the reason when it fails.
    bool PrintReportToFile(const QString& pdfPath, QString* error = nullptr);
    ReportData CurrentReportData() const;
    TNxPreview& PrintPreview();
    QPrinter& ReportPrinter();
    TNxPreview* PnxPrintPreview = nullptr;

    // ---- Shell (MainWindowShell.cpp) ---------------------------------------------------------
    bool Saved = false;
    bool Loading = false;
    QString FileName;  // current scenario file, empty for a new scenario
    int ProgramVersionNumber = 0;
    void UpdateCaption(const QString& fileName);
    void NewScenario();
    bool AskToSave();
    void BuildControlHints();
    // Opens a scenario as the Open command does after its dialog; errors are shown.
    bool OpenScenario(const QString& fileName);
    void MitNieuwClick();
    void MitOpenenClick();
    void MitOpslaanClick();
    void MitOpslaanalsClick();
    void MitAfsluitenClick();
    void MitPrinterInstellingClick();
    void MitInfoClick();
    void MitHandleidingClick();
    void MitProduktondersteuningClick();
    void MitProduktOndersteuningTonenClick();
    void VersieControle1Click();
    void Website1Click();
    void FhmBestandHistorieClick(const QString& bestandNaam);
    TNxInfoBox* DlgNxInfoBox = nullptr;
    TNxFilehistMenu* FhmBestandHistorie = nullptr;
    QMenu* MitBestand = nullptr;
    QMenu* MitOpties = nullptr;
    QMenu* MitHelp = nullptr;
    QAction* MitProduktOndersteuningTonen = nullptr;
    QWidget* PnlSpeedbar = nullptr;
    // The product-support and manual windows, created by the application (not owned).
    void SetHelpWindows(TFrmInfotxt* productSupport, TFrmHandleiding* manual);
    TFrmInfotxt* FrmInfotxt = nullptr;
    TFrmHandleiding* FrmHandleiding = nullptr;
    void FormActivate();
    void ChkProduktOndersteuningClick(bool checked);

    // ---- Controls ------------------------------------------------------------------------------
    QTabWidget* TabMorvane = nullptr;
    QWidget* SheetVeestapel = nullptr;
    QWidget* SheetVoeding = nullptr;
    QWidget* SheetGrasland = nullptr;
    QWidget* SheetOverig = nullptr;
    QWidget* SheetUitvSam = nullptr;
    QWidget* SheetUitvDetail = nullptr;
    QWidget* SheetGraf = nullptr;
    QLabel* PnlStatusBar = nullptr;

    // Herd
    TSpinEdit* SpenKoe = nullptr;
    TSpinEdit* SpeMelknivo = nullptr;
    TSpinEdit* SpePercPar1 = nullptr;
    TSpinEdit* SpePercPar2 = nullptr;
    TSpinEdit* SpePercPar3 = nullptr;
    TSpinEdit* SpePercRas1 = nullptr;
    TSpinEdit* SpePercRas2 = nullptr;
    TSpinEdit* SpeTkt = nullptr;
    TSpinEdit* SpeGewicht = nullptr;
    TStringGrid* GrdProductie = nullptr;
    QPushButton* BtnVeestapel = nullptr;
    // Feeding
    TStringGrid* GrdKrachtvoer = nullptr;
    TStringGrid* GrdVoeders = nullptr;
    QPushButton* BtvVoeding = nullptr;
    // Grassland
    TSpinEdit* SpePerceelOpp = nullptr;
    QComboBox* CbxSysteem = nullptr;
    QComboBox* CbxZode = nullptr;
    QComboBox* CbxOntwatering = nullptr;
    QComboBox* CbxEngelsraai = nullptr;
    QComboBox* CbxGrondsoort = nullptr;
    QComboBox* CbxJaargift = nullptr;
    TnxDayEdit* Cbxdatum = nullptr;
    TSpinEdit* SpeHergroei = nullptr;
    TSpinEdit* SpeGrasaanbod = nullptr;
    TSpinEdit* SpeUrenWeidegang = nullptr;
    TSpinEdit* SpeBiomassa05 = nullptr;
    QComboBox* CbxVorigGebruik = nullptr;
    QComboBox* CbxBloten = nullptr;
    TSpinEdit* SpeVorigDagen = nullptr;
    TSpinEdit* SpeVorigRest = nullptr;
    QLabel* LblBloten = nullptr;
    QLabel* LblVorigDagen = nullptr;
    QLabel* LblVorigRest = nullptr;
    QPushButton* BtnGrasland = nullptr;
    // Other
    TStringGrid* GrdGras = nullptr;
    TSpinEdit* SpenMestflat = nullptr;
    TSpinEdit* SpenUrlozing = nullptr;
    TSpinEdit* SpeOppMestflat = nullptr;
    TSpinEdit* SpeOppUrplek = nullptr;
    QPushButton* BtnOverig = nullptr;
    // Output
    TStringGrid* GrdUitvoerSam = nullptr;
    QComboBox* CbxAlt1 = nullptr;
    QComboBox* CbxAlt2 = nullptr;
    TSpinEdit* SpeAlt1 = nullptr;
    TSpinEdit* SpeAlt2 = nullptr;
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

    TStringGrid* detailGrid(int situation) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Building the sheets (InputSheets.cpp, ResultScreens.cpp, Alternatives.cpp).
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
    void ConnectInputRules();

    // Result screens.
    void ResetAlternativeValues();
    void ShowUsedAlternativeValues();
    void FillResultTables();
    void SetStatusBarHeight(int height);
    void FitWindowToSheets();

    // Input rules.
    void ShowPreviousRotationFields();
    void closeEvent(QCloseEvent* event) override;

    // Runs an event handler and shows what it raises in the error box, as the toolkit
    // does for an unhandled error in an event.
    template <typename Handler>
    void guarded(Handler&& handler);

    std::unique_ptr<TBedrijf> Bedrijf;
    std::unique_ptr<TMvUitvoer> shownResults_;  // what the result tables show
    int programmaticSheetChange_ = 0;
};

// The three radio buttons "Reference", "Alt 1", "Alt 1+2" in a row, the first one chosen.
QButtonGroup* SituationChoice(QWidget* owner, QBoxLayout* row);

// The error box of an exception, as every event handler shows it.
void ShowExceptionMessage(const std::exception& error, QWidget* parent = nullptr);

template <typename Handler>
void TFrmHoofdFormulier::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowExceptionMessage(error, this);
    }
}
