/*
 * Checks the herd calculations of TBedrijf and TSituation on the standard scenario. The tests
 * cover whether loading a situation gives the same farm state as simulating it, the paddock
 * fouling areas, disturbed regrowth by nitrogen code, days pregnant and intake capacity per class,
 * and relative intake under each grazing system. Most tests start from a farm loaded with the
 * reference situation and change single input fields before comparing results. A TSituation is
 * built anew after each change, so it reads the farm's current input.
 */
#include "model/FarmModel.h"
#include "model/Situation.h"
#include "support/GoldenData.h"

#include <gtest/gtest.h>

namespace {

// A farm holding the standard scenario's reference situation.
TBedrijf standardFarm()
{
    TBedrijf farm;
    farm.LoadSituation(StandardInput(), siReference);
    return farm;
}

TEST(HerdModel, AFarmHoldsTheSituationAsSimulateLeavesIt)
{
    TMvInvoer input = StandardInput();
    // Simulate keeps the input it was given, here with neither alternative set, so its concentrate
    // per class must equal that of a farm that only loaded the reference situation.
    input.Alternatives[1].Kind = akNone;
    input.Alternatives[2].Kind = akNone;
    TBedrijf simulated;
    TMvUitvoer ignored;
    simulated.Simulate(input, ignored);
    const TBedrijf loaded = standardFarm();
    EXPECT_EQ(simulated.Input, input);
    EXPECT_EQ(loaded.Input, StandardInput());
    EXPECT_EQ(simulated.ConcentrateDmPerClass, loaded.ConcentrateDmPerClass);
}

TEST(HerdModel, FoulingOfThePaddock)
{
    TBedrijf farm = standardFarm();
    EXPECT_FLOAT_EQ(farm.DungPatsPerDay(), 650);
    EXPECT_FLOAT_EQ(farm.DungAreaPerDay(), 650);
    // The checks sit at the edges of each argument: UrineAreaPerDay gives the same at 9 as at 0
    // and zero at 10, UrineArea gives the same at 20 as at 9, and DungArea of -1 is zero.
    EXPECT_EQ(farm.UrineAreaPerDay(9), farm.UrineAreaPerDay(0));
    EXPECT_EQ(farm.UrineAreaPerDay(10), 0);
    EXPECT_EQ(farm.UrineArea(20), farm.UrineArea(9));
    EXPECT_EQ(farm.DungArea(-1), 0);

    // With 4 previous grazing days, 30 regrowth days leave half the previous dung area and 60 days
    // leave none.
    farm.Input.PrevRotation.PrevGrazingDays = 4;
    farm.Input.RegrowthDays = 30;
    EXPECT_FLOAT_EQ(farm.RemainingPreviousDungArea(), farm.PreviousDungArea() / 2);
    farm.Input.RegrowthDays = 60;
    EXPECT_EQ(farm.RemainingPreviousDungArea(), 0);
}

TEST(HerdModel, DisturbedRegrowthByNitrogenLevel)
{
    const struct {
        const char* nitrogen;
        int firstDay;
        float growth;
    } cases[] = {
        {"300", 90, 37.5f}, {"300", 250, 16.015f}, {"200", 90, 35}, {"400", 90, 41.25f}, {"400", 258, 16.7766f}};
    // One default-constructed farm is reused, and only the nitrogen code and first grazing day
    // change between cases.
    TBedrijf farm;
    for (const auto& c : cases) {
        farm.Input.NitrogenCode = c.nitrogen;
        farm.Input.FirstGrazingDay = c.firstDay;
        EXPECT_NEAR(farm.DisturbedRegrowth(), c.growth, 1e-4) << c.nitrogen << " " << c.firstDay;
    }
    // A late first grazing day takes the regrowth below zero, and that value is returned
    // unclamped.
    farm.Input.FirstGrazingDay = 365;
    EXPECT_LT(farm.DisturbedRegrowth(), 0);  // no lower bound
    // An empty, unlisted or non-numeric code throws an Exception whose message ends with the code
    // itself; reaching ADD_FAILURE means nothing was thrown.
    for (const char* bad : {"", "500", "x"}) {
        farm.Input.NitrogenCode = bad;
        try {
            farm.DisturbedRegrowth();
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Gestoorde bijgroei, onbekende jaargift: ") + bad);
        }
    }
}

TEST(HerdModel, DaysPregnantAndIntakeCapacity)
{
    TBedrijf farm = standardFarm();
    // Days pregnant for classes 1 to 5; class 1 is not yet pregnant.
    const int expected[] = {0, 5, 75, 175, 235};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(farm.DaysPregnant(c), expected[c - 1]);
    // A first argument of 0 or a second of 6 is out of range and throws ERangeError.
    EXPECT_THROW(farm.IntakeCapacity(0, 1), ERangeError);
    EXPECT_THROW(farm.IntakeCapacity(1, 6), ERangeError);

    // Weights are used as entered, not normalised.
    TCurveCache curves;
    const float herd = TSituation(farm, curves, siReference).HerdIntakeCapacity();
    for (int p = 1; p <= 3; ++p)
        farm.Input.ParityPct[p] *= 2;
    EXPECT_NEAR(TSituation(farm, curves, siReference).HerdIntakeCapacity(), 2 * herd, 1e-4);
}

TEST(HerdModel, GrassIntakeCapacityIsNeverNegative)
{
    TBedrijf farm = standardFarm();
    TCurveCache curves;
    EXPECT_GT(TSituation(farm, curves, siReference).GrassIntakeCapacity(1, 1), 0);
    // A maize silage intake of 40 takes more than the whole capacity, and the grass capacity is
    // held at zero rather than going negative.
    farm.Input.Feeds[fdMaizeSilage][faIntake] = 40;
    EXPECT_EQ(TSituation(farm, curves, siReference).GrassIntakeCapacity(1, 1), 0);
}

TEST(HerdModel, RelativeIntakeBySystemAndHalfDay)
{
    TBedrijf farm = standardFarm();
    // Relative intake for half day 12 under the standard system; the later checks compare against
    // it.
    const float byAllowance = farm.RelativeIntake(12, 2000, 1500);
    EXPECT_EQ(farm.RelativeIntake(13, 2000, 1500), byAllowance);  // rotational grazing
    // Under STAND, half day 12 keeps that value but half day 13 does not, and half day 13 gives 0
    // when the third argument is 0.
    farm.Input.SystemCode = "STAND";
    EXPECT_EQ(farm.RelativeIntake(12, 2000, 1500), byAllowance);
    EXPECT_NE(farm.RelativeIntake(13, 2000, 1500), byAllowance);
    EXPECT_EQ(farm.RelativeIntake(13, 2000, 0), 0);
    // An unknown system code gives full relative intake on half day 13, and here an allowance of
    // zero or below gives 0.
    farm.Input.SystemCode = "OTHER";
    EXPECT_EQ(farm.RelativeIntake(13, 2000, 1500), 1);
    EXPECT_EQ(farm.RelativeIntake(1, 0, 1500), 0);
    EXPECT_EQ(farm.RelativeIntake(1, -5, 1500), 0);
    TCurveCache curves;
    // Starts at -1 so the check below shows that GrassIntake wrote it.
    float relIntake = -1;
    EXPECT_EQ(TSituation(farm, curves, siReference).GrassIntake(1, 0, 1500, relIntake), 0);
    EXPECT_EQ(relIntake, 0);
}

}  // namespace
