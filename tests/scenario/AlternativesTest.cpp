#include "ScenarioTestSupport.h"

#include "scenario/ResultTexts.h"

namespace {

using Alternatives = ScenarioTest;

// A kind sets up its value field: the reference value's text, the range and the form. Chosen
// for Alternative 1 it is chosen for both alternatives; chosen for Alternative 2 it changes
// only the second field.
TEST_F(Alternatives, EachKindSetsTheRangeAndFormOfItsField)
{
    const struct {
        int kind;
        const char* text;
        TNumberField::ValueType type;
        double minimum, maximum, step;
        int decimals;
    } cases[] = {
        {0, "4.0", TNumberField::Float, 0, 4.0, 0.5, 1},  // grazing days: up to the reference
        {1, "2.3", TNumberField::Float, 0.1, 20, 0.1, 1},    {2, "281", TNumberField::Integer, 0, 3000, 10, 0},
        {3, "1300", TNumberField::Integer, 0, 3000, 100, 0}, {4, "0.0", TNumberField::Float, 0, 20, 0.5, 1},
        {5, "0.0", TNumberField::Float, 0, 20, 0.5, 1},      {6, "4.20", TNumberField::Float, 0, 20, 0.5, 2},
    };
    const auto expectSetUp = [](const TNumberField& field, const auto& c) {
        EXPECT_EQ(field.Text, c.text);
        EXPECT_EQ(field.Type, c.type);
        EXPECT_DOUBLE_EQ(field.Min, c.minimum);
        EXPECT_DOUBLE_EQ(field.Max, c.maximum);
        EXPECT_DOUBLE_EQ(field.Step, c.step);
        EXPECT_EQ(field.Decimals, c.decimals);
    };
    // One kind after the other, whole and fractional in turn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        s.PickItem(CbxAlt1, c.kind);
        expectSetUp(s.Number(SpeAlt1), c);
        EXPECT_EQ(s.List(CbxAlt2).Index, c.kind);
        EXPECT_EQ(s.Number(SpeAlt2), s.Number(SpeAlt1));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        s = TScenario::StartUp();
        s.PickItem(CbxAlt1, 1);  // paddock size
        const TNumberField first = s.Number(SpeAlt1);
        s.PickItem(CbxAlt2, c.kind);
        expectSetUp(s.Number(SpeAlt2), c);
        EXPECT_EQ(s.Number(SpeAlt1), first);
        EXPECT_EQ(text(SpeAlt1), "2.3");
        EXPECT_EQ(s.Calculation().Input.Alternatives[2].Kind, c.kind + 1);
    }
}

// Every kind chosen for Alternative 1 gives both alternatives that kind at the reference
// value, and results that a fresh calculation of those inputs gives: Alternative 1+2 changes
// the same input to the same value as Alternative 1.
TEST_F(Alternatives, ChoosingAKindShowsResultsOfThatKind)
{
    for (int before : {4, 1}) {
        for (int kind = 0; kind < AlternativeKindCount; ++kind) {
            TScenario start = TScenario::StartUp();
            start.PickItem(CbxAlt2, before);
            s = start;
            s.PickItem(CbxAlt1, kind);
            EXPECT_EQ(s.Calculation().Results, FreshResultsOf(s)) << kind;
            EXPECT_EQ(s.Calculation().Input.Alternatives[1], s.Calculation().Input.Alternatives[2]) << kind;
            for (int row = 1; row <= 29; ++row)
                EXPECT_EQ(summary(4, row), summary(3, row)) << "kind " << kind << " after " << before << " row " << row;
        }
    }
}

TEST_F(Alternatives, ANewReferenceResetsTheAlternativeValues)
{
    s.SetText(SpeAlt1, "2");
    EXPECT_EQ(summary(3, 18), "2.0");
    EXPECT_EQ(summary(4, 18), "2.0");
    s.GrdSetEditText(GrdVoeders, 1, 3, "1");
    s.TurnToResultSheet();
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"1.0", "1.0"}));
    EXPECT_EQ(summary(2, 18), "1.0");
    EXPECT_EQ(summary(3, 18), "1.0");
    EXPECT_EQ(summary(4, 18), "1.0");
}

TEST_F(Alternatives, GrazingDaysFollowANewReferenceBeyondTheOldLimit)
{
    s.PickItem(CbxAlt1, 0);
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Max, 4.0);
    s.SetText(SpePerceelOpp, "4");
    s.TurnToResultSheet();
    EXPECT_EQ(summary(2, 2), "8.0");
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"8.0", "8.0"}));
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Max, 8.0);
    EXPECT_EQ(summary(3, 2), "8.0");
    EXPECT_EQ(summary(4, 2), "8.0");
}

TEST_F(Alternatives, DifferentKindsRecalculateFromTheFieldWithoutRewritingIt)
{
    s.PickItem(CbxAlt2, 1);  // alternative 2: paddock size
    s.SetText(SpeAlt2, "4");
    EXPECT_EQ(text(SpeAlt2), "4");  // not rewritten while typing
    EXPECT_EQ(summary(4, 3), "4.0");
    s.SetText(SpeAlt1, "5");
    EXPECT_EQ(text(SpeAlt1), "5");
    EXPECT_EQ(summary(3, 18), "5.0");
    EXPECT_EQ(summary(4, 18), "5.0");
    EXPECT_EQ(summary(4, 3), "4.0");
    // A change of sheet shows the values used.
    s.TurnToResultSheet();
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"5.0", "4.0"}));
}

TEST_F(Alternatives, AnEmptyFieldCountsAsZero)
{
    s.PickItem(CbxAlt2, 1);
    s.SetText(SpeAlt2, "4");
    s.SetText(SpeAlt2, "");
    EXPECT_EQ(s.Calculation().Input.Alternatives[2].Value, 0);
    EXPECT_EQ(s.Calculation().Results.arBiomass5[2][0], "");  // a paddock of 0 leaves the situation empty
    EXPECT_EQ(text(SpeAlt2), "");
}

}  // namespace
