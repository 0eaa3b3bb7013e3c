/*
 * Holds the fixed labels, units and headers of the summary table and of the detail columns, and
 * answers index lookups with range checks. An index outside gives the shared Empty string, or -1
 * from SummaryRowOfKind. SummaryCell joins these texts with the result texts of results.arsam,
 * which supply columns 2..4.
 */
#include "scenario/ResultTexts.h"

#include "model/Helpers.h"

namespace {

// Put before the situation headers and every result cell, so headers and numbers line up.
const std::string Blanks = "   ";

struct TSummaryText {
    std::string label;
    std::string unit;
};

// By row (TSummaryRow). Row 6 is per cow: its unit reads "(kg dm/cow)", as the detail table's column does.
const std::array<TSummaryText, SummaryRows> SummaryTexts = {{
    {"", ""},
    {"GRASS ALLOWANCE", ""},
    {"      Number of grazing days", "(days)"},
    {"      Paddock size", "(ha)"},
    {"      Residual herbage mass", "(kg dm/ha)"},
    {"      Herbage mass (above stubble)", "(kg dm/ha)"},
    {"      Allowance per cow (above stubble)", "(kg dm/cow)"},
    {"", ""},
    {"GRASS INTAKE", ""},
    {"      Av. intake grazing", "(kg dm/cow/day)"},
    {"      Grass intake day 1", "(kg dm/cow)"},
    {"      Grass intake last day", "(kg dm/cow)"},
    {"      Reduction of grass intake", "(% of day 1)"},
    {"", ""},
    {"LOSSES", ""},
    {"      Utilisation percentage (above stubble)", "(% of total allowance)"},
    {"", ""},
    {"SUPPLEMENTAL FEEDING", ""},
    {"      Maize silage intake", "(kg dm/cow/day)"},
    {"      Grass silage intake", "(kg dm/cow/day)"},
    {"      Concentrates intake", "(kg dm/cow/day)"},
    {"      Substituted grass", "(kg dm/cow/day)"},
    {"      Substitution rate (%)", "(% grass without suppl.)"},
    {"      Total average dm intake", "(kg dm/cow/day)"},
    {"", ""},
    {"POTENTIAL MILKPRODUCION", ""},
    {"      Average milkyield", "(kg FPCM/cow/day)"},
    {"      Milkyield day 1", "(kg FPCM/cow/day)"},
    {"      Milkyield last day", "(kg FPCM/cow/day)"},
    {"      Decline milkyield", "(kg FPCM/cow/day)"},
}};

// Columns 0 and 1 (label and unit) have no header.
const std::array<std::string, SummaryColumns> HeaderTexts = {"", "", Blanks + "Reference situation",
                                                             Blanks + "Alternative 1", Blanks + "Alternative 1+2"};

// The row of each kind's value, by the kind's index in the alternative lists.
constexpr std::array<int, AlternativeKindCount> AlternativeRows = {
    srGrazingDays,       srPaddockSize,       srResidualHerbage,  srHerbageMass,
    srMaizeSilageIntake, srGrassSilageIntake, srConcentrateIntake};

// A namespace-scope static, so the references returned for indexes outside stay valid.
const std::string Empty;

}  // namespace

// Each entry pairs three header lines with a member pointer. A caller reads a column's texts as
// results.*Texts.
const std::array<TDetailColumn, 11> DetailColumns = {{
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
}};

const std::array<const char*, AlternativeKindCount> AlternativeKindTexts = {
    "Number of grazing days", "Paddock size",           "Residual herbage mass", "Allowance of herbage",
    "Intake DM maize silage", "Intake DM grass silage", "Intake DM concentrate"};

const std::string& SummaryHeader(int column)
{
    return column >= 0 && column < SummaryColumns ? HeaderTexts[static_cast<std::size_t>(column)] : Empty;
}

const std::string& SummaryLabel(int row)
{
    return row >= 0 && row < SummaryRows ? SummaryTexts[static_cast<std::size_t>(row)].label : Empty;
}

const std::string& SummaryUnit(int row)
{
    return row >= 0 && row < SummaryRows ? SummaryTexts[static_cast<std::size_t>(row)].unit : Empty;
}

bool IsSummaryHeading(int row)
{
    // An empty unit marks a heading or a blank row. Rows 0, 1 and 7 give true, and so does any row
    // outside 0..29.
    return SummaryUnit(row).empty();
}

std::string SummaryCell(const TMvUitvoer& results, int column, int row)
{
    // Row 0 is tested first, then columns 0 and 1. Any other column reads
    // results.arsam[column][row] with the three blanks in front.
    if (row == 0)
        return SummaryHeader(column);
    if (column == 0)
        return SummaryLabel(row);
    if (column == 1)
        return SummaryUnit(row);
    return Blanks + results.arsam[column][row];
}

std::string HalfDayLabel(int halfDay)
{
    // Half-days become days: 3 gives "Day 1.5".
    return "Day " + FormatFloat("0.0", halfDay / 2.0);
}

int SummaryRowOfKind(int kindIndex)
{
    // Example: kind 4 (maize silage intake) gives srMaizeSilageIntake; 7 or -1 gives -1.
    return kindIndex >= 0 && kindIndex < AlternativeKindCount ? AlternativeRows[static_cast<std::size_t>(kindIndex)]
                                                              : -1;
}
