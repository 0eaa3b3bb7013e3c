#pragma once
// TFrmExplore: the Explore window, a view of one scenario document. It sweeps a lever (one of
// the alternative kinds) over a range, draws up to three outcome rows against it above a table
// of every outcome row per point, seeks the value of the lever that gives an outcome, and
// saves its table; on a page of its own it maps two levers (TExploreMap). The sweeping and
// seeking are the document's (TLeverSweep, SeekGoal); the window follows the document's inputs
// while it is shown.

#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverSweep.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TExploreMap;
class QTableView;
class TScenario;
class TSpinEdit;
class TSweepChart;
class TSweepTableModel;

class TFrmExplore : public QWidget {
    Q_OBJECT

public:
    // The window keeps a reference to the scenario, which must outlive it.
    explicit TFrmExplore(const TScenario& scenario, QWidget* parent = nullptr);
    ~TFrmExplore() override;

public slots:
    // Looks at the scenario's inputs again: when they changed since the last sweep (and the
    // window is shown), sweeps them.
    void Follow();

signals:
    // "Use as Alternative 1": the kind and the value's text for the Output sheet.
    void useAsAlternative1(int kind, const QString& value);
    // "Use as alternatives": the map's cell for the Output sheet, Alternative 1's kind and
    // value, then Alternative 2's.
    void useAsAlternatives(int kind1, const QString& value1, int kind2, const QString& value2);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // A lever for the kind chosen; the range put back to its limits when asked.
    void newLever(bool resetRange);
    void sweep();
    void seek();
    void showSeek();
    void clearSeek();
    std::vector<int> outcomeRows() const;
    void showPoint(int index);
    void exportTable();
    bool mapShown() const;

    const TScenario& scenario_;
    std::optional<TLeverSweep> lever_;
    std::optional<unsigned long long> revision_;  // of the scenario swept
    std::optional<TGoalSeek> seek_;
    std::optional<std::pair<int, double>> seekRequest_;  // row and target
    QTimer sweepTimer_;
    bool placed_ = false;  // on the screen once shown

    QTabWidget* TabExplore = nullptr;
    TExploreMap* PnlMap = nullptr;
    QComboBox* CbxLever = nullptr;
    TSpinEdit* SpeFrom = nullptr;
    TSpinEdit* SpeTo = nullptr;
    TSpinEdit* SpePoints = nullptr;
    QComboBox* CbxOutcome[3] = {};
    QLabel* LblStatus = nullptr;
    TSweepChart* ChtSweep = nullptr;
    QTableView* GrdSweep = nullptr;
    TSweepTableModel* table_ = nullptr;
    QLabel* LblPoint = nullptr;
    QComboBox* CbxGoalRow = nullptr;
    QLineEdit* EdtGoalTarget = nullptr;
    QPushButton* BtnSeek = nullptr;
    QPushButton* BtnUseAsAlt1 = nullptr;
    QPushButton* BtnUseAsAlts = nullptr;
    QLabel* LblGoal = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnClose = nullptr;
};
