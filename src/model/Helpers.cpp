#include "Helpers.h"

#include "Arith.h"

#include <cmath>
#include <cstdio>
#include <charconv>
#include <cstring>

double SafeDivide(double numerator, double denominator)
{
    if (denominator == 0.0)
        return 0.0;
    return Div(numerator, denominator);
}

int MonthOfDay(int dayNumber)
{
    static constexpr int lastDay[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    if (dayNumber < 1)
        return 0;
    for (int m = 0; m < 12; ++m)
        if (dayNumber <= lastDay[m])
            return m + 1;
    return 0;
}

float FpcmFactor(float fat, float protein)
{
    return Sgl(0.337 + 0.116 * fat + 0.06 * protein);
}

float Interpolate(float x1, float x2, float x, float y1, float y2)
{
    return Sgl(y1 + Div((static_cast<double>(x) - x1) * (static_cast<double>(y2) - y1), static_cast<double>(x2) - x1));
}

std::string RemoveSpaces(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            result += c;
    return result;
}

std::string DayMonthText(const TDate& date)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d %02d", date.Day, date.Month);
    return buffer;
}

std::string DayNumberText(int dayNumber)
{
    return DayMonthText(DateFromSerial(static_cast<std::int64_t>(dayNumber) + 1));
}

std::string FormatFloat(const char* pattern, double value)
{
    // "0", "0.0", "0.00", "0.000" or "0.#".
    const std::size_t length = std::strlen(pattern);
    const bool optionalDecimal = std::strcmp(pattern, "0.#") == 0;
    int decimals = optionalDecimal ? 1 : (length > 2 ? static_cast<int>(length) - 2 : 0);
    if (decimals > 3)
        throw Exception(std::string("Unsupported number format ") + pattern);
    return FormatFixed(value, decimals, optionalDecimal);
}

namespace {

// Digits of a whole number of units, a point before the last decimals, a sign.
std::string unitsText(unsigned long long n, int decimals, bool negative)
{
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (negative)
        *--p = '-';
    return std::string(p, end);
}

} // namespace

std::string FormatFixed(double value, int decimals, bool optionalDecimal)
{
    if (!std::isfinite(value))
        throw EInvalidOp();
    if (decimals < 0 || decimals > 3)
        throw Exception("Unsupported number of decimals");

    // Rounding must see the exact product. A float times 1000 needs at most 34 mantissa bits,
    // exact in double; any double times 1000 needs at most 63, exact in long double.
    static constexpr double scale[4] = {1.0, 10.0, 100.0, 1000.0};
    const double scaled = value * scale[decimals];
    if (static_cast<double>(static_cast<float>(value)) == value && std::fabs(scaled) < 1e15) {
        const double units = std::round(scaled);
        auto n = static_cast<unsigned long long>(std::fabs(units));
        if (optionalDecimal && n % 10 == 0) {
            n /= 10;
            decimals = 0;
        }
        return unitsText(n, decimals, units < 0 && n != 0);
    }

    long double units = std::roundl(static_cast<long double>(value) * scale[decimals]);
    const bool negative = units < 0;
    units = std::fabs(units);
    if (optionalDecimal && std::fmod(units, 10.0L) == 0) {
        units /= 10;
        decimals = 0;
    }
    if (units < 1e18L)
        return unitsText(static_cast<unsigned long long>(units), decimals, negative && units != 0);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0Lf", units);
    std::string text = digits;
    if (decimals > 0)
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    return negative ? "-" + text : text;
}

std::optional<double> TextToNumber(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string_view number = text.substr(begin, end - begin);

    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < number.size() && number[i] >= '0' && number[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    std::size_t count = digits();
    if (i < number.size() && number[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return std::nullopt;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != number.size())
        return std::nullopt;

    // from_chars takes no leading '+' and needs a digit before a point.
    std::string canonical(number);
    if (!canonical.empty() && canonical[0] == '+')
        canonical.erase(0, 1);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (ec != std::errc() || ptr != canonical.data() + canonical.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
