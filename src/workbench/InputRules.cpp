// The rules that keep the inputs consistent and derive values from other inputs.

#include "MainWindow.h"

#include "Curves.h"
#include "DialogSeam.h"
#include "Helpers.h"
#include "NumberText.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "GrassTables.h"
#include "DayMonthEdit.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace {

// Bounds shown in the hint of a selected cell.
struct TLimits {
    int minimum, maximum;
};

// Advice shown for the selected cell; nothing enforces it.
TLimits cellLimits(int gridTag, int col)
{
    // Tags come from SetUpInputGrids: 1 GrdProductie, 2 GrdKrachtvoer, 3 GrdVoeders; any other
    // tag, such as GrdGras's 4, takes the default branch.
    switch (gridTag) {
    case 1:
        // The percentage column 1 falls through to the last return, 0 to 100.
        if (col == 2)
            return {5, 40};
        if (col == 3 || col == 4)
            return {3, 5};
        return {0, 100};
    case 2:
        return {0, 20};
    case 3:
        switch (col) {
        case 1:
            return {0, 20};
        case 2:
            return {100, 1000};
        case 3:
            return {500, 1500};
        case 4:
        case 5:
            return {10, 500};
        case 6:
            return {0, 1000};
        // Column 7, where the fill value is written, gets 0 to 2.
        default:
            return {0, 2};
        }
    default:
        switch (col) {
        case 2:
            return {600, 1100};
        case 5:
        case 6:
            return {400, 800};
        case 7:
            return {0, 2};
        default:
            return {100, 300};
        }
    }
}

// The rules compare the code that TextToCode gives for the shown item, such as "WEIDEN", not the
// item text itself.
std::string codeOf(const QComboBox* box)
{
    return TextToCode(box->currentText().toStdString());
}

} // namespace

void TFrmHoofdFormulier::GrdSetEditText(TStringGrid* grid, int col, int row, const QString& text)
{
    // Only columns 2 and up are checked; when the stored text is no number, the last typed
    // character is cut, so "12x" becomes "12".
    if (!text.isEmpty() && col >= 2 && !IsNumberText(grid->cell(col, row))) {
        Dialogs::showMessage(Dialogs::Kind::Plain, text + QStringLiteral(" is no valid value"), Dialogs::Ok, this);
        grid->setCell(col, row, text.left(text.size() - 1));
    }
    // Then the rule for that grid and cell runs, chosen by comparing the grid pointer with the
    // four input grids.
    if (grid == GrdProductie) {
        if (col == 1)
            UpdateClassPercentages(row);
    } else if (grid == GrdKrachtvoer) {
        if (col == 1)
            UpdateConcentrateIntake();
    } else if (grid == GrdVoeders) {
        // Rows 2, 3 and 4 each get a fill value in column 7, computed from some of columns 2 to 6.
        if (col >= 2 && col <= 6) {
            if (row == 2)
                UpdateConcentrateFillValue();
            else if (row == 3)
                UpdateMaizeSilageFillValue();
            else if (row == 4)
                UpdateGrassSilageFillValue();
        }
        if (col == 1 && row >= 3 && row <= 8)
            UpdateAccessTime();
    } else if (grid == GrdGras) {
        if (row == 2 && col >= 2 && col <= 6)
            UpdateGrassFillValue();
    }
}

void TFrmHoofdFormulier::GrdSelectCell(TStringGrid* grid, int col, int row)
{
    // Cleared first so that a fixed cell keeps no hint from an earlier cell.
    grid->setHint(QString());
    if (col < 1 || row < 2)
        return;
    // Columns 1 and 7 of this row are written by UpdateConcentrateIntake and
    // UpdateConcentrateFillValue, and column 6 is locked with them; editing is switched on again
    // for any other cell, since the flag belongs to the whole grid.
    const bool derived = grid == GrdVoeders && row == 2 && (col == 1 || col == 6 || col == 7);
    grid->setEditing(!derived);
    const TLimits limits = cellLimits(grid->tag, col);
    grid->setHint(QStringLiteral("Minimum: %1 - Maximum: %2").arg(limits.minimum).arg(limits.maximum));
}

void TFrmHoofdFormulier::GrdExit(TStringGrid* grid)
{
    grid->clearSelectionAndCurrent();
}

// ---- Herd ---------------------------------------------------------------------------------------

void TFrmHoofdFormulier::UpdateClassPercentages(int row)
{
    const QString edited = GrdProductie->cell(1, row);
    // A number outside 0 to 100 is set to the nearer bound before balancing; an empty cell stays
    // empty and counts as 0.
    if (!edited.isEmpty()) {
        const double value = StrToFloat(edited);
        if (value < 0)
            GrdProductie->setCell(1, row, QStringLiteral("0"));
        else if (value > 100)
            GrdProductie->setCell(1, row, QStringLiteral("100"));
    }
    // The difference to 100 goes to the next class, what the clamp leaves to the one after,
    // around the five rows, never to the edited row itself.
    const auto percentage = [this](int r) {
        const QString text = GrdProductie->cell(1, r);
        return text.isEmpty() ? 0.0 : StrToFloat(text);
    };
    int s = row;
    // Four passes visit the other rows in turn, wrapping from 5 to 1, and sum again on each pass.
    // E.g. row 2 edited to give 20, 50, 20, 20, 20: row 3 goes to 0 (clamped from -10), row 4 to
    // 10, and rows 5 and 1 stay 20.
    for (int i = 0; i < 4; ++i) {
        double sum = 0;
        for (int r = 1; r <= 5; ++r)
            sum += percentage(r);
        s = s % 5 + 1;
        const double value = std::clamp(percentage(s) + (100 - sum), 0.0, 100.0);
        GrdProductie->setCell(1, s, QString::fromStdString(FormatFloat("0.#", value)));
    }
}

namespace {

// Gives `second` and then `third` what the three percentages lack of 100.
void balance(TSpinEdit* changed, TSpinEdit* second, TSpinEdit* third)
{
    // missing is taken again after second changes, so third gets only what the clamp left: 90, 5,
    // 30 makes second 0 (clamped from -20) and third 10.
    const auto missing = [&] { return 100 - (changed->value() + second->value() + third->value()); };
    second->setValue(std::clamp(second->value() + missing(), 0.0, 100.0));
    third->setValue(std::clamp(third->value() + missing(), 0.0, 100.0));
}

} // namespace

// The other two follow in cyclic order: 1 adjusts 2 before 3, 2 adjusts 3 before 1, and 3 adjusts
// 1 before 2.
void TFrmHoofdFormulier::SpePercPar1Change()
{
    balance(SpePercPar1, SpePercPar2, SpePercPar3);
}

void TFrmHoofdFormulier::SpePercPar2Change()
{
    balance(SpePercPar2, SpePercPar3, SpePercPar1);
}

void TFrmHoofdFormulier::SpePercPar3Change()
{
    balance(SpePercPar3, SpePercPar1, SpePercPar2);
}

void TFrmHoofdFormulier::SpePercRas1Change()
{
    // The two breed shares complement each other: 70 gives 30.
    SpePercRas2->setValue(std::clamp(100 - SpePercRas1->value(), 0.0, 100.0));
}

void TFrmHoofdFormulier::SpePercRas2Change()
{
    SpePercRas1->setValue(std::clamp(100 - SpePercRas2->value(), 0.0, 100.0));
}

// ---- Feeding --------------------------------------------------------------------------------------

void TFrmHoofdFormulier::UpdateConcentrateIntake()
{
    double intake = 0;
    const QString dmText = GrdVoeders->cell(2, 2);
    double pct[6] = {}, kg[6] = {};
    for (int c = 1; c <= 5; ++c) {
        const QString pctText = GrdProductie->cell(1, c);
        // Concentrate row c + 1 pairs with class row c; a class with either cell empty adds 0, and
        // index 0 is unused.
        const QString kgText = GrdKrachtvoer->cell(1, c + 1);
        if (!pctText.isEmpty() && !kgText.isEmpty()) {
            pct[c] = StrToFloat(pctText);
            kg[c] = StrToFloat(kgText);
        }
    }
    // Without the dry matter value, the previous intake stays.
    if (dmText.isEmpty())
        return;
    const double dm = StrToFloat(dmText);
    for (int c = 1; c <= 5; ++c)
        intake += kg[c] * dm / 1000 * pct[c] / 100;
    GrdVoeders->setCell(1, 2, QString::fromStdString(FormatFloat("0.00", intake)));
}

void TFrmHoofdFormulier::UpdateAccessTime()
{
    double supplements = 0;
    for (int r = 3; r <= 8; ++r) {
        const QString text = GrdVoeders->cell(1, r);
        if (!text.isEmpty())
            supplements += StrToFloat(text);
    }
    // A total of 5 gives 20 - 6.4 = 13.6; the min only matters for a negative total, and no lower
    // bound is applied here.
    SpeUrenWeidegang->setValue(std::min(20 - 1.28 * supplements, 20.0));
}

void TFrmHoofdFormulier::UpdateConcentrateFillValue()
{
    // As with the three fill values below, an empty input leaves column 7 unchanged.
    if (GrdVoeders->cell(5, 2).isEmpty())
        return;
    const float fill = FillValueConcentrate(StrToSingle(GrdVoeders->cell(5, 2)));
    GrdVoeders->setCell(7, 2, QString::fromStdString(FormatFloat("0.00", fill)));
}

void TFrmHoofdFormulier::UpdateMaizeSilageFillValue()
{
    if (GrdVoeders->cell(2, 3).isEmpty() || GrdVoeders->cell(6, 3).isEmpty())
        return;
    const float fill = FillValueMaizeSilage(StrToSingle(GrdVoeders->cell(2, 3)), StrToSingle(GrdVoeders->cell(6, 3)), 1);
    GrdVoeders->setCell(7, 3, QString::fromStdString(FormatFloat("0.00", fill)));
}

void TFrmHoofdFormulier::UpdateGrassSilageFillValue()
{
    if (GrdVoeders->cell(2, 4).isEmpty() || GrdVoeders->cell(4, 4).isEmpty() || GrdVoeders->cell(5, 4).isEmpty())
        return;
    const float fill = FillValueGrassSilage(StrToSingle(GrdVoeders->cell(2, 4)), StrToSingle(GrdVoeders->cell(4, 4)),
                                            StrToSingle(GrdVoeders->cell(5, 4)), 1);
    GrdVoeders->setCell(7, 4, QString::fromStdString(FormatFloat("0.00", fill)));
}

void TFrmHoofdFormulier::UpdateGrassFillValue()
{
    // Columns 4 and 6 of row 2 are filled by UpdateGrassComposition, which calls this afterwards.
    if (GrdGras->cell(4, 2).isEmpty() || GrdGras->cell(6, 2).isEmpty())
        return;
    const float fill = FillValueGrass(StrToSingle(GrdGras->cell(4, 2)), StrToSingle(GrdGras->cell(6, 2)), 1);
    GrdGras->setCell(7, 2, QString::fromStdString(FormatFloat("0.00", fill)));
}

// ---- Grassland ------------------------------------------------------------------------------------

void TFrmHoofdFormulier::ShowPreviousRotationFields()
{
    const bool grazed = codeOf(CbxVorigGebruik) == "WEIDEN";
    const bool noTopping = codeOf(CbxBloten) == "NEE";
    // Topping and the day count show only after grazing; the residual mass also needs topping
    // coded "NEE".
    for (QWidget* w : std::initializer_list<QWidget*>{LblBloten, CbxBloten, LblVorigDagen, SpeVorigDagen})
        w->setVisible(grazed);
    LblVorigRest->setVisible(grazed && noTopping);
    SpeVorigRest->setVisible(grazed && noTopping);
}

void TFrmHoofdFormulier::CbxVorigGebruikChange()
{
    // Visibility comes first because the defaults below follow it: shown fields get 4 and 300,
    // hidden ones 0. isHidden is used because isVisible is also false while the window itself is
    // not shown.
    ShowPreviousRotationFields();
    const bool grazed = !SpeVorigDagen->isHidden();
    const bool residual = !SpeVorigRest->isHidden();
    SpeVorigDagen->setValue(grazed ? 4 : 0);
    SpeVorigRest->setValue(residual ? 300 : 0);
}

void TFrmHoofdFormulier::CbxSysteemChange()
{
    // A code containing "STAND" picks list 1, and any other code picks list 0.
    const bool permanent = codeOf(CbxSysteem).find("STAND") != std::string::npos;
    CbxZode->clear();
    CbxZode->addItems(TillerDensities(permanent ? 1 : 0));
    // The second entry becomes the default, and CbxZodeChange runs directly so that the biomass
    // follows it.
    CbxZode->setCurrentIndex(1);
    CbxZodeChange();
}

void TFrmHoofdFormulier::CbxZodeChange()
{
    const std::string code = codeOf(CbxZode);
    // Any code not listed keeps 1250.
    double biomass = 1250;
    if (code == "OPEN")
        biomass = 800;
    else if (code == "NORM")
        biomass = 1000;
    else if (code == "DICHT")
        biomass = 1500;
    else if (code == "ZDICHT")
        biomass = 2000;
    SpeBiomassa05->setValue(biomass);
}

void TFrmHoofdFormulier::CbxOntwateringChange()
{
    // Drainage, ryegrass share and allowance all feed GrassContent, so each change refreshes the
    // composition.
    UpdateGrassComposition();
}

void TFrmHoofdFormulier::CbxEngelsraaiChange()
{
    UpdateGrassComposition();
}

void TFrmHoofdFormulier::SpeGrasaanbodChange()
{
    UpdateGrassComposition();
}

void TFrmHoofdFormulier::CbxdatumExit()
{
    // The default allowance comes first, since GrassContent reads it.
    DefaultGrassAllowance();
    UpdateGrassComposition();
}

void TFrmHoofdFormulier::DefaultGrassAllowance()
{
    // A date value of 0, or a month of 0, leaves the allowance as it is.
    if (Cbxdatum->Value() == 0)
        return;
    const int month = MonthOfDay(Cbxdatum->DayOfYear());
    if (month == 0)
        return;
    // Months 1 to 4 give 1400, 5 to 7 give 1700, 8 gives 1500, 9 gives 1300, and later months give
    // 1100.
    double allowance = 1100;
    if (month <= 4)
        allowance = 1400;
    else if (month <= 7)
        allowance = 1700;
    else if (month == 8)
        allowance = 1500;
    else if (month == 9)
        allowance = 1300;
    SpeGrasaanbod->setValue(allowance);
}

float TFrmHoofdFormulier::GrassContent(const std::string& kind)
{
    const int day = Cbxdatum->DayOfYear();
    const float allowance = static_cast<float>(SpeGrasaanbod->value());
    // No good drainage, or a ryegrass share coded "<50", sets the reduced flag.
    const bool reduced = codeOf(CbxOntwatering) == "NEE" || codeOf(CbxEngelsraai) == "<50";
    return GehalteGras(kind, day, reduced, allowance);
}

void TFrmHoofdFormulier::UpdateGrassComposition()
{
    // Nothing is computed until both lists have a selection, a date is set and the allowance is
    // positive; the negated test also turns away NaN.
    if (CbxOntwatering->currentIndex() < 0 || CbxEngelsraai->currentIndex() < 0 || Cbxdatum->Value() == 0
        || !(SpeGrasaanbod->value() > 0))
        return;
    // Kind c - 1 fills column c of row 2 as a whole number; the fill value then follows from the
    // new columns 4 and 6.
    const char* kinds[6] = {"DS", "VEM", "RE", "RC", "FOS", "VOS"};
    for (int c = 1; c <= 6; ++c)
        GrdGras->setCell(c, 2, QString::fromStdString(FormatFloat("0", GrassContent(kinds[c - 1]))));
    UpdateGrassFillValue();
}
