#pragma once
// Checked floating-point steps. Intermediate values are doubles; named quantities are
// stored as 32-bit floats through Sgl(), which raises instead of producing inf or NaN.

#include "model/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Stores a value into a 32-bit real. One test on the stored value finds both faults: NaN stays
// NaN and anything beyond the float range becomes infinite.
inline float Sgl(double x)
{
    const float f = static_cast<float>(x);
    if (!(std::fabs(f) <= std::numeric_limits<float>::max())) [[unlikely]] {
        if (std::isnan(x))
            throw EInvalidOp();
        throw EOverflow();
    }
    return f;
}

inline double Div(double numerator, double denominator)
{
    if (denominator == 0.0) {
        if (numerator == 0.0 || std::isnan(numerator))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const double q = numerator / denominator;
    if (std::isinf(q))
        throw EOverflow();
    return q;
}

inline double Exp(double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    const double r = std::exp(x);
    if (std::isinf(r))
        throw EOverflow();
    return r;
}

inline double Ln(double x)
{
    if (std::isnan(x) || x < 0.0)
        throw EInvalidOp();
    if (x == 0.0)
        throw EZeroDivide();
    return std::log(x);
}

// base^exponent for a non-integral exponent, as the model uses it.
inline double Power(double base, double exponent)
{
    if (exponent == 0.0)
        return 1.0;
    if (base == 0.0 && exponent > 0.0)
        return 0.0;
    return Exp(exponent * Ln(base));
}

// Rounds to the nearest integer, halves to the even neighbour.
inline std::int64_t RoundEven(double x)
{
    if (!(std::fabs(x) < 9.2e18))
        throw EInvalidOp();
    return static_cast<std::int64_t>(std::nearbyint(x));
}
