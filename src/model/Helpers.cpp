#include "model/Helpers.h"

#include "model/Arith.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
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

std::string Trimmed(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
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

// "00" to "99".
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes a whole number of units backwards, ending before end: the digits, a point before the
// last decimals, a sign. Returns the first character. The whole part goes two digits a step.
// Inline: a call per text cost Simulate 2%.
[[gnu::always_inline]] inline char* writeUnits(char* end, unsigned long long n, int decimals, bool negative)
{
    char* p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    while (n >= 100) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        p -= 2;
        p[0] = digitPairs[pair];
        p[1] = digitPairs[pair + 1];
    }
    if (n >= 10) {
        p -= 2;
        p[0] = digitPairs[n * 2];
        p[1] = digitPairs[n * 2 + 1];
    } else {
        *--p = static_cast<char>('0' + n);
    }
    if (negative)
        *--p = '-';
    return p;
}

// A value that is no float or too large to round in double. Any double times 1000 needs at
// most 63 mantissa bits, exact in long double. Out of line to keep the common path small.
[[gnu::noinline]] std::string wideFixedText(double value, int decimals, bool optionalDecimal)
{
    static constexpr double scale[4] = {1.0, 10.0, 100.0, 1000.0};
    long double units = std::roundl(static_cast<long double>(value) * scale[decimals]);
    const bool negative = units < 0;
    units = std::fabs(units);
    if (optionalDecimal && std::fmod(units, 10.0L) == 0) {
        units /= 10;
        decimals = 0;
    }
    if (units < 1e18L) {
        char buffer[32];
        char* const end = buffer + sizeof buffer;
        return std::string(writeUnits(end, static_cast<unsigned long long>(units), decimals, negative && units != 0),
                           end);
    }
    // Every digit of the value, however many (a double reaches 309 of them): never cut.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0Lf", units)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.0Lf", units);
    if (decimals > 0)
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    return negative ? "-" + text : text;
}

}  // namespace

void FormatFixedInto(std::string& text, double value, int decimals, bool optionalDecimal)
{
    if (!std::isfinite(value))
        throw EInvalidOp();
    if (decimals < 0 || decimals > 3)
        throw Exception("Unsupported number of decimals");

    // Rounding must see the exact product. A float times 1000 needs at most 34 mantissa bits,
    // exact in double.
    static constexpr double scale[4] = {1.0, 10.0, 100.0, 1000.0};
    const double scaled = value * scale[decimals];
    if (!(static_cast<double>(static_cast<float>(value)) == value && std::fabs(scaled) < 1e15)) {
        text = wideFixedText(value, decimals, optionalDecimal);
        return;
    }

    // Below 1e15 the whole part converts exactly and the fraction left over is exact, so this
    // rounds as std::round does, halves away from zero, without a library call or a branch
    // that the fraction decides.
    long long units = static_cast<long long>(scaled);
    const double fraction = scaled - static_cast<double>(units);
    units += static_cast<long long>(fraction >= 0.5) - static_cast<long long>(fraction <= -0.5);
    const bool negative = units < 0;
    auto n = static_cast<unsigned long long>(negative ? -units : units);
    if (optionalDecimal && n % 10 == 0) {
        n /= 10;
        decimals = 0;
    }
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    const char* const first = writeUnits(end, n, decimals, negative);
    text.assign(first, static_cast<std::size_t>(end - first));
}

std::string FormatFixed(double value, int decimals, bool optionalDecimal)
{
    std::string text;
    FormatFixedInto(text, value, decimals, optionalDecimal);
    return text;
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
