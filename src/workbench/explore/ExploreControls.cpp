/*
 * Helpers for the controls the Explore pages share: captions, combo boxes of outcome rows, a pair
 * of range spin edits set up from a number field, and table columns sized to their headings. Each
 * function works only on the widgets passed in and keeps no state of its own.
 */
#include "workbench/explore/ExploreControls.h"

#include "scenario/InputFields.h"
#include "scenario/explore/LeverSweep.h"
#include "workbench/controls/SpinEdit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>

namespace ExploreControls {

QLabel* Caption(const QString& text, bool bold)
{
    auto* label = new QLabel(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void FillOutcomeList(QComboBox* list, bool offerNone)
{
    // The long titles would make the window wider than a screen.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box's size comes from room for 26 characters, not from its longest title, so longer
    // titles are shortened in the closed box.
    list->setMinimumContentsLength(26);
    if (offerNone)
        list->addItem(QStringLiteral("(none)"), 0);
    for (int row : OutcomeRows())
        list->addItem(QString::fromStdString(OutcomeTitle(row)), row);
}

void SelectRow(QComboBox* list, int row)
{
    // findData gives -1 when no item carries the row; std::max turns that into index 0, so an
    // unknown row selects the first item.
    list->setCurrentIndex(std::max(0, list->findData(row)));
}

void SetUpRange(TSpinEdit* from, TSpinEdit* to, const TNumberField& field, bool resetRange)
{
    for (TSpinEdit* box : {from, to}) {
        // Signals are blocked so that changing the type, limits or value starts no recalculation;
        // the caller decides when to calculate.
        const QSignalBlocker quiet(box);
        box->setValueType(field.Type == TNumberField::Integer ? TSpinEdit::Integer : TSpinEdit::Float);
        box->setDecimals(field.Decimals);
        box->setIncrement(field.Step);
        box->setMinValue(field.Min);
        box->setMaxValue(field.Max);
        box->setMaxTypedLength(field.MaxTypedLength);
        // Without a reset, the current value is passed back in so it goes through the new limits
        // and decimals just set above.
        box->setValue(resetRange ? (box == from ? field.Min : field.Max) : box->value());
    }
}

void FitColumnsToHeadings(QTableView* table)
{
    QFont heading = table->horizontalHeader()->font();
    // The width is measured in the bold font, whether or not the header draws bold.
    heading.setBold(true);  // as the style draws it, to be safe
    const QFontMetrics metrics(heading);
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = 60;
        for (const QString& line : model->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line) + 16);
        table->setColumnWidth(column, width);
    }
}

}  // namespace ExploreControls
