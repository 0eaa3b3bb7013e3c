#pragma once
// TSweepTableModel: the points of a sweep as a table, one row per point: the lever's text and
// every outcome row of the summary table as the summary table shows it, or, for a point whose
// calculation raised an error, its message in the first outcome column.

#include "scenario/explore/LeverSweep.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TSweepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetSweep(int kind, std::vector<TLeverPoint> points);
    const std::vector<TLeverPoint>& Points() const { return points_; }
    int Kind() const { return kind_; }
    // The summary row of a column (1..); -1 for the lever's column.
    static int RowOfColumn(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int kind_ = 0;
    std::vector<TLeverPoint> points_;
    std::vector<QStringList> cells_;  // the outcome columns' texts, row by row
};
