/*
 * Tests the input fields on their own, apart from any scenario. Number fields read their text
 * within Min and Max and fall back to Min on text they cannot read. While typing they take a comma
 * as the decimal point, and on leaving they format and clamp a value. A list field treats an index
 * outside its entries as no choice. A day field turns "DDMM" digits into a day of the year, and
 * CheckDayMonth refuses days and months that do not exist with one of two messages.
 */
#include "model/Errors.h"
#include "scenario/DayField.h"
#include "scenario/InputFields.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(NumberField, ReadsItsTextWithinItsLimits)
{
    TNumberField whole;
    whole.Min = 1;
    whole.Max = 300;
    // The real field copies whole's limits of 1 to 300 and differs only in type and decimals.
    TNumberField real = whole;
    real.Type = TNumberField::Float;
    real.Decimals = 2;
    const struct {
        const TNumberField* field;
        const char* text;
        double value;
    } cases[] = {
        {&whole, "50", 50},   {&whole, " 7 ", 7}, {&whole, "", 1},   {&whole, "abc", 1},    {&whole, "12.5", 1},
        {&whole, "400", 300}, {&whole, "-3", 1},  {&whole, "+8", 8}, {&real, "2.35", 2.35}, {&real, ".5", 1},
        {&real, "1e2", 100},  {&real, "inf", 1},  {&real, "2,5", 1},
    };
    for (const auto& c : cases) {
        // A copy, so the text of one case never carries over to the next.
        TNumberField field = *c.field;
        field.Text = c.text;
        EXPECT_DOUBLE_EQ(field.Value(), c.value) << c.text;
    }
}

TEST(NumberField, ReadsTypingWithACommaAsADecimalPoint)
{
    TNumberField whole;
    // A length of 5 refuses "123456" while typing, yet ReadTyped still reads it as a number.
    whole.MaxTypedLength = 5;
    TNumberField real = whole;
    real.Type = TNumberField::Float;
    real.Decimals = 1;
    const struct {
        const TNumberField* field;
        const char* typed;
        bool accepted;                 // may stand in the field while typing
        std::optional<double> number;  // what it reads as
    } cases[] = {
        {&real, "1,5", true, 1.5},
        {&real, "1.5", true, 1.5},
        {&real, "1,5,", false, std::nullopt},
        {&real, "-,5", true, -0.5},
        {&real, "123456", false, 123456},
        {&real, "1e2", false, 100},
        {&whole, "12", true, 12},
        {&whole, "1,5", false, std::nullopt},
        {&whole, "-", true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field->AcceptsTyped(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(c.field->ReadTyped(c.typed), c.number) << c.typed;
    }
    // FromTyped turns the decimal comma into a point.
    EXPECT_EQ(TNumberField::FromTyped("2,25"), "2.25");
}

TEST(NumberField, SettingAValueClampsAndFormatsIt)
{
    TNumberField field;
    field.Min = 0;
    field.Max = 100;
    EXPECT_EQ(field.TextOf(2.5), "2");  // halves to even
    EXPECT_EQ(field.TextOf(3.5), "4");
    // Above Max clamps to 300 before formatting; NaN gives no text at all.
    EXPECT_EQ(field.TextOf(250), "100");
    EXPECT_EQ(field.TextOf(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    field.Type = TNumberField::Float;
    field.Decimals = 2;
    EXPECT_EQ(field.TextOf(0.675), "0.68");
    field.Min = field.Max = 0;  // equal limits: no clamp
    EXPECT_EQ(field.TextOf(1e6), "1000000.00");

    TNumberField cows;
    cows.Min = 1;
    cows.Max = 300;
    cows.Text = "400";
    // SettledText is the text the field takes on leaving: a clamped "300" for 400, nothing when
    // "40" already stands, and Min's "1" for empty or unreadable text.
    EXPECT_EQ(cows.SettledText(), "300");
    cows.Text = "40";
    EXPECT_EQ(cows.SettledText(), std::nullopt);
    cows.Text = "";
    EXPECT_EQ(cows.SettledText(), "1");  // what it counts as
    cows.Text = "-";
    EXPECT_EQ(cows.SettledText(), "1");
}

TEST(ListField, AnIndexOutsideItsEntriesChoosesNone)
{
    TListField list {{"Yes", "No"}, 0};
    list.Select(1);
    EXPECT_EQ(list.Text(), "No");
    // Index 2 is past the two entries, so Index becomes -1 and Text is empty.
    list.Select(2);
    EXPECT_EQ(list.Index, -1);
    EXPECT_EQ(list.Text(), "");
    list.Select(-7);
    EXPECT_EQ(list.Index, -1);
}

TEST(DayField, DigitsAreTheDayAndTheMonth)
{
    TDayField day;
    day.SetText("1509");
    // Day 15 of month 9 in a year of 365 days: 243 days up to August's end plus 15 gives 258.
    EXPECT_EQ(day.DayOfYear(), 258);
    EXPECT_EQ(day.Text(), "1509");
    day.SetText("3112");
    EXPECT_EQ(day.DayOfYear(), 365);
    day.SetText("0101");
    EXPECT_EQ(day.DayOfYear(), 1);
    // Unreadable text sets Value to 0 and Text to empty, after which DayOfYear throws.
    day.SetText("x");
    EXPECT_EQ(day.Value, 0);
    EXPECT_EQ(day.Text(), "");
    EXPECT_THROW(day.DayOfYear(), Exception);
}

// The message the check on leaving raises for a text, or nothing.
std::optional<std::string> checkMessage(const char* text)
{
    try {
        CheckDayMonth(text);
    } catch (const EWbtError& e) {
        EXPECT_EQ(e.Code, 0);
        return e.what();
    }
    return std::nullopt;
}

TEST(DayField, LeavingTheFieldRefusesMonthsAndDaysThatDoNotExist)
{
    // "2802" is accepted and "2902" is not, so no leap day is allowed.
    const char* const accepted[] = {"", "1509", "3112", "0101", "2802", "3101"};
    for (const char* text : accepted)
        EXPECT_EQ(checkMessage(text), std::nullopt) << text;

    const char* const badDays[] = {"2902", "3104", "1", "3201", "3106"};
    for (const char* text : badDays)
        EXPECT_EQ(checkMessage(text), "Ongeldige dag ingegeven") << text;

    const char* const badMonths[] = {"1513", "15", "100", "-1504", "0"};
    for (const char* text : badMonths)
        EXPECT_EQ(checkMessage(text), "Ongeldige maand ingegeven") << text;

    // Text that is no whole number throws an Exception rather than returning one of the two
    // messages.
    for (const char* notWhole : {"99999999999", "12x"})
        EXPECT_THROW(CheckDayMonth(notWhole), Exception) << notWhole;
}

}  // namespace
