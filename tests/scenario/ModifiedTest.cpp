// Whether the scenario changed since it was new, opened or saved, and what a field holds once
// it is left: the value at its own decimals, so that saving and opening give back the inputs.

#include "ScenarioTestSupport.h"

#include "files/ScenarioCodec.h"
#include "scenario/ReportValues.h"
#include "support/TestFolder.h"

#include <functional>

namespace {

using Modified = ScenarioTest;

TEST_F(Modified, EveryEditOfAnInputMarksTheScenarioAndNothingElseDoes)
{
    const struct {
        const char* name;
        std::function<void(TScenario&)> action;
        bool modifies;
    } cases[] = {
        {"typing a number", [](TScenario& s) { s.SetText(SpenKoe, "80"); }, true},
        {"typing the same number", [](TScenario& s) { s.SetText(SpenKoe, "50"); }, false},
        {"leaving a field as it was", [](TScenario& s) { s.LeaveNumber(SpenKoe); }, false},
        {"choosing another entry", [](TScenario& s) { s.PickItem(CbxGrondsoort, 1); }, true},
        {"choosing the entry chosen", [](TScenario& s) { s.PickItem(CbxGrondsoort, 0); }, false},
        {"typing in a cell", [](TScenario& s) { s.GrdSetEditText(GrdVoeders, 1, 3, "2"); }, true},
        {"a text refused by a cell", [](TScenario& s) { s.GrdSetEditText(GrdVoeders, 1, 3, "x"); }, false},
        {"a new first grazing day", [](TScenario& s) { s.CbxdatumExit(105); }, true},
        {"another kind for an alternative", [](TScenario& s) { s.PickItem(CbxAlt1, 1); }, true},
        {"a standard button after an edit", [](TScenario& s) { s.SetText(SpenKoe, "80"), s.BtnVeestapelClick(); },
         true},
        {"turning to a result sheet", [](TScenario& s) { s.TurnToResultSheet(); }, false},
        {"a report or an export", [](TScenario& s) { s.ReportValues(); }, false},
    };
    for (const auto& c : cases) {
        TScenario scenario = TScenario::StartUp();
        c.action(scenario);
        EXPECT_EQ(scenario.Modified(), c.modifies) << c.name;
    }
}

TEST_F(Modified, NewOpenAndSaveMakeItUnmodified)
{
    const std::filesystem::path folder = NewTestFolder("morvane-modified");
    const std::string path = (folder / "farm.mvz").string();
    s.SetText(SpenKoe, "80");
    s.Save(path);
    EXPECT_FALSE(s.Modified());
    s.SetText(SpenKoe, "81");
    s.LoadScenario(path);
    EXPECT_FALSE(s.Modified());
    s.TurnToResultSheet();  // looking at the results of what was opened
    EXPECT_FALSE(s.Modified());
    s.SetText(SpenKoe, "82");
    s.NewScenario();
    EXPECT_FALSE(s.Modified());
    std::filesystem::remove_all(folder);
}

// A value typed with more decimals than its field shows is that many decimals only until the
// field is left; from then on the field holds, and the calculation and the file use, the
// value at the field's decimals.
TEST_F(Modified, AFieldLeftHoldsItsValueAtItsOwnDecimals)
{
    const struct {
        TNumberId field;
        const char* typed;
        const char* left;
    } cases[] = {
        {SpeOppUrplek, "0.938", "0.94"}, {SpeOppUrplek, "0.9", "0.9"}, {SpePerceelOpp, "2.34", "2.3"},
        {SpePerceelOpp, "60", "50.0"},   {SpePerceelOpp, "", "0.1"},   {SpenKoe, "80", "80"},
    };
    for (const auto& c : cases) {
        TScenario scenario = TScenario::StartUp();
        scenario.SetText(c.field, c.typed);
        scenario.LeaveNumber(c.field);
        EXPECT_EQ(scenario.Number(c.field).Text, c.left) << c.typed;
    }

    s.SetText(SpeOppUrplek, "0.938");
    s.LeaveNumber(SpeOppUrplek);
    s.TurnToResultSheet();
    const TMvUitvoer before = s.Calculation().Results;
    s.LoadScenarioBytes(WriteScenario(s.ToFile()));
    EXPECT_EQ(text(SpeOppUrplek), "0.94");
    EXPECT_EQ(s.Calculation().Results, before);
}

// The value fields show what the calculation takes from them: a kind's limits and decimals
// apply to the reference value put in them and to a value read from a file.
TEST_F(Modified, AnAlternativeValueFieldShowsTheValueTheCalculationUses)
{
    s.TurnToResultSheet();
    s.GrdSetEditText(GrdVoeders, 1, 3, "24,5");  // maize silage beyond the kind's 20 kg
    s.PickItem(CbxAlt1, 4);
    EXPECT_EQ(text(SpeAlt1), "20.0");
    EXPECT_EQ(summary(SummaryColumnOf(siAlternative1), srMaizeSilageIntake), "20.0");
    EXPECT_EQ(s.ReportValues().alternative1Value, "20.0");

    s.SetText(SpePerceelOpp, "30");
    s.PickItem(CbxAlt1, 1);
    EXPECT_EQ(text(SpeAlt1), "20.0");
    EXPECT_EQ(summary(SummaryColumnOf(siAlternative1), srPaddockSize), "20.0");

    // A file whose Alternative 1 lies beyond its kind's limits.
    ScenarioFile file = TScenario::StartUp().ToFile();
    file.alternative1Kind = 3;  // the allowance, at most 3000
    file.alternative1Value = 4500;
    s.LoadScenarioBytes(WriteScenario(file));
    EXPECT_EQ(text(SpeAlt1), "3000");
    EXPECT_EQ(summary(SummaryColumnOf(siAlternative1), srHerbageMass), "3000");
}

}  // namespace
