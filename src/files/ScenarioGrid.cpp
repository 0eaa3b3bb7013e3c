/*
 * Keeps the 100 cell texts of a 10-by-10 grid in one flat array, with every access bounds-checked
 * through indexOf.
 */
#include "files/ScenarioGrid.h"

#include <stdexcept>

std::string ScenarioGrid::cell(int col, int row) const
{
    return cells_[indexOf(col, row)];
}

void ScenarioGrid::setCell(int col, int row, std::string text)
{
    cells_[indexOf(col, row)] = std::move(text);
}

std::size_t ScenarioGrid::indexOf(int col, int row)
{
    if (col < 1 || col > Size || row < 1 || row > Size)
        throw std::out_of_range("ScenarioGrid cell out of range");
    // Cells are stored column by column: (1,1) is 0, (1,10) is 9, (2,1) is 10 and (10,10) is 99.
    return std::size_t((col - 1) * Size + (row - 1));
}
