#include "DayField.h"
#include "Errors.h"
#include "InputFields.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberField, ReadsItsTextWithinItsLimits)
{
    TNumberField whole;
    whole.Min = 1;
    whole.Max = 300;
    TNumberField real = whole;
    real.Type = TNumberField::Float;
    real.Decimals = 2;
    const struct {
        const TNumberField* field;
        const char* text;
        double value;
    } cases[] = {
        {&whole, "50", 50},   {&whole, " 7 ", 7},  {&whole, "", 1},    {&whole, "abc", 1},  {&whole, "12.5", 1},
        {&whole, "400", 300}, {&whole, "-3", 1},   {&whole, "+8", 8},  {&real, "2.35", 2.35}, {&real, ".5", 1},
        {&real, "1e2", 100},  {&real, "inf", 1},   {&real, "2,5", 1},
    };
    for (const auto& c : cases) {
        TNumberField field = *c.field;
        field.Text = c.text;
        EXPECT_DOUBLE_EQ(field.Value(), c.value) << c.text;
    }
}

TEST(NumberField, SettingAValueClampsAndFormatsIt)
{
    TNumberField field;
    field.Min = 0;
    field.Max = 100;
    EXPECT_EQ(field.TextOf(2.5), "2");  // halves to even
    EXPECT_EQ(field.TextOf(3.5), "4");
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
    EXPECT_EQ(cows.ClampedText(), "300");
    cows.Text = "40";
    EXPECT_EQ(cows.ClampedText(), std::nullopt);
    cows.Text = "";
    EXPECT_EQ(cows.ClampedText(), std::nullopt);
}

TEST(ListField, AnIndexOutsideItsEntriesChoosesNone)
{
    TListField list{{"Yes", "No"}, 0};
    list.Select(1);
    EXPECT_EQ(list.Text(), "No");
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
    EXPECT_EQ(day.DayOfYear(), 258);
    EXPECT_EQ(day.Text(), "1509");
    day.SetText("3112");
    EXPECT_EQ(day.DayOfYear(), 365);
    day.SetText("0101");
    EXPECT_EQ(day.DayOfYear(), 1);
    day.SetText("x");
    EXPECT_EQ(day.Value, 0);
    EXPECT_EQ(day.Text(), "");
    EXPECT_THROW(day.DayOfYear(), Exception);
}

TEST(DayField, LeavingTheFieldRefusesADayOrMonthThatDoesNotExist)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1509", nullptr},
        {"", nullptr},
        {"2902", "Ongeldige dag ingegeven"},
        {"3104", "Ongeldige dag ingegeven"},
        {"1", "Ongeldige dag ingegeven"},
        {"1513", "Ongeldige maand ingegeven"},
        {"15", "Ongeldige maand ingegeven"},
        {"100", "Ongeldige maand ingegeven"},
        {"-1504", "Ongeldige maand ingegeven"},
        {"12x", "'12x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        if (!c.error) {
            EXPECT_NO_THROW(CheckDayMonth(c.text)) << c.text;
            continue;
        }
        try {
            CheckDayMonth(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), c.error) << c.text;
        }
    }
}

} // namespace
