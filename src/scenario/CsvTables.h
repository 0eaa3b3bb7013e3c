#pragma once
// The result tables as CSV texts to take away: UTF-8, a header row with the units, a field in
// double quotes only where it holds a comma, a quote or a line break (RFC 4180), lines ending
// in a line feed. Every text is the one the screen shows, without the blanks that only indent
// it there; numbers keep their point.

#include "model/Records.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TScenario;

std::string CsvField(std::string_view text);
std::string CsvLine(const std::vector<std::string>& fields);

// The headers of the alternatives' columns: what each alternative changes.
struct TAlternativeHeaders {
    std::string Alternative1 = "Alternative 1";
    std::string Alternative12 = "Alternative 1+2";
};
// The headers of a document's alternatives as its Output sheet shows them: each column's name
// with the kind, the value its current results were calculated with (as the value field shows
// it once the sheet is refreshed) and the unit of the kind's summary row ("Alternative 1:
// Paddock size 3.0 ha"); Alternative 1+2 with what alternative 2 adds. The plain name where no
// kind is chosen.
TAlternativeHeaders AlternativeHeaders(const TScenario& scenario);

// The summary table: "Quantity", "Unit" and the three situations, the alternatives under their
// headers; a section heading is a line of its own, the blank rows are left out.
std::string SummaryCsv(const TMvUitvoer& results, const TAlternativeHeaders& headers);
// The detail table of a situation (0..2): the day and the eleven columns with their units.
std::string DetailCsv(const TMvUitvoer& results, int situation);
// File > Export tables: the summary under the name given, the detail tables beside it with
// "-reference", "-alternative-1" and "-alternative-1+2" after its name. In writing order.
std::vector<std::pair<std::string, std::string>>
ExportedTables(const TMvUitvoer& results, const TAlternativeHeaders& headers, const std::string& summaryPath);
