// Undo and Redo: every kind of edit a user makes is one step, named after what it changed;
// undoing it gives back the inputs before it and redoing the inputs after it, and the results
// are always those of the inputs as they are. The saved state is the clean one.

#include "scenario/ScenarioTestSupport.h"

#include "files/ScenarioCodec.h"
#include "support/TestFolder.h"

#include <functional>

namespace {

// What Undo and Redo must give back: every field as the user sees it.
struct TShown {
    explicit TShown(const TScenario& s)
    {
        for (int id = 0; id < NumberFieldCount; ++id)
            numbers.push_back(s.Number(TNumberId(id)));
        for (int id = 0; id < ListFieldCount; ++id)
            lists.push_back(s.List(TListId(id)));
        for (int id = 0; id < GridCount; ++id)
            grids.push_back(s.Grid(TGridId(id)));
        day = s.Cbxdatum();
        topping = s.ToppingVisible();
        residual = s.ResidualVisible();
    }
    bool operator==(const TShown&) const = default;

    std::vector<TNumberField> numbers;
    std::vector<TListField> lists;
    std::vector<TTextGrid> grids;
    TDayField day;
    bool topping, residual;
};

class Undo : public ScenarioTest {
protected:
    void SetUp() override
    {
        folder = NewTestFolder("morvane-undo");
        // A saved scenario that is not the standard one, so that the Standard buttons change it.
        s.SetText(SpenKoe, "80");
        s.GrdSetEditText(GrdVoeders, 1, 3, "2");
        s.PickItem(CbxVorigGebruik, 1);
        s.TurnToResultSheet();
        s.PickItem(CbxAlt1, 1);
        s.SetText(SpeAlt1, "2.0");
        s.Save((folder / "farm.mvz").string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void expectResultsOfTheInputs(const char* when) const
    {
        EXPECT_EQ(s.Calculation().Results, FreshResultsOf(s)) << when;
    }

    std::filesystem::path folder;
};

TEST_F(Undo, EachKindOfEditIsOneStepBackToTheSavedStateAndForward)
{
    const struct {
        const char* name;
        std::function<void(TScenario&)> edit;
        const char* step;
    } cases[] = {
        {"a typed value, key by key",
         [](TScenario& s) {
             s.SetText(SpePerceelOpp, "3");
             s.SetText(SpePerceelOpp, "3.");
             s.SetText(SpePerceelOpp, "3.5");
         },
         "Paddock size"},
        {"a value typed and the field left",
         [](TScenario& s) { s.SetText(SpeOppUrplek, "0.938"), s.LeaveNumber(SpeOppUrplek); },
         "Refused surface of grass around urine spot"},
        {"a percentage and the shares it moves", [](TScenario& s) { s.SetText(SpePercPar1, "40"); },
         "Percentage of heifers"},
        {"a list choice and its rule", [](TScenario& s) { s.PickItem(CbxSysteem, 1); }, "Grazing system"},
        {"a previous use that hides fields", [](TScenario& s) { s.PickItem(CbxVorigGebruik, 0); },
         "Use previous rotation"},
        {"a grid cell and its derived cells", [](TScenario& s) { s.GrdSetEditText(GrdVoeders, 2, 3, "350"); },
         "DM Maize silage"},
        {"a cell's Delete", [](TScenario& s) { s.GrdSetEditText(GrdProductie, 3, 2, ""); }, "Fatt 60 - 120"},
        {"the first grazing day", [](TScenario& s) { s.CbxdatumExit(1505); }, "Date first grazing day"},
        {"a Standard button", [](TScenario& s) { s.BtnVeestapelClick(); }, "Standard values of Herd"},
        {"another Standard button", [](TScenario& s) { s.BtnGraslandClick(); }, "Standard values of Grassland"},
        {"an alternative's kind", [](TScenario& s) { s.PickItem(CbxAlt1, 6); }, "Alternative 1"},
        {"Alternative 2's kind", [](TScenario& s) { s.PickItem(CbxAlt2, 3); }, "Alternative 2"},
        {"an alternative's value", [](TScenario& s) { s.SetText(SpeAlt2, "3.5"); }, "Alternative 2"},
        {"Use as Alternative 1", [](TScenario& s) { s.UseAsAlternative1(2, "350"); }, "Use as Alternative 1"},
        {"Use as alternatives", [](TScenario& s) { s.UseAsAlternatives(1, "1.5", 4, "3.0"); }, "Use as alternatives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TScenario saved = s;
        ASSERT_FALSE(s.Modified());
        const TShown before(s);
        c.edit(s);
        const TShown after(s);
        ASSERT_NE(after, before);
        EXPECT_TRUE(s.Modified());
        EXPECT_EQ(s.UndoName(), c.step);
        expectResultsOfTheInputs("after the edit");

        s.Undo();
        EXPECT_EQ(TShown(s), before);
        EXPECT_FALSE(s.Modified());
        EXPECT_EQ(s.RedoName(), c.step);
        expectResultsOfTheInputs("undone");

        s.Redo();
        EXPECT_EQ(TShown(s), after);
        EXPECT_TRUE(s.Modified());
        expectResultsOfTheInputs("redone");

        s.Undo();
        EXPECT_FALSE(s.Modified());
        s = saved;
    }
}

// Turning to a result sheet after the reference changed puts the alternatives back: an edit of
// its own, which marks the scenario and is undone apart from the input that caused it.
TEST_F(Undo, TheAlternativesPutBackOnTurningToTheResultsAreAStepOfTheirOwn)
{
    const std::string alternative = text(SpeAlt1);
    s.SetText(SpePerceelOpp, "4");
    const std::string path = (folder / "farm.mvz").string();
    s.Save(path);
    EXPECT_FALSE(s.Modified());
    s.TurnToResultSheet();
    EXPECT_EQ(text(SpeAlt1), "4.0");  // the new reference
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(s.UndoName(), "Alternative values");
    s.Undo();
    EXPECT_EQ(text(SpeAlt1), alternative);
    EXPECT_EQ(text(SpePerceelOpp), "4");
    EXPECT_FALSE(s.Modified());
    EXPECT_EQ(s.UndoName(), "Paddock size");
    // Turning again with nothing changed since is no step.
    s.Redo();
    s.TurnToResultSheet();
    EXPECT_EQ(s.RedoName(), "");
    EXPECT_EQ(s.UndoName(), "Alternative values");
}

TEST_F(Undo, NewAndOpenStartWithNothingToUndoAndAnEditAfterUndoDropsTheRedo)
{
    s.SetText(SpenKoe, "90");
    s.SetText(SpenKoe, "91");  // the same field: one step
    s.PickItem(CbxGrondsoort, 2);
    s.Undo();
    s.Undo();
    EXPECT_FALSE(s.Modified());
    EXPECT_TRUE(s.CanRedo());
    s.PickItem(CbxJaargift, 0);
    EXPECT_FALSE(s.CanRedo());
    EXPECT_TRUE(s.Modified());

    s.LoadScenario((folder / "farm.mvz").string());
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());
    s.SetText(SpenKoe, "70");
    s.NewScenario();
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.Modified());
}

// Typing a field back to what it held is no step; a field left ends its step, so typing in it
// again is the next one; saving between two keys makes the saved state clean.
TEST_F(Undo, TypingIsOneStepUntilTheFieldIsLeft)
{
    const std::string last = s.UndoName();
    s.SetText(SpenKoe, "8");
    s.SetText(SpenKoe, "80");
    EXPECT_EQ(s.UndoName(), last);
    EXPECT_FALSE(s.Modified());

    s.SetText(SpenKoe, "85");
    s.LeaveNumber(SpenKoe);
    s.SetText(SpenKoe, "86");
    s.Undo();
    EXPECT_EQ(text(SpenKoe), "85");
    s.Undo();
    EXPECT_EQ(text(SpenKoe), "80");
    EXPECT_FALSE(s.Modified());

    s.SetText(SpenKoe, "87");
    s.Save((folder / "farm.mvz").string());
    s.SetText(SpenKoe, "88");
    s.Undo();
    EXPECT_EQ(text(SpenKoe), "87");
    EXPECT_FALSE(s.Modified());
}

TEST_F(Undo, OnlyTheLastHundredStepsAreKept)
{
    for (int i = 0; i < 150; ++i)
        s.PickItem(CbxGrondsoort, i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 0);
    int steps = 0;
    while (s.CanUndo()) {
        s.Undo();
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    // The saved state fell off the end: no step leads back to it.
    EXPECT_TRUE(s.Modified());
    expectResultsOfTheInputs("at the oldest step");
}

}  // namespace
