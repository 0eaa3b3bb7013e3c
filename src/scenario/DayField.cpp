/*
 * Converts the first grazing day between its day-month number, its text and a date in 2001, and
 * checks a typed text. SetText and CheckDayMonth share parseWhole, which takes a whole number with
 * surrounding blanks and one optional leading plus. SetText stores 0 for any other text, while
 * CheckDayMonth throws.
 */
#include "scenario/DayField.h"

#include "model/Errors.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool parseWhole(std::string_view text, long long* number)
{
    text = trimmed(text);
    // One leading plus is dropped here, because from_chars takes none; a second one, as in "++5",
    // is refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *number);
    // Success only when every character is consumed, so "12a" fails.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string TDayField::Text() const
{
    // 0 means no date and shows as empty text; other values print truncated, without decimals.
    if (Value == 0.0)
        return std::string();
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::trunc(Value), std::chars_format::fixed, 0);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void TDayField::SetText(std::string_view text)
{
    long long number = 0;
    Value = parseWhole(text, &number) ? static_cast<double>(number) : 0.0;
}

TDate TDayField::AsDate() const
{
    const double whole = std::trunc(Value);
    // For example, 1509 gives month 9 and day 15.
    const int month = static_cast<int>(std::fmod(whole, 100.0));
    const double day = std::trunc(whole / 100.0);
    // A day out of any month's range is passed as 0, which the date construction refuses.
    return EncodeDate(2001, month, day >= 1 && day <= 31 ? static_cast<int>(day) : 0);
}

void CheckDayMonth(std::string_view text)
{
    const std::string_view digits = trimmed(text);
    if (digits.empty())
        return;
    long long number = 0;
    // A number outside the int range is refused with the same message as text that is not a
    // number.
    if (!parseWhole(digits, &number) || number < INT32_MIN || number > INT32_MAX)
        throw Exception("'" + std::string(text) + "' is not a valid integer value");
    // Truncating division: a negative number always fails the month test.
    const long long month = number % 100;
    const long long day = number / 100;
    if (month < 1 || month > 12)
        throw EWbtError("Ongeldige maand ingegeven", 0);
    // The day is checked against the month's length in 2001, not a leap year, so 2902 fails.
    if (day < 1 || day > DaysInMonth(TDate {2001, static_cast<int>(month), 1}))
        throw EWbtError("Ongeldige dag ingegeven", 0);
}
