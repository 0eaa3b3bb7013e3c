// The summary table, the three half-day tables and the sheet-change handler that fills them.

#include "MainWindow.h"

#include "DialogSeam.h"
#include "Helpers.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Prefix of every value cell; TabMorvaneChange compares cell texts including it, so the writer and
// the comparison must use the same prefix.
const QString Blanks = QStringLiteral("   ");
// Design widths of the five summary columns before fitting.
const int SummaryWidths[5] = {210, 120, 120, 150, 150};
constexpr int SummaryLeft = 8;
constexpr int SummaryTop = 84;

// A row of the summary grid with its label for column 0 and unit for column 1; rows 7, 13, 16 and
// 24 get none and stay blank.
struct TSummaryRow {
    int row;
    const char* label;
    const char* unit;
};

// Row 6 is per cow: its unit reads "(kg dm/cow)", as the detail table's column does.
const TSummaryRow SummaryRows[] = {
    {1, "GRASS ALLOWANCE", ""},
    {2, "      Number of grazing days", "(days)"},
    {3, "      Paddock size", "(ha)"},
    {4, "      Residual herbage mass", "(kg dm/ha)"},
    {5, "      Herbage mass (above stubble)", "(kg dm/ha)"},
    {6, "      Allowance per cow (above stubble)", "(kg dm/cow)"},
    {8, "GRASS INTAKE", ""},
    {9, "      Av. intake grazing", "(kg dm/cow/day)"},
    {10, "      Grass intake day 1", "(kg dm/cow)"},
    {11, "      Grass intake last day", "(kg dm/cow)"},
    {12, "      Reduction of grass intake", "(% of day 1)"},
    {14, "LOSSES", ""},
    {15, "      Utilisation percentage (above stubble)", "(% of total allowance)"},
    {17, "SUPPLEMENTAL FEEDING", ""},
    {18, "      Maize silage intake", "(kg dm/cow/day)"},
    {19, "      Grass silage intake", "(kg dm/cow/day)"},
    {20, "      Concentrates intake", "(kg dm/cow/day)"},
    {21, "      Substituted grass", "(kg dm/cow/day)"},
    {22, "      Substitution rate (%)", "(% grass without suppl.)"},
    {23, "      Total average dm intake", "(kg dm/cow/day)"},
    {25, "POTENTIAL MILKPRODUCION", ""},
    {26, "      Average milkyield", "(kg FPCM/cow/day)"},
    {27, "      Milkyield day 1", "(kg FPCM/cow/day)"},
    {28, "      Milkyield last day", "(kg FPCM/cow/day)"},
    {29, "      Decline milkyield", "(kg FPCM/cow/day)"},
};

// Header lines for rows 0 to 2 of a detail column and the member of TMvUitvoer holding its texts,
// indexed by situation, then half day.
struct TDetailColumn {
    const char* head0;
    const char* head1;
    const char* head2;
    THalfDayTexts TMvUitvoer::*texts;
};

// Entry i fills detail grid column i + 1; column 0 holds the day labels.
const TDetailColumn DetailColumns[11] = {
    {"Biomass", "> 5 cm", "(kg dm/ha)", &TMvUitvoer::arBiomass5},
    {"Biomass", "> 0 cm", "(kg dm/ha)", &TMvUitvoer::arBiomass0},
    {"Allowance", "> 5 cm", "(kg dm/ha)", &TMvUitvoer::arAllowance5},
    {"Allowance", "> 0 cm", "(kg dm/ha)", &TMvUitvoer::arAllowance0},
    {"Allowance", "per cow", "(kg dm)", &TMvUitvoer::arAllowancePerCow},
    {"Disturbed", "growth", "(kg dm/ha)", &TMvUitvoer::arDisturbedGrowth},
    {"Relative", "intake", "(%)", &TMvUitvoer::arRelIntake},
    {"Intake", "per cow", "(kg dm/day)", &TMvUitvoer::arIntake},
    {"VO manure", "cumulated", "(m2)", &TMvUitvoer::arDungArea},
    {"VO urine", "cumulated", "(m2)", &TMvUitvoer::arUrineArea},
    {"Milkprod", "FPCM", "(kg/cow)", &TMvUitvoer::arFpcm},
};

// Summary row of each alternative kind (combo index 0..6).
constexpr int AlternativeRows[7] = {2, 3, 4, 5, 18, 19, 20};

// Created without a parent: callers hand it to a layout or return it as a sheet.
QWidget* whitePanel()
{
    auto* panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

} // namespace

// Returns -1 for no choice or an index outside 0..6; e.g. index 4, maize silage, gives row 18.
int SummaryRowOfKind(int comboIndex)
{
    return comboIndex >= 0 && comboIndex < 7 ? AlternativeRows[comboIndex] : -1;
}

QWidget* TFrmHoofdFormulier::CreateOutputSheet()
{
    QWidget* sheet = whitePanel();
    GrdUitvoerSam = new TStringGrid(5, 30, 2, 1, sheet);
    const QStringList kinds = {QStringLiteral("Number of grazing days"), QStringLiteral("Paddock size"),
                               QStringLiteral("Residual herbage mass"),  QStringLiteral("Allowance of herbage"),
                               QStringLiteral("Intake DM maize silage"), QStringLiteral("Intake DM grass silage"),
                               QStringLiteral("Intake DM concentrate")};
    CbxAlt1 = new QComboBox(sheet);
    CbxAlt1->setProperty("tag", 1);
    CbxAlt1->addItems(kinds);
    // No kind is chosen at start, so SummaryRowOfKind gives -1 and the value fields are left
    // alone.
    CbxAlt1->setCurrentIndex(-1);
    CbxAlt2 = new QComboBox(sheet);
    CbxAlt2->setProperty("tag", 2);
    CbxAlt2->addItems(kinds);
    CbxAlt2->setCurrentIndex(-1);
    // Both value fields get the same float setup, 1 to 100 with one decimal; loading a scenario
    // widens this range for the file's value.
    for (TSpinEdit** field : {&SpeAlt1, &SpeAlt2}) {
        *field = new TSpinEdit(sheet);
        (*field)->setValueType(TSpinEdit::Float);
        (*field)->setMinValue(1);
        (*field)->setMaxValue(100);
        (*field)->setDecimals(1);
        (*field)->setValue(1);
        (*field)->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
        (*field)->setFixedSize(50, 22);
    }
    SpeAlt1->setProperty("tag", 1);
    SpeAlt2->setProperty("tag", 2);
    SttAlt1 = new QLabel(QStringLiteral("Alternative 1"), sheet);
    SttAlt2 = new QLabel(QStringLiteral("Alternative 2"), sheet);
    LblAlternatives = new QLabel(QStringLiteral("Alternatives"), sheet);
    QFont bold = LblAlternatives->font();
    bold.setBold(true);
    LblAlternatives->setFont(bold);
    return sheet;
}

QWidget* TFrmHoofdFormulier::CreateDetailSheet()
{
    QWidget* sheet = whitePanel();
    auto* layout = new QVBoxLayout(sheet);
    auto* choice = new QHBoxLayout;
    GrpDetail = SituationChoice(sheet, choice);
    choice->addStretch();
    layout->addLayout(choice);
    PnlAnalyse = whitePanel();
    auto* stack = new QVBoxLayout(PnlAnalyse);
    stack->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding them to stack reparents them to PnlAnalyse, where
    // GrpDetailClick shows one at a time.
    GrdUitvoerDet0 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet1 = new TStringGrid(12, 64, 1, 3);
    GrdUitvoerDet2 = new TStringGrid(12, 64, 1, 3);
    for (TStringGrid* grid : {GrdUitvoerDet0, GrdUitvoerDet1, GrdUitvoerDet2})
        stack->addWidget(grid);
    layout->addWidget(PnlAnalyse, 1);
    return sheet;
}

QButtonGroup* SituationChoice(QWidget* owner, QBoxLayout* row)
{
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* item : {"Reference", "Alt 1", "Alt 1+2"}) {
        auto* button = new QRadioButton(QString::fromLatin1(item));
        // Ids 0, 1 and 2 are the situation numbers that detailGrid and the result arrays use.
        group->addButton(button, id++);
        row->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return group;
}

TStringGrid* TFrmHoofdFormulier::detailGrid(int situation) const
{
    switch (situation) {
    case 0:
        return GrdUitvoerDet0;
    case 1:
        return GrdUitvoerDet1;
    // Any other number, out-of-range ones included, gives the Alt 1+2 grid.
    default:
        return GrdUitvoerDet2;
    }
}

void TFrmHoofdFormulier::SetUpResultTables()
{
    // Needs the grids and lists made by CreateOutputSheet and CreateDetailSheet.
    for (int c = 0; c < 5; ++c)
        GrdUitvoerSam->setColWidth(c, SummaryWidths[c]);
    GrdUitvoerSam->setRowHeights(16);
    GrdUitvoerSam->setEditing(false);
    GrdUitvoerSam->setCell(2, 0, Blanks + QStringLiteral("Reference situation"));
    GrdUitvoerSam->setCell(3, 0, Blanks + QStringLiteral("Alternative 1"));
    GrdUitvoerSam->setCell(4, 0, Blanks + QStringLiteral("Alternative 1+2"));
    for (const TSummaryRow& row : SummaryRows) {
        GrdUitvoerSam->setCell(0, row.row, QString::fromLatin1(row.label));
        GrdUitvoerSam->setCell(1, row.row, QString::fromLatin1(row.unit));
    }
    // The design widths, or wider where the texts need it; the columns of the alternatives
    // also carry their lists above them.
    GrdUitvoerSam->fitColumnsToContents();
    // Widest list hint plus 10 px; columns 3 and 4 are widened to it so the lists above them fit.
    const int listWidth = std::max(CbxAlt1->sizeHint().width(), CbxAlt2->sizeHint().width()) + 10;
    for (int c : {3, 4})
        if (GrdUitvoerSam->columnWidth(c) < listWidth)
            GrdUitvoerSam->setColWidth(c, listWidth);
    // Total width is 8 px plus the column widths, e.g. 758 px when the design widths of 750 stay;
    // the height is 30 rows of 16 px plus 4, 484 px.
    int width = 8;
    for (int c = 0; c < 5; ++c)
        width += GrdUitvoerSam->columnWidth(c);
    GrdUitvoerSam->setGeometry(SummaryLeft, SummaryTop, width, 30 * 16 + 4);
    // The sheet's minimum size adds an 8 px margin on the right and bottom so the grid is never
    // clipped.
    SheetUitvSam->setMinimumSize(SummaryLeft + width + 8, SummaryTop + GrdUitvoerSam->height() + 8);
    GrdUitvoerSam->clearSelectionAndCurrent();

    GrdUitvoerDet0->setDefaultColWidth(60);
    GrdUitvoerDet0->setRowHeights(16);
    for (int c = 1; c <= 11; ++c) {
        GrdUitvoerDet0->setCell(c, 0, QString::fromLatin1(DetailColumns[c - 1].head0));
        GrdUitvoerDet0->setCell(c, 1, QString::fromLatin1(DetailColumns[c - 1].head1));
        GrdUitvoerDet0->setCell(c, 2, QString::fromLatin1(DetailColumns[c - 1].head2));
    }
    // Row h + 3 gets the half day as a day: h = 3 gives "Day 1.5".
    for (int h = 0; h <= MaxHalfDay; ++h)
        GrdUitvoerDet0->setCell(0, h + 3, QStringLiteral("Day ") + QString::fromStdString(FormatFloat("0.0", h / 2.0)));
    GrdUitvoerDet0->fitColumnsToContents();
    // The other two look the same and lie on top of it.
    for (TStringGrid* grid : {GrdUitvoerDet1, GrdUitvoerDet2}) {
        // Widths and the three header rows are copied from grid 0 so switching situations keeps
        // the layout; rows 3 to 63 copy only the day labels.
        for (int c = 0; c < 12; ++c)
            grid->setColWidth(c, GrdUitvoerDet0->columnWidth(c));
        grid->setRowHeights(16);
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 3; ++r)
                grid->setCell(c, r, GrdUitvoerDet0->cell(c, r));
        for (int r = 3; r < 64; ++r)
            grid->setCell(0, r, GrdUitvoerDet0->cell(0, r));
    }
    for (int s = 0; s < 3; ++s) {
        TStringGrid* grid = detailGrid(s);
        grid->setEditing(false);
        grid->clearSelectionAndCurrent();
        // The half days scroll; leave room for the scroll bar instead of hiding the last column.
        grid->setFixedWidth(grid->sizeHint().width() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    // Shows only the grid of the checked situation from the start.
    GrpDetailClick();
}

void TFrmHoofdFormulier::GrpDetailClick()
{
    // checkedId is -1 with no button checked; that falls back to the reference grid.
    const int selected = std::max(0, GrpDetail->checkedId());
    for (int s = 0; s < 3; ++s)
        detailGrid(s)->setVisible(s == selected);
}

void TFrmHoofdFormulier::ShowSheet(int index)
{
    // Non-zero exactly while setCurrentIndex runs, with nested calls counted, so code run during
    // this switch can see it did not come from the user.
    ++programmaticSheetChange_;
    TabMorvane->setCurrentIndex(index);
    --programmaticSheetChange_;
}

void TFrmHoofdFormulier::TabMorvaneChange(QObject* sender)
{
    const int sheet = TabMorvane->currentIndex();
    // Sheets 4 to 6 show results: they are recalculated first, and a Calculate that throws becomes
    // a warning and leaves the tables as they were.
    if (sheet >= 4 && sheet <= 6) {
        bool calculated = false;
        try {
            calculated = Calculate();
        } catch (const std::exception& error) {
            Dialogs::showWarning(QString::fromUtf8(error.what()), this);
        }
        if (calculated) {
            bool referenceChanged = false;
            // Any of rows 1..29 of the reference column differing from what the grid shows means
            // the reference changed; then the alternatives restart from the reference values,
            // except while a file is being loaded.
            for (int row = 1; row <= 29 && !referenceChanged; ++row)
                referenceChanged = Blanks + QString::fromStdString(LastResults.arsam[2][row]) != GrdUitvoerSam->cell(2, row);
            if (referenceChanged && !Loading) {
                ResetAlternativeValues();
                try {
                    Calculate();
                } catch (const std::exception& error) {
                    Dialogs::showWarning(QString::fromUtf8(error.what()), this);
                }
            }
            // When a value field triggered the change its typed text is kept; otherwise the fields
            // show the values the alternatives used.
            if (sender != SpeAlt1 && sender != SpeAlt2)
                ShowUsedAlternativeValues();
            FillResultTables();
        }
    }
    if (TabMorvane->currentIndex() == 6)
        guarded([this] { CbxGrafiekChange(); });
    const int current = TabMorvane->currentIndex();
    // The status bar is 22 px on sheets 0 to 2 and collapsed elsewhere.
    SetStatusBarHeight(current >= 0 && current <= 2 ? 22 : 0);
}

void TFrmHoofdFormulier::FillResultTables()
{
    // Only the cells whose text changed are written: a refill is mostly the same texts.
    const bool all = !shownResults_;
    // First call: there is no shown copy yet, so every cell is written.
    if (all)
        shownResults_ = std::make_unique<TMvUitvoer>();
    TMvUitvoer& shown = *shownResults_;
    for (int s = 0; s < 3; ++s) {
        TStringGrid* grid = detailGrid(s);
        for (int c = 1; c <= 11; ++c) {
            // Texts of result column c for situation s; half day h goes to grid row h + 3.
            const auto& texts = (LastResults.*DetailColumns[c - 1].texts)[s];
            auto& shownTexts = (shown.*DetailColumns[c - 1].texts)[s];
            for (int h = 0; h <= MaxHalfDay; ++h)
                if (all || texts[h] != shownTexts[h])
                    grid->setCell(c, h + 3, QString::fromStdString(texts[h]));
        }
    }
    // Summary columns 2 to 4 are arsam's reference, alternative 1 and alternative 1+2 columns,
    // written with the Blanks prefix.
    for (int c = 2; c <= 4; ++c)
        for (int row = 1; row <= 29; ++row)
            if (all || LastResults.arsam[c][row] != shown.arsam[c][row])
                GrdUitvoerSam->setCell(c, row, Blanks + QString::fromStdString(LastResults.arsam[c][row]));
    // The copy of what is now shown is the baseline for the next refill's comparison.
    shown = LastResults;
}

void TFrmHoofdFormulier::ResetAlternativeValues()
{
    // Puts the reference value of each chosen kind in its field; e.g. kind 1, paddock size, reads
    // arsam[2][3].
    const int row1 = SummaryRowOfKind(CbxAlt1->currentIndex());
    if (row1 > 0)
        SpeAlt1->setText(QString::fromStdString(LastResults.arsam[2][row1]));
    const int row2 = SummaryRowOfKind(CbxAlt2->currentIndex());
    if (row2 > 0)
        SpeAlt2->setText(QString::fromStdString(LastResults.arsam[2][row2]));
}

void TFrmHoofdFormulier::ShowUsedAlternativeValues()
{
    // Shows the values actually used: alternative 1 from column 3, alternative 2 from the Alt 1+2
    // column 4.
    const int row1 = SummaryRowOfKind(CbxAlt1->currentIndex());
    if (row1 > 0)
        SpeAlt1->setText(QString::fromStdString(LastResults.arsam[3][row1]));
    const int row2 = SummaryRowOfKind(CbxAlt2->currentIndex());
    if (row2 > 0)
        SpeAlt2->setText(QString::fromStdString(LastResults.arsam[4][row2]));
}
