#pragma once
// Round steps for axes and scales: 1, 2 or 5 times a power of ten, the one rule every chart's
// ticks follow.

struct TRoundScale {
    double Low;
    double High;
    double Step;
};

// The smallest of 1, 2 or 5 times a power of ten that is at least `least`; 1 where `least` is
// not above zero.
double RoundStepAtLeast(double least);

// The tightest range on whole round steps around from..to, with at least one step and at most
// maxIntervals of them. The ends are multiples of the step, so a range across zero needs two:
// fewer than two are taken as two. A range that is not finite gets 0..1.
TRoundScale RoundScale(double from, double to, int maxIntervals);
