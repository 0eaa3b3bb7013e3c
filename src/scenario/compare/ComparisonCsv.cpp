#include "scenario/compare/ComparisonCsv.h"

#include "scenario/CsvTables.h"

std::string ComparisonCsv(const TComparison& comparison)
{
    std::vector<std::string> header = {"Quantity", "Unit"};
    for (std::size_t k = 0; k < comparison.Names.size(); ++k) {
        header.push_back(comparison.Names[k]);
        if (k > 0) {
            header.push_back("Difference " + comparison.Names[k]);
            header.push_back("Difference " + comparison.Names[k] + " (%)");
        }
    }
    std::string csv = CsvLine(header);
    for (const TComparisonRow& row : comparison.Rows) {
        std::vector<std::string> line = {row.Label, row.Unit};
        for (std::size_t k = 0; k < row.Cells.size(); ++k) {
            line.push_back(row.Cells[k]);
            if (k > 0) {
                const std::optional<TDifference>& difference = row.Differences[k];
                line.push_back(difference ? difference->Absolute : std::string());
                line.push_back(difference ? difference->Percent : std::string());
            }
        }
        csv += CsvLine(line);
    }
    return csv;
}
