// The four input sheets: their controls, limits, labels and grids.

#include "workbench/MainWindow.h"

#include "workbench/controls/DayMonthEdit.h"
#include "workbench/controls/SpinEdit.h"
#include "workbench/controls/StringGrid.h"
#include "workbench/controls/DayMonthEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Background of the four input sheets, set through the palette in inputSheet.
const QColor InputSheetColour(240, 202, 166);

// Its limits, decimals and step are the document's, given when the document is shown.
TSpinEdit* spinEdit()
{
    // Created without a parent; adding it to a layout reparents it to that layout's widget.
    auto* edit = new TSpinEdit;
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    return edit;
}

// Starts empty; its items are not set here.
QComboBox* listField()
{
    auto* box = new QComboBox;
    box->setMinimumWidth(150);
    return box;
}

QWidget* inputSheet()
{
    auto* sheet = new QWidget;
    // A plain QWidget paints its Window colour only when auto-fill is on, so without this line the
    // colour would not show.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, InputSheetColour);
    sheet->setPalette(palette);
    return sheet;
}

QPushButton* standardButton()
{
    // Each sheet stores this button in its own member, such as BtnVeestapel.
    auto* button = new QPushButton(QStringLiteral("Standard"));
    button->setFixedWidth(100);
    return button;
}

// A sheet of group boxes stacked at the top, its "Standard" button below them.
QWidget* sheetOf(const QList<QWidget*>& groups, QPushButton* button)
{
    // Groups are aligned left so they keep their size hint instead of filling the width; the
    // stretch after the button keeps it at the left, and the last stretch keeps everything at the
    // top.
    QWidget* sheet = inputSheet();
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    for (QWidget* group : groups)
        layout->addWidget(group, 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return sheet;
}

QFormLayout* formOf(QGroupBox* group)
{
    // Passing the group installs this form as its layout; FieldsStayAtSizeHint keeps fields at the
    // widths that spinEdit and listField give.
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    return form;
}

} // namespace

QWidget* TFrmHoofdFormulier::CreateHerdSheet()
{
    auto* livestock = new QGroupBox(QStringLiteral("Livestock"));
    QFormLayout* form = formOf(livestock);
    // Each assignment inside addRow sets the member and adds its row in one step; the rules and
    // SetUpInputGrids rely on these members being set here.
    form->addRow(QStringLiteral("Number of cows (#)"), SpenKoe = spinEdit());
    form->addRow(QStringLiteral("Level of milkproduction (kg)"), SpeMelknivo = spinEdit());
    form->addRow(QStringLiteral("Percentage of heifers (%)"), SpePercPar1 = spinEdit());
    form->addRow(QStringLiteral("Percentage of 2nd parity cows (%)"), SpePercPar2 = spinEdit());
    form->addRow(QStringLiteral("Percentage of older cows (%)"), SpePercPar3 = spinEdit());
    form->addRow(QStringLiteral("Percentage of HF (%)"), SpePercRas1 = spinEdit());
    form->addRow(QStringLiteral("Percentage of dual purpose (%)"), SpePercRas2 = spinEdit());
    form->addRow(QStringLiteral("Calving interval (days)"), SpeTkt = spinEdit());
    form->addRow(QStringLiteral("Average weight (kg/cow)"), SpeGewicht = spinEdit());

    auto* production = new QGroupBox(QStringLiteral("Production"));
    auto* box = new QVBoxLayout(production);
    // The class percentages in column 1, rows 1 to 5, are what UpdateClassPercentages balances.
    box->addWidget(GrdProductie = new TStringGrid(5, 6, 1, 1));

    return sheetOf({livestock, production}, BtnVeestapel = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateFeedingSheet()
{
    auto* resources = new QGroupBox(QStringLiteral("Feeding resources"));
    auto* box = new QVBoxLayout(resources);
    // Both feeding grids share one group, each aligned left at its own width.
    box->addWidget(GrdKrachtvoer = new TStringGrid(2, 7, 1, 2), 0, Qt::AlignLeft);
    box->addWidget(GrdVoeders = new TStringGrid(8, 9, 1, 2), 0, Qt::AlignLeft);
    return sheetOf({resources}, BtvVoeding = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateGrasslandSheet()
{
    auto* paddock = new QGroupBox(QStringLiteral("Paddock"));
    QFormLayout* form = formOf(paddock);
    SpePerceelOpp = spinEdit();
    form->addRow(QStringLiteral("Paddock size (ha)"), SpePerceelOpp);
    form->addRow(QStringLiteral("Grazing system"),
                 CbxSysteem = listField());
    form->addRow(QStringLiteral("Tiller density"), CbxZode = listField());
    form->addRow(QStringLiteral("Good drainage"), CbxOntwatering = listField());
    form->addRow(QStringLiteral("Percentage of perennial ryegrass + white clover (%)"),
                 CbxEngelsraai = listField());
    form->addRow(QStringLiteral("Soil type"),
                 CbxGrondsoort = listField());
    form->addRow(QStringLiteral("Global nitrogen fertilisation (kg/ha)"),
                 CbxJaargift = listField());

    auto* grazing = new QGroupBox(QStringLiteral("Grazing"));
    form = formOf(grazing);
    // Cbxdatum is the date field whose Value and DayOfYear the grassland rules read.
    Cbxdatum = new TnxDayEdit;
    Cbxdatum->setAlignment(Qt::AlignLeft);
    Cbxdatum->setMaximumWidth(110);
    form->addRow(QStringLiteral("Date first grazing day"), Cbxdatum);
    form->addRow(QStringLiteral("Duration of regrowth (days)"), SpeHergroei = spinEdit());
    // SpeGrasaanbod gets a default from DefaultGrassAllowance and feeds GrassContent.
    form->addRow(QStringLiteral("Normative grass allowance (yield)> 5cm (kg dm)"),
                 SpeGrasaanbod = spinEdit());
    // SpeUrenWeidegang is the field that UpdateAccessTime sets.
    form->addRow(QStringLiteral("Access time (hour/day)"), SpeUrenWeidegang = spinEdit());
    // SpeBiomassa05 is set by CbxZodeChange from the tiller density.
    form->addRow(QStringLiteral("Biomass 0-5 cm (kg dm/ha)"), SpeBiomassa05 = spinEdit());

    auto* previous = new QGroupBox(QStringLiteral("Previous rotation"));
    form = formOf(previous);
    form->addRow(QStringLiteral("Use previous rotation"),
                 CbxVorigGebruik = listField());
    // The labels are members, added with the widget form of addRow, so ShowPreviousRotationFields
    // can hide them together with their fields.
    LblBloten = new QLabel(QStringLiteral("Topping applied"));
    form->addRow(LblBloten, CbxBloten = listField());
    LblVorigDagen = new QLabel(QStringLiteral("No. of grazing days last rotation"));
    form->addRow(LblVorigDagen, SpeVorigDagen = spinEdit());
    LblVorigRest = new QLabel(QStringLiteral("Residual herbage mass after last grazing"));
    form->addRow(LblVorigRest, SpeVorigRest = spinEdit());

    QWidget* sheet = inputSheet();
    // A grid is used rather than sheetOf: paddock and grazing sit side by side, previous rotation
    // under paddock, and the button below. The stretch of row 3 and column 2 keeps the boxes at
    // the top left.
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
    auto* detailed = new QGroupBox(QStringLiteral("Detailed input"));
    auto* box = new QVBoxLayout(detailed);
    box->addWidget(GrdGras = new TStringGrid(8, 3, 1, 2), 0, Qt::AlignLeft);
    // Built free and added to box, because formOf would install it on the group, which already has
    // box as its layout.
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    form->addRow(QStringLiteral("Number of mestflatten (20 hours of grazing)"), SpenMestflat = spinEdit());
    form->addRow(QStringLiteral("Number of urinelozingen (20 hours of grazing)"), SpenUrlozing = spinEdit());
    form->addRow(QStringLiteral("Refused surface of grass around mestflat (m2)"),
                 SpeOppMestflat = spinEdit());
    form->addRow(QStringLiteral("Refused surface of grass around urine spot (m2)"),
                 SpeOppUrplek = spinEdit());
    box->addLayout(form);
    return sheetOf({detailed}, BtnOverig = standardButton());
}

void TFrmHoofdFormulier::SetUpInputGrids()
{
    // Tags 1 to 4 select the ranges in cellLimits and, less one, the TGridId of the header texts
    // below.
    GrdProductie->tag = 1;
    GrdProductie->setColWidth(0, 150);
    for (int c = 1; c < 5; ++c)
        GrdProductie->setColWidth(c, 100);

    GrdKrachtvoer->tag = 2;
    GrdKrachtvoer->setColWidth(0, 150);
    GrdKrachtvoer->setColWidth(1, 80);

    GrdVoeders->tag = 3;
    const int w = 82;
    // The widths come from 82: 155, 82, 79, 79, 88, 82, 82, 82.
    const int widths[8] = {155, w, w - 3, w - 3, w + 6, w, w, w};
    for (int c = 0; c < 8; ++c)
        GrdVoeders->setColWidth(c, widths[c]);

    GrdGras->tag = 4;
    GrdGras->setColWidth(0, 155);
    for (int c = 1; c < 8; ++c)
        GrdGras->setColWidth(c, 80);

    // The header texts are the document's: show them before the columns are fitted to them.
    for (TStringGrid* grid : {GrdProductie, GrdKrachtvoer, GrdVoeders, GrdGras}) {
        // The tag must already be set, since tag - 1 picks the scenario's grid: 0 for GrdProductie
        // up to 3 for GrdGras.
        const TTextGrid& texts = Scenario().Grid(static_cast<TGridId>(grid->tag - 1));
        // Only cells that the scenario marks as fixed are copied; the others keep their contents.
        for (int r = 0; r < texts.Rows(); ++r)
            for (int c = 0; c < texts.Columns(); ++c)
                if (texts.IsFixed(c, r))
                    grid->setCell(c, r, QString::fromStdString(texts.Cell(c, r)));
        grid->fitColumnsToContents();
        grid->setRowHeights(22);
        // Every cell starts editable; GrdSelectCell later locks the derived cells of GrdVoeders
        // row 2.
        grid->setEditing(true);
        grid->clearSelectionAndCurrent();
    }
}
