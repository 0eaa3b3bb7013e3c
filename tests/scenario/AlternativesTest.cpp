#include "ScenarioTestSupport.h"

#include "scenario/ResultTexts.h"

namespace {

using Alternatives = ScenarioTest;

TEST_F(Alternatives, AKindForAlternativeOneSetsBothToItsReference)
{
    s.PickItem(CbxAlt1, 1);  // Paddock size
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(s.List(CbxAlt2).Index, 1);
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"2.3", "2.3"}));
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Min, 0.1);
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Max, 20);

    s.PickItem(CbxAlt2, 6);  // concentrate, only the second field
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"2.3", "4.20"}));
    EXPECT_EQ(s.Number(SpeAlt2).Decimals, 2);
    EXPECT_EQ(s.Calculation().Input.Alternatives[2].Kind, 7);
}

TEST_F(Alternatives, KindsSetTheRangeAndFormOfTheirField)
{
    const struct {
        int kind;
        const char* text;
        TNumberField::ValueType type;
        double minimum, maximum, step;
        int decimals;
    } cases[] = {
        {0, "4.0", TNumberField::Float, 0, 4.0, 0.5, 1},  // grazing days: up to the reference
        {1, "2.3", TNumberField::Float, 0.1, 20, 0.1, 1},
        {2, "281", TNumberField::Integer, 0, 3000, 10, 0},
        {3, "1300", TNumberField::Integer, 0, 3000, 100, 0},
        {4, "0.0", TNumberField::Float, 0, 20, 0.5, 1},
        {5, "0.0", TNumberField::Float, 0, 20, 0.5, 1},
        {6, "4.20", TNumberField::Float, 0, 20, 0.5, 2},
    };
    for (const auto& c : cases) {
        s.PickItem(CbxAlt1, c.kind);
        refreshAsTheOutputSheetDoes();
        const TNumberField& field = s.Number(SpeAlt1);
        EXPECT_EQ(field.Text, c.text) << c.kind;
        EXPECT_EQ(field.Type, c.type) << c.kind;
        EXPECT_DOUBLE_EQ(field.Min, c.minimum) << c.kind;
        EXPECT_DOUBLE_EQ(field.Max, c.maximum) << c.kind;
        EXPECT_DOUBLE_EQ(field.Step, c.step) << c.kind;
        EXPECT_EQ(field.Decimals, c.decimals) << c.kind;
        EXPECT_EQ(s.Number(SpeAlt2), field) << c.kind;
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
            refreshAsTheOutputSheetDoes();
            s.PickItem(CbxAlt1, kind);
            refreshAsTheOutputSheetDoes();
            EXPECT_TRUE(s.ResultsCurrent()) << kind;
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
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(summary(3, 18), "2.0");
    EXPECT_EQ(summary(4, 18), "2.0");
    s.GrdSetEditText(GrdVoeders, 1, 3, "1");
    s.RefreshResults(TRefreshSender::Sheet);
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"1.0", "1.0"}));
    EXPECT_EQ(summary(2, 18), "1.0");
    EXPECT_EQ(summary(3, 18), "1.0");
    EXPECT_EQ(summary(4, 18), "1.0");
}

TEST_F(Alternatives, GrazingDaysFollowANewReferenceBeyondTheOldLimit)
{
    s.PickItem(CbxAlt1, 0);
    refreshAsTheOutputSheetDoes();
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Max, 4.0);
    s.SetText(SpePerceelOpp, "4");
    s.RefreshResults(TRefreshSender::Sheet);
    EXPECT_EQ(summary(2, 2), "8.0");
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"8.0", "8.0"}));
    EXPECT_DOUBLE_EQ(s.Number(SpeAlt1).Max, 8.0);
    EXPECT_EQ(summary(3, 2), "8.0");
    EXPECT_EQ(summary(4, 2), "8.0");
}

TEST_F(Alternatives, DifferentKindsRecalculateFromTheFieldWithoutRewritingIt)
{
    s.PickItem(CbxAlt2, 1);  // alternative 2: paddock size
    refreshAsTheOutputSheetDoes();
    s.SetText(SpeAlt2, "4");
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(text(SpeAlt2), "4");  // not rewritten while typing
    EXPECT_EQ(summary(4, 3), "4.0");
    s.SetText(SpeAlt1, "5");
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(text(SpeAlt1), "5");
    EXPECT_EQ(summary(3, 18), "5.0");
    EXPECT_EQ(summary(4, 18), "5.0");
    EXPECT_EQ(summary(4, 3), "4.0");
    // A change of sheet shows the values used.
    s.RefreshResults(TRefreshSender::Sheet);
    EXPECT_EQ(texts({SpeAlt1, SpeAlt2}), Texts({"5.0", "4.0"}));
}

TEST_F(Alternatives, AnEmptyFieldCountsAsZero)
{
    s.PickItem(CbxAlt2, 1);
    refreshAsTheOutputSheetDoes();
    s.SetText(SpeAlt2, "4");
    refreshAsTheOutputSheetDoes();
    s.SetText(SpeAlt2, "");
    EXPECT_FALSE(s.TakeRefreshRequest().has_value());  // an empty text asks for nothing...
    EXPECT_FALSE(s.ResultsCurrent());                  // ...but the results are no longer its
    refreshAsTheOutputSheetDoes();
    EXPECT_EQ(s.Calculation().Input.Alternatives[2].Value, 0);
    EXPECT_EQ(s.Calculation().Results.arBiomass5[2][0], "");  // a paddock of 0 leaves the situation empty
    EXPECT_EQ(text(SpeAlt2), "");
}

} // namespace
