// A lever swept over a range: each point is what the Output sheet shows for Alternative 1
// after the user chooses the kind and types the value, checked against the document itself.

#include "scenario/ScenarioTestSupport.h"

#include "files/ScenarioCodec.h"
#include "scenario/CsvReading.h"
#include "scenario/CsvTables.h"
#include "scenario/ResultTexts.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/LeverSweep.h"

#include <functional>

namespace {

// What the document shows after the user turns to the Output sheet, chooses the kind for
// Alternative 1 and types the text into its value field.
TScenario outputSheetAfterTyping(TScenario document, int kind, const std::string& text)
{
    document.TurnToResultSheet();
    document.PickItem(CbxAlt1, kind);
    document.SetText(SpeAlt1, text);
    return document;
}

std::array<std::string, SummaryRows> alternativeOneColumn(const TScenario& document)
{
    std::array<std::string, SummaryRows> column;
    for (int row = FirstSummaryRow; row <= LastSummaryRow; ++row)
        column[static_cast<std::size_t>(row)] =
            document.Calculation().Results.arsam[SummaryColumnOf(siAlternative1)][row];
    return column;
}

struct TFixture {
    const char* name;
    std::function<void(TScenario&)> change;
};

// A maize silage whose energy value was typed with a minus: from 3.5 kg DM of it a day the
// cows' energy intake is negative and the calculation fails.
void negativeMaizeEnergy(TScenario& s)
{
    s.GrdSetEditText(GrdVoeders, 3, 3, "-300");
}

const TFixture Fixtures[] = {
    {"start-up", [](TScenario&) {}},
    {"alternatives chosen before",
     [](TScenario& s) {
         s.PickItem(CbxAlt1, 1);
         s.TurnToResultSheet();
         s.SetText(SpeAlt1, "3.1");
         s.PickItem(CbxAlt2, 6);
         s.TurnToResultSheet();
     }},
    // Edited on the input sheets and not calculated since: the sweep follows the inputs.
    {"inputs changed",
     [](TScenario& s) {
         s.SetText(SpenKoe, "80");
         s.SetText(SpePerceelOpp, "3.1");
         s.GrdSetEditText(GrdVoeders, 1, 4, "2.5");
     }},
    {"negative maize energy", negativeMaizeEnergy},
};

TScenario scenarioOf(const TFixture& fixture)
{
    TScenario s = TScenario::StartUp();
    fixture.change(s);
    return s;
}

TEST(LeverSweep, APointIsWhatTheOutputSheetShowsAfterTypingItsValue)
{
    for (const TFixture& fixture : Fixtures) {
        const TScenario scenario = scenarioOf(fixture);
        for (int kind = 0; kind < AlternativeKindCount; ++kind) {
            TLeverSweep lever(scenario, kind);
            std::vector<TLeverPoint> points = lever.Sweep(lever.Minimum(), lever.Maximum(), 6);
            // Values the field shows otherwise: more decimals than it has, beyond its limits.
            for (double value : {lever.Minimum() + 1.234, lever.Maximum() + 7, lever.Minimum() - 1})
                points.push_back(lever.At(value));
            points.push_back(lever.Typed(kind == 1 ? "1.25" : "2"));  // typed with more decimals than shown
            for (const TLeverPoint& point : points) {
                SCOPED_TRACE(std::string(fixture.name) + ", kind " + std::to_string(kind) + ", " + point.LeverText);
                const TScenario typed = outputSheetAfterTyping(scenario, kind, point.LeverText);
                EXPECT_EQ(point.Column, alternativeOneColumn(typed));
                EXPECT_EQ(point.Error, typed.Calculation().Error);
                EXPECT_EQ(point.Lever, typed.Number(SpeAlt1).Value());
            }
        }
    }
}

TEST(LeverSweep, AtTheReferenceValueAPointIsTheReferenceColumn)
{
    for (const TFixture& fixture : Fixtures) {
        TScenario shown = scenarioOf(fixture);
        shown.TurnToResultSheet();
        for (int kind = 0; kind < AlternativeKindCount; ++kind) {
            SCOPED_TRACE(std::string(fixture.name) + ", kind " + std::to_string(kind));
            TLeverSweep lever(scenarioOf(fixture), kind);
            EXPECT_EQ(lever.ReferenceText(), shown.Calculation().Results.arsam[2][SummaryRowOfKind(kind)]);
            const TLeverPoint point = lever.At(lever.Reference());
            EXPECT_FALSE(point.Error);
            for (int row = 1; row < SummaryRows; ++row)
                EXPECT_EQ(point.Column[static_cast<std::size_t>(row)], shown.Calculation().Results.arsam[2][row])
                    << "row " << row;
        }
    }
}

TEST(LeverSweep, TheRangeAndTheMarkersAreThoseOfAlternativeOne)
{
    TScenario s = TScenario::StartUp();  // Alternative 1 on maize silage at 0.0
    const struct {
        int kind;
        double minimum, maximum, reference;
        std::optional<double> alternative1;
    } cases[] = {
        {0, 0, 4.0, 4.0, {}},  // up to the reference's days
        {1, 0.1, 20, 2.3, {}}, {2, 0, 3000, 281, {}}, {4, 0, 20, 0, 0.0}, {6, 0, 20, 4.2, {}},
    };
    for (const auto& c : cases) {
        const TLeverSweep lever(s, c.kind);
        EXPECT_DOUBLE_EQ(lever.Minimum(), c.minimum) << c.kind;
        EXPECT_DOUBLE_EQ(lever.Maximum(), c.maximum) << c.kind;
        EXPECT_DOUBLE_EQ(lever.Reference(), c.reference) << c.kind;
        EXPECT_EQ(lever.Alternative1(), c.alternative1) << c.kind;
    }
    s.PickItem(CbxAlt1, 1);
    s.SetText(SpeAlt1, "3.1");
    EXPECT_EQ(TLeverSweep(s, 1).Alternative1(), 3.1);

    EXPECT_EQ(TLeverSweep::Values(0, 20, 5), std::vector<double>({0, 5, 10, 15, 20}));
    EXPECT_EQ(TLeverSweep::Values(0.1, 20, 7).back(), 20);
    EXPECT_EQ(TLeverSweep::Values(20, 0.1, 1), std::vector<double>({20}));
    EXPECT_THROW(TLeverSweep::Values(0, 1, 0), Exception);
    EXPECT_THROW(TLeverSweep::Values(0, 1, MaxSweepPoints + 1), Exception);
    EXPECT_THROW(TLeverSweep(s, 7), Exception);
}

// Inputs the calculation cannot read give no sweep at all, with the reason.
TEST(LeverSweep, InputsThatCannotBeReadAreSaid)
{
    TScenario s = TScenario::StartUp();
    ScenarioFile items = s.ToFile();
    items.firstGrazingDay.clear();
    TScenario unreadable;
    unreadable.LoadScenarioBytes(WriteScenario(items));
    ASSERT_TRUE(unreadable.Calculation().ReadError);
    try {
        TLeverSweep lever(unreadable, 1);
        ADD_FAILURE() << "swept inputs that cannot be read";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Date first grazing day: Invalid argument to date encode");
    }
}

TEST_F(ScenarioTest, AnErrorPointIsAGapWithItsMessageAndTheRestOfTheSweepStands)
{
    negativeMaizeEnergy(s);
    const unsigned long long revision = s.Revision();
    TLeverSweep lever(s, 4);
    const std::vector<TLeverPoint> points = lever.Sweep(0, 6, 13);
    ASSERT_EQ(points.size(), 13u);
    for (const TLeverPoint& point : points) {
        SCOPED_TRACE(point.LeverText);
        if (point.Lever < 3.5) {
            EXPECT_FALSE(point.Error);
            EXPECT_TRUE(point.Outcome(26).has_value());
        } else {
            EXPECT_EQ(point.Error, "Invalid floating point operation");
            EXPECT_FALSE(point.Outcome(26).has_value());
        }
    }
    // The user's document is as it was.
    EXPECT_EQ(s.Revision(), revision);

    const CsvRows table = ReadCsv(SweepCsv(4, points));
    ASSERT_EQ(table.size(), 14u);
    ASSERT_EQ(table[0].size(), OutcomeRows().size() + 2);
    EXPECT_EQ(table[0].front(), "Lever: Intake DM maize silage (kg dm/cow/day)");
    EXPECT_EQ(table[0][1], "Number of grazing days (days)");
    EXPECT_EQ(table[0].back(), "Error");
    EXPECT_EQ(table[1], Texts({"0.0", "4.0", "2.3",  "281", "1300", "60",   "13.4", "13.9", "12.5", "10.2", "82",
                               "0.0", "0.0", "4.20", "1.5", "10",   "17.6", "26.3", "26.7", "25.6", "1.2",  ""}));
    Texts failed(OutcomeRows().size() + 2);
    failed.front() = "6.0";
    failed.back() = "Invalid floating point operation";
    EXPECT_EQ(table[13], failed);
}

}  // namespace
