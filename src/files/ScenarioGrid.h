#pragma once
// The texts of one grid as a scenario file stores them: cells (col, row) for col, row 1..10,
// kept as the file's single-byte characters.

#include <array>
#include <string>

class ScenarioGrid {
public:
    static constexpr int Size = 10;
    static constexpr int TextLength = 20;  // longer texts are cut to this on write
    static constexpr int ElementSize = 1 + TextLength;
    static constexpr int BlockSize = Size * Size * ElementSize;

    // col and row outside 1..10 throw std::out_of_range.
    std::string cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    bool operator==(const ScenarioGrid&) const = default;

private:
    static std::size_t indexOf(int col, int row);

    std::array<std::string, Size * Size> cells_;
};
