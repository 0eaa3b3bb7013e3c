#pragma once
// Numeric and text helpers shared by the model and the windows.

#include "model/DateUtils.h"

#include <optional>
#include <string>
#include <string_view>

// 0 for a zero divisor.
double SafeDivide(double numerator, double denominator);
// Month 1..12 of a day number in a year of 365 days; 0 outside 1..365.
int MonthOfDay(int dayNumber);
float FpcmFactor(float fat, float protein);
float Interpolate(float x1, float x2, float x, float y1, float y2);
std::string RemoveSpaces(const std::string& text);
// The text without the blanks (any of those given) at either end.
std::string Trimmed(std::string_view text, std::string_view blanks = " ");
// Two-digit day, a blank, two-digit month.
std::string DayMonthText(const TDate& date);
std::string DayNumberText(int dayNumber);

// Number patterns "0", "0.0", "0.00", "0.000" and "0.#": rounded halves away from zero on the value
// as given, point as decimal separator, no thousands separator, no minus sign on a zero.
std::string FormatFloat(const char* pattern, double value);

// A number typed with a point as decimal separator: optional blanks, an optional sign, digits
// with at most one point (at least one digit), an optional exponent. No "inf", "nan" or
// separators. Empty when the text is not such a number or lies outside the double range.
std::optional<double> TextToNumber(std::string_view text);
// The same with a number of decimals (0..3); optionalDecimal drops a zero last decimal ("0.#").
std::string FormatFixed(double value, int decimals, bool optionalDecimal = false);
// FormatFixed into text, which keeps its old contents when the value cannot be formatted.
void FormatFixedInto(std::string& text, double value, int decimals, bool optionalDecimal = false);
