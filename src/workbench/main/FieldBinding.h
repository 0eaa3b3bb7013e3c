#pragma once
// TFieldBinding: the controls of a sheet that show the document's input fields, each named
// after its field. The user's changes go to the document as edits; showing the document sets
// the controls without counting as an edit (the controls tell the two apart).

#include "scenario/InputFields.h"

#include <map>

class QComboBox;
class QWidget;
class TDocumentEditor;
class TScenario;
class TSpinEdit;
class TStringGrid;

class TFieldBinding {
public:
    // The controls are made as children of `owner`, which also receives their signals.
    TFieldBinding(TDocumentEditor& editor, QWidget* owner);

    // The control of a field, made and bound at the first call.
    TSpinEdit* Number(TNumberId id);
    QComboBox* List(TListId id);
    TStringGrid* Grid(TGridId id);

    // Every bound control shows what the document holds: texts, limits, entries, choices.
    void Show(const TScenario& document) const;

private:
    TDocumentEditor& editor_;
    QWidget* owner_;
    std::map<TNumberId, TSpinEdit*> numbers_;
    std::map<TListId, QComboBox*> lists_;
    std::map<TGridId, TStringGrid*> grids_;
};
