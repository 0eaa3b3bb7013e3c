// The one rule for round steps: 1, 2 or 5 times a power of ten.

#include "scenario/RoundSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RoundSteps, TheSmallestRoundStepAtLeastTheOneAskedFor)
{
    const struct {
        double least, step;
    } cases[] = {
        {1, 1},      {1.01, 2},       {2, 2},     {2.5, 5},       {5, 5},     {7, 10}, {9.99, 10}, {1234, 2000},
        {0.07, 0.1}, {0.0031, 0.005}, {0.2, 0.2}, {1e-12, 1e-12}, {3e5, 5e5}, {0, 1},  {-3, 1},    {std::nan(""), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundStepAtLeast(c.least), c.step) << c.least;
    // Below the normal doubles a step is still found, and above what is asked.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_GE(RoundStepAtLeast(tiny), tiny);
}

TEST(RoundSteps, TheTightestRoundScaleWithAtMostSoManySteps)
{
    const struct {
        double from, to;
        int maxIntervals;
        double low, high, step;
    } cases[] = {
        {0, 1, 5, 0, 1, 0.2},
        {0, 21, 5, 0, 25, 5},
        {-580, 2317, 10, -1000, 2500, 500},
        {0.9, 2.1, 5, 0.5, 2.5, 0.5},
        // The first step gives three, so the next round one: two steps of 2.
        {0.95, 2.05, 2, 0, 4, 2},
        // A rounding error off a step stays on it.
        {0.1 * 3, 0.7, 4, 0.3, 0.7, 0.1},
        // Across zero takes two steps even where one is asked for.
        {-1, 1, 1, -1, 1, 1},
        {3, 3, 5, 3, 4, 1},
        {0, std::numeric_limits<double>::infinity(), 5, 0, 1, 1},
        {std::nan(""), 1, 5, 0, 1, 1},
    };
    for (const auto& c : cases) {
        const TRoundScale scale = RoundScale(c.from, c.to, c.maxIntervals);
        EXPECT_DOUBLE_EQ(scale.Low, c.low) << c.from << ".." << c.to;
        EXPECT_DOUBLE_EQ(scale.High, c.high) << c.from << ".." << c.to;
        EXPECT_DOUBLE_EQ(scale.Step, c.step) << c.from << ".." << c.to;
    }
}

}  // namespace
