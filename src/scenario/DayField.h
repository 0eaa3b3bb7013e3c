#pragma once
// TDayField: the first grazing day as the day-month control holds it, day x 100 + month
// without a year (1509 is 15 September); 0 is no date.

#include "model/DateUtils.h"

#include <string>
#include <string_view>

struct TDayField {
    double Value = 0;

    // The plain digits, empty for no date.
    std::string Text() const;
    // Digits set Value; any other text sets 0.
    void SetText(std::string_view text);
    // The date in 2001; raises "Invalid argument to date encode" when Value is no day and month.
    TDate AsDate() const;
    // 1..365, with the same error.
    int DayOfYear() const { return DayNumber(AsDate()); }

    bool operator==(const TDayField&) const = default;
};

// The check made when the user leaves the field: nothing for an empty text, EWbtError (Code 0)
// for a month or day that does not exist in 2001, Exception for a text that is not a whole
// number.
void CheckDayMonth(std::string_view text);
