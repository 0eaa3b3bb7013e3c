#pragma once
// TExploreMap: the Explore window's map of two levers, a view of the scenario document.
// Alternative 1's kind over one range and Alternative 2's over another; one outcome drawn as a
// coloured map above a table of both levers and every outcome row per cell. Goal seeking
// marks the cell nearest the reference pair that reaches a target and draws the target's
// contour. The cells, the seeking and the contour are the document's (TLeverMap,
// NearestPairReaching, TargetContour); the map follows the document's inputs while shown.

#include "scenario/explore/LeverMap.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class QTableView;
class TLeverMapView;
class TMapTableModel;
class TScenario;
class TSpinEdit;

class TExploreMap : public QWidget {
    Q_OBJECT

public:
    // The map keeps a reference to the scenario, which must outlive it.
    explicit TExploreMap(const TScenario& scenario, QWidget* parent = nullptr);
    ~TExploreMap() override;

    // Looks at the scenario's inputs again: when they changed since the last map (and the map
    // is shown), calculates it anew.
    void Follow();
    // Seeks the pair nearest the reference pair whose outcome in the row reaches the target,
    // and shows the row's map; again each time the map is calculated, until cleared.
    void Seek(int row, double target);
    void ClearSeek();
    // What the seek found, in plain words; empty without a seek.
    const std::string& GoalMessage() const { return goalMessage_; }
    // The cell selected when it could be calculated: its two values can be used.
    const TMapCell* Chosen() const;
    int Kind1() const;
    int Kind2() const;
    // Saves the table as a CSV file, its name asked for.
    void Export();

signals:
    // The selection or the seek's answer changed.
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // A map for the kinds chosen; the ranges put back to their limits when asked.
    void newMap(bool resetRange);
    void calculate();
    void seek();
    void draw();
    void select(int index);
    void showCell(int index);

    const TScenario& scenario_;
    std::optional<TLeverMap> map_;
    std::optional<unsigned long long> revision_;         // of the scenario mapped
    std::optional<std::pair<int, double>> seekRequest_;  // row and target
    std::optional<std::size_t> found_;
    std::string goalMessage_;
    int points1_ = 0, points2_ = 0;  // of the cells shown
    QTimer mapTimer_;

    QComboBox* CbxMapLever1 = nullptr;
    TSpinEdit* SpeMapFrom1 = nullptr;
    TSpinEdit* SpeMapTo1 = nullptr;
    TSpinEdit* SpeMapPoints1 = nullptr;
    QComboBox* CbxMapLever2 = nullptr;
    TSpinEdit* SpeMapFrom2 = nullptr;
    TSpinEdit* SpeMapTo2 = nullptr;
    TSpinEdit* SpeMapPoints2 = nullptr;
    QComboBox* CbxMapOutcome = nullptr;
    QLabel* LblMapStatus = nullptr;
    TLeverMapView* ChtMap = nullptr;
    QTableView* GrdMap = nullptr;
    TMapTableModel* table_ = nullptr;
    QLabel* LblCell = nullptr;
};
