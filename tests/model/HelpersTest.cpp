/*
 * Tests the model's small helpers. These cover zero-divisor division, day numbers over a 365-day
 * year, and formatting that rounds halves away from zero on the stored binary value. They also
 * cover real calendar dates, text-to-code conversion that reports unknown input into a caller's
 * list, record arrays that throw on bad indexes, and strict point-decimal parsing. Each test feeds
 * tables of inputs with their exact expected outputs.
 */
#include "model/Helpers.h"
#include "model/DateUtils.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Helpers, SafeDivideGivesZeroForAZeroDivisor)
{
    // A zero divisor gives 0 instead of throwing.
    EXPECT_EQ(SafeDivide(5, 0), 0);
    EXPECT_EQ(SafeDivide(0, 5), 0);
    EXPECT_EQ(SafeDivide(-6, 3), -2);
}

TEST(Helpers, MonthOfDayUsesTheRangesOfANonLeapYear)
{
    const struct {
        int day, month;
    } cases[] = {{1, 1},   {31, 1},   {32, 2},   {59, 2},   {60, 3},  {120, 4}, {121, 5},
                 {258, 9}, {334, 11}, {335, 12}, {365, 12}, {366, 0}, {0, 0},   {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthOfDay(c.day), c.month) << c.day;
}

TEST(Helpers, DayNumberTextCountsFromTheFirstOfJanuaryWithoutLeapDay)
{
    EXPECT_EQ(DayNumberText(1), "01 01");
    EXPECT_EQ(DayNumberText(59), "28 02");
    EXPECT_EQ(DayNumberText(60), "01 03");
    EXPECT_EQ(DayNumberText(258), "15 09");
    EXPECT_EQ(DayNumberText(365), "31 12");
    // Day 0 wraps to 31 December.
    EXPECT_EQ(DayNumberText(0), "31 12");
    EXPECT_EQ(DayMonthText(TDate {2011, 3, 5}), "05 03");
}

TEST(Helpers, FpcmFactorInterpolateAndRemoveSpaces)
{
    EXPECT_FLOAT_EQ(FpcmFactor(4.4f, 3.5f), 1.0574f);
    EXPECT_FLOAT_EQ(Interpolate(1000, 2000, 1500, 10, 20), 15);
    // Outside the given range the line is extended: 500 gives 5.
    EXPECT_FLOAT_EQ(Interpolate(1000, 2000, 500, 10, 20), 5);
    EXPECT_EQ(RemoveSpaces("  a b "), "ab");
    EXPECT_EQ(RemoveSpaces(""), "");
    // Only the blank character is removed; tabs and newlines stay.
    EXPECT_EQ(RemoveSpaces("a\tb\n"), "a\tb\n");
}

TEST(Helpers, FormatFloatRoundsHalvesAwayFromZeroOnTheStoredValue)
{
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"0.0", 2.25, "2.3"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 3.5, "4"},
        {"0", 12345.4, "12345"},
        {"0", 1e9, "1000000000"},
        {"0.0", -0.04, "0.0"},
        {"0", -0.4, "0"},
        {"0.00", 4.2, "4.20"},
        {"0.00", 0.005, "0.01"},
        {"0.0", 0.15f, "0.2"},
        {"0.0", 0.05, "0.1"},
        {"0.#", 17.5, "17.5"},
        {"0.#", 18.0, "18"},
        {"0.#", 17.96, "18"},
        {"0.#", -0.04, "0"},
        {"0.0", 1e20, "100000000000000000000.0"},
        {"0.00", 0.0, "0.00"},
        {"0.0", -12.35f, "-12.4"},
        {"0.0", 2.35f, "2.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

TEST(Helpers, FormatFixedRoundsExactHalvesAwayFromZeroAndNeverPrintsAMinusZero)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {-0.5, 0, "-1"},
        {-1.5, 0, "-2"},
        {0.49999997f, 0, "0"},
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {0.125, 2, "0.13"},
        {-0.0625, 3, "-0.063"},
        {2.675, 2, "2.67"},
        {-0.0, 0, "0"},
        {-0.0, 2, "0.00"},
        {-0.49f, 0, "0"},
        {-0.04f, 1, "0.0"},
        {-0.0004f, 3, "0.000"},
        {-0.6f, 0, "-1"},
        {9, 0, "9"},
        {10, 0, "10"},
        {99.5, 0, "100"},
        {1234567, 0, "1234567"},
        {16777215, 3, "16777215.000"},
        {999999986991104.0f, 0, "999999986991104"},
        {999999986991104.0f, 1, "999999986991104.0"},
        {3e38f, 0, "300000000549775575777803994281145270272"},
        {-1e20, 0, "-100000000000000000000"},
        {123456789.4, 0, "123456789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(Helpers, FormatFixedIntoReplacesTheTextAndKeepsItOnAnError)
{
    std::string text = "previous text";
    FormatFixedInto(text, 2.25f, 1);
    EXPECT_EQ(text, "2.3");
    // 1e20 is printed in full, not in exponent form.
    FormatFixedInto(text, 1e20, 1);
    EXPECT_EQ(text, "100000000000000000000.0");
    EXPECT_THROW(FormatFixedInto(text, std::nan(""), 1), EMathError);
    // Four decimals are refused, while three work above. After both errors the text keeps the last
    // value written.
    EXPECT_THROW(FormatFixedInto(text, 1, 4), Exception);
    EXPECT_EQ(text, "100000000000000000000.0");
}

TEST(Helpers, FormatFloatRefusesNonFiniteValues)
{
    // Infinity and NaN both throw EMathError.
    EXPECT_THROW(FormatFloat("0", std::numeric_limits<double>::infinity()), EMathError);
    EXPECT_THROW(FormatFloat("0", std::nan("")), EMathError);
}

TEST(DateUtils, LeapYearsMonthLengthsAndDayNumbers)
{
    // 1900, a century year, is not a leap year; 2000 is.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2001));
    EXPECT_EQ(DaysInMonth(TDate {2001, 2, 1}), 28);
    EXPECT_EQ(DaysInMonth(TDate {2004, 2, 1}), 29);
    EXPECT_EQ(DayNumber(TDate {2001, 9, 15}), 258);
    EXPECT_EQ(DayNumber(TDate {2001, 12, 31}), 365);
    // Unlike DayNumberText, DayNumber counts a leap day, so March 1 is day 61 in 2004.
    EXPECT_EQ(DayNumber(TDate {2001, 3, 1}), 60);
    EXPECT_EQ(DayNumber(TDate {2004, 3, 1}), 61);
    // EncodeDate rejects 29 February in a common year and month 13.
    EXPECT_THROW(EncodeDate(2001, 2, 29), Exception);
    EXPECT_THROW(EncodeDate(2001, 13, 1), Exception);
}

// A fresh fixture gives each test an empty list.
class CodesTest : public ::testing::Test {
protected:
    // What the conversions say.
    std::vector<std::string> messages;
};

TEST_F(CodesTest, TextToCodeComparesWholeKeysWithoutCaseOrBlanks)
{
    const struct {
        const char* text;
        const char* code;
    } cases[] = {{"Rotational grazing", "OMWEID"},
                 {"ROTATIONALGRAZING", "OMWEID"},
                 {" rotational  Grazing ", "OMWEID"},
                 {"Permanent grazing", "STAND"},
                 {"Grazing", "WEIDEN"},
                 {"Mowing", "MAAIEN"},
                 {"First cut", "SNEDE1"},
                 {"Very dense", "ZDICHT"},
                 {"Dense", "DICHT"},
                 {"Normal", "NORM"},
                 {"Open", "OPEN"},
                 {"Peat", "VEEN"},
                 {"Clay", "KLEI"},
                 {"Sand", "ZAND"},
                 {"Yes", "JA"},
                 {"No", "NEE"},
                 {"< 50", "<50"},
                 {"<50", "<50"},
                 {"> 50", ">50"}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToCode(c.text, messages), c.code) << c.text;
    EXPECT_TRUE(messages.empty());
}

TEST_F(CodesTest, UnknownTextsAreReportedAndPassedOn)
{
    EXPECT_EQ(TextToCode("", messages), "");
    // Unknown text, even empty, comes back unchanged. It is reported with its blanks removed and
    // lower-cased.
    EXPECT_EQ(TextToCode("Grazing system", messages), "Grazing system");
    EXPECT_EQ(messages, (std::vector<std::string> {"Unknown string :", "Unknown string :grazingsystem"}));
}

TEST_F(CodesTest, JntoboolKnowsOnlyUpperCaseAnswers)
{
    EXPECT_TRUE(JNTOBOOL("YES", messages));
    EXPECT_FALSE(JNTOBOOL("NO", messages));
    // "NVT" gives false without a report. Only mixed case, as in "Yes", is reported.
    EXPECT_FALSE(JNTOBOOL("NVT", messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(JNTOBOOL("Yes", messages));
    EXPECT_EQ(messages, (std::vector<std::string> {"Unknown ajn in JNTOBOOL Yes"}));
}

TEST(Records, AFreshRecordIsEmptyAndIndexedFromOne)
{
    TMvInvoer input;
    // Index 0 throws ERangeError. The first index of arsam starts above 1, so arsam[1][1] throws
    // too.
    EXPECT_EQ(input.Alternatives[1].Kind, 0);
    EXPECT_EQ(input.Alternatives[2].Kind, 0);
    EXPECT_EQ(input.Feeds[7][7], 0);
    EXPECT_THROW(input.Feeds[0][1], ERangeError);
    EXPECT_THROW(input.ClassPct[6], ERangeError);
    TMvUitvoer result;
    EXPECT_EQ(result.arsam[2][30], "");
    EXPECT_THROW(result.arsam[1][1], ERangeError);
    EXPECT_THROW(result.arFpcm[3][0], ERangeError);
}

}  // namespace

namespace {

TEST(Helpers, TextToNumberAcceptsOnlyPointNumbers)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},     {" 4.20 ", 4.2}, {"-3.5", -3.5}, {"+7", 7.0},  {"0.", 0.0},   {".5", 0.5},   {"1e3", 1000.0},
        {"2.5E-1", 0.25}, {"", {}},        {"   ", {}},    {"12a", {}},  {"4,2", {}},   {".", {}},     {"-", {}},
        {"1e", {}},       {"inf", {}},     {"nan", {}},    {"0x10", {}}, {"1e400", {}}, {"1 000", {}}, {"--1", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatFixedWide, EveryDigitOfAHugeValue)
{
    for (const double value : {1e300, -6.426e37, 1.7976931348623157e308}) {
        const std::string text = FormatFixed(value, 2);
        // The round trip back to the same double shows every integer digit is printed, not just
        // the leading ones.
        EXPECT_EQ(TextToNumber(text), value) << text;
        EXPECT_EQ(text.substr(text.size() - 3), ".00");
    }
}

}  // namespace
