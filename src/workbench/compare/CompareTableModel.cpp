/*
 * Turns a TComparison into table cells, fonts and colours. SetComparison swaps in a new comparison
 * and the per-scenario header tool tips under a model reset. The column layout is fixed by three
 * static functions: column 0 is the label, 1 the unit, 2 the first scenario, and each later
 * scenario k takes column 2k+1 for its values and 2k+2 for its difference to the first. data sends
 * display and colour roles to the two private helpers by row kind and column.
 */
#include "workbench/compare/CompareTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// Which way a difference goes, not whether that is good: a higher residual is no gain.
const QColor Higher(0, 70, 160);
const QColor HigherBackground(225, 236, 255);
const QColor Lower(175, 60, 0);
const QColor LowerBackground(255, 230, 215);
const QColor OtherInput(255, 248, 205);
const QColor HeadingBackground(233, 248, 255);
const QColor MessageText(175, 0, 0);

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

}  // namespace

// The reset makes attached views drop every cached row and column count and read everything again.
void TCompareTableModel::SetComparison(TComparison comparison, QStringList toolTips)
{
    beginResetModel();
    comparison_ = std::move(comparison);
    toolTips_ = std::move(toolTips);
    endResetModel();
}

// Example: columns 3 and 4 both give scenario 1 and column 5 gives 2, because values and
// difference share (column - 3) / 2 + 1.
int TCompareTableModel::ScenarioOfColumn(int column)
{
    if (column < 2)
        return -1;
    return column == 2 ? 0 : (column - 3) / 2 + 1;
}

// True for 4, 6, 8, …; the first scenario, in column 2, has no difference column.
bool TCompareTableModel::IsDifferenceColumn(int column)
{
    return column > 3 && (column - 3) % 2 == 1;
}

int TCompareTableModel::ColumnOfScenario(int scenario)
{
    // The inverse for value columns: 0 gives 2, 1 gives 3, 2 gives 5.
    return scenario == 0 ? 2 : 2 * scenario + 1;
}

int TCompareTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(comparison_.Rows.size());
}

int TCompareTableModel::columnCount(const QModelIndex& parent) const
{
    const int scenarios = static_cast<int>(comparison_.Names.size());
    // With no scenarios only the label and unit columns remain; with n scenarios there are 2 + 2n
    // - 1, so 3 scenarios give 7.
    return parent.isValid() ? 0 : 2 + (scenarios == 0 ? 0 : 2 * scenarios - 1);
}

QVariant TCompareTableModel::display(const TComparisonRow& row, int column) const
{
    if (column == 0)
        return text(row.Label);
    if (column == 1)
        return text(row.Unit);
    // Values and differences are both indexed by scenario, so Cells and Differences are expected
    // to hold one entry per scenario.
    const auto scenario = static_cast<std::size_t>(ScenarioOfColumn(column));
    if (!IsDifferenceColumn(column))
        return text(row.Cells[scenario]);
    const std::optional<TDifference>& difference = row.Differences[scenario];
    if (!difference)
        return QString();
    // An absolute difference of "12" with percentage "3.5" shows as "12 (3.5 %)"; without a
    // percentage only "12" is shown.
    return difference->Percent.empty() ? text(difference->Absolute)
                                       : text(difference->Absolute + " (" + difference->Percent + " %)");
}

QVariant TCompareTableModel::colour(const TComparisonRow& row, int column, bool background) const
{
    // Heading rows get only a background, across every column, and keep the default text colour.
    if (row.Kind == TComparisonRow::Heading)
        return background ? QVariant(QBrush(HeadingBackground)) : QVariant();
    // Message rows keep default backgrounds and colour only their text, and only in scenario
    // columns.
    if (row.Kind == TComparisonRow::Message)
        return background || column < 2 ? QVariant() : QVariant(QBrush(MessageText));
    const int scenario = ScenarioOfColumn(column);
    if (scenario < 0)
        return {};
    if (!IsDifferenceColumn(column)) {
        // A value cell is shaded when that scenario's input differs from the first scenario; only
        // the background role is coloured.
        const bool other = row.DiffersFromFirst[static_cast<std::size_t>(scenario)];
        return background && other ? QVariant(QBrush(OtherInput)) : QVariant();
    }
    const std::optional<TDifference>& difference = row.Differences[static_cast<std::size_t>(scenario)];
    // The sign of Direction picks blue for higher or orange for lower; zero or no difference
    // leaves the default.
    if (!difference || difference->Direction == 0)
        return {};
    const bool higher = difference->Direction > 0;
    return QBrush(background ? (higher ? HigherBackground : LowerBackground) : (higher ? Higher : Lower));
}

QVariant TCompareTableModel::data(const QModelIndex& index, int role) const
{
    // Guards stale indexes, for instance from a view asking about a row after a reset.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TComparisonRow& row = comparison_.Rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return display(row, column);
    case Qt::ToolTipRole:
        // Message texts in value columns are repeated as tool tips.
        if (row.Kind == TComparisonRow::Message && column >= 2 && !IsDifferenceColumn(column))
            return display(row, column);
        return {};
    case Qt::FontRole:
        if (row.Kind == TComparisonRow::Heading || (row.Kind == TComparisonRow::Message && column == 0)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column >= 2 && row.Kind != TComparisonRow::Message)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: return colour(row, column, false);
    case Qt::BackgroundRole: return colour(row, column, true);
    default: return {};
    }
}

QVariant TCompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= columnCount())
        return {};
    const int scenario = ScenarioOfColumn(section);
    const QString name = scenario < 0 ? QString() : text(comparison_.Names[static_cast<std::size_t>(scenario)]);
    if (role == Qt::ToolTipRole && scenario >= 0) {
        if (IsDifferenceColumn(section))
            return QStringLiteral("%1 against %2").arg(name, text(comparison_.Names.front()));
        // value() falls back to the scenario name when the tool-tip list is shorter than the
        // scenarios.
        return toolTips_.value(scenario, name);
    }
    if (role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Quantity");
    if (section == 1)
        return QStringLiteral("Unit");
    return IsDifferenceColumn(section) ? QStringLiteral("Difference") : name;
}
