/*
 * Builds a table over a lever map's cells: two lever columns, one column per outcome row in
 * OutcomeRows order, and a last column for an error message. SetMap replaces the cells inside a
 * model reset and formats every outcome text once, so data only looks them up. The static
 * RowOfColumn and ErrorColumn give this column layout without an instance.
 */
#include "workbench/explore/MapTableModel.h"

#include "scenario/ResultTexts.h"
#include "scenario/explore/LeverSweep.h"

namespace {

constexpr int LeverColumns = 2;

int outcomeCount()
{
    return static_cast<int>(OutcomeRows().size());
}

QString leverHeader(int kind)
{
    // Gives the kind's name with its unit on a second line, for a two-line header.
    return QString::fromStdString(std::string(AlternativeKindTexts[static_cast<std::size_t>(kind)]) + "\n"
                                  + SummaryUnit(SummaryRowOfKind(kind)));
}

}  // namespace

void TMapTableModel::SetMap(int kind1, int kind2, std::vector<TMapCell> cells)
{
    beginResetModel();
    kind1_ = kind1;
    kind2_ = kind2;
    cells_ = std::move(cells);
    // The texts as the summary table shows Alternative 1+2's column.
    texts_.clear();
    // One scratch summary is reused: each cell's text goes into the Alternative 1+2 column and is
    // formatted by SummaryCell, so the table reads as that summary column would. Every outcome row
    // is overwritten before use, so no text carries over from the previous cell.
    TMvUitvoer shown;
    const int column = SummaryColumnOf(siAlternative12);
    for (const TMapCell& cell : cells_) {
        QStringList row;
        for (int summaryRow : OutcomeRows()) {
            shown.arsam[column][summaryRow] =
                cell.Error ? std::string() : cell.Column[static_cast<std::size_t>(summaryRow)];
            // A cell with an error gets empty texts in every outcome column.
            row << (cell.Error ? QString() : QString::fromStdString(SummaryCell(shown, column, summaryRow)));
        }
        texts_.push_back(row);
    }
    endResetModel();
}

int TMapTableModel::RowOfColumn(int column)
{
    // With two lever columns, columns 2 through 1+count map to OutcomeRows in order; for example,
    // column 2 gives OutcomeRows()[0].
    if (column < LeverColumns || column >= LeverColumns + outcomeCount())
        return -1;
    return OutcomeRows()[static_cast<std::size_t>(column - LeverColumns)];
}

int TMapTableModel::ErrorColumn()
{
    return LeverColumns + outcomeCount();
}

int TMapTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int TMapTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ErrorColumn() + 1;
}

QVariant TMapTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TMapCell& cell = cells_[static_cast<std::size_t>(index.row())];
    // The error shows as a tooltip over every column of its row, not just the error column.
    if (role == Qt::ToolTipRole && cell.Error)
        return QString::fromStdString(*cell.Error);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::fromStdString(cell.LeverText1);
    if (index.column() == 1)
        return QString::fromStdString(cell.LeverText2);
    if (index.column() == ErrorColumn())
        return QString::fromStdString(cell.Error.value_or(std::string()));
    // QStringList::value gives an empty string for an index past the end of the list.
    return texts_[static_cast<std::size_t>(index.row())].value(index.column() - LeverColumns);
}

QVariant TMapTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0)
        return leverHeader(kind1_);
    if (section == 1)
        return leverHeader(kind2_);
    if (section == ErrorColumn())
        return QStringLiteral("Error");
    const int row = RowOfColumn(section);
    return QString::fromStdString(OutcomeLabel(row) + "\n" + SummaryUnit(row));
}
