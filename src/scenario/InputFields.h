#pragma once
// TNumberField, TListField, TTextGrid: the state of one input control of the sheets as the
// user sees it, and the identifiers of the document's fields by their controls' names. Plain
// values without rules; TScenario runs the rules on them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A numeric field with limits. Its text is the truth: it may be empty or not a number, and
// reading such a text gives the minimum. Limits act when a value is set or the field is left.
struct TNumberField {
    enum ValueType { Integer, Float };

    std::string Text;
    ValueType Type = Integer;
    int Decimals = 0;  // 0..3; only Float shows them
    double Min = 0;
    double Max = 0;  // no clamp when Max equals Min
    double Step = 1;
    int MaxTypedLength = 5;

    // What the user types, as every field that takes a typed number reads it: a comma is a
    // decimal point, as a point is.
    static std::string FromTyped(std::string_view typed);
    // Whether a text being typed may stand in the field: at most MaxTypedLength characters of
    // digits, a leading minus and, with decimals, one decimal point (typed as FromTyped reads it).
    bool AcceptsTyped(std::string_view typed) const;
    // A typed text as a number the field can hold (FromTyped, then Parse); nothing otherwise.
    std::optional<double> ReadTyped(std::string_view typed) const;

    // A whole number for Integer, a finite real for Float; point decimals, outer blanks allowed.
    bool Parse(std::string_view text, double* number) const;
    double Clamped(double number) const;
    // The text as a number within the limits; the minimum when it is not a number.
    double Value() const;
    // The text that setting a value shows: clamped, rounded halves to even (Integer) or with
    // the decimals (Float). Nothing for a value that is not finite or too large a whole number.
    std::optional<std::string> TextOf(double value) const;
    // The text the field shows when it is left: the minimum for a text that is no number (what
    // it counts as), the limit for a number beyond it, a number with more decimals than the
    // field shows rounded to them; nothing when the text stays.
    std::optional<std::string> SettledText() const;
    bool IsEmpty() const { return Text.empty(); }

    bool operator==(const TNumberField&) const = default;
};

// A drop-down list: its entries and the chosen one (-1: none).
struct TListField {
    std::vector<std::string> Items;
    int Index = -1;

    // The chosen entry's text, empty when none is chosen.
    std::string Text() const;
    // An index outside the entries chooses none.
    void Select(long long index);

    bool operator==(const TListField&) const = default;
};

// A grid of texts addressed column first; column 0 and the first FixedRows rows are headers.
class TTextGrid {
public:
    TTextGrid() = default;
    TTextGrid(int columns, int rows, int fixedRows);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int FixedRows() const { return fixedRows_; }
    bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < columns_ && row < rows_; }
    bool IsFixed(int col, int row) const { return col < 1 || row < fixedRows_; }

    // Empty outside the grid.
    const std::string& Cell(int col, int row) const;
    // Ignored outside the grid. True when the text changed.
    bool SetCell(int col, int row, std::string text);

    bool operator==(const TTextGrid&) const = default;

private:
    int columns_ = 0;
    int rows_ = 0;
    int fixedRows_ = 0;
    std::vector<std::string> cells_;  // row by row
};

enum class TNumberId {
    SpenKoe,
    SpeMelknivo,
    SpePercPar1,
    SpePercPar2,
    SpePercPar3,
    SpePercRas1,
    SpePercRas2,
    SpeTkt,
    SpeGewicht,
    SpePerceelOpp,
    SpeHergroei,
    SpeGrasaanbod,
    SpeUrenWeidegang,
    SpeBiomassa05,
    SpeVorigDagen,
    SpeVorigRest,
    SpenMestflat,
    SpenUrlozing,
    SpeOppMestflat,
    SpeOppUrplek,
    SpeAlt1,
    SpeAlt2,
};
constexpr int NumberFieldCount = static_cast<int>(TNumberId::SpeAlt2) + 1;

enum class TListId {
    CbxSysteem,
    CbxZode,
    CbxOntwatering,
    CbxEngelsraai,
    CbxGrondsoort,
    CbxJaargift,
    CbxVorigGebruik,
    CbxBloten,
    CbxAlt1,
    CbxAlt2,
};
constexpr int ListFieldCount = static_cast<int>(TListId::CbxAlt2) + 1;

// The input grids.
enum class TGridId { GrdProductie, GrdKrachtvoer, GrdVoeders, GrdGras };
constexpr int GridCount = 4;
