// The controls of the sheets bound to the document: the user's edits go to it, and what it
// holds is shown again after each of them.

#include "workbench/main/MainWindow.h"

#include "scenario/InputFieldTable.h"

#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"

#include <QButtonGroup>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <optional>

// Stores the widget under its id; numberWidget reads it back. Every id has to be bound before
// ConnectControls and showInputs loop over all ids.
void TFrmHoofdFormulier::bindNumberWidget(TNumberId id, TSpinEdit* widget)
{
    // Each control is named after its field, so tests and tools find it by its name.
    widget->setObjectName(QString::fromLatin1(RowOf(id).Name));
    numberWidgets_[static_cast<std::size_t>(id)] = widget;
}

void TFrmHoofdFormulier::bindListWidget(TListId id, QComboBox* widget)
{
    widget->setObjectName(QString::fromLatin1(RowOf(id).Name));
    listWidgets_[static_cast<std::size_t>(id)] = widget;
}

void TFrmHoofdFormulier::bindGridWidget(TGridId id, TStringGrid* widget)
{
    widget->setObjectName(QString::fromLatin1(RowOf(id).Name));
    gridWidgets_[static_cast<std::size_t>(id)] = widget;
}

void TFrmHoofdFormulier::NameControls()
{
    // The other controls are named after their identifiers as well.
#define NAME(id) id->setObjectName(QStringLiteral(#id))
    NAME(LblBloten), NAME(LblVorigDagen), NAME(LblVorigRest);
    NAME(BtnVeestapel), NAME(BtvVoeding), NAME(BtnGrasland), NAME(BtnOverig);
    NAME(TabMorvane), NAME(SheetVeestapel), NAME(SheetVoeding), NAME(SheetGrasland), NAME(SheetOverig);
    NAME(SheetUitvSam), NAME(SheetUitvDetail), NAME(SheetGraf), NAME(PnlStatusBar), NAME(PnlSpeedbar);
    NAME(GrdUitvoerSam), NAME(GrdUitvoerDet0), NAME(GrdUitvoerDet1), NAME(GrdUitvoerDet2), NAME(PnlAnalyse);
    NAME(SttAlt1), NAME(SttAlt2), NAME(LblAlternatives), NAME(CbxGrafiek), NAME(Grafiek);
    NAME(GrpDetail), NAME(GrpGrafiek), NAME(MitBestand), NAME(MitOpties), NAME(MitHelp);
#undef NAME
}

TSpinEdit* TFrmHoofdFormulier::numberWidget(TNumberId id) const
{
    return numberWidgets_[static_cast<std::size_t>(id)];
}

QComboBox* TFrmHoofdFormulier::listWidget(TListId id) const
{
    return listWidgets_[static_cast<std::size_t>(id)];
}

TStringGrid* TFrmHoofdFormulier::gridWidget(TGridId id) const
{
    return gridWidgets_[static_cast<std::size_t>(id)];
}

void TFrmHoofdFormulier::edit(const std::function<TMessages()>& change)
{
    // The change runs first, then ShowDocument redraws every control from the document, and only
    // then are the messages shown, so each dialog appears over the updated window.
    TMessages messages = change();
    ShowDocument();
    // On a result sheet the results follow every edit; what their calculation says is said
    // with what the edit said.
    if (resultSheetShown())
        AddOnce(messages, calculationToSay(false));
    showMessages(messages);
}

TMessages TFrmHoofdFormulier::calculationToSay(bool always)
{
    // The busy cursor lasts for the whole call, including scenario_.Calculation().
    TBusyCursor busy;
    const TScenario::TCalculation& calculation = scenario_.Calculation();
    // saidRevision_ records the last revision reported; passing always true repeats its warnings.
    if (!always && saidRevision_ == scenario_.Revision())
        return {};
    saidRevision_ = scenario_.Revision();
    return calculation.Said(TMessageKind::Warning);
}

void TFrmHoofdFormulier::showMessages(const TMessages& messages)
{
    for (const TMessage& message : messages) {
        // Any kind other than Plain, Information or Warning is shown as an error box.
        const Dialogs::Kind box = message.Kind == TMessageKind::Plain         ? Dialogs::Kind::Plain
                                  : message.Kind == TMessageKind::Information ? Dialogs::Kind::Information
                                  : message.Kind == TMessageKind::Warning     ? Dialogs::Kind::Warning
                                                                              : Dialogs::Kind::Error;
        // Each message gets its own dialog, in the order given.
        Dialogs::showMessage(box, QString::fromStdString(message.Text), Dialogs::Ok, this);
    }
}

void TFrmHoofdFormulier::UseAsAlternative1(int kind, const QString& value)
{
    // A field being typed in is taken first; a day it refuses keeps the user there.
    if (!commitFocusedField())
        return;
    // As the user would: the Output sheet, the kind chosen, the value typed.
    ShowSheet(TSheet::Output);
    // The kind and value are applied as a single edit, so the document is redrawn once and its
    // messages are shown together.
    edit([&] { return scenario_.UseAsAlternative1(kind, value.toStdString()); });
    // The main window is brought forward after the edit, already showing the new alternative.
    raise();
    activateWindow();
}

void TFrmHoofdFormulier::UseAsAlternatives(int kind1, const QString& value1, int kind2, const QString& value2)
{
    if (!commitFocusedField())
        return;
    ShowSheet(TSheet::Output);
    // Both alternatives change in one edit, giving one redraw and one batch of messages.
    edit([&] { return scenario_.UseAsAlternatives(kind1, value1.toStdString(), kind2, value2.toStdString()); });
    raise();
    activateWindow();
}

void TFrmHoofdFormulier::ConnectControls()
{
    for (int i = 0; i < NumberFieldCount; ++i) {
        const auto id = static_cast<TNumberId>(i);
        TSpinEdit* widget = numberWidget(id);
        // Typing sends the widget's whole current text; leaving the field lets the document settle
        // it. Both go through edit so the controls show what the document then holds.
        connect(widget, &TSpinEdit::edited, this,
                [this, id, widget] { edit([&] { return scenario_.SetText(id, widget->text().toStdString()); }); });
        connect(widget, &TSpinEdit::left, this, [this, id] { edit([&] { return scenario_.LeaveNumber(id); }); });
    }
    for (int i = 0; i < ListFieldCount; ++i) {
        const auto id = static_cast<TListId>(i);
        // activated fires only on the user's choice, so the setCurrentIndex calls in showInputs do
        // not feed back into PickItem.
        connect(listWidget(id), &QComboBox::activated, this,
                [this, id](int index) { edit([&] { return scenario_.PickItem(id, index); }); });
    }
    for (int i = 0; i < GridCount; ++i) {
        const auto id = static_cast<TGridId>(i);
        TStringGrid* grid = gridWidget(id);
        connect(grid, &TStringGrid::cellEdited, this, [this, id](int col, int row, const QString& text) {
            edit([&] { return scenario_.GrdSetEditText(id, col, row, text.toStdString()); });
        });
        // GrdSelectCell: whether the cell may be edited, and its limits as a hint.
        connect(grid, &TStringGrid::selectingCell, this, [this, id, grid](int col, int row) {
            // Another cell: what was typed is finished.
            scenario_.EndTyping();
            // When CellEditable gives no answer, the grid's editing state stays as it was.
            if (const std::optional<bool> editable = scenario_.CellEditable(id, col, row))
                grid->setEditing(*editable);
            grid->setHint(QString::fromStdString(scenario_.CellHint(id, col, row)));
        });
        // GrdExit: no cell shows as selected.
        connect(grid, &TStringGrid::focusLeft, this, [this, grid] {
            scenario_.EndTyping();
            // Typing ends before the selection is cleared, so the document treats the text as
            // finished before the grid loses its current cell.
            grid->clearSelectionAndCurrent();
        });
    }
    // The date goes to the document only when the field is left, not on every keystroke.
    connect(Cbxdatum, &TnxDayEdit::exited, this,
            [this] { edit([&] { return scenario_.CbxdatumExit(Cbxdatum->Value()); }); });
    connect(BtnVeestapel, &QPushButton::clicked, this, [this] { edit([&] { return scenario_.BtnVeestapelClick(); }); });
    connect(BtvVoeding, &QPushButton::clicked, this, [this] { edit([&] { return scenario_.BtvVoedingClick(); }); });
    connect(BtnGrasland, &QPushButton::clicked, this, [this] { edit([&] { return scenario_.BtnGraslandClick(); }); });
    connect(BtnOverig, &QPushButton::clicked, this, [this] { edit([&] { return scenario_.BtnOverigClick(); }); });
    connect(GrpDetail, &QButtonGroup::idClicked, this, [this] { GrpDetailClick(); });
}

void TFrmHoofdFormulier::ShowDocument()
{
    showInputs();
    // The caption is rewritten only when the file name changes.
    if (FileName() != shownFileName_) {
        shownFileName_ = FileName();
        UpdateCaption(shownFileName_);
    }
    setWindowModified(scenario_.Modified());
    showResults();
    updateUndoActions();
    // Listeners such as the Compare window's Follow, connected when that window is first opened,
    // learn of every redraw.
    emit documentShown();
}

void TFrmHoofdFormulier::showInputs()
{
    for (int i = 0; i < NumberFieldCount; ++i) {
        const TNumberField& field = scenario_.Number(static_cast<TNumberId>(i));
        TSpinEdit* widget = numberWidget(static_cast<TNumberId>(i));
        widget->setValueType(field.Type == TNumberField::Integer ? TSpinEdit::Integer : TSpinEdit::Float);
        widget->setDecimals(field.Decimals);
        // Limits, lengths and texts are written only when they differ, so a redraw after each edit
        // leaves a field that already matches the document as it is.
        if (widget->minValue() != field.Min)
            widget->setMinValue(field.Min);
        if (widget->maxValue() != field.Max)
            widget->setMaxValue(field.Max);
        widget->setIncrement(field.Step);
        if (widget->maxTypedLength() != field.MaxTypedLength)
            widget->setMaxTypedLength(field.MaxTypedLength);
        const QString text = QString::fromStdString(field.Text);
        if (widget->text() != text)
            widget->setText(text);
    }
    for (int i = 0; i < ListFieldCount; ++i) {
        const TListField& field = scenario_.List(static_cast<TListId>(i));
        QComboBox* widget = listWidget(static_cast<TListId>(i));
        QStringList items;
        for (const std::string& item : field.Items)
            items << QString::fromStdString(item);
        // The items are compared one by one and the list is rebuilt only when they differ; the
        // index is then set separately, because clearing also resets the selection.
        bool same = widget->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k)
            same = widget->itemText(k) == items[k];
        if (!same) {
            widget->clear();
            widget->addItems(items);
        }
        if (widget->currentIndex() != field.Index)
            widget->setCurrentIndex(field.Index);
    }
    for (int i = 0; i < GridCount; ++i) {
        const TTextGrid& texts = scenario_.Grid(static_cast<TGridId>(i));
        TStringGrid* grid = gridWidget(static_cast<TGridId>(i));
        // A grid cell is written only when its text differs, which keeps a full redraw after every
        // edit down to the cells that actually changed.
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Columns(); ++c) {
                const QString text = QString::fromStdString(texts.Cell(c, r));
                if (grid->cell(c, r) != text)
                    grid->setCell(c, r, text);
            }
    }
    if (Cbxdatum->Value() != scenario_.Cbxdatum().Value)
        Cbxdatum->setValue(scenario_.Cbxdatum().Value);
    // The topping's label, list, days label and days field are shown or hidden together.
    for (QWidget* widget : std::initializer_list<QWidget*> {LblBloten, listWidget(TListId::CbxBloten), LblVorigDagen,
                                                            numberWidget(TNumberId::SpeVorigDagen)})
        widget->setHidden(!scenario_.ToppingVisible());
    for (QWidget* widget : std::initializer_list<QWidget*> {LblVorigRest, numberWidget(TNumberId::SpeVorigRest)})
        widget->setHidden(!scenario_.ResidualVisible());
}
