/*
 * Builds the CSV texts of the result tables. CsvField quotes one field and CsvLine joins fields
 * with commas and a line feed; SummaryCsv and DetailCsv assemble the summary and each situation's
 * detail table from a results record with them. AlternativeHeaders takes the alternatives' headers
 * from a scenario's kind lists, value fields and current calculation. ExportedTables pairs each
 * table with its file name, the detail names derived from the summary path.
 */
#include "scenario/CsvTables.h"

#include "model/Helpers.h"
#include "scenario/ResultTexts.h"
#include "scenario/Scenario.h"

#include <algorithm>
#include <cctype>

namespace {

// "Alternative 1: Paddock size 3.0 ha": the kind, its value and the unit of its summary row.
// The value is the one the column was calculated with, as the Output sheet puts it into the
// value field; a column left empty (a paddock of 0 ha) shows the field's own text.
std::string alternativeHeader(const std::string& name, const TListField& kind, const TNumberField& field,
                              const TMvUitvoer& results, int situation)
{
    // A kind without a summary row (a negative row) keeps the plain column name.
    const int row = SummaryRowOfKind(kind.Index);
    if (row < 0)
        return name;
    std::string header = name + ": " + kind.Text();
    std::string text = results.arsam[SummaryColumnOf(situation)][row];
    if (text.empty())
        text = Trimmed(field.Text);
    if (text.empty())
        return header;
    std::string unit = SummaryUnit(row);
    // A unit in parentheses loses them, so "(ha)" ends a header as "ha".
    if (unit.size() >= 2 && unit.front() == '(' && unit.back() == ')')
        unit = unit.substr(1, unit.size() - 2);
    return header + " " + text + " " + unit;
}

bool endsWithCsv(const std::string& path)
{
    if (path.size() < 4)
        return false;
    // Only the last four characters are compared, case-insensitively, so "out.CSV" counts; a path
    // shorter than four characters never does.
    std::string suffix = path.substr(path.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix == ".csv";
}

}  // namespace

std::string CsvField(std::string_view text)
{
    // A field holding none of comma, quote, CR or LF goes out as it is. Otherwise it is wrapped in
    // quotes with each quote doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    // The comma goes before every field but the first; an empty list gives a line of just "\n".
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvField(fields[i]);
    }
    return line + '\n';
}

TAlternativeHeaders AlternativeHeaders(const TScenario& scenario)
{
    // Default-constructed, so it holds the plain names used when a kind has no summary row.
    const TAlternativeHeaders plain;
    const TMvUitvoer& results = scenario.Calculation().Results;
    return {alternativeHeader(plain.Alternative1, scenario.List(TListId::CbxAlt1), scenario.Number(TNumberId::SpeAlt1),
                              results, siAlternative1),
            alternativeHeader(plain.Alternative12, scenario.List(TListId::CbxAlt2), scenario.Number(TNumberId::SpeAlt2),
                              results, siAlternative12)};
}

std::string SummaryCsv(const TMvUitvoer& results, const TAlternativeHeaders& headers)
{
    const std::string reference = Trimmed(SummaryHeader(SummaryColumnOf(siReference)));
    std::string csv = CsvLine({"Quantity", "Unit", reference, headers.Alternative1, headers.Alternative12});
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row) {
        // A row with an empty label is a blank row and is left out.
        if (SummaryLabel(row).empty())
            continue;
        std::vector<std::string> line = {Trimmed(SummaryLabel(row)), SummaryUnit(row)};
        // A heading row keeps its label and unit but gets empty cells in every situation column,
        // from the reference's column up to SummaryColumns.
        for (int column = SummaryColumnOf(siReference); column < SummaryColumns; ++column)
            line.push_back(IsSummaryHeading(row) ? std::string() : results.arsam[column][row]);
        csv += CsvLine(line);
    }
    return csv;
}

std::string DetailCsv(const TMvUitvoer& results, int situation)
{
    std::vector<std::string> header = {"Day"};
    for (const TDetailColumn& column : DetailColumns)
        header.push_back(std::string(column.Head0) + " " + column.Head1 + " " + column.Head2);
    std::string csv = CsvLine(header);
    // One line per half day, 0 through MaxHalfDay inclusive. Each cell is read through the
    // column's member pointer, indexed by situation, then half day.
    for (int halfDay = 0; halfDay <= MaxHalfDay; ++halfDay) {
        std::vector<std::string> line = {HalfDayLabel(halfDay)};
        for (const TDetailColumn& column : DetailColumns)
            line.push_back((results.*column.Texts)[situation][halfDay]);
        csv += CsvLine(line);
    }
    return csv;
}

std::vector<std::pair<std::string, std::string>>
ExportedTables(const TMvUitvoer& results, const TAlternativeHeaders& headers, const std::string& summaryPath)
{
    // ".csv" is cut only when present, so "out.CSV" gives "out-reference.csv". A path "out" keeps
    // its name: the summary is written to "out" and the details to "out-reference.csv" and so on.
    const std::string stem = endsWithCsv(summaryPath) ? summaryPath.substr(0, summaryPath.size() - 4) : summaryPath;
    return {
        {summaryPath, SummaryCsv(results, headers)},
        {stem + "-reference.csv", DetailCsv(results, 0)},
        {stem + "-alternative-1.csv", DetailCsv(results, 1)},
        {stem + "-alternative-1+2.csv", DetailCsv(results, 2)},
    };
}
