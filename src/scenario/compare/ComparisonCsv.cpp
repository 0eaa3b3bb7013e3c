/*
 * Turns a comparison table into CSV text through CsvLine. It writes one header line of the
 * scenario names, then one line per row. Each scenario gets its own cell, and every scenario after
 * the first also gets two more columns: its absolute difference to the first and that difference
 * as a percentage.
 */
#include "scenario/compare/ComparisonCsv.h"

#include "scenario/CsvTables.h"

std::string ComparisonCsv(const TComparison& comparison)
{
    std::string csv = ComparisonCsvHeader(comparison.Names);
    for (const TComparisonRow& row : comparison.Rows)
        csv += ComparisonCsvLine(row);
    return csv;
}

std::string ComparisonCsvHeader(const std::vector<std::string>& names)
{
    std::vector<std::string> header = {"Quantity", "Unit"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        header.push_back(names[k]);
        if (k > 0) {
            header.push_back("Difference " + names[k]);
            header.push_back("Difference " + names[k] + " (%)");
        }
    }
    return CsvLine(header);
}

std::string ComparisonCsvLine(const TComparisonRow& row)
{
    std::vector<std::string> line = {row.Label, row.Unit};
    for (std::size_t k = 0; k < row.Cells.size(); ++k) {
        line.push_back(row.Cells[k]);
        if (k > 0) {
            // A cell without a numeric difference leaves both difference columns empty.
            const std::optional<TDifference>& difference = row.Differences[k];
            line.push_back(difference ? difference->Absolute : std::string());
            line.push_back(difference ? difference->Percent : std::string());
        }
    }
    return CsvLine(line);
}
