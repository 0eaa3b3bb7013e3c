/*
 * Holds fresh-grass composition for three allowance levels, one row per quantity and one column
 * per month from April to October, and computes values from it with GehalteGras. The grazing
 * month, clamped to April..October, picks the column. The value is interpolated linearly on the
 * allowance between the middle level and the low or high level, each placed at its 'ref' row. VOS
 * is computed from RE, SUI and RAS rather than read from a row. The reduced flag lowers VOS
 * digestibility and then shifts VEM, DVE and OEB.
 */
#include "model/GrassTables.h"

#include "model/Arith.h"
#include "model/Helpers.h"

#include <algorithm>

// The names must follow the table's row order; rowOf starts at 1, so "ref" cannot be requested.
const char* const GrassTableRowNames[GrassTableRows] = {"ref", "DS",  "RE",  "RC",  "RAS",
                                                        "FOS", "SUI", "VEM", "DVE", "OEB"};

// clang-format off
const float GrassCompositionTable[3][GrassTableRows][GrassTableMonths] = {
    { // low
        { 700,  900, 1000, 1000,  900,  900,  700},
        { 150,  160,  170,  170,  105,  140,  140},
        { 206,  194,  249,  225,  242,  254,  249},
        { 191,  211,  198,  207,  225,  221,  211},
        { 101,  103,  116,  120,  122,  118,  113},
        { 666,  649,  623,  620,  603,  604,  610},
        { 129,  112,  115,   91,   74,   62,   80},
        {1048, 1030, 1009, 1001,  990, 1001, 1003},
        { 111,  115,  106,  105,  106,  108,  107},
        {  31,   26,   64,   50,   63,   70,   66},
    },
    { // middle
        {1400, 1700, 1700, 1700, 1500, 1300, 1100},
        { 150,  160,  170,  170,  105,  140,  140},
        { 227,  215,  216,  226,  235,  256,  252},
        { 208,  230,  228,  231,  234,  226,  212},
        { 100,   99,  103,  108,  111,  113,  109},
        { 645,  629,  626,  613,  609,  605,  611},
        { 129,  112,  115,   91,   74,   62,   80},
        {1036,  998,  996,  987,  987, 1002, 1007},
        { 114,  105,  104,  103,  104,  109,  106},
        {  47,   42,   43,   51,   58,   72,   68},
    },
    { // high
        {2400, 2700, 2800, 2600, 2200, 1800, 1600},
        { 150,  160,  170,  170,  105,  140,  140},
        { 211,  192,  172,  196,  207,  241,  227},
        { 232,  256,  248,  252,  245,  232,  216},
        {  93,   94,   92,   98,  102,  104,  104},
        { 637,  621,  632,  616,  618,  611,  613},
        { 129,  112,  115,   91,   74,   62,   80},
        {1005,  960,  957,  958,  997,  993, 1003},
        { 106,   96,   89,   93,   96,  104,  106},
        {  47,   42,   43,   51,   58,   72,   68},
    },
};
// clang-format on

namespace {

// These indices must match the row order of GrassTableRowNames.
enum { rowRef = 0, rowRE = 2, rowRAS = 4, rowSUI = 6 };

int rowOf(const std::string& kind)
{
    for (int row = 1; row < GrassTableRows; ++row)
        if (kind == GrassTableRowNames[row])
            return row;
    return -1;
}

// Digestible organic matter of one level, g per kg DM.
float vosOfLevel(int level, int column, bool reduced)
{
    const auto& t = GrassCompositionTable[level];
    const double ras = t[rowRAS][column];
    // Digestibility in percent of organic matter, lowered 3.7 points when reduced, is turned into
    // g per kg DM through the organic matter 1000 - RAS. Low level, April: (233.5 + 423 + 120.5 -
    // 42.7) / 899 * 100 ≈ 81.68 %, times 899 / 100 ≈ 734.3.
    float d = Sgl((1.1335 * t[rowRE][column] + 423 + 0.934 * t[rowSUI][column] - 0.423 * ras) / (1000 - ras) * 100);
    if (reduced)
        d = Sgl(d - 3.7);
    return Sgl((1000 - ras) * d / 100);
}

}  // namespace

float GehalteGras(const std::string& kind, int dayNumber, bool reduced, float allowance)
{
    // Days before April, after October or outside 1..365 (MonthOfDay's 0) clamp to April or
    // October.
    const int month = std::min(10, std::max(4, MonthOfDay(dayNumber)));
    const int column = month - 4;
    const float refMiddle = GrassCompositionTable[glMiddle][rowRef][column];
    const float refLow = GrassCompositionTable[glLow][rowRef][column];
    const float refHigh = GrassCompositionTable[glHigh][rowRef][column];

    float vMiddle, vLow, vHigh;
    if (kind == "VOS") {
        vMiddle = vosOfLevel(glMiddle, column, reduced);
        vLow = vosOfLevel(glLow, column, reduced);
        vHigh = vosOfLevel(glHigh, column, reduced);
    } else {
        const int row = rowOf(kind);
        if (row < 0)
            throw Exception("GehalteGras, onbekende soort " + kind);
        vMiddle = GrassCompositionTable[glMiddle][row][column];
        vLow = GrassCompositionTable[glLow][row][column];
        vHigh = GrassCompositionTable[glHigh][row][column];
    }

    // Below the middle ref the value moves toward the low level, otherwise toward the high level.
    // Beyond the low or high ref it extrapolates on the same line: April at 1050 lies halfway
    // between low (700) and middle (1400).
    float result = allowance < refMiddle ? Interpolate(refMiddle, refLow, allowance, vMiddle, vLow)
                                         : Interpolate(refMiddle, refHigh, allowance, vMiddle, vHigh);
    // These shifts come after interpolation; the VOS reduction was already applied inside
    // vosOfLevel.
    if (reduced) {
        if (kind == "VEM")
            result = Sgl(result - 50.0);
        else if (kind == "DVE")
            result = Sgl(result - 5.0);
        else if (kind == "OEB")
            result = Sgl(result + 10.0);
    }
    return result;
}
