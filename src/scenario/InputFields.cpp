/*
 * Turns an input field's text into a number and back. Typed text has its commas made points and is
 * screened character by character. It is then parsed: whole numbers strictly through
 * std::from_chars, reals through TextToNumber. Value clamps that number, TextOf formats a number
 * as the field shows it, and SettledText compares the two. List fields keep their choice as an
 * index, and grids keep their cells row by row.
 */
#include "scenario/InputFields.h"

#include "model/Arith.h"
#include "model/Helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Every comma becomes a point: "12,5" reads as 12.5, while "1,234,5" becomes "1.234.5", which
// AcceptsTyped then refuses for its second point.
std::string TNumberField::FromTyped(std::string_view typed)
{
    std::string text(typed);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Checks characters only, so unfinished entries such as "", "-" or "3." pass; ReadTyped decides
// whether they are numbers.
bool TNumberField::AcceptsTyped(std::string_view typed) const
{
    const std::string text = FromTyped(typed);
    if (static_cast<int>(text.size()) > MaxTypedLength)
        return false;
    // A whole-number field takes no decimal point at all, a real one a single one.
    const bool whole = Type == Integer || Decimals == 0;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0)
            continue;
        if (c == '.' && !whole && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::optional<double> TNumberField::ReadTyped(std::string_view typed) const
{
    double number = 0;
    if (!Parse(FromTyped(typed), &number))
        return std::nullopt;
    return number;
}

bool TNumberField::Parse(std::string_view text, double* number) const
{
    text = trimmed(text);
    // After trimming, one leading '+' is dropped, and a second sign or a space after it is
    // refused. from_chars must use the whole text, so "1.5", "12x" and numbers beyond long long
    // all fail.
    if (Type == Integer) {
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == ' ')
            return false;
        long long whole = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (ec != std::errc() || end != text.data() + text.size())
            return false;
        *number = static_cast<double>(whole);
        return true;
    }
    const std::optional<double> real = TextToNumber(text);
    if (!real)
        return false;
    *number = *real;
    return true;
}

double TNumberField::Clamped(double number) const
{
    // Equal limits mean the field has none: with Min = Max = 0, any number passes unchanged.
    if (Min == Max)
        return number;
    if (number < Min)
        return Min;
    if (number > Max)
        return Max;
    return number;
}

double TNumberField::Value() const
{
    double number = 0;
    // Text that is no number, such as an empty integer field, gives the minimum rather than an
    // error.
    if (!Parse(Text, &number))
        return Min;
    return Clamped(number);
}

std::optional<std::string> TNumberField::TextOf(double value) const
{
    if (!std::isfinite(value))
        return std::nullopt;
    value = Clamped(value);
    if (Type == Integer) {
        // The bound of 9e18 keeps the value inside the 64-bit signed integer range before
        // rounding.
        if (!(std::fabs(value) < 9.0e18))
            return std::nullopt;
        return std::to_string(RoundEven(value));
    }
    return FormatFixed(value, Decimals);
}

// Returns nothing when the text may stay, and otherwise the text to show. An integer field limited
// to 100 that holds "150" gets "100".
std::optional<std::string> TNumberField::SettledText() const
{
    double number = 0;
    if (!Parse(Text, &number))
        return TextOf(Value());
    // Within the limits and no more decimals than the field shows: the text stays as typed.
    const std::optional<std::string> shown = TextOf(number);
    double shownNumber = 0;
    if (Clamped(number) == number && (!shown || (Parse(*shown, &shownNumber) && shownNumber == number)))
        return std::nullopt;
    return shown;
}

std::string TListField::Text() const
{
    return Index >= 0 && Index < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Index)]
                                                                : std::string();
}

// Negative or too large indexes select nothing (-1); comparing as long long keeps values beyond
// int from wrapping into range.
void TListField::Select(long long index)
{
    Index = index >= 0 && index < static_cast<long long>(Items.size()) ? static_cast<int>(index) : -1;
}

TTextGrid::TTextGrid(int columns, int rows, int fixedRows)
    : columns_(columns), rows_(rows), fixedRows_(fixedRows), cells_(static_cast<std::size_t>(columns * rows))
{
}

const std::string& TTextGrid::Cell(int col, int row) const
{
    static const std::string empty;
    // Cells are stored row by row. Outside the grid, a shared empty text is returned, and a
    // reference to it stays valid.
    return Contains(col, row) ? cells_[static_cast<std::size_t>(row * columns_ + col)] : empty;
}

// Returns true only when the text changed; a cell outside the grid or an unchanged text gives
// false.
bool TTextGrid::SetCell(int col, int row, std::string text)
{
    if (!Contains(col, row))
        return false;
    std::string& cell = cells_[static_cast<std::size_t>(row * columns_ + col)];
    if (cell == text)
        return false;
    cell = std::move(text);
    return true;
}
