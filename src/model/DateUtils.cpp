/*
 * Converts between calendar dates and day counts in the proleptic Gregorian calendar, using one
 * month-length table indexed by months 1 to 12 and a leap-year test.
 */
#include "model/DateUtils.h"

const TRange<int, 1, 12> MonthLengths = [] {
    TRange<int, 1, 12> lengths;
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        lengths[m] = days[m - 1];
    return lengths;
}();

bool IsLeapYear(int year)
{
    // 2024 and 2000 are leap years; 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(const TDate& date)
{
    return MonthLengths[date.Month] + ((date.Month == 2 && IsLeapYear(date.Year)) ? 1 : 0);
}

int DayNumber(const TDate& date)
{
    int result = date.Day;
    for (int m = 1; m < date.Month; ++m)
        result += MonthLengths[m];
    // For example, 2024-03-01 is 1 + 31 + 28 + 1 = 61.
    if (date.Month > 2 && IsLeapYear(date.Year))
        ++result;
    return result;
}

TDate EncodeDate(int year, int month, int day)
{
    const TDate date {year, month, day};
    // The month is checked before DaysInMonth runs, because short-circuiting stops at a bad month
    // before the table is indexed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(date))
        throw Exception("Invalid argument to date encode");
    return date;
}

TDate DateFromSerial(std::int64_t serial)
{
    // Days since 1970-01-01 (civil-from-days, proleptic Gregorian calendar).
    std::int64_t z = serial - 25569 + 719468;
    // The era is floored for negative day counts, and each era is 400 years, or 146097 days.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // The year inside an era starts in March, so mp runs 0–9 for March to December and 10–11 for
    // January and February. For example, serial 25569 gives mp 10, then month 1, day 1 and year
    // 1970.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return TDate {static_cast<int>(year), month, day};
}
