#pragma once
// TCompareTableModel: a comparison as a table. A row per row of the comparison; the label and
// the unit, then a column per scenario and, beside each after the first, its difference to the
// first (absolute, and the percentage where there is one), coloured by the way it goes.

#include "scenario/compare/Comparison.h"

#include <QAbstractTableModel>
#include <QStringList>

class TCompareTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The column titles' tool tips (the files' full names), one per scenario.
    void SetComparison(TComparison comparison, QStringList toolTips);
    const TComparison& Comparison() const { return comparison_; }

    // The scenario a column shows (its texts or its difference); -1 for the label and unit.
    static int ScenarioOfColumn(int column);
    static bool IsDifferenceColumn(int column);
    static int ColumnOfScenario(int scenario);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const TComparisonRow& row, int column) const;
    QVariant colour(const TComparisonRow& row, int column, bool background) const;

    TComparison comparison_;
    QStringList toolTips_;
};
