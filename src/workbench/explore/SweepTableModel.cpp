/*
 * Turns a lever sweep into a table model. SetSweep stores the points and works out every outcome
 * cell's text once, so data() only looks texts up. Column 0 holds the lever's text, and columns 1
 * and up map through RowOfColumn to outcome rows of the summary table. A point with an error shows
 * its message in column 1, leaves the other outcome columns empty, and gives that message as the
 * tooltip of each of its cells.
 */
#include "workbench/explore/SweepTableModel.h"

#include "scenario/ResultTexts.h"

void TSweepTableModel::SetSweep(int kind, std::vector<TLeverPoint> points)
{
    // The reset brackets every change to kind_, points_ and cells_, so views reread rows, columns
    // and headers together.
    beginResetModel();
    kind_ = kind;
    points_ = std::move(points);
    // The texts as the summary table shows Alternative 1's column.
    cells_.clear();
    // One scratch result is reused for all points: each value goes into Alternative 1's column of
    // it, so SummaryCell formats it the way that column would be formatted.
    TMvUitvoer shown;
    for (const TLeverPoint& point : points_) {
        QStringList row;
        for (int summaryRow : OutcomeRows()) {
            const int column = SummaryColumnOf(siAlternative1);
            shown.arsam[column][summaryRow] = point.Column[static_cast<std::size_t>(summaryRow)];
            row << QString::fromStdString(SummaryCell(shown, column, summaryRow));
        }
        cells_.push_back(row);
    }
    endResetModel();
}

int TSweepTableModel::RowOfColumn(int column)
{
    // Column 0 and any column past the outcome rows give -1; for example, column 1 gives
    // OutcomeRows()[0].
    if (column < 1 || column > static_cast<int>(OutcomeRows().size()))
        return -1;
    return OutcomeRows()[static_cast<std::size_t>(column - 1)];
}

int TSweepTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int TSweepTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(OutcomeRows().size());
}

QVariant TSweepTableModel::data(const QModelIndex& index, int role) const
{
    // The row check stops an index from reading past points_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TLeverPoint& point = points_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ToolTipRole && point.Error)
        return QString::fromStdString(*point.Error);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::fromStdString(point.LeverText);
    if (point.Error)
        return index.column() == 1 ? QString::fromStdString(*point.Error) : QString();
    // QStringList::value gives an empty text for a column past the row's texts instead of reading
    // out of range.
    return cells_[static_cast<std::size_t>(index.row())].value(index.column() - 1);
}

QVariant TSweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    // Section 0 heads the lever's column with the kind's text and its summary row's unit; every
    // other section shows its outcome row's label, with the unit on a second line.
    const int row = section == 0 ? SummaryRowOfKind(kind_) : RowOfColumn(section);
    const std::string label = section == 0 ? AlternativeKindTexts[static_cast<std::size_t>(kind_)] : OutcomeLabel(row);
    const std::string& unit = SummaryUnit(row);
    return QString::fromStdString(label + "\n" + unit);
}
