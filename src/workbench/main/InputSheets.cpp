// The four input sheets: their controls, limits, labels and grids.

#include "workbench/main/MainWindow.h"

#include "scenario/InputFieldTable.h"
#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window colour of each sheet made by inputSheet.
const QColor InputSheetColour(240, 202, 166);

// Its limits, decimals and step are the document's, given when the document is shown.
TSpinEdit* spinEdit()
{
    // Made without a parent: it gets one when its form row is added to a layout that sits on a
    // widget.
    auto* edit = new TSpinEdit;
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    return edit;
}

QComboBox* listField()
{
    // Like spinEdit, parentless until its row is placed; its entries and choice come from the
    // document later.
    auto* box = new QComboBox;
    box->setMinimumWidth(150);
    return box;
}

QWidget* inputSheet()
{
    auto* sheet = new QWidget;
    // Auto-fill lets the palette's window colour paint the sheet's background.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, InputSheetColour);
    sheet->setPalette(palette);
    return sheet;
}

QPushButton* standardButton()
{
    // Made without a parent or a name; each caller keeps the button in a member, such as
    // BtnVeestapel.
    auto* button = new QPushButton(QStringLiteral("Standard"));
    button->setFixedWidth(100);
    return button;
}

// A sheet of group boxes stacked at the top, its "Standard" button below them.
QWidget* sheetOf(const QList<QWidget*>& groups, QPushButton* button)
{
    // A fresh coloured sheet carries the layout and is returned for the caller to place.
    QWidget* sheet = inputSheet();
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    for (QWidget* group : groups)
        layout->addWidget(group, 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The trailing stretch takes the spare height, keeping the groups and the button at the top.
    layout->addStretch();
    return sheet;
}

QFormLayout* formOf(QGroupBox* group)
{
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    return form;
}

}  // namespace

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

// A row of the form: the field's label from the document's table, and its control.
void addLabelledRow(QFormLayout* form, const char* labelText, QWidget* field, QLabel** label)
{
    // The label pointer may be null; only callers that later hide a label pass where to keep it.
    auto* text = new QLabel(QString::fromLatin1(labelText));
    form->addRow(text, field);
    if (label)
        *label = text;
}

}  // namespace

void TFrmHoofdFormulier::addNumberRow(QFormLayout* form, TNumberId id, QLabel** label)
{
    TSpinEdit* edit = spinEdit();
    // The control is bound to its field id before it is placed in the form.
    bindNumberWidget(id, edit);
    addLabelledRow(form, RowOf(id).Label, edit, label);
}

void TFrmHoofdFormulier::addListRow(QFormLayout* form, TListId id, QLabel** label)
{
    QComboBox* box = listField();
    bindListWidget(id, box);
    addLabelledRow(form, RowOf(id).Label, box, label);
}

TStringGrid* TFrmHoofdFormulier::addGrid(TGridId id)
{
    // As many columns and rows as the document's grid; one fixed column.
    const TTextGrid& texts = scenario_.Grid(id);
    // Read from scenario_ at the moment the grid is made, so the grid takes the document's shape
    // as it then is; the third argument is the one fixed column.
    auto* grid = new TStringGrid(texts.Columns(), texts.Rows(), 1, texts.FixedRows());
    bindGridWidget(id, grid);
    return grid;
}

QWidget* TFrmHoofdFormulier::CreateHerdSheet()
{
    auto* livestock = new QGroupBox(QStringLiteral("Livestock"));
    QFormLayout* form = formOf(livestock);
    for (TNumberId id :
         {SpenKoe, SpeMelknivo, SpePercPar1, SpePercPar2, SpePercPar3, SpePercRas1, SpePercRas2, SpeTkt, SpeGewicht})
        addNumberRow(form, id);

    auto* production = new QGroupBox(QString::fromLatin1(RowOf(GrdProductie).Label));
    auto* box = new QVBoxLayout(production);
    // addGrid makes and binds the grid in the same call that places it in the group.
    box->addWidget(addGrid(GrdProductie));

    // The assignment inside the call keeps the button in BtnVeestapel, so it can be reached
    // through that member.
    return sheetOf({livestock, production}, BtnVeestapel = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateFeedingSheet()
{
    auto* resources = new QGroupBox(QString::fromLatin1(RowOf(GrdVoeders).Label));
    auto* box = new QVBoxLayout(resources);
    // Both grids go in the one group, left-aligned, the first above the second.
    box->addWidget(addGrid(GrdKrachtvoer), 0, Qt::AlignLeft);
    box->addWidget(addGrid(GrdVoeders), 0, Qt::AlignLeft);
    return sheetOf({resources}, BtvVoeding = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateGrasslandSheet()
{
    auto* paddock = new QGroupBox(QStringLiteral("Paddock"));
    QFormLayout* form = formOf(paddock);
    addNumberRow(form, SpePerceelOpp);
    for (TListId id : {CbxSysteem, CbxZode, CbxOntwatering, CbxEngelsraai, CbxGrondsoort, CbxJaargift})
        addListRow(form, id);

    auto* grazing = new QGroupBox(QStringLiteral("Grazing"));
    form = formOf(grazing);
    // The first grazing day has a date control of its own, named from DayFieldRow, rather than a
    // bound number or list control.
    Cbxdatum = new TnxDayEdit;
    Cbxdatum->setObjectName(QString::fromLatin1(DayFieldRow.Name));
    Cbxdatum->setAlignment(Qt::AlignLeft);
    Cbxdatum->setMaximumWidth(110);
    form->addRow(QString::fromLatin1(DayFieldRow.Label), Cbxdatum);
    for (TNumberId id : {SpeHergroei, SpeGrasaanbod, SpeUrenWeidegang, SpeBiomassa05})
        addNumberRow(form, id);

    auto* previous = new QGroupBox(QStringLiteral("Previous rotation"));
    form = formOf(previous);
    addListRow(form, CbxVorigGebruik);
    // These three labels are kept through the pointer so they can be hidden with their fields.
    addListRow(form, CbxBloten, &LblBloten);
    addNumberRow(form, SpeVorigDagen, &LblVorigDagen);
    addNumberRow(form, SpeVorigRest, &LblVorigRest);

    QWidget* sheet = inputSheet();
    // A grid layout instead of sheetOf: paddock and grazing side by side, the previous rotation
    // below the paddock, the button under that; the empty column 2 and row 3 take the spare space.
    auto* layout = new QGridLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(paddock, 0, 0, Qt::AlignTop);
    layout->addWidget(grazing, 0, 1, Qt::AlignTop);
    layout->addWidget(previous, 1, 0, Qt::AlignTop);
    layout->addWidget(BtnGrasland = standardButton(), 2, 0, Qt::AlignLeft);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
    return sheet;
}

QWidget* TFrmHoofdFormulier::CreateOtherSheet()
{
    // The group takes the GrdGras row's label; the number fields sit in a form of their own under
    // the grid in the same box.
    auto* detailed = new QGroupBox(QString::fromLatin1(RowOf(GrdGras).Label));
    auto* box = new QVBoxLayout(detailed);
    box->addWidget(addGrid(GrdGras), 0, Qt::AlignLeft);
    // Made without a parent and then added with addLayout, so it joins the box's layout; unlike
    // formOf, no label alignment is set.
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    for (TNumberId id : {SpenMestflat, SpenUrlozing, SpeOppMestflat, SpeOppUrplek})
        addNumberRow(form, id);
    box->addLayout(form);
    return sheetOf({detailed}, BtnOverig = standardButton());
}

void TFrmHoofdFormulier::SetUpInputGrids()
{
    TStringGrid* production = gridWidget(GrdProductie);
    production->setColWidth(0, 150);
    for (int c = 1; c < 5; ++c)
        production->setColWidth(c, 100);

    TStringGrid* concentrate = gridWidget(GrdKrachtvoer);
    concentrate->setColWidth(0, 150);
    concentrate->setColWidth(1, 80);

    const int w = 82;
    // With w = 82 the eight columns are 155, 82, 79, 79, 88, 82, 82 and 82 wide.
    const int widths[8] = {155, w, w - 3, w - 3, w + 6, w, w, w};
    for (int c = 0; c < 8; ++c)
        gridWidget(GrdVoeders)->setColWidth(c, widths[c]);

    TStringGrid* grass = gridWidget(GrdGras);
    grass->setColWidth(0, 155);
    for (int c = 1; c < 8; ++c)
        grass->setColWidth(c, 80);

    // The header texts are the document's: show them before the columns are fitted to them.
    for (const TGridRow& row : GridRows) {
        const TTextGrid& texts = Scenario().Grid(row.Id);
        TStringGrid* grid = gridWidget(row.Id);
        // Only fixed cells, the headers, are written here.
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Columns(); ++c)
                if (texts.IsFixed(c, r))
                    grid->setCell(c, r, QString::fromStdString(texts.Cell(c, r)));
        // Fitting after the headers are in makes each column wide enough for its header text.
        grid->fitColumnsToContents();
        grid->setRowHeights(22);
        // Editing on and no current cell, so no cell shows as selected until the user picks one.
        grid->setEditing(true);
        grid->clearSelectionAndCurrent();
    }
}
