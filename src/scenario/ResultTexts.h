#pragma once
// The fixed texts around the results: the summary table's labels and units, the detail
// tables' headers, the alternative kinds and the summary row each of them changes. The
// window, the report and the exported tables all take them from here.

#include "model/Records.h"

#include <array>
#include <string>

constexpr int SummaryRows = 30;    // row 0 is the header
constexpr int SummaryColumns = 5;  // label, unit, reference, Alternative 1, Alternative 1+2

// Row 0 of the summary table: "", "", "   Reference situation", "   Alternative 1", ...
const std::string& SummaryHeader(int column);
// Columns 0 and 1 of rows 1..29; empty for the blank rows and outside.
const std::string& SummaryLabel(int row);
const std::string& SummaryUnit(int row);
// A section heading or a blank row: no number in any situation.
bool IsSummaryHeading(int row);
// The cell of the summary table as the screen shows it: column 0 and 1 the fixed texts,
// columns 2..4 three blanks and the result text.
std::string SummaryCell(const TMvUitvoer& results, int column, int row);

// The eleven columns of a detail table, in screen order: three header rows and the array.
struct TDetailColumn {
    const char* Head0;
    const char* Head1;
    const char* Head2;
    THalfDayTexts TMvUitvoer::*Texts;
};
extern const std::array<TDetailColumn, 11> DetailColumns;
// "Day 0.0", "Day 0.5", ..., "Day 30.0".
std::string HalfDayLabel(int halfDay);

// The seven alternative kinds, by item index of the alternative lists.
constexpr int AlternativeKindCount = 7;
extern const std::array<const char*, AlternativeKindCount> AlternativeKindTexts;
// Summary row of a kind's value (2, 3, 4, 5, 18, 19, 20); -1 for an index outside 0..6.
int SummaryRowOfKind(int kindIndex);
