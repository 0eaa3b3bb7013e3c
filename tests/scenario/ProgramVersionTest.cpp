/*
 * Checks that VersionText picks parts out of the built-in version string by letters, and that
 * VersionTextOf does the same for any given string and throws EVersionError on malformed ones. It
 * also checks that ProgramVersionNumberOf turns a version text into an integer and throws
 * EVersionError when there is no number. The parameterised suite pins the built-in string first,
 * because every expected text is cut from it.
 */
#include "scenario/ProgramVersion.h"
#include "generated/BuildSettings.h"

#include <gtest/gtest.h>

namespace {

// One case: the letters passed to VersionText and the text they must give from the built-in
// version string.
struct LettersCase {
    const char* letters;
    const char* expected;
};

class VersionTextLetters : public ::testing::TestWithParam<LettersCase> { };

TEST_P(VersionTextLetters, ComposesFromTheBuiltInString)
{
    // Every expected text below is a piece of this exact string. A changed build setting fails
    // here once instead of in every case.
    ASSERT_STREQ(MORVANE_VERSION_STRING, "Morvane 2011.00 - 16 augustus 2011");
    EXPECT_EQ(VersionText(GetParam().letters), GetParam().expected);
}

// The cases show that V, D and P pick the version, date and program name in the order given,
// joined by spaces. " - " stands only where V is directly followed by D. Lower case counts as
// upper case, and letters other than these add nothing.
INSTANTIATE_TEST_SUITE_P(Letters, VersionTextLetters,
                         ::testing::Values(LettersCase {"VD", "2011.00 - 16 augustus 2011"},
                                           LettersCase {"V", "2011.00"}, LettersCase {"D", "16 augustus 2011"},
                                           LettersCase {"VERSION", "2011.00"},  // only its V counts
                                           LettersCase {"VP", "2011.00 Morvane"},
                                           LettersCase {"DV", "16 augustus 2011 2011.00"},  // no "-": D first
                                           LettersCase {"PV", "Morvane 2011.00"},
                                           LettersCase {"vd", "2011.00 - 16 augustus 2011"}, LettersCase {"XYZ", ""},
                                           LettersCase {"", ""}));

TEST(VersionText, OtherVersionStrings)
{
    EXPECT_EQ(VersionTextOf("Morvane 2012.03 - 1-2-2012", "VD"), "2012.03 - 1-2-2012");
    EXPECT_EQ(VersionTextOf("Morvane 2012.03 - 1-2-2012", "D"), "1-2-2012");
    EXPECT_EQ(VersionTextOf("Grazer 7.1-today", "PVD"), "Grazer 7.1-today");
}

TEST(VersionText, MalformedVersionStringIsAnError)
{
    // Each string lacks a program name, a version or a date part, or does not split at the
    // expected separators.
    for (const char* malformed : {"", "Morvane", "Morvane 2011.00", " 2011.00 - date", "Morvane-2011 date"})
        EXPECT_THROW(VersionTextOf(malformed, "V"), EVersionError) << malformed;
}

TEST(ProgramVersionNumber, FirstFourCharactersAndTheSixthAndSeventh)
{
    // The number joins characters 1–4 with characters 6–7: "2011.00" gives "2011" + "00" = 201100,
    // and "2012.5" gives "2012" + "5" = 20125.
    EXPECT_EQ(ProgramVersionNumberOf(VersionText("VERSION")), 201100);
    EXPECT_EQ(ProgramVersionNumberOf("2012.05"), 201205);
    EXPECT_EQ(ProgramVersionNumberOf("2012.5"), 20125);
}

TEST(ProgramVersionNumber, NoNumberIsAnError)
{
    for (const char* text : {"", "v2011.0", "2011.xx"})
        EXPECT_THROW(ProgramVersionNumberOf(text), EVersionError) << text;
}

}  // namespace
