/*
 * Makes each field's control once, on demand, keeps it in a map by field id, and wires its signals
 * to edits through the editor, so the document decides what a typed text or a choice means. Show
 * later walks those maps and writes the document's values back into the controls. Show only visits
 * controls already made through Number, List or Grid, so a control must be asked for before it can
 * be refreshed. Show writes a control only where its value differs, so redisplaying after an edit
 * leaves a matching control undisturbed.
 */
#include "workbench/main/FieldBinding.h"

#include "scenario/InputFieldTable.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/DocumentEditor.h"

#include <QComboBox>

TFieldBinding::TFieldBinding(TDocumentEditor& editor, QWidget* owner) : editor_(editor), owner_(owner)
{
}

TSpinEdit* TFieldBinding::Number(TNumberId id)
{
    // operator[] inserts a null entry for an id not yet made, so the first call falls through and
    // the assignment at the end fills that same entry.
    if (TSpinEdit* made = numbers_[id])
        return made;
    auto* widget = new TSpinEdit(owner_);
    // Named after its field, so tests and tools find it by its name.
    widget->setObjectName(QString::fromLatin1(RowOf(id).Name));
    // Each typed change is sent with the control's whole text, not a difference, so the document
    // always sees what the field shows.
    QObject::connect(widget, &TSpinEdit::edited, owner_, [this, id, widget] {
        editor_.Edit([&](TScenario& document) { return document.SetText(id, widget->text().toStdString()); });
    });
    // Leaving the field is an edit of its own, so the document can act on the finished value apart
    // from the typing that led to it.
    QObject::connect(widget, &TSpinEdit::left, owner_,
                     [this, id] { editor_.Edit([&](TScenario& document) { return document.LeaveNumber(id); }); });
    return numbers_[id] = widget;
}

QComboBox* TFieldBinding::List(TListId id)
{
    if (QComboBox* made = lists_[id])
        return made;
    auto* widget = new QComboBox(owner_);
    widget->setObjectName(QString::fromLatin1(RowOf(id).Name));
    // activated is emitted only for the user's choice, not for setCurrentIndex in Show, so showing
    // the document sends no edit back.
    QObject::connect(widget, &QComboBox::activated, owner_, [this, id](int index) {
        editor_.Edit([&](TScenario& document) { return document.PickItem(id, index); });
    });
    return lists_[id] = widget;
}

TStringGrid* TFieldBinding::Grid(TGridId id)
{
    if (TStringGrid* made = grids_[id])
        return made;
    // As many columns and rows as the document's grid; one fixed column.
    const TTextGrid& texts = editor_.Document().Grid(id);
    // The shape is read through the editor when the control is first asked for, so it is whatever
    // the document's grid holds at that moment.
    auto* grid = new TStringGrid(texts.Columns(), texts.Rows(), 1, texts.FixedRows(), owner_);
    grid->setObjectName(QString::fromLatin1(RowOf(id).Name));
    // col and row are the grid's own indices, passed on unchanged to GrdSetEditText.
    QObject::connect(grid, &TStringGrid::cellEdited, owner_, [this, id](int col, int row, const QString& text) {
        editor_.Edit([&](TScenario& document) { return document.GrdSetEditText(id, col, row, text.toStdString()); });
    });
    // GrdSelectCell: whether the cell may be edited, and its limits as a hint. Another cell, or
    // another control: what was typed is finished.
    QObject::connect(grid, &TStringGrid::selectingCell, owner_, [this, id, grid](int col, int row) {
        // EndTyping comes first, so typing in the previous cell is closed off as its own Undo step
        // before anything about the new cell is read.
        editor_.EndTyping();
        const TScenario& document = editor_.Document();
        // An empty optional leaves the grid's editing state as it was; only a yes or no from the
        // document changes it.
        if (const std::optional<bool> editable = document.CellEditable(id, col, row))
            grid->setEditing(*editable);
        // The hint is replaced on every selection, so one cell's hint does not stay on another.
        grid->setHint(QString::fromStdString(document.CellHint(id, col, row)));
    });
    // Closing the cell editor also ends the typing, so a later edit in the same cell is a separate
    // Undo step.
    QObject::connect(grid, &TStringGrid::editorClosed, owner_, [this] { editor_.EndTyping(); });
    QObject::connect(grid, &TStringGrid::focusLeft, owner_, [this, grid] {
        editor_.EndTyping();
        // GrdExit: no cell shows as selected.
        grid->clearSelectionAndCurrent();
    });
    return grids_[id] = grid;
}

void TFieldBinding::Show(const TScenario& document) const
{
    for (const auto& [id, widget] : numbers_) {
        const TNumberField& field = document.Number(id);
        widget->setValueType(field.Type == TNumberField::Integer ? TSpinEdit::Integer : TSpinEdit::Float);
        widget->setDecimals(field.Decimals);
        // Each setter runs only when the value differs, so a redisplay leaves an unchanged control
        // untouched.
        if (widget->minValue() != field.Min)
            widget->setMinValue(field.Min);
        if (widget->maxValue() != field.Max)
            widget->setMaxValue(field.Max);
        widget->setIncrement(field.Step);
        if (widget->maxTypedLength() != field.MaxTypedLength)
            widget->setMaxTypedLength(field.MaxTypedLength);
        // The text is set after type, decimals and limits, so it is applied under the field's
        // current ones.
        const QString text = QString::fromStdString(field.Text);
        if (widget->text() != text)
            widget->setText(text);
    }
    for (const auto& [id, widget] : lists_) {
        const TListField& field = document.List(id);
        QStringList items;
        for (const std::string& item : field.Items)
            items << QString::fromStdString(item);
        // Items are compared one by one and the list is rebuilt only when any differs; for
        // example, three items with the second text changed make same false at k = 1 and the whole
        // list is rebuilt.
        bool same = widget->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k)
            same = widget->itemText(k) == items[k];
        if (!same) {
            widget->clear();
            widget->addItems(items);
        }
        // After a rebuild the index is set again, since addItems on an emptied box selects its
        // first entry; an index of -1 leaves no entry selected.
        if (widget->currentIndex() != field.Index)
            widget->setCurrentIndex(field.Index);
    }
    for (const auto& [id, grid] : grids_) {
        const TTextGrid& texts = document.Grid(id);
        // Every cell is compared, fixed ones included, so header texts follow the document's too.
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Columns(); ++c) {
                const QString text = QString::fromStdString(texts.Cell(c, r));
                if (grid->cell(c, r) != text)
                    grid->setCell(c, r, text);
            }
    }
}
