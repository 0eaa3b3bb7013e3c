// The rules that keep the inputs consistent and derive values from other inputs.

#include "scenario/Scenario.h"
#include "scenario/ScenarioOperation.h"

#include "model/Arith.h"
#include "model/Curves.h"
#include "model/GrassTables.h"
#include "model/Helpers.h"
#include "scenario/NumberText.h"

#include <algorithm>

using enum TNumberId;
using enum TListId;
using enum TGridId;

namespace {

// Whole-number bounds for a grid column. CellHint only turns them into hint text; nothing checks
// an edit against them.
struct TLimits {
    int minimum, maximum;
};

// Advice shown for the selected cell; nothing enforces it.
TLimits cellLimits(TGridId grid, int col)
{
    // GrdProductie: column 2 gets 5..40, columns 3 and 4 get 3..5, and any other column gets
    // 0..100. GrdKrachtvoer gets 0..20 for every column.
    switch (grid) {
    case GrdProductie:
        if (col == 2)
            return {5, 40};
        if (col == 3 || col == 4)
            return {3, 5};
        return {0, 100};
    case GrdKrachtvoer: return {0, 20};
    case GrdVoeders:
        switch (col) {
        case 1: return {0, 20};
        case 2: return {100, 1000};
        case 3: return {500, 1500};
        case 4:
        case 5: return {10, 500};
        case 6: return {0, 1000};
        // Column 7, column 0 and any column not listed above get 0..2 in GrdVoeders.
        default: return {0, 2};
        }
    // GrdGras leaves this switch and takes its limits from the column switch below.
    case GrdGras: break;
    }
    switch (col) {
    case 2: return {600, 1100};
    case 5:
    case 6: return {400, 800};
    case 7: return {0, 2};
    // Columns 1, 3 and 4, and any other unlisted column of GrdGras, get 100..300.
    default: return {100, 300};
    }
}

}  // namespace

// A number a cell can hold: a point as decimal separator (a typed comma has become one), and no
// more characters than the scenario file keeps of a cell.
bool TScenario::IsCellNumber(const std::string& text)
{
    // The length is tested before the text is parsed, so an overlong text is refused whatever it
    // holds.
    return text.size() <= MaxCellLength && IsNumberText(text);
}

namespace {

// A cell named after its column and its row, without their units: "DM Maize silage".
std::string cellName(const TTextGrid& grid, int col, int row)
{
    // Cuts a header at its first " (", dropping the unit in brackets, then passes the rest through
    // Trimmed. A header with no " (" only goes through Trimmed.
    const auto plain = [](std::string text) {
        if (const std::size_t open = text.find(" ("); open != std::string::npos)
            text.erase(open);
        return Trimmed(text);
    };
    std::string column;
    // The column name is the first header row whose cut text is not empty. If every header row is
    // empty, the result starts with the blank that joins it to the row name.
    for (int r = 0; r < grid.FixedRows() && column.empty(); ++r)
        column = plain(grid.Cell(col, r));
    return column + " " + plain(grid.Cell(0, row));
}

}  // namespace

TMessages TScenario::GrdSetEditText(TGridId id, int col, int row, std::string text)
{
    if (Grid(id).IsFixed(col, row))
        return {};  // header cells are never edited
    // The key spells grid, column and row as numbers: GrdVoeders column 3 row 4 gives "cell 2 3
    // 4". edit receives it together with the cell's readable name and the change to run.
    const std::string key =
        "cell " + std::to_string(static_cast<int>(id)) + " " + std::to_string(col) + " " + std::to_string(row);
    return edit(
        cellName(Grid(id), col, row), [&] { gridCellEdited(id, col, row, std::move(text)); }, key);
}

void TScenario::gridCellEdited(TGridId id, int col, int row, std::string text)
{
    // A typed comma becomes a point before the check, so "1,5" is tested and stored as "1.5".
    text = TNumberField::FromTyped(text);
    // A text that is no number the cell can hold is refused whole, typed or pasted: the cell
    // keeps what it had and no rule runs.
    if (!text.empty() && !IsCellNumber(text)) {
        say(TMessageKind::Plain, text + " is no valid value");
        return;
    }
    // An empty text reaches this point and clears the cell; the rules below still run on it. The
    // cell is written before the rules so each Update reads the new text.
    setCell(id, col, row, text);
    // Only source cells start a rule. Derived cells such as GrdVoeders column 7 start none, and
    // setDerivedCell writes without coming through here, so rules do not chain.
    switch (id) {
    case GrdProductie:
        if (col == 1)
            UpdateClassPercentages(row);
        break;
    case GrdKrachtvoer:
        // Any column-1 edit of GrdKrachtvoer recomputes the concentrate intake in GrdVoeders
        // column 1 row 2.
        if (col == 1)
            UpdateConcentrateIntake();
        break;
    case GrdVoeders:
        // Columns 2..6 of rows 2, 3 and 4 feed the fill values in column 7 of the same row. Each
        // update reads only some of these columns.
        if (col >= 2 && col <= 6) {
            if (row == 2)
                UpdateConcentrateFillValue();
            else if (row == 3)
                UpdateMaizeSilageFillValue();
            else if (row == 4)
                UpdateGrassSilageFillValue();
        }
        // Supplement amounts in column 1, rows 3..8, set the hours of grazing through
        // SpeUrenWeidegang.
        if (col == 1 && row >= 3 && row <= 8)
            UpdateAccessTime();
        break;
    case GrdGras:
        // UpdateGrassFillValue reads only columns 4 and 6, but any of columns 2..6 in row 2 starts
        // it.
        if (row == 2 && col >= 2 && col <= 6)
            UpdateGrassFillValue();
        break;
    }
}

std::optional<bool> TScenario::CellEditable(TGridId id, int col, int row) const
{
    // Column 0 and rows 0 and 1 get no answer (nullopt), which keeps them apart from data cells
    // that are simply not editable.
    if (col < 1 || row < 2)
        return std::nullopt;
    // Derived from the concentrate grid and the analysis; VOS is not used for concentrate.
    return !(id == GrdVoeders && row == 2 && (col == 1 || col == 6 || col == 7));
}

std::string TScenario::CellHint(TGridId id, int col, int row) const
{
    if (col < 1 || row < 2)
        return std::string();
    // Example: GrdVoeders column 2 gives "Minimum: 100 - Maximum: 1000".
    const TLimits limits = cellLimits(id, col);
    return "Minimum: " + std::to_string(limits.minimum) + " - Maximum: " + std::to_string(limits.maximum);
}

void TScenario::setDerivedCell(TGridId id, int col, int row, std::string text)
{
    // A number longer than a cell holds would be cut where it is stored: it is an overflow.
    if (text.size() > MaxCellLength)
        throw EOverflow();
    setCell(id, col, row, std::move(text));
}

// ---- Herd -------------------------------------------------------------------------------------

void TScenario::UpdateClassPercentages(int row)
{
    // When called from gridCellEdited, the text is either empty or has passed IsCellNumber, which
    // accepts exactly what StrToFloat reads.
    const std::string edited = cell(GrdProductie, 1, row);
    if (!edited.empty()) {
        const double value = StrToFloat(edited);
        // The edited value is clamped in its cell before rebalancing, so 120 is stored as "100".
        if (value < 0)
            setCell(GrdProductie, 1, row, "0");
        else if (value > 100)
            setCell(GrdProductie, 1, row, "100");
    }
    // The difference to 100 goes to the next class, what the clamp leaves to the one after,
    // around the five rows, never to the edited row itself.
    const auto percentage = [this](int r) {
        const std::string& text = cell(GrdProductie, 1, r);
        return text.empty() ? 0.0 : StrToFloat(text);
    };
    // Example: row 2 set to 50, the others 20 each (sum 130). Row 3 becomes clamp(20-30)=0 (sum
    // 110), row 4 becomes 20-10=10, rows 5 and 1 stay 20, and the total is 100.
    int s = row;
    for (int i = 0; i < 4; ++i) {
        // The sum is taken again on each step because the step before changed a row.
        double sum = 0;
        for (int r = 1; r <= 5; ++r)
            sum += percentage(r);
        // s cycles 1..5 (5 wraps to 1). Four steps from the edited row visit each other row once.
        s = s % 5 + 1;
        const double value = std::clamp(percentage(s) + (100 - sum), 0.0, 100.0);
        setCell(GrdProductie, 1, s, FormatFloat("0.#", value));
    }
}

namespace {

// What the three percentages lack of 100.
double missing(const TScenario& s, TNumberId a, TNumberId b, TNumberId c)
{
    // Negative when the three percentages exceed 100.
    return 100 - (s.Number(a).Value() + s.Number(b).Value() + s.Number(c).Value());
}

}  // namespace

void TScenario::SpePercPar1Change()
{
    // missing is recomputed after the first setValue, so the second field absorbs only what the
    // clamp left. Example: Par1 90, Par2 5, Par3 30: Par2 becomes clamp(-20)=0, then 100-120
    // leaves Par3 at 10.
    setValue(SpePercPar2,
             std::clamp(value(SpePercPar2) + missing(*this, SpePercPar1, SpePercPar2, SpePercPar3), 0.0, 100.0));
    setValue(SpePercPar3,
             std::clamp(value(SpePercPar3) + missing(*this, SpePercPar1, SpePercPar2, SpePercPar3), 0.0, 100.0));
}

void TScenario::SpePercPar2Change()
{
    // Same scheme rotated: the field after the edited one first, then the one after that.
    setValue(SpePercPar3,
             std::clamp(value(SpePercPar3) + missing(*this, SpePercPar2, SpePercPar3, SpePercPar1), 0.0, 100.0));
    setValue(SpePercPar1,
             std::clamp(value(SpePercPar1) + missing(*this, SpePercPar2, SpePercPar3, SpePercPar1), 0.0, 100.0));
}

void TScenario::SpePercPar3Change()
{
    // Par3 edited: Par1 takes the difference first, then Par2 takes the rest.
    setValue(SpePercPar1,
             std::clamp(value(SpePercPar1) + missing(*this, SpePercPar3, SpePercPar1, SpePercPar2), 0.0, 100.0));
    setValue(SpePercPar2,
             std::clamp(value(SpePercPar2) + missing(*this, SpePercPar3, SpePercPar1, SpePercPar2), 0.0, 100.0));
}

void TScenario::SpePercRas1Change()
{
    // Two shares that make 100: setting 70 here gives the other 30.
    setValue(SpePercRas2, std::clamp(100 - value(SpePercRas1), 0.0, 100.0));
}

void TScenario::SpePercRas2Change()
{
    setValue(SpePercRas1, std::clamp(100 - value(SpePercRas2), 0.0, 100.0));
}

// ---- Feeding ----------------------------------------------------------------------------------

void TScenario::UpdateConcentrateIntake()
{
    // Slot 0 is unused, so classes 1..5 index directly. Class c's kg sits one row lower in
    // GrdKrachtvoer than its percentage in GrdProductie. A class with either text empty stays 0
    // and adds nothing.
    double pct[6] = {}, kg[6] = {};
    for (int c = 1; c <= 5; ++c) {
        const std::string& pctText = cell(GrdProductie, 1, c);
        const std::string& kgText = cell(GrdKrachtvoer, 1, c + 1);
        if (!pctText.empty() && !kgText.empty()) {
            pct[c] = StrToFloat(pctText);
            kg[c] = StrToFloat(kgText);
        }
    }
    const std::string& dmText = cell(GrdVoeders, 2, 2);
    // With no text in column 2 row 2 of GrdVoeders, nothing is written and the old intake stays.
    if (dmText.empty())
        return;
    const double dm = StrToFloat(dmText);
    double intake = 0;
    // Example: 8 kg, a column-2 value of 900 and 50% add 8*0.9*0.5 = 3.6, written "3.60".
    for (int c = 1; c <= 5; ++c)
        intake += kg[c] * dm / 1000 * pct[c] / 100;
    setDerivedCell(GrdVoeders, 1, 2, FormatFloat("0.00", intake));
}

void TScenario::UpdateAccessTime()
{
    double supplements = 0;
    for (int r = 3; r <= 8; ++r) {
        const std::string& text = cell(GrdVoeders, 1, r);
        if (!text.empty())
            supplements += StrToFloat(text);
    }
    // 20 hours less 1.28 per unit of supplement. min caps it at 20 when the sum is negative.
    // Example: supplements 5 give 13.6.
    setValue(SpeUrenWeidegang, std::min(20 - 1.28 * supplements, 20.0));
}

void TScenario::UpdateConcentrateFillValue()
{
    // Only column 5 of row 2 is read. An empty cell leaves column 7 as it was, and StrToSingle
    // raises for a value beyond the 32-bit range.
    if (cell(GrdVoeders, 5, 2).empty())
        return;
    const float fill = FillValueConcentrate(StrToSingle(cell(GrdVoeders, 5, 2)));
    setDerivedCell(GrdVoeders, 7, 2, FormatFloat("0.00", fill));
}

void TScenario::UpdateMaizeSilageFillValue()
{
    // Maize silage reads columns 2 and 6 of row 3; either one empty leaves the fill value
    // unchanged.
    if (cell(GrdVoeders, 2, 3).empty() || cell(GrdVoeders, 6, 3).empty())
        return;
    const float fill =
        FillValueMaizeSilage(StrToSingle(cell(GrdVoeders, 2, 3)), StrToSingle(cell(GrdVoeders, 6, 3)), 1);
    setDerivedCell(GrdVoeders, 7, 3, FormatFloat("0.00", fill));
}

void TScenario::UpdateGrassSilageFillValue()
{
    // Grass silage reads columns 2, 4 and 5 of row 4.
    if (cell(GrdVoeders, 2, 4).empty() || cell(GrdVoeders, 4, 4).empty() || cell(GrdVoeders, 5, 4).empty())
        return;
    const float fill = FillValueGrassSilage(StrToSingle(cell(GrdVoeders, 2, 4)), StrToSingle(cell(GrdVoeders, 4, 4)),
                                            StrToSingle(cell(GrdVoeders, 5, 4)), 1);
    setDerivedCell(GrdVoeders, 7, 4, FormatFloat("0.00", fill));
}

void TScenario::UpdateGrassFillValue()
{
    // Grass reads columns 4 and 6 of row 2, the cells UpdateGrassComposition has just written.
    if (cell(GrdGras, 4, 2).empty() || cell(GrdGras, 6, 2).empty())
        return;
    const float fill = FillValueGrass(StrToSingle(cell(GrdGras, 4, 2)), StrToSingle(cell(GrdGras, 6, 2)), 1);
    setDerivedCell(GrdGras, 7, 2, FormatFloat("0.00", fill));
}

// ---- Grassland --------------------------------------------------------------------------------

void TScenario::showPreviousRotationFields()
{
    // The codes are compared, not the shown texts. The residual field needs both grazing and the
    // "NEE" code for topping.
    const bool grazed = code(CbxVorigGebruik) == "WEIDEN";
    const bool noTopping = code(CbxBloten) == "NEE";
    inputs_.ToppingVisible = grazed;
    inputs_.ResidualVisible = grazed && noTopping;
}

void TScenario::CbxVorigGebruikChange()
{
    showPreviousRotationFields();
    // Defaults follow visibility. A hidden field gets 0; a shown one gets 4 for SpeVorigDagen and
    // 300 for SpeVorigRest.
    setValue(SpeVorigDagen, inputs_.ToppingVisible ? 4 : 0);
    setValue(SpeVorigRest, inputs_.ResidualVisible ? 300 : 0);
}

void TScenario::CbxSysteemChange()
{
    // A system code containing "STAND" picks the list TillerDensities(1), any other code picks
    // TillerDensities(0). Item 1 is then chosen and CbxZodeChange is called here, so the biomass
    // follows that choice.
    const bool permanent = code(CbxSysteem).find("STAND") != std::string::npos;
    setItems(CbxZode, TillerDensities(permanent ? 1 : 0));
    selectItem(CbxZode, 1);
    CbxZodeChange();
}

void TScenario::CbxZodeChange()
{
    const std::string sward = code(CbxZode);
    // 1250 applies to any code not listed below.
    double biomass = 1250;
    if (sward == "OPEN")
        biomass = 800;
    else if (sward == "NORM")
        biomass = 1000;
    else if (sward == "DICHT")
        biomass = 1500;
    else if (sward == "ZDICHT")
        biomass = 2000;
    setValue(SpeBiomassa05, biomass);
}

void TScenario::CbxOntwateringChange()
{
    UpdateGrassComposition();
}

void TScenario::CbxEngelsraaiChange()
{
    UpdateGrassComposition();
}

void TScenario::SpeGrasaanbodChange()
{
    UpdateGrassComposition();
}

void TScenario::DefaultGrassAllowance()
{
    // A Day value of 0, or a month of 0, leaves the allowance unchanged.
    if (inputs_.Day.Value == 0)
        return;
    const int month = MonthOfDay(inputs_.Day.DayOfYear());
    if (month == 0)
        return;
    // Months 1..4 give 1400, 5..7 give 1700, 8 gives 1500, 9 gives 1300, and later months keep
    // 1100. Example: a day in June (month 6) gives 1700.
    double allowance = 1100;
    if (month <= 4)
        allowance = 1400;
    else if (month <= 7)
        allowance = 1700;
    else if (month == 8)
        allowance = 1500;
    else if (month == 9)
        allowance = 1300;
    setValue(SpeGrasaanbod, allowance);
}

void TScenario::UpdateGrassComposition()
{
    // Needs both lists chosen, a day, and an allowance above 0. The negated comparison also
    // returns for NaN.
    if (List(CbxOntwatering).Index < 0 || List(CbxEngelsraai).Index < 0 || inputs_.Day.Value == 0
        || !(value(SpeGrasaanbod) > 0))
        return;
    // The content of each kind of the grass of that day, allowance and reduction.
    const int dayOfYear = inputs_.Day.DayOfYear();
    const auto allowance = static_cast<float>(value(SpeGrasaanbod));
    // Reduced contents apply when the drainage code is "NEE" or the ryegrass code is "<50".
    const bool reduced = code(CbxOntwatering) == "NEE" || code(CbxEngelsraai) == "<50";
    static const std::string kinds[6] = {"DS", "VEM", "RE", "RC", "FOS", "VOS"};
    // Column c gets kinds[c-1], rounded to a whole number. An EOverflow from one write leaves the
    // later columns and the fill value as they were.
    for (int c = 1; c <= 6; ++c)
        setDerivedCell(GrdGras, c, 2, FormatFloat("0", GehalteGras(kinds[c - 1], dayOfYear, reduced, allowance)));
    UpdateGrassFillValue();
}
