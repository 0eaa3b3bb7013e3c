#pragma once
// TGoalSeek: the value of a lever whose outcome in one summary row comes closest to a target.
// Every value the lever's field can show over the range is calculated (at the field's
// decimals: a few thousand at most), so the answer is exact: of the values whose outcome, as
// the summary table shows it, comes closest to the target, the one nearest the reference
// value, the smallest change that reaches the target; of two equally near, the lower.

#include "scenario/explore/LeverSweep.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TGoalSeek {
    bool Reached = false;
    std::optional<TLeverPoint> Found;  // when reached
    // What the outcome runs from and to over the range: its lowest and highest texts; empty
    // when no value of the range could be calculated.
    std::string LowestText;
    std::string HighestText;
    // The runs of neighbouring values that come as close as the one found, as the field shows
    // them (first and last; the same text for a single value); in increasing order.
    std::vector<std::pair<std::string, std::string>> EquallyClose;
    // The answer in plain words: the value found and its outcome, or why there is none.
    std::string Message;
};

// Every value the field can show from `from` to `to` (either way round, within its limits),
// increasing: the values its texts read as, each once.
std::vector<double> FieldValues(const TNumberField& field, double from, double to);

// Seeks over the values from `from` to `to`, or over all the lever's values. row must be an
// outcome row.
TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target, double from, double to);
TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target);

// A number as short as it reads back exactly: "1500", "12.5".
std::string ShortNumberText(double value);
