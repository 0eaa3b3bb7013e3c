#include "scenario/RoundSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>

double RoundStepAtLeast(double least)
{
    if (!(least > 0))
        return 1;
    // Below the smallest normal double the power of ten would come out as zero.
    least = std::max(least, std::numeric_limits<double>::min());
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * power >= least)
                return factor * power;
        power *= 10;
    }
}

TRoundScale RoundScale(double from, double to, int maxIntervals)
{
    if (!std::isfinite(to - from))
        return {0, 1, 1};
    maxIntervals = std::max(maxIntervals, 2);
    // Values a rounding error off a multiple of the step stay on it.
    constexpr double slack = 1e-9;
    for (double step = RoundStepAtLeast((to - from) / maxIntervals);; step = RoundStepAtLeast(step * 1.5)) {
        const double first = std::floor(from / step + slack);
        const double last = std::max(std::ceil(to / step - slack), first + 1);
        if (last - first <= maxIntervals)
            return {first * step, last * step, step};
    }
}
