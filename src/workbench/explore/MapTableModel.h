#pragma once
// TMapTableModel: the cells of a map of two levers as a table, one row per cell: both levers'
// texts, every outcome row of the summary table as its Alternative 1+2 column shows it, and
// the message of a cell whose calculation raised an error in a column of its own.

#include "scenario/explore/LeverMap.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TMapTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetMap(int kind1, int kind2, std::vector<TMapCell> cells);
    const std::vector<TMapCell>& Cells() const { return cells_; }
    int Kind1() const { return kind1_; }
    int Kind2() const { return kind2_; }
    // The summary row of a column (1..); -1 for the levers' columns and the error's.
    static int RowOfColumn(int column);
    static int ErrorColumn();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int kind1_ = 0, kind2_ = 0;
    std::vector<TMapCell> cells_;
    std::vector<QStringList> texts_;  // the outcome columns' texts, row by row
};
