#pragma once
// TInputSheet: what the four input sheets share: their colour, their fields bound to the
// document, labelled rows of the document's table of input fields, grids sized to the document's
// and a "Standard" button below the fields.

#include "scenario/InputFields.h"
#include "scenario/Messages.h"
#include "workbench/main/FieldBinding.h"

#include <QList>
#include <QWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TDocumentEditor;
class TScenario;

class TInputSheet : public QWidget {
    Q_OBJECT

public:
    // The controls show what the document holds.
    virtual void Show(const TScenario& document);

protected:
    explicit TInputSheet(TDocumentEditor& editor, QWidget* parent = nullptr);

    // A row of a form: the field's label from the document's table, and its control.
    QLabel* addNumberRow(QFormLayout* form, TNumberId id);
    QLabel* addListRow(QFormLayout* form, TListId id);
    // A group of labelled rows.
    static QFormLayout* formOf(QGroupBox* group);
    // The "Standard" button; a click runs the edit.
    QPushButton* standardButton(const char* name, TMessages (TScenario::*click)());
    // Group boxes stacked at the top, the "Standard" button below them.
    void stack(const QList<QWidget*>& groups, QPushButton* button);
    // The grid's columns as wide as their texts need, at least the widths given; its fixed
    // texts the document's.
    void setUpGrid(TGridId id, std::initializer_list<int> widths);

    TDocumentEditor& editor_;
    TFieldBinding fields_;
};
