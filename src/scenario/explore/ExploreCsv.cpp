/*
 * Writes the Explore window's sweep and map results as CSV through CsvLine. The header holds the
 * lever titles, then each outcome row's title, then an Error column. After it comes one line per
 * point or cell. A point or cell that raised an error gets empty outcome columns and its message
 * in the last column; all others leave Error empty.
 */
#include "scenario/explore/ExploreCsv.h"

#include "scenario/CsvTables.h"

std::string SweepCsv(int kind, const std::vector<TLeverPoint>& points)
{
    // The lever's column apart from its own summary row, which shows the value used.
    std::vector<std::string> header = {"Lever: " + LeverTitle(kind)};
    for (int row : OutcomeRows())
        header.push_back(OutcomeTitle(row));
    header.push_back("Error");
    std::string csv = CsvLine(header);
    for (const TLeverPoint& point : points) {
        std::vector<std::string> line = {point.LeverText};
        for (int row : OutcomeRows())
            line.push_back(point.Error ? std::string() : point.Column[static_cast<std::size_t>(row)]);
        line.push_back(point.Error.value_or(std::string()));
        csv += CsvLine(line);
    }
    return csv;
}

std::string MapCsv(int kind1, int kind2, const std::vector<TMapCell>& cells)
{
    std::vector<std::string> header = {"Lever 1: " + LeverTitle(kind1), "Lever 2: " + LeverTitle(kind2)};
    for (int row : OutcomeRows())
        header.push_back(OutcomeTitle(row));
    header.push_back("Error");
    std::string csv = CsvLine(header);
    // Cells are written in the order given, which for Map's result is lever 2 fastest.
    for (const TMapCell& cell : cells) {
        std::vector<std::string> line = {cell.LeverText1, cell.LeverText2};
        for (int row : OutcomeRows())
            line.push_back(cell.Error ? std::string() : cell.Column[static_cast<std::size_t>(row)]);
        line.push_back(cell.Error.value_or(std::string()));
        csv += CsvLine(line);
    }
    return csv;
}
