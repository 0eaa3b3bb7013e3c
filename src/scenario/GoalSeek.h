#pragma once
// TGoalSeek: the value of a lever whose outcome in one summary row comes closest to a target.
// The range is searched at the lever's step and then, around the best of those, at the
// smallest difference its field can show, so the value found is within one step of the best
// and usually the best the field can hold. Of values that come equally close, the one nearest
// to the reference value wins: the smallest change that reaches the target.

#include "scenario/LeverSweep.h"

#include <optional>
#include <string>

struct TGoalSeek {
    bool Reached = false;
    std::optional<TLeverPoint> Found;  // when reached
    // What the outcome runs from and to in the range: its lowest and highest texts; empty
    // when no value of the range could be calculated.
    std::string LowestText;
    std::string HighestText;
    // The answer in plain words: the value found and its outcome, or why there is none.
    std::string Message;
};

// Seeks over the values from `from` to `to` (either way round, within the lever's limits),
// or over all its values. row must be an outcome row.
TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target, double from, double to);
TGoalSeek SeekGoal(TLeverSweep& lever, int row, double target);

// A number as short as it reads back exactly: "1500", "12.5".
std::string ShortNumberText(double value);
