// The four input sheets: their controls, limits, labels and grids.

#include "MainWindow.h"

#include "SpinEdit.h"
#include "StringGrid.h"
#include "DayMonthEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor InputSheetColour(240, 202, 166);

TSpinEdit* spinEdit(TSpinEdit::ValueType type, double minimum, double maximum, double step, int decimals = 0)
{
    auto* edit = new TSpinEdit;
    edit->setValueType(type);
    edit->setDecimals(decimals);
    edit->setMinValue(minimum);
    edit->setMaxValue(maximum);
    edit->setIncrement(step);
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    return edit;
}

TSpinEdit* integerEdit(double minimum, double maximum, double step = 1)
{
    return spinEdit(TSpinEdit::Integer, minimum, maximum, step);
}

QComboBox* listField(const QStringList& items)
{
    auto* box = new QComboBox;
    box->addItems(items);
    box->setMinimumWidth(150);
    return box;
}

QWidget* inputSheet()
{
    auto* sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, InputSheetColour);
    sheet->setPalette(palette);
    return sheet;
}

QPushButton* standardButton()
{
    auto* button = new QPushButton(QStringLiteral("Standard"));
    button->setFixedWidth(100);
    return button;
}

// A sheet of group boxes stacked at the top, its "Standard" button below them.
QWidget* sheetOf(const QList<QWidget*>& groups, QPushButton* button)
{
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
    // A real without decimals: its hint shows the limits as reals, and the file stores it as one.
    form->addRow(QStringLiteral("Number of cows (#)"), SpenKoe = spinEdit(TSpinEdit::Float, 1, 300, 1, 0));
    form->addRow(QStringLiteral("Level of milkproduction (kg)"), SpeMelknivo = integerEdit(7000, 10000, 100));
    form->addRow(QStringLiteral("Percentage of heifers (%)"), SpePercPar1 = integerEdit(0, 100));
    form->addRow(QStringLiteral("Percentage of 2nd parity cows (%)"), SpePercPar2 = integerEdit(0, 100));
    form->addRow(QStringLiteral("Percentage of older cows (%)"), SpePercPar3 = integerEdit(0, 100));
    form->addRow(QStringLiteral("Percentage of HF (%)"), SpePercRas1 = integerEdit(0, 100));
    form->addRow(QStringLiteral("Percentage of dual purpose (%)"), SpePercRas2 = integerEdit(0, 100));
    form->addRow(QStringLiteral("Calving interval (days)"), SpeTkt = integerEdit(300, 500));
    form->addRow(QStringLiteral("Average weight (kg/cow)"), SpeGewicht = integerEdit(400, 1000));

    auto* production = new QGroupBox(QStringLiteral("Production"));
    auto* box = new QVBoxLayout(production);
    box->addWidget(GrdProductie = new TStringGrid(5, 6, 1, 1));

    return sheetOf({livestock, production}, BtnVeestapel = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateFeedingSheet()
{
    auto* resources = new QGroupBox(QStringLiteral("Feeding resources"));
    auto* box = new QVBoxLayout(resources);
    box->addWidget(GrdKrachtvoer = new TStringGrid(2, 7, 1, 2), 0, Qt::AlignLeft);
    box->addWidget(GrdVoeders = new TStringGrid(8, 9, 1, 2), 0, Qt::AlignLeft);
    return sheetOf({resources}, BtvVoeding = standardButton());
}

QWidget* TFrmHoofdFormulier::CreateGrasslandSheet()
{
    auto* paddock = new QGroupBox(QStringLiteral("Paddock"));
    QFormLayout* form = formOf(paddock);
    SpePerceelOpp = spinEdit(TSpinEdit::Float, 0.1, 50, 0.1, 1);
    SpePerceelOpp->setMaxTypedLength(3);
    form->addRow(QStringLiteral("Paddock size (ha)"), SpePerceelOpp);
    form->addRow(QStringLiteral("Grazing system"),
                 CbxSysteem = listField({QStringLiteral("Rotational grazing"), QStringLiteral("Permanent grazing")}));
    form->addRow(QStringLiteral("Tiller density"), CbxZode = listField(TillerDensities(0)));
    form->addRow(QStringLiteral("Good drainage"), CbxOntwatering = listField({QStringLiteral("Yes"), QStringLiteral("No")}));
    form->addRow(QStringLiteral("Percentage of perennial ryegrass + white clover (%)"),
                 CbxEngelsraai = listField({QStringLiteral("< 50"), QStringLiteral("> 50")}));
    form->addRow(QStringLiteral("Soil type"),
                 CbxGrondsoort = listField({QStringLiteral("Sand"), QStringLiteral("Clay"), QStringLiteral("Peat")}));
    form->addRow(QStringLiteral("Global nitrogen fertilisation (kg/ha)"),
                 CbxJaargift = listField({QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400")}));

    auto* grazing = new QGroupBox(QStringLiteral("Grazing"));
    form = formOf(grazing);
    Cbxdatum = new TnxDayEdit;
    Cbxdatum->setAlignment(Qt::AlignLeft);
    Cbxdatum->setMaximumWidth(110);
    form->addRow(QStringLiteral("Date first grazing day"), Cbxdatum);
    form->addRow(QStringLiteral("Duration of regrowth (days)"), SpeHergroei = integerEdit(10, 100));
    form->addRow(QStringLiteral("Normative grass allowance (yield)> 5cm (kg dm)"),
                 SpeGrasaanbod = integerEdit(100, 4000, 100));
    form->addRow(QStringLiteral("Access time (hour/day)"), SpeUrenWeidegang = integerEdit(1, 20));
    form->addRow(QStringLiteral("Biomass 0-5 cm (kg dm/ha)"), SpeBiomassa05 = integerEdit(0, 4000, 100));

    auto* previous = new QGroupBox(QStringLiteral("Previous rotation"));
    form = formOf(previous);
    form->addRow(QStringLiteral("Use previous rotation"),
                 CbxVorigGebruik = listField({QStringLiteral("Mowing"), QStringLiteral("Grazing"), QStringLiteral("First cut")}));
    LblBloten = new QLabel(QStringLiteral("Topping applied"));
    form->addRow(LblBloten, CbxBloten = listField({QStringLiteral("Yes"), QStringLiteral("No")}));
    LblVorigDagen = new QLabel(QStringLiteral("No. of grazing days last rotation"));
    form->addRow(LblVorigDagen, SpeVorigDagen = integerEdit(0, 20));
    LblVorigRest = new QLabel(QStringLiteral("Residual herbage mass after last grazing"));
    form->addRow(LblVorigRest, SpeVorigRest = integerEdit(0, 1500));

    QWidget* sheet = inputSheet();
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
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(24);
    form->addRow(QStringLiteral("Number of mestflatten (20 hours of grazing)"), SpenMestflat = integerEdit(0, 30));
    form->addRow(QStringLiteral("Number of urinelozingen (20 hours of grazing)"), SpenUrlozing = integerEdit(0, 30));
    form->addRow(QStringLiteral("Refused surface of grass around mestflat (m2)"),
                 SpeOppMestflat = spinEdit(TSpinEdit::Float, 0, 2, 0.01, 2));
    form->addRow(QStringLiteral("Refused surface of grass around urine spot (m2)"),
                 SpeOppUrplek = spinEdit(TSpinEdit::Float, 0, 2, 0.01, 2));
    box->addLayout(form);
    return sheetOf({detailed}, BtnOverig = standardButton());
}

QStringList TFrmHoofdFormulier::TillerDensities(int grazingSystem)
{
    // An open sward is not offered for permanent grazing.
    if (grazingSystem == 1)
        return {QStringLiteral("Normal"), QStringLiteral("Dense"), QStringLiteral("Very dense")};
    return {QStringLiteral("Open"), QStringLiteral("Normal"), QStringLiteral("Dense"), QStringLiteral("Very dense")};
}

void TFrmHoofdFormulier::SetUpInputGrids()
{
    const QStringList classes = {QStringLiteral("< 60"), QStringLiteral("60 - 120"), QStringLiteral("120 - 200"),
                                 QStringLiteral("200 - 305"), QStringLiteral("> 305")};

    GrdProductie->tag = 1;
    GrdProductie->setColWidth(0, 150);
    for (int c = 1; c < 5; ++c)
        GrdProductie->setColWidth(c, 100);
    const QStringList production = {QStringLiteral("Days in milk (DIM)"), QStringLiteral("Percentage (%)"),
                                    QStringLiteral("Milk (kg/day)"), QStringLiteral("Fatt (%)"), QStringLiteral("Protein (%)")};
    for (int c = 0; c < 5; ++c)
        GrdProductie->setCell(c, 0, production[c]);
    for (int r = 1; r <= 5; ++r)
        GrdProductie->setCell(0, r, classes[r - 1]);

    GrdKrachtvoer->tag = 2;
    GrdKrachtvoer->setColWidth(0, 150);
    GrdKrachtvoer->setColWidth(1, 80);
    GrdKrachtvoer->setCell(1, 0, QStringLiteral("Concentrate"));
    GrdKrachtvoer->setCell(1, 1, QStringLiteral("(kg/cow/day)"));
    GrdKrachtvoer->setCell(0, 1, QStringLiteral("Days in milk (DIM)"));
    for (int r = 2; r <= 6; ++r)
        GrdKrachtvoer->setCell(0, r, classes[r - 2]);

    GrdVoeders->tag = 3;
    const int w = 82;
    const int widths[8] = {155, w, w - 3, w - 3, w + 6, w, w, w};
    for (int c = 0; c < 8; ++c)
        GrdVoeders->setColWidth(c, widths[c]);
    const QStringList feedHeads = {QStringLiteral("Yield"), QStringLiteral("DM"), QStringLiteral("VEM"),
                                   QStringLiteral("Crude Protein"), QStringLiteral("Rough Ash"), QStringLiteral("VOS"),
                                   QStringLiteral("Fill Value")};
    const QStringList feedUnits = {QStringLiteral("(kg dm)"), QStringLiteral("(g/kg)"), QStringLiteral("(g/kg dm)"),
                                   QStringLiteral("(g/kg dm)"), QStringLiteral("(g/kg dm)"), QStringLiteral("(g/kg dm)"),
                                   QStringLiteral("(/kg dm)")};
    const QStringList feeds = {QStringLiteral("Concentrate"), QStringLiteral("Maize silage"), QStringLiteral("Grass silage"),
                               QStringLiteral("Pressed sugar beet pulp "), QStringLiteral("Brewers grain"),
                               QStringLiteral("Pressed potato pulp"), QStringLiteral("Other")};
    for (int c = 1; c <= 7; ++c) {
        GrdVoeders->setCell(c, 0, feedHeads[c - 1]);
        GrdVoeders->setCell(c, 1, feedUnits[c - 1]);
    }
    for (int r = 2; r <= 8; ++r)
        GrdVoeders->setCell(0, r, feeds[r - 2]);

    GrdGras->tag = 4;
    GrdGras->setColWidth(0, 155);
    for (int c = 1; c < 8; ++c)
        GrdGras->setColWidth(c, 80);
    const QStringList grassHeads = {QStringLiteral("DM"), QStringLiteral("VEM"), QStringLiteral("Crude Protein"),
                                    QStringLiteral("Rough Ash"), QStringLiteral("FOM (Fermental Organic Matter"),
                                    QStringLiteral("VOS"), QStringLiteral("Fill Value")};
    const QStringList grassUnits = {QStringLiteral("(g/kg)"), QStringLiteral("(g/kg ds)"), QStringLiteral("(g/kg ds)"),
                                    QStringLiteral("(g/kg ds)"), QStringLiteral("(g/kg ds)"), QStringLiteral("(g/kg ds)"),
                                    QStringLiteral("(/kg ds)")};
    for (int c = 1; c <= 7; ++c) {
        GrdGras->setCell(c, 0, grassHeads[c - 1]);
        GrdGras->setCell(c, 1, grassUnits[c - 1]);
    }
    GrdGras->setCell(0, 2, QStringLiteral("Grass"));

    for (TStringGrid* grid : {GrdProductie, GrdKrachtvoer, GrdVoeders, GrdGras}) {
        grid->fitColumnsToContents();
        grid->setRowHeights(22);
        grid->setEditing(true);
        grid->clearSelectionAndCurrent();
    }
}
