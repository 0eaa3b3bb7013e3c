// Seeking the value of a lever that gives an outcome.

#include "ScenarioTestSupport.h"

#include "scenario/GoalSeek.h"

namespace {

class GoalSeek : public ScenarioTest {
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        s.OnMessage = nullptr;
    }
};

// Where the outcome changes at every value the field can show, the value of the point is
// found itself; elsewhere a value that gives the point's outcome exactly.
TEST_F(GoalSeek, ATargetTakenFromASweepPointFindsThatPointsValue)
{
    const struct {
        int kind, row;
        bool everyValueDiffers;
    } cases[] = {
        {1, 6, true},    // paddock size: allowance per cow
        {6, 20, true},   // concentrate: its intake
        {1, 9, false},   // paddock size: intake
        {3, 4, false},   // allowance: residual
        {4, 26, false},  // maize silage: milk
        {6, 26, false},  // concentrate: milk
        {0, 4, false},   // grazing days: residual
        {2, 2, false},   // residual: grazing days
    };
    for (const auto& c : cases) {
        TLeverSweep lever(s, c.kind);
        for (const TLeverPoint& point : lever.Sweep(lever.Minimum(), lever.Maximum(), 11)) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", row " + std::to_string(c.row) + ", " + point.LeverText);
            const std::string& target = point.Column[static_cast<std::size_t>(c.row)];
            const TGoalSeek seek = SeekGoal(lever, c.row, *point.Outcome(c.row));
            ASSERT_TRUE(seek.Reached) << seek.Message;
            EXPECT_EQ(seek.Found->Column[static_cast<std::size_t>(c.row)], target);
            if (c.everyValueDiffers) {
                EXPECT_EQ(seek.Found->LeverText, point.LeverText);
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
              "mass runs from 188 to 1317 (kg dm/ha).");

    // Within the range asked for; either way round.
    TLeverSweep concentrate(s, 6);
    seek = SeekGoal(concentrate, 26, 40, 6, 0);
    EXPECT_EQ(seek.Message, "The target 40 is out of reach: with Intake DM concentrate from 0.00 to 6.00 "
                            "(kg dm/cow/day), Average milkyield runs from "
                                + seek.LowestText + " to " + seek.HighestText + " (kg FPCM/cow/day).");
    EXPECT_EQ(seek.LowestText, concentrate.At(0).Column[26]);
    EXPECT_EQ(seek.HighestText, concentrate.At(6).Column[26]);

    // A target the highest text rounds to is met.
    const double highest = std::stod(seek.HighestText);
    seek = SeekGoal(concentrate, 26, highest + 0.04, 0, 6);
    ASSERT_TRUE(seek.Reached) << seek.Message;
    EXPECT_EQ(seek.Found->Column[26], seek.HighestText);
    EXPECT_EQ(seek.Message, "Intake DM concentrate " + seek.Found->LeverText
                                + " (kg dm/cow/day) gives Average milkyield " + seek.HighestText
                                + " (kg FPCM/cow/day).");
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

// Of the values that meet the target equally, the smallest change from the reference.
TEST_F(GoalSeek, OfEqualAnswersTheOneNearestTheReferenceWins)
{
    TLeverSweep residual(s, 2);  // reference 281 kg DM/ha
    const TGoalSeek seek = SeekGoal(residual, 2, 0);
    ASSERT_TRUE(seek.Reached) << seek.Message;
    EXPECT_EQ(seek.Found->Column[2], "0.0");
    EXPECT_GT(seek.Found->Lever, 281);
    EXPECT_NE(residual.At(seek.Found->Lever - 1).Column[2], "0.0");
}

}  // namespace
