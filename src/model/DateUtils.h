#pragma once
// Calendar dates without a time of day, as the day-month edit and the report use them.

#include "model/Records.h"

#include <cstdint>

struct TDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    bool operator==(const TDate&) const = default;
};

extern const TRange<int, 1, 12> MonthLengths;

bool IsLeapYear(int year);
int DaysInMonth(const TDate& date);
// Day of the year, 1 January = 1.
int DayNumber(const TDate& date);
// Raises "Invalid argument to date encode" when the day does not exist.
TDate EncodeDate(int year, int month, int day);
// Date of a serial day number whose day 0 is 30 December 1899.
TDate DateFromSerial(std::int64_t serial);
