/*
 * Tests the conversion between doubles and the 10-byte extended format in both directions.
 * Encoding is checked against fixed bytes, and decoding is checked for round-to-nearest-even, for
 * the denormal range and for encodings without an explicit integer bit. IsSupportedExtended is
 * checked on encodings the hardware accepts or refuses. Where long double is the same format,
 * random encodings are also compared with the hardware's own narrowing.
 */
#include "files/Extended80.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using Bytes = std::array<std::uint8_t, ExtendedSize>;

// Lays out the encoding least significant byte first: the 64-bit mantissa, with its explicit
// integer bit at bit 63, fills bytes 0 to 7, and the sign with the 15-bit exponent fills bytes 8
// and 9. For 1.0 (0x3fff, 0x8000000000000000), byte 7 is 0x80, byte 8 is 0xff and byte 9 is 0x3f.
Bytes Extended(std::uint16_t signAndExponent, std::uint64_t mantissa)
{
    Bytes bytes {};
    for (int i = 0; i < 8; ++i)
        bytes[i] = std::uint8_t(mantissa >> (8 * i));
    bytes[8] = std::uint8_t(signAndExponent);
    bytes[9] = std::uint8_t(signAndExponent >> 8);
    return bytes;
}

Bytes FromDouble(double value)
{
    Bytes bytes {};
    DoubleToExtended(value, bytes.data());
    return bytes;
}

// Comparing bits rather than values tells -0.0 from 0.0 and catches any change in the last place.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

struct EncodingCase {
    double value;
    std::uint16_t signAndExponent;
    std::uint64_t mantissa;
};

TEST(Extended80, EncodesDoublesExactly)
{
    // For 50.0 = 1.5625 × 2^5, the exponent is 0x3fff + 5 = 0x4004 and the mantissa 1.1001 in
    // binary is 0xc8 in its top byte. A double denormal is normal here: 2^-1074 takes exponent
    // 0x3fff - 1074 = 0x3bcd. A double has 53 significant bits, so the low 11 mantissa bits stay
    // zero.
    const EncodingCase cases[] = {
        {0.0, 0x0000, 0},
        {-0.0, 0x8000, 0},
        {1.0, 0x3fff, 0x8000000000000000},
        {-2.0, 0xc000, 0x8000000000000000},
        {50.0, 0x4004, 0xc800000000000000},
        {201100.0, 0x4010, 0xc463000000000000},
        {2.3, 0x4000, 0x9333333333333000},                      // the double nearest 2.3, not the extended nearest
        {0x1p-1074, 0x3bcd, 0x8000000000000000},                // smallest denormal
        {0x1.8p-1073, 0x3bce, 0xc000000000000000},              // denormal with two bits
        {0x0.fffffffffffffp-1022, 0x3c00, 0xfffffffffffff000},  // largest denormal
        {DBL_MIN, 0x3c01, 0x8000000000000000},
        {DBL_MAX, 0x43fe, 0xfffffffffffff800},
        {-std::numeric_limits<double>::infinity(), 0xffff, 0x8000000000000000},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FromDouble(c.value), Extended(c.signAndExponent, c.mantissa));
        const Bytes bytes = Extended(c.signAndExponent, c.mantissa);
        // The same table is also decoded, so each row checks both directions.
        EXPECT_EQ(Bits(ExtendedToDouble(bytes.data())), Bits(c.value));
    }
    // Only the class of a NaN is checked, not its payload bits.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(FromDouble(std::nan("")).data())));
}

TEST(Extended80, EveryDoubleRoundTrips)
{
    std::mt19937_64 random(20110816);
    for (int i = 0; i < 400000; ++i) {
        std::uint64_t bits = random();
        // Clearing the exponent field keeps the sign and fraction, which gives a denormal or a
        // signed zero.
        if (i % 4 == 0)
            bits &= 0x800fffffffffffff;  // denormals
        const double value = std::bit_cast<double>(bits);
        if (std::isnan(value))
            continue;
        const Bytes bytes = FromDouble(value);
        ASSERT_EQ(Bits(ExtendedToDouble(bytes.data())), bits) << std::hex << bits;
    }
}

struct RoundingCase {
    const char* what;
    std::uint16_t signAndExponent;
    std::uint64_t mantissa;
    double expected;
};

TEST(Extended80, RoundsToNearestEven)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // A double keeps the top 53 of the 64 mantissa bits, so 11 bits (0x7ff) are dropped and 0x400
    // is exactly half a last place. In "tie, odd goes up", 0x...c00 is 1 + 1.5×2^-52, halfway
    // between 1 + 2^-52 (odd) and 1 + 2^-51, so the even one wins. In the denormal range fewer
    // bits survive: exponent 0x3bcd with mantissa 0xc0... is 1.5×2^-1074 and goes to 2^-1073.
    const RoundingCase cases[] = {
        {"below half", 0x3fff, 0x80000000000003ff, 1.0},
        {"tie, even stays", 0x3fff, 0x8000000000000400, 1.0},
        {"above half", 0x3fff, 0x8000000000000401, 1.0 + 0x1p-52},
        {"tie, odd goes up", 0x3fff, 0x8000000000000c00, 1.0 + 0x1p-51},
        {"carry into the exponent", 0x3fff, 0xfffffffffffffc00, 2.0},
        {"negative tie", 0xbfff, 0x8000000000000c00, -(1.0 + 0x1p-51)},
        {"nearest extended of 2.3", 0x4000, 0x9333333333333333, 2.3},
        {"just below the overflow tie", 0x43fe, 0xfffffffffffffbff, DBL_MAX},
        {"overflow tie", 0x43fe, 0xfffffffffffffc00, infinity},
        {"beyond the range", 0x43ff, 0x8000000000000000, infinity},
        {"largest extended", 0xfffe, 0xffffffffffffffff, -infinity},
        {"denormal tie, odd goes up", 0x3bcd, 0xc000000000000000, 0x1p-1073},
        {"denormal tie, even stays", 0x3bce, 0xa000000000000000, 0x1p-1073},
        {"denormal above half", 0x3bce, 0xa000000000000001, 0x1.8p-1073},
        {"largest denormal carries to the smallest normal", 0x3c00, 0xfffffffffffff800, DBL_MIN},
        {"half the smallest denormal is a tie to zero", 0x3bcc, 0x8000000000000000, 0.0},
        {"just above half the smallest denormal", 0x3bcc, 0x8000000000000001, 0x1p-1074},
        {"three quarters of the smallest denormal", 0x3bcc, 0xc000000000000000, 0x1p-1074},
        {"a quarter of the smallest denormal", 0x3bcb, 0xffffffffffffffff, 0.0},
        {"negative underflow keeps its sign", 0xbbcb, 0x8000000000000000, -0.0},
        {"extended denormal", 0x0000, 0x0000000000000001, 0.0},
        {"pseudo-denormal", 0x8000, 0x8000000000000000, -0.0},
        {"unnormal taken at its value", 0x3fff, 0x4000000000000000, 0.5},
        {"pseudo-infinity", 0x7fff, 0x0000000000000000, infinity},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = Extended(c.signAndExponent, c.mantissa);
        EXPECT_EQ(Bits(ExtendedToDouble(bytes.data())), Bits(c.expected));
    }
    // An all-ones exponent with fraction bits set below the integer bit is decoded as a NaN.
    const Bytes nan = Extended(0x7fff, 0xc000000000000001);
    EXPECT_TRUE(std::isnan(ExtendedToDouble(nan.data())));
}

// The refused encodings have a nonzero exponent but a clear integer bit. Exponent zero is accepted
// whether or not bit 63 is set.
TEST(Extended80, RecognisesEncodingsTheHardwareRefuses)
{
    EXPECT_TRUE(IsSupportedExtended(Extended(0x3fff, 0x8000000000000000).data()));
    EXPECT_TRUE(IsSupportedExtended(Extended(0x0000, 0x0000000000000001).data()));   // denormal
    EXPECT_TRUE(IsSupportedExtended(Extended(0x0000, 0x8000000000000000).data()));   // pseudo-denormal
    EXPECT_TRUE(IsSupportedExtended(Extended(0x7fff, 0x8000000000000000).data()));   // infinity
    EXPECT_FALSE(IsSupportedExtended(Extended(0x3fff, 0x4000000000000000).data()));  // unnormal
    EXPECT_FALSE(IsSupportedExtended(Extended(0x7fff, 0x0000000000000000).data()));  // pseudo-infinity
    EXPECT_FALSE(IsSupportedExtended(Extended(0x7fff, 0x4000000000000000).data()));  // pseudo-NaN
}

// Where long double is the same 80-bit format, the hardware's own conversion is an
// independent judge of the rounding.
TEST(Extended80, AgreesWithTheHardwareConversion)
{
    // The byte copy below is read as the same value only when long double has a 64-bit mantissa
    // and fills at least the 10 bytes.
    if constexpr (std::numeric_limits<long double>::digits != 64 || sizeof(long double) < ExtendedSize) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        std::mt19937_64 random(2100);
        // Exponents around the double range's ends and inside it, and some anywhere.
        const int centres[] = {0x3fff, 0x3c00, 0x3bcc, 0x3bcd, 0x3bb0, 0x43fe, 0x4000};
        for (int i = 0; i < 400000; ++i) {
            std::uint64_t mantissa = random();
            if (i % 3 == 0)
                mantissa &= ~std::uint64_t(0x7ff) | (random() & 0x400);  // ties and near-ties
            int exponent = 0;
            // One case in eight takes any exponent, including zero and 0x7fff. The rest fall
            // within 40 of a centre, near the ends of the double range or inside it.
            if (i % 8 == 7)
                exponent = int(random() & 0x7fff);
            else
                exponent = centres[i % 7] + int(random() % 81) - 40;
            // Setting the integer bit for every nonzero exponent keeps out unnormals, which the
            // hardware refuses.
            if (exponent != 0)
                mantissa |= std::uint64_t(1) << 63;
            // Bit 15 carries a random sign.
            const std::uint16_t signAndExponent = std::uint16_t(exponent | ((random() & 1) << 15));
            const Bytes bytes = Extended(signAndExponent, mantissa);
            long double wide = 0;
            std::memcpy(&wide, bytes.data(), ExtendedSize);
            const double expected = double(wide);
            const double actual = ExtendedToDouble(bytes.data());
            // NaNs are matched by class only, since their payloads are not compared.
            if (std::isnan(expected)) {
                ASSERT_TRUE(std::isnan(actual));
                continue;
            }
            ASSERT_EQ(Bits(actual), Bits(expected)) << std::hex << signAndExponent << " " << mantissa;
        }
    }
}

}  // namespace
