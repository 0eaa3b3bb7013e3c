#include "files/Extended80.h"

#include <bit>

namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
constexpr std::uint64_t DoubleFractionMask = (std::uint64_t(1) << 52) - 1;
constexpr std::uint64_t DoubleInfinity = std::uint64_t(0x7ff) << 52;
constexpr std::uint64_t DoubleQuietNaN = DoubleInfinity | (std::uint64_t(1) << 51);

std::uint64_t MantissaOf(const std::uint8_t in[ExtendedSize])
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | in[i];
    return mantissa;
}

unsigned ExponentOf(const std::uint8_t in[ExtendedSize])
{
    return (unsigned(in[9] & 0x7f) << 8) | in[8];
}

}  // namespace

void DoubleToExtended(double value, std::uint8_t out[ExtendedSize])
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const unsigned biased = unsigned(bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & DoubleFractionMask;

    std::uint64_t mantissa = 0;
    unsigned exponent = 0;
    if (biased == 0x7ff) {
        exponent = 0x7fff;
        mantissa = IntegerBit | (fraction << 11);
    } else if (biased != 0) {
        exponent = biased - DoubleBias + ExtendedBias;
        mantissa = IntegerBit | (fraction << 11);
    } else if (fraction != 0) {
        // A denormal double is fraction * 2^-1074: normalise it, the extended range is wide enough.
        const int shift = std::countl_zero(fraction);
        mantissa = fraction << shift;
        exponent = unsigned(ExtendedBias + 63 - 1074 - shift);
    }

    for (int i = 0; i < 8; ++i)
        out[i] = std::uint8_t(mantissa >> (8 * i));
    out[8] = std::uint8_t(exponent);
    out[9] = std::uint8_t((exponent >> 8) | ((bits >> 63) << 7));
}

double ExtendedToDouble(const std::uint8_t in[ExtendedSize])
{
    std::uint64_t mantissa = MantissaOf(in);
    const unsigned exponent = ExponentOf(in);
    const std::uint64_t sign = std::uint64_t(in[9] >> 7) << 63;

    if (exponent == 0x7fff) {
        const std::uint64_t fraction = mantissa & ~IntegerBit;
        if (fraction == 0)
            return std::bit_cast<double>(sign | DoubleInfinity);
        return std::bit_cast<double>(sign | DoubleQuietNaN | (fraction >> 11));
    }
    if (mantissa == 0)
        return std::bit_cast<double>(sign);

    // Normalise so that the value is mantissa * 2^(power - 63) with mantissa in [2^63, 2^64).
    // Exponent 0 (denormals and pseudo-denormals) has the scale of exponent 1.
    const int shift = std::countl_zero(mantissa);
    mantissa <<= shift;
    const int power = int(exponent == 0 ? 1 : exponent) - ExtendedBias - shift;
    if (power > DoubleBias)
        return std::bit_cast<double>(sign | DoubleInfinity);

    // Keep 53 bits for a normal result, fewer for a denormal one. The exponent field is
    // added to the kept bits so that a carry out of the mantissa moves into the exponent
    // (and from the largest double into infinity).
    int drop = 11;
    std::uint64_t field = 0;
    if (power >= 1 - DoubleBias)
        field = std::uint64_t(power + DoubleBias - 1) << 52;
    else
        drop += 1 - DoubleBias - power;

    std::uint64_t kept = 0;
    if (drop == 64) {
        kept = mantissa > IntegerBit ? 1 : 0;  // exactly half of the smallest denormal goes to the even 0
    } else if (drop < 64) {
        kept = mantissa >> drop;
        const std::uint64_t rest = mantissa & ((std::uint64_t(1) << drop) - 1);
        const std::uint64_t half = std::uint64_t(1) << (drop - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
    }
    return std::bit_cast<double>(sign | (field + kept));
}

bool IsSupportedExtended(const std::uint8_t in[ExtendedSize])
{
    return ExponentOf(in) == 0 || (MantissaOf(in) & IntegerBit) != 0;
}
