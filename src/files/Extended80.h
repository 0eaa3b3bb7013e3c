#pragma once
// 80-bit extended reals as the scenario file stores them: 64-bit mantissa with an explicit
// integer bit, 15-bit exponent with bias 16383, sign bit; 10 bytes, little-endian.
// Converted by bit manipulation, so the result never depends on the platform's long double.

#include <cstdint>

inline constexpr int ExtendedSize = 10;

// Exact: every double is representable as an extended real.
void DoubleToExtended(double value, std::uint8_t out[ExtendedSize]);

// Rounded to the nearest double, ties to even; results below the normal range become denormals
// or zero, results beyond the largest double become infinity. Infinities stay infinities and
// NaNs stay NaNs. Unnormals (integer bit clear, exponent not zero) are taken at their value.
double ExtendedToDouble(const std::uint8_t in[ExtendedSize]);

// False for the encodings an x87 unit refuses as operands: unnormals, pseudo-infinities and
// pseudo-NaNs (integer bit clear with a non-zero exponent). Pseudo-denormals are accepted.
bool IsSupportedExtended(const std::uint8_t in[ExtendedSize]);
