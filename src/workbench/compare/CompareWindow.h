#pragma once
// TFrmCompare: the Compare window, scenarios side by side. Scenario files are added (several at
// once, or dropped on the window), each opened into a document of its own as File > Open does;
// the main window's scenario may be added as it stands, and then followed as it changes. The
// window shows the comparison the scenario document gives (TComparison): the inputs that
// differ, the summary of one situation with the differences to the first column, and a chart of
// one half-day quantity with a line per scenario. It exports the comparison as CSV and prints it.

#include "scenario/compare/Comparison.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class TCompareChart;
class TCompareTableModel;
class TFrozenColumnTable;
class TNxPreview;
class TPreviewCanvas;
class TScenario;
struct ReportData;

class TFrmCompare : public QWidget {
    Q_OBJECT

public:
    // The main window's scenario, which must outlive the window.
    explicit TFrmCompare(const TScenario& mainScenario, QWidget* parent = nullptr);
    ~TFrmCompare() override;

    // Each file opened into a document of its own, added after the others in the order given.
    void AddFiles(const QStringList& fileNames);
    // The main window's scenario as it stands; only once.
    void AddCurrentScenario();
    void RemoveScenario(int scenario);
    // Moves a scenario one column to the left (-1) or right (+1).
    void MoveScenario(int scenario, int step);
    // The scenario whose column holds the current cell; -1 for none.
    int SelectedScenario() const;
    void SelectScenario(int scenario);
    const std::vector<TComparedScenario>& Scenarios() const { return scenarios_; }
    // The column of the main window's scenario; -1 when it was not added.
    int CurrentScenarioColumn() const { return currentColumn_; }
    // The comparison shown, printed and exported.
    const TComparison& Shown() const;

    TNxPreview& PrintPreview();
    void PrintComparison();
    void PreviewComparison();
    void ExportComparison();
    // From the print dialog or the preview until the job is sent: the commands are disabled,
    // and the comparison printed does not change.
    bool Printing() const { return printing_; }

public slots:
    // Looks at the main window's scenario again: when it changed since, its column follows.
    void Follow();

signals:
    // "Open in main window": the file, in the file system's encoding.
    void openInMainWindow(const QByteArray& nativePath);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void askForFiles();
    TComparedScenario currentScenario() const;
    // The comparison of the scenarios as they are, in the table and the chart.
    void refresh();
    void drawChart();
    void enableButtons();
    void openSelected();
    void paintPage(TPreviewCanvas& canvas, int page);
    class TPrintJob;

    const TScenario& main_;
    std::vector<TComparedScenario> scenarios_;
    int currentColumn_ = -1;
    std::optional<unsigned long long> currentRevision_;  // of the main window's scenario taken
    TNxPreview* preview_ = nullptr;
    std::unique_ptr<ReportData> identity_;
    bool printing_ = false;
    bool placed_ = false;  // on the screen once

    QPushButton* BtnAddFiles = nullptr;
    QPushButton* BtnAddCurrent = nullptr;
    QPushButton* BtnRemove = nullptr;
    QPushButton* BtnMoveLeft = nullptr;
    QPushButton* BtnMoveRight = nullptr;
    QPushButton* BtnOpenInMain = nullptr;
    QComboBox* CbxSituation = nullptr;
    QLabel* LblHint = nullptr;
    TFrozenColumnTable* GrdCompare = nullptr;
    TCompareTableModel* table_ = nullptr;
    QComboBox* CbxQuantity = nullptr;
    TCompareChart* ChtCompare = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnPreview = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnClose = nullptr;
};
