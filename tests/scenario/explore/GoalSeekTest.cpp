// Seeking the value of a lever that gives an outcome, against a full search of every value
// the lever's field can show.

#include "scenario/ScenarioTestSupport.h"

#include "scenario/explore/GoalSeek.h"

#include <cmath>

namespace {

class GoalSeek : public ScenarioTest {
protected:
    void SetUp() override { ScenarioTest::SetUp(); }
};

struct TAnswer {
    bool reached = false;
    std::string lever, outcome, lowest, highest;
};

// The point of every text the field can show over its range.
std::vector<TLeverPoint> everyPoint(TLeverSweep& lever)
{
    const TNumberField& field = lever.Field();
    const double unit = field.Type == TNumberField::Integer ? 1 : std::pow(10.0, -field.Decimals);
    std::vector<TLeverPoint> points;
    std::string previous;
    for (long long k = std::llround(field.Min / unit); k <= std::llround(field.Max / unit); ++k) {
        const std::string text = field.TextOf(static_cast<double>(k) * unit).value();
        if (text != previous)
            points.push_back(lever.Typed(text));
        previous = text;
    }
    return points;
}

// The answer by the rule, from every point: closest outcome text, then nearest the reference,
// then the lower value.
TAnswer fullSearch(const TLeverSweep& lever, const std::vector<TLeverPoint>& points, int row, double target)
{
    TAnswer answer;
    const TLeverPoint* best = nullptr;
    const TLeverPoint *lowest = nullptr, *highest = nullptr;
    const auto value = [row](const TLeverPoint& p) { return *p.Outcome(row); };
    for (const TLeverPoint& p : points) {
        if (!p.Outcome(row))
            continue;
        if (!lowest || value(p) < value(*lowest))
            lowest = &p;
        if (!highest || value(p) > value(*highest))
            highest = &p;
        const auto key = [&](const TLeverPoint& q) {
            return std::make_tuple(std::llround(std::fabs(value(q) - target) * 1e6),
                                   std::fabs(q.Lever - lever.Reference()), q.Lever);
        };
        if (!best || key(p) < key(*best))
            best = &p;
    }
    if (!best)
        return answer;
    const auto text = [row](const TLeverPoint& p) { return p.Column[static_cast<std::size_t>(row)]; };
    answer.lowest = text(*lowest);
    answer.highest = text(*highest);
    const auto half = [](const std::string& t) {
        const std::size_t point = t.find('.');
        return 0.5 * std::pow(10.0, point == std::string::npos ? 0 : -static_cast<int>(t.size() - point - 1));
    };
    answer.reached = target >= value(*lowest) - half(answer.lowest) && target <= value(*highest) + half(answer.highest);
    if (answer.reached) {
        answer.lever = best->LeverText;
        answer.outcome = text(*best);
    }
    return answer;
}

// Against the points of everyPoint(lever), which many targets of one lever share.
void expectFullSearch(TLeverSweep& lever, const std::vector<TLeverPoint>& points, int row, double target)
{
    SCOPED_TRACE("kind " + std::to_string(lever.Kind()) + ", row " + std::to_string(row) + ", target "
                 + ShortNumberText(target));
    const TAnswer expected = fullSearch(lever, points, row, target);
    const TGoalSeek seek = SeekGoal(lever, row, target);
    ASSERT_EQ(seek.Reached, expected.reached) << seek.Message;
    EXPECT_EQ(seek.LowestText, expected.lowest);
    EXPECT_EQ(seek.HighestText, expected.highest);
    if (expected.reached) {
        EXPECT_EQ(seek.Found->LeverText, expected.lever) << seek.Message;
        EXPECT_EQ(seek.Found->Column[static_cast<std::size_t>(row)], expected.outcome);
    }
}

void expectFullSearch(TLeverSweep& lever, int row, double target)
{
    expectFullSearch(lever, everyPoint(lever), row, target);
}

// Targets that once missed: called out of reach, with the wrong range, not the closest, or
// not the one nearest the reference.
TEST_F(GoalSeek, FindsWhatAFullSearchFinds)
{
    const struct {
        int kind, row;
        double target;
        const char* outcome;  // the found value's text, where a value reaches it
    } once[] = {
        {3, srAverageGrassIntake, 13.7, "13.7"}, {6, srMilkLastDay, 22.6, "22.6"},   {3, srResidualHerbage, 4, "4"},
        {5, srResidualHerbage, 337, "337"},      {3, srResidualHerbage, 170, "170"},
    };
    for (const auto& c : once) {
        TLeverSweep lever(s, c.kind);
        expectFullSearch(lever, c.row, c.target);
        EXPECT_EQ(SeekGoal(lever, c.row, c.target).Found->Column[static_cast<std::size_t>(c.row)], c.outcome);
    }

    // Every kind, rows of each section, targets from the sweep and between its points.
    for (int kind = 0; kind < AlternativeKindCount; ++kind) {
        TLeverSweep lever(s, kind);
        const std::vector<TLeverPoint> every = everyPoint(lever);
        for (int row : {srGrazingDays, srResidualHerbage, srAverageGrassIntake, srUtilisation, srAverageMilk}) {
            const std::vector<TLeverPoint> points = lever.Sweep(lever.Minimum(), lever.Maximum(), 4);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const std::optional<double> outcome = points[i].Outcome(row);
                if (!outcome)
                    continue;
                expectFullSearch(lever, every, row, *outcome);
                if (i + 1 < points.size() && points[i + 1].Outcome(row))
                    expectFullSearch(lever, every, row, (*outcome + *points[i + 1].Outcome(row)) / 2);
            }
        }
    }
}

TEST_F(GoalSeek, ATargetOutOfReachSaysWhatTheOutcomeRunsFromAndTo)
{
    TLeverSweep paddock(s, 1);
    TGoalSeek seek = SeekGoal(paddock, 4, 5000);
    EXPECT_FALSE(seek.Reached);
    EXPECT_FALSE(seek.Found);
    EXPECT_EQ(seek.Message,
              "The target 5000 is out of reach: with Paddock size from 0.1 to 20.0 (ha), Residual herbage "
              "mass runs from "
                  + seek.LowestText + " to " + seek.HighestText + " (kg dm/ha).");
    expectFullSearch(paddock, 4, 5000);

    // Within the range asked for; either way round.
    TLeverSweep concentrate(s, 6);
    seek = SeekGoal(concentrate, 26, 40, 6, 0);
    EXPECT_EQ(seek.Message, "The target 40 is out of reach: with Intake DM concentrate from 0.00 to 6.00 "
                            "(kg dm/cow/day), Average milkyield runs from "
                                + seek.LowestText + " to " + seek.HighestText + " (kg FPCM/cow/day).");
    EXPECT_EQ(seek.LowestText, concentrate.At(0).Column[26]);

    // A target the highest text rounds to is met.
    const double highest = std::stod(seek.HighestText);
    seek = SeekGoal(concentrate, 26, highest + 0.04, 0, 6);
    ASSERT_TRUE(seek.Reached) << seek.Message;
    EXPECT_EQ(seek.Found->Column[26], seek.HighestText);
}

TEST_F(GoalSeek, ARangeWithoutAnyCalculatedValueSaysWhy)
{
    s.GrdSetEditText(GrdVoeders, 3, 3, "-300");  // from 3.5 kg of this maize silage the calculation fails
    TLeverSweep maize(s, 4);
    const TGoalSeek seek = SeekGoal(maize, 26, 25, 4, 6);
    EXPECT_FALSE(seek.Reached);
    EXPECT_EQ(seek.Message, "No value of Intake DM maize silage from 4.0 to 6.0 (kg dm/cow/day) could be calculated: "
                            "Invalid floating point operation");
    // Over the whole range the values that can be calculated still answer.
    EXPECT_TRUE(SeekGoal(maize, 26, 26.3).Reached);
}

// Values that meet the target equally are said as runs; the one nearest the reference wins.
TEST_F(GoalSeek, EquallyCloseValuesAreSaidAndTheOneNearestTheReferenceWins)
{
    TLeverSweep residual(s, 2);  // reference 281 kg DM/ha
    const TGoalSeek seek = SeekGoal(residual, srGrazingDays, 0);
    ASSERT_TRUE(seek.Reached) << seek.Message;
    EXPECT_EQ(seek.Found->Column[srGrazingDays], "0.0");
    EXPECT_GT(seek.Found->Lever, 281);
    EXPECT_NE(residual.At(seek.Found->Lever - 1).Column[srGrazingDays], "0.0");
    ASSERT_EQ(seek.EquallyClose.size(), 1u);
    EXPECT_EQ(seek.EquallyClose[0], std::make_pair(seek.Found->LeverText, std::string("3000")));
    EXPECT_EQ(seek.Message, "Residual herbage mass " + seek.Found->LeverText
                                + " to 3000 (kg dm/ha) give Number of grazing days 0.0 (days); " + seek.Found->LeverText
                                + " (kg dm/ha) is nearest the reference.");
}

TEST_F(GoalSeek, TheFieldsValuesAreEveryTextItCanShow)
{
    TNumberField paddock;
    paddock.Type = TNumberField::Float;
    paddock.Decimals = 1;
    paddock.Min = 0.1;
    paddock.Max = 20;
    EXPECT_EQ(FieldValues(paddock, 0, 100).size(), 200u);
    EXPECT_EQ(FieldValues(paddock, 2.34, 2.06), (std::vector<double> {2.1, 2.2, 2.3}));
    TNumberField allowance;
    allowance.Min = 0;
    allowance.Max = 3000;
    EXPECT_EQ(FieldValues(allowance, 0, 3000).size(), 3001u);
}

}  // namespace
