/*
 * Holds the parts the input sheets build from: the sheet colour, labelled form rows whose controls
 * come from the field binding, grouped forms, the "Standard" button and the grid set-up. A
 * subclass makes its controls in its constructor through these helpers and lays them out with
 * stack or a layout of its own. Controls made through fields_ are refreshed by Show, which hands
 * the document to the binding.
 */
#include "workbench/main/InputSheet.h"

#include "scenario/InputFieldTable.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/main/DocumentEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor InputSheetColour(240, 202, 166);

}  // namespace

TInputSheet::TInputSheet(TDocumentEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), fields_(editor, this)
{
    // Without auto-fill the palette's window colour would not be painted behind the sheet.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, InputSheetColour);
    setPalette(colours);
}

void TInputSheet::Show(const TScenario& document)
{
    fields_.Show(document);
}

QLabel* TInputSheet::addNumberRow(QFormLayout* form, TNumberId id)
{
    // Its limits, decimals and step are the document's, given when the document is shown.
    TSpinEdit* edit = fields_.Number(id);
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    // The label's text comes from the field's row in the table, the same row that names the
    // control.
    auto* label = new QLabel(QString::fromLatin1(RowOf(id).Label));
    form->addRow(label, edit);
    return label;
}

QLabel* TInputSheet::addListRow(QFormLayout* form, TListId id)
{
    QComboBox* box = fields_.List(id);
    box->setMinimumWidth(150);
    auto* label = new QLabel(QString::fromLatin1(RowOf(id).Label));
    form->addRow(label, box);
    return label;
}

QFormLayout* TInputSheet::formOf(QGroupBox* group)
{
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    return form;
}

QPushButton* TInputSheet::standardButton(const char* name, TMessages (TScenario::*click)())
{
    auto* button = new QPushButton(QStringLiteral("Standard"), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedWidth(100);
    connect(button, &QPushButton::clicked, this,
            [this, click] { editor_.Edit([click](TScenario& document) { return (document.*click)(); }); });
    return button;
}

void TInputSheet::stack(const QList<QWidget*>& groups, QPushButton* button)
{
    // The layout is set on this sheet, and a widget holds only one, so a sheet calls stack once.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    for (QWidget* group : groups)
        layout->addWidget(group, 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

void TInputSheet::setUpGrid(TGridId id, std::initializer_list<int> widths)
{
    TStringGrid* grid = fields_.Grid(id);
    // Widths go to the columns in order from the first; columns past the list keep their width.
    int c = 0;
    for (int width : widths)
        grid->setColWidth(c++, width);
    // The header texts are the document's: shown before the columns are fitted to them.
    const TTextGrid& texts = editor_.Document().Grid(id);
    // Only fixed cells are written here; the other cells are filled when the document is shown.
    for (int r = 0; r < texts.Rows(); ++r)
        for (int col = 0; col < texts.Columns(); ++col)
            if (texts.IsFixed(col, r))
                grid->setCell(col, r, QString::fromStdString(texts.Cell(col, r)));
    grid->fitColumnsToContents();
    grid->setRowHeights(22);
    // Editing is on and nothing is selected, so no cell appears chosen before the user picks one;
    // selecting a cell may still turn editing off through CellEditable.
    grid->setEditing(true);
    grid->clearSelectionAndCurrent();
}
