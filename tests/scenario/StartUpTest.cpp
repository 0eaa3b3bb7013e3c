/*
 * Checks the document as the program starts: standard field and grid texts with the values derived
 * from them, and a first calculation that matches the golden reference. It also checks that there
 * are no warnings and no undo history. NewScenario must bring back the standard values and drop
 * the file name and the modified mark after edits and a save.
 */
#include "ScenarioTestSupport.h"

#include "support/TestFolder.h"

namespace {

using StartUp = ScenarioTest;

TEST_F(StartUp, TheSheetsHoldTheStandardValuesWithTheDerivedOnes)
{
    EXPECT_EQ(text(SpenKoe), "50");
    // The two percentages start as a pair that sums to 100.
    EXPECT_EQ(texts({SpePercRas1, SpePercRas2}), Texts({"26", "74"}));
    EXPECT_EQ(row(GrdProductie, 1, 1, 4), Texts({"21", "33.1", "4.22", "3.02"}));
    // Texts are compared as shown, so "6.0" must keep its trailing zero; a numeric comparison
    // would miss a change of decimals.
    EXPECT_EQ(column(GrdKrachtvoer, 1, 2, 6), Texts({"6.0", "5.8", "4.6", "3.0", "1.1"}));
    EXPECT_EQ(cell(GrdVoeders, 1, 2), "4.20");
    EXPECT_EQ(column(GrdVoeders, 7, 2, 4), Texts({"0.32", "0.80", "0.99"}));
    EXPECT_EQ(texts({SpeUrenWeidegang, SpeBiomassa05, SpeVorigDagen, SpeVorigRest, SpePerceelOpp, SpeOppUrplek}),
              Texts({"20", "1000", "0", "0", "2.3", "0.68"}));
    EXPECT_EQ(s.Cbxdatum().Text(), "1509");
    EXPECT_EQ(row(GrdGras, 2, 1, 7), Texts({"140", "1002", "256", "226", "605", "723", "0.91"}));
    EXPECT_FALSE(s.ToppingVisible());
    EXPECT_FALSE(s.ResidualVisible());
    EXPECT_EQ(row(GrdVoeders, 1, 1, 7),
              Texts({"(kg dm)", "(g/kg)", "(g/kg dm)", "(g/kg dm)", "(g/kg dm)", "(g/kg dm)", "(/kg dm)"}));
}

TEST_F(StartUp, TheFirstCalculationGivesTheReferenceResults)
{
    EXPECT_EQ(s.Calculation().Input, StandardInput());
    EXPECT_EQ(DifferencesFromGolden(s.Calculation().Results), std::vector<std::string> {});
    EXPECT_FALSE(s.Calculation().Error.has_value());
    // The stored results equal a fresh calculation of the same inputs, so start-up leaves no stale
    // results.
    EXPECT_EQ(s.Calculation().Results, FreshResultsOf(s));
    // Both alternatives start as maize silage at the reference intake.
    EXPECT_EQ(s.List(CbxAlt1).Text(), "Intake DM maize silage");
    EXPECT_EQ(s.List(CbxAlt2).Text(), "Intake DM maize silage");
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"0.0", "0.0"}));
    EXPECT_EQ(s.FileName(), "");
    EXPECT_FALSE(s.Modified());
    // The version text "2011.00" of the built-in string gives 201100.
    EXPECT_EQ(s.ProgramVersionNumber(), 201100);
}

TEST(StartUpMessages, TheStartShowsNoMessage)
{
    const TScenario s = TScenario::StartUp();
    EXPECT_EQ(s.Calculation().Said(TMessageKind::Warning), TMessages {});
    EXPECT_FALSE(s.CanUndo());
}

TEST(NewScenario, ComesBackToTheStandardValuesAndForgetsTheFile)
{
    TScenario s = TScenario::StartUp();
    const TScenario start = s;
    s.SetText(SpenKoe, "80");
    s.GrdSetEditText(GrdVoeders, 1, 3, "2");
    s.PickItem(CbxSysteem, 1);
    const std::filesystem::path folder = NewTestFolder("new-scenario");
    // Saving first gives the document a file name, so the test can see NewScenario clear it.
    s.Save((folder / "weide1.mvz").string());
    // An edit after the save marks the document modified again. The test therefore checks that
    // NewScenario itself clears the mark, rather than relying on the clean state Save left.
    s.SetText(SpenKoe, "81");
    ASSERT_TRUE(s.Modified());
    s.NewScenario();
    EXPECT_EQ(s.Number(SpenKoe).Text, "50");
    EXPECT_EQ(s.Grid(GrdVoeders), start.Grid(GrdVoeders));
    EXPECT_EQ(s.List(CbxZode), start.List(CbxZode));
    EXPECT_EQ(s.FileName(), "");
    EXPECT_FALSE(s.Modified());
    std::filesystem::remove_all(folder);
}

}  // namespace
