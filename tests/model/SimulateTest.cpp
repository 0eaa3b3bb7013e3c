/*
 * Runs whole simulations and single situations, and checks how the reference, alternative 1 and
 * alternative 1+2 relate, what each result text holds and what is left behind when a calculation
 * fails. The helpers build input with chosen alternatives, run Simulate while catching its
 * Exception into an Outcome, and read a situation's summary column from arsam through
 * SummaryColumnOf. Several tests compare a full Simulate with one situation run alone. Each of
 * those always follows the same order: LoadSituation on a fresh farm, then a TSituation on that
 * farm, then Run or RunSummary.
 */
#include "model/FarmModel.h"
#include "model/Helpers.h"
#include "model/Situation.h"
#include "support/GoldenData.h"

#include <gtest/gtest.h>

namespace {

// Only alternatives 1 and 2 are replaced, each by a kind and value pair; everything else stays as
// in the standard input.
TMvInvoer withAlternatives(int kind1, float value1, int kind2, float value2)
{
    TMvInvoer input = StandardInput();
    input.Alternatives[1] = {kind1, value1};
    input.Alternatives[2] = {kind2, value2};
    return input;
}

// One Simulate call: the texts written up to any fault, the fault's message (empty on success),
// and the farm as Simulate left it.
struct Outcome {
    TMvUitvoer result;
    std::string error;
    TBedrijf farm;
};

// An Exception is caught so the test can still inspect the partial texts and the farm; other
// exception types propagate.
Outcome simulate(const TMvInvoer& input)
{
    Outcome run;
    try {
        run.farm.Simulate(input, run.result);
    } catch (const Exception& e) {
        run.error = e.what();
    }
    return run;
}

// One row of a situation's summary column; the tests use rows 1 to 30.
const std::string& summary(const TMvUitvoer& r, int situation, int row)
{
    return r.arsam[SummaryColumnOf(situation)][row];
}

// All 30 summary rows of a situation, so whole columns can be compared at once.
std::vector<std::string> column(const TMvUitvoer& r, int situation)
{
    std::vector<std::string> texts;
    for (int row = 1; row <= 30; ++row)
        texts.push_back(summary(r, situation, row));
    return texts;
}

// True only when no half-day text of situation s, from 0 to MaxHalfDay, and no summary row is set.
bool situationEmpty(const TMvUitvoer& r, int s)
{
    for (const TResultArray& a : ResultArrays)
        for (int h = 0; h <= MaxHalfDay; ++h)
            if (!(r.*a.Texts)[s][h].empty())
                return false;
    for (int row = 1; row <= 30; ++row)
        if (!summary(r, s, row).empty())
            return false;
    return true;
}

// Fails on any text containing nan or inf in every array and summary row, so a fault must stop the
// run before a non-finite value is formatted.
void expectFiniteTexts(const TMvUitvoer& r)
{
    auto check = [](const std::string& text) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    };
    for (const TResultArray& a : ResultArrays)
        for (int s = 0; s < 3; ++s)
            for (int h = 0; h <= MaxHalfDay; ++h)
                check((r.*a.Texts)[s][h]);
    for (int s = 0; s < 3; ++s)
        for (int row = 1; row <= 30; ++row)
            check(summary(r, s, row));
}

TEST(Simulate, WithoutAlternativesTheThreeSituationsAreIdentical)
{
    // Kind 0 for both alternatives must leave situations 1 and 2 equal to the reference, both in
    // the summary and half day by half day.
    const Outcome run = simulate(withAlternatives(0, 0, 0, 0));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(column(run.result, siAlternative1), column(run.result, siReference));
    EXPECT_EQ(column(run.result, siAlternative12), column(run.result, siReference));
    for (const TResultArray& a : ResultArrays)
        for (int h = 0; h <= MaxHalfDay; ++h) {
            EXPECT_EQ((run.result.*a.Texts)[1][h], (run.result.*a.Texts)[0][h]);
            EXPECT_EQ((run.result.*a.Texts)[2][h], (run.result.*a.Texts)[0][h]);
        }
    // Half day 0 writes only the herbage arrays; the headings, the blank rows and the row
    // after the last are never written.
    EXPECT_EQ(run.result.arRelIntake[0][0], "");
    EXPECT_EQ(run.result.arFpcm[0][0], "");
    const int neverWritten[] = {srGrassAllowanceHeading, 7,  srGrassIntakeHeading, 13, srLossesHeading, 16,
                                srSupplementsHeading,    24, srMilkHeading,        30};
    for (int row : neverWritten)
        EXPECT_EQ(summary(run.result, siReference, row), "") << row;
}

// Every text a different mark for each situation, so that a text taken from another
// situation shows.
TMvUitvoer markedResults()
{
    TMvUitvoer marked;
    for (int s = 0; s < SituationCount; ++s) {
        // The mark is "old 0", "old 1" or "old 2", so a leftover text shows which situation it
        // came from, and the run-alone loop below stops at the first half day still marked.
        const std::string mark = "old " + std::to_string(s);
        for (const TResultArray& a : ResultArrays)
            for (int h = 0; h <= MaxHalfDay; ++h)
                (marked.*a.Texts)[s][h] = mark;
        for (int row = 1; row <= 30; ++row)
            marked.arsam[SummaryColumnOf(s)][row] = mark;
    }
    return marked;
}

TEST(Simulate, EachSituationHasTheStatesAndTextsOfItsRunAlone)
{
    // Situations that differ, and situations that simulate alike and share their texts: each
    // holds exactly the texts it writes run alone, over a record that held other texts.
    const struct {
        int kind1;
        float value1;
        int kind2;
        float value2;
        int hours;
    } cases[] = {
        {akConcentrate, 6, akPaddockSize, 3, 20},     // all three differ
        {akMaizeSilage, 0, akMaizeSilage, 0, 20},     // the start-up scenario: all alike
        {akPaddockSize, 3, akNone, 0, 20},            // Alternative 1+2 as Alternative 1
        {akPaddockSize, 2.3f, akMaizeSilage, 2, 20},  // Alternative 1 as the reference
        {akGrazingDays, 2.5f, akNone, 0, 20},         // the reference's inputs, its own grazing days
        {akNone, 0, akNone, 0, 24},                   // the alternatives limit the access time
    };
    for (const auto& c : cases) {
        TMvInvoer input = withAlternatives(c.kind1, c.value1, c.kind2, c.value2);
        // Access time is set per case; the 24-hour case is where the alternatives change it.
        input.GrazingHours = c.hours;
        // Simulate writes over marked texts, so any text it leaves alone keeps its mark and must
        // match the equally marked texts of the run alone.
        TMvUitvoer simulated = markedResults();
        TBedrijf farm;
        farm.Simulate(input, simulated);
        TCurveCache curves;
        for (int s = siReference; s <= siAlternative12; ++s) {
            TBedrijf alone;
            // The same situation loaded on a fresh farm and run alone; its texts must equal what
            // Simulate wrote for s.
            alone.LoadSituation(input, s);
            TSituation situation(alone, curves, s);
            TMvUitvoer texts = markedResults();
            situation.Run(texts);
            int written = 0;
            // Walks the half days until the first one Run did not write and compares each herbage
            // state, formatted without decimals, with Simulate's texts.
            for (int h = 0; h <= MaxHalfDay && !texts.arBiomass0[s][h].starts_with("old"); ++h) {
                const THerbageState& state = situation.State(h);
                EXPECT_EQ(FormatFloat("0", state.Biomass0), simulated.arBiomass0[s][h]) << s << " " << h;
                EXPECT_EQ(FormatFloat("0", state.Biomass5), simulated.arBiomass5[s][h]) << s << " " << h;
                EXPECT_EQ(FormatFloat("0", state.Allowance0), simulated.arAllowance0[s][h]) << s << " " << h;
                EXPECT_EQ(FormatFloat("0", state.Allowance5), simulated.arAllowance5[s][h]) << s << " " << h;
                written = h;
            }
            // More than two half days must have been written, so the state comparison above covers
            // a real run.
            EXPECT_GT(written, 2) << c.kind1 << "/" << c.kind2 << " " << s;
            for (const TResultArray& a : ResultArrays)
                for (int h = 0; h <= MaxHalfDay; ++h)
                    EXPECT_EQ((simulated.*a.Texts)[s][h], (texts.*a.Texts)[s][h])
                        << c.kind1 << "/" << c.kind2 << " " << a.Name << " " << s << " " << h;
            // The summary columns must match as well, so situations that share texts cannot end up
            // with another situation's column.
            EXPECT_EQ(column(simulated, s), column(texts, s)) << c.kind1 << "/" << c.kind2 << " " << s;
        }
    }
}

TEST(Simulate, ASummaryRunWritesTheSummaryOfAFullRunAndEndsOnItsError)
{
    // A summary run computes what the half-day texts show without writing them: a fault in a
    // half day beyond those the summary takes still ends it, with nothing in its column.
    const struct {
        const char* what;
        void (*change)(TMvInvoer&);
    } cases[] = {
        {"standard", [](TMvInvoer&) {}},
        {"a larger paddock",
         [](TMvInvoer& in) {
             in.Alternatives[1] = {akPaddockSize, 3.4f};
         }},
        {"a fault after the grazing days",
         [](TMvInvoer& in) {
             in.Feeds[fdConcentrate][faVem] = -1000;
             in.Alternatives[1] = {akGrazingDays, 1};
         }},
        {"unknown nitrogen level", [](TMvInvoer& in) { in.NitrogenCode = ""; }},
        {"no cows", [](TMvInvoer& in) { in.Cows = 0; }},
        {"grass fill value 0", [](TMvInvoer& in) { in.Grass[7] = 0; }},
    };
    for (const auto& c : cases) {
        TMvInvoer input = StandardInput();
        c.change(input);
        TMvUitvoer full, summaryOnly;
        std::string fullError, summaryError;
        // The same situation runs twice on fresh farms, once with Run and once with RunSummary,
        // and the error text of each mode is kept apart.
        for (const bool whole : {true, false}) {
            TBedrijf farm;
            farm.LoadSituation(input, siAlternative1);
            TCurveCache curves;
            TSituation situation(farm, curves, siAlternative1);
            try {
                if (whole)
                    situation.Run(full);
                else
                    situation.RunSummary(summaryOnly);
            } catch (const Exception& e) {
                (whole ? fullError : summaryError) = e.what();
            }
        }
        // Both modes must stop on the same error and write the same summary column, while
        // RunSummary leaves half day 0 of every array empty.
        EXPECT_EQ(summaryError, fullError) << c.what;
        EXPECT_EQ(column(summaryOnly, siAlternative1), column(full, siAlternative1)) << c.what;
        for (const TResultArray& a : ResultArrays)
            EXPECT_EQ((summaryOnly.*a.Texts)[siAlternative1][0], "") << c.what << " " << a.Name;
    }
}

TEST(Simulate, TheHerdSumsAreThoseOfTheTexts)
{
    TBedrijf farm;
    farm.LoadSituation(StandardInput(), siReference);
    TCurveCache curves;
    TSituation situation(farm, curves, siReference);
    TMvUitvoer result;
    situation.Run(result);
    // The state of half day 1 is fed straight into GrassIntake to reproduce the herd sums that Run
    // formatted with one decimal.
    const THerbageState& state = situation.State(1);
    float relIntake = 0;
    // GrassIntake writes the relative intake it used into relIntake, and HerdFpcm then takes that
    // value.
    const float intake = situation.GrassIntake(1, state.Allowance0, state.Biomass0, relIntake);
    EXPECT_EQ(FormatFixed(intake, 1), result.arIntake[siReference][1]);
    EXPECT_EQ(FormatFixed(relIntake, 1), result.arRelIntake[siReference][1]);
    EXPECT_EQ(FormatFixed(situation.HerdFpcm(relIntake), 1), result.arFpcm[siReference][1]);
    EXPECT_EQ(FormatFixed(situation.HerdFpcm(relIntake), 1), summary(result, siReference, srMilkDay1));
    const float fill = situation.HerdSupplementFill();
    // The standard supplements must fill something, or the two divisions below would check only
    // zeros.
    EXPECT_GT(fill, 0);
    // Substituted grass is the supplement fill divided by Grass[7]; the substitution rate is the
    // fill as a percentage of herd intake capacity, rounded to a whole number.
    EXPECT_EQ(FormatFixed(fill / farm.Input.Grass[7], 1), summary(result, siReference, srSubstitutedGrass));
    EXPECT_EQ(FormatFixed(fill / situation.HerdIntakeCapacity() * 100, 0),
              summary(result, siReference, srSubstitutionRate));
}

TEST(Simulate, APaddockOfZeroLeavesItsSituationEmpty)
{
    // A paddock of 0 for alternative 1 must end without an error, yet write nothing for situations
    // 1 and 2.
    const Outcome run = simulate(withAlternatives(akPaddockSize, 0, akMaizeSilage, 1));
    ASSERT_EQ(run.error, "");
    EXPECT_FALSE(situationEmpty(run.result, 0));
    EXPECT_TRUE(situationEmpty(run.result, 1));
    EXPECT_TRUE(situationEmpty(run.result, 2));  // alternative 1+2 keeps the zero paddock
}

TEST(Simulate, AlternativeValuesShowInTheirSummaryRows)
{
    // Alternative 1 sets concentrate to 6 and alternative 2 the paddock to 3; situation 1+2
    // carries both, so its concentrate row also reads 6.00.
    const Outcome run = simulate(withAlternatives(akConcentrate, 6, akPaddockSize, 3));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(summary(run.result, siReference, srConcentrateIntake), "4.20");
    EXPECT_EQ(summary(run.result, siAlternative1, srConcentrateIntake), "6.00");
    EXPECT_EQ(summary(run.result, siAlternative12, srConcentrateIntake), "6.00");
    EXPECT_EQ(summary(run.result, siAlternative1, srPaddockSize), "2.3");
    EXPECT_EQ(summary(run.result, siAlternative12, srPaddockSize), "3.0");
    // The concentrate per class is rescaled to the new mean: 6 / 4.664 of the class profile.
    EXPECT_NEAR(run.farm.ConcentrateDmPerClass[1], 6.0 * 6 / 4.664, 1e-3);
}

TEST(Simulate, GrazingDaysAlternativesActOnlyInTheirOwnSituation)
{
    // A grazing-days alternative of 2.5 fixes the grazing days of alternative 1 only.
    const Outcome run = simulate(withAlternatives(akGrazingDays, 2.5f, akPaddockSize, 3));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(summary(run.result, siAlternative1, srGrazingDays), "2.5");
    // N = 5, residual of state 6
    EXPECT_EQ(summary(run.result, siAlternative1, srResidualHerbage), run.result.arBiomass5[siAlternative1][6]);
    EXPECT_NE(summary(run.result, siAlternative12, srGrazingDays), "2.5");  // the stop rule on 3 ha

    // With no second alternative, alternative 1+2 falls back to the reference grazing days instead
    // of taking 40.
    const Outcome beyond = simulate(withAlternatives(akGrazingDays, 40, 0, 0));
    EXPECT_EQ(summary(beyond.result, siAlternative1, srGrazingDays), "40.0");
    EXPECT_EQ(summary(beyond.result, siAlternative1, srResidualHerbage), "0");  // state 60 is never reached
    EXPECT_EQ(summary(beyond.result, siAlternative12, srGrazingDays),
              summary(beyond.result, siReference, srGrazingDays));
}

TEST(Simulate, AStopLevelAboveTheFirstHalfDayGivesNoGrazingDays)
{
    // A stop level of 3000 lies above the herbage of the first half day, so grazing ends before
    // any half day is counted.
    const Outcome run = simulate(withAlternatives(akResidualHerbage, 3000, 0, 0));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(summary(run.result, siAlternative1, srGrazingDays), "0.0");
    EXPECT_EQ(summary(run.result, siAlternative1, srAverageGrassIntake), "0.0");  // average over no half days
    EXPECT_EQ(summary(run.result, siAlternative1, srAverageMilk), "0.0");
    // intake of half day 0 from the starting state
    EXPECT_NE(summary(run.result, siAlternative1, srGrassIntakeLastDay), "0.0");
    // The residual herbage row shows the residual biomass of state 1.
    EXPECT_EQ(summary(run.result, siAlternative1, srResidualHerbage), run.result.arBiomass5[siAlternative1][1]);
}

TEST(Simulate, SilageAlternativesChangeTheAccessTime)
{
    // Simulate leaves the working copy of situation 2 behind.
    const struct {
        int hours, kind1;
        float value1;
        int kind2;
        float value2;
        int expected;
    } cases[] = {
        {8, akMaizeSilage, 2, 0, 0, 5},              // 8 - 2.56
        {8, akMaizeSilage, 2, akGrassSilage, 1, 4},  // both changes: 8 - 3.84
        {8, akMaizeSilage, 2, akMaizeSilage, 1, 7},  // the second wins: 8 - 1.28
        {8, akPaddockSize, 2, akGrassSilage, 1, 7},
        {20, akMaizeSilage, 0, 0, 0, 20},  // less silage never goes beyond 20
        {20, akMaizeSilage, 30, 0, 0, 1},  // nor below 1
        {8, akConcentrate, 2, 0, 0, 8},
    };
    for (const auto& c : cases) {
        TMvInvoer input = withAlternatives(c.kind1, c.value1, c.kind2, c.value2);
        input.GrazingHours = c.hours;
        // Only the case expecting 20 gets a maize intake of 3, so its alternative of 0 means less
        // silage and the cap of 20 is what holds it.
        if (c.expected == 20)
            input.Feeds[fdMaizeSilage][faIntake] = 3;
        // Hours are rounded to the nearest whole hour: 8 - 2.56 = 5.44 gives 5, 8 - 3.84 = 4.16
        // gives 4, and 8 - 1.28 = 6.72 gives 7.
        EXPECT_EQ(simulate(input).farm.Input.GrazingHours, c.expected) << c.kind1 << "/" << c.kind2;
    }
}

TEST(Simulate, AnUnknownNitrogenLevelStopsAtHalfDayZeroKeepingWhatWasWritten)
{
    TMvInvoer input = StandardInput();
    // An empty nitrogen code fails in the disturbed regrowth of half day 0, after that half day's
    // herbage texts but before its disturbed growth text.
    input.NitrogenCode = "";
    const Outcome run = simulate(input);
    EXPECT_EQ(run.error, "Gestoorde bijgroei, onbekende jaargift: ");
    EXPECT_EQ(run.result.arBiomass0[0][0], "2300");
    EXPECT_EQ(run.result.arAllowance5[0][0], "1300");
    EXPECT_EQ(run.result.arDisturbedGrowth[0][0], "");
    EXPECT_TRUE(situationEmpty(run.result, 1));
}

TEST(Simulate, ArithmeticFaultsEndTheCalculationWithAClearError)
{
    const struct {
        const char* what;
        void (*change)(TMvInvoer&);
        const char* error;
    } cases[] = {
        {"grass fill value 0", [](TMvInvoer& in) { in.Grass[7] = 0; }, "Floating point division by zero"},
        {"negative grass VEM", [](TMvInvoer& in) { in.Grass[2] = -1002; }, "Invalid floating point operation"},
        {"negative maize intake", [](TMvInvoer& in) { in.Feeds[fdMaizeSilage][faIntake] = -20; },
         "Invalid floating point operation"},
        {"huge grass VEM", [](TMvInvoer& in) { in.Grass[2] = 3e38f; }, "Floating point overflow"},
        {"huge concentrate fill", [](TMvInvoer& in) { in.Feeds[fdConcentrate][faFillValue] = 3e38f; },
         "Floating point overflow"},
        {"no cows", [](TMvInvoer& in) { in.Cows = 0; }, "Floating point division by zero"},
    };
    // Each fault must end Simulate with the message of its floating-point class and leave no nan
    // or inf in any text written before it.
    for (const auto& c : cases) {
        TMvInvoer input = StandardInput();
        c.change(input);
        const Outcome run = simulate(input);
        EXPECT_EQ(run.error, c.error) << c.what;
        expectFiniteTexts(run.result);
    }
}

TEST(Simulate, AFaultLaterOnKeepsExactlyTheTextsWrittenBeforeIt)
{
    // A negative concentrate VEM takes the energy intake of a class below zero once its grass
    // intake has fallen far enough. The herbage, intake and fouling texts do not depend on it.
    const Outcome clean = simulate(StandardInput());
    TMvInvoer input = StandardInput();
    input.Feeds[fdConcentrate][faVem] = -1000;
    const Outcome run = simulate(input);
    ASSERT_EQ(run.error, "Invalid floating point operation");

    // Finds the first half day of situation 0 that has no FPCM text; that is where the fault
    // happened.
    int failing = 1;
    while (failing <= MaxHalfDay && !run.result.arFpcm[0][failing].empty())
        ++failing;
    // The fault must lie strictly between half day 2 and MaxHalfDay, so texts on both sides of it
    // are checked.
    ASSERT_GT(failing, 2);
    ASSERT_LT(failing, MaxHalfDay);
    for (const TResultArray& a : ResultArrays) {
        const bool fpcm = a.Texts == &TMvUitvoer::arFpcm;  // the last text of a half day
        for (int h = 0; h <= MaxHalfDay; ++h) {
            const std::string& got = (run.result.*a.Texts)[0][h];
            // Nothing may be written after the failing half day, nor its FPCM text. Its other
            // texts and those before it must match the clean run, except FPCM, which the changed
            // concentrate VEM alters.
            if (h > failing || (h == failing && fpcm)) {
                EXPECT_EQ(got, "") << a.Name << " " << h;
            } else if (!fpcm) {
                EXPECT_EQ(got, (clean.result.*a.Texts)[0][h]) << a.Name << " " << h;
            }
        }
    }
    // The fault also leaves both alternatives and the reference summary empty.
    EXPECT_TRUE(situationEmpty(run.result, 1));
    EXPECT_TRUE(situationEmpty(run.result, 2));
    for (int row = 1; row <= 30; ++row)
        EXPECT_EQ(summary(run.result, siReference, row), "") << row;
}

TEST(Simulate, TheFirstClassInHerdOrderDecidesWhichFaultIsReported)
{
    // The concentrate fills the whole capacity of the first lactation class and takes its
    // energy intake below zero, an invalid operation in its energy response; the grass is so
    // rich that the energy intake of the other classes overflows. The herd is taken parity by
    // parity, class by class, so the first class's fault is reported.
    TMvInvoer input = StandardInput();
    // Only class 1 keeps concentrate, so only its energy intake is pushed below zero.
    for (int c = 2; c <= 5; ++c)
        input.ClassConcentrate[c] = 0;
    input.Feeds[fdConcentrate][faFillValue] = 5;
    input.Feeds[fdConcentrate][faVem] = -1000;
    input.Grass[2] = 3e38f;
    const Outcome run = simulate(input);
    EXPECT_EQ(run.error, "Invalid floating point operation");
    // The intake and urine texts of half day 1 come before FPCM and are still written.
    EXPECT_EQ(run.result.arIntake[0][1], "12.5");
    EXPECT_EQ(run.result.arUrineArea[0][1], "221");
    EXPECT_EQ(run.result.arFpcm[0][1], "");
}

TEST(Simulate, TheFirstFaultKeepsTheTextsOfHalfDayZero)
{
    TMvInvoer input = StandardInput();
    // A zero grass fill value faults before any text of half day 1 is written.
    input.Grass[7] = 0;
    const Outcome run = simulate(input);
    EXPECT_EQ(run.result.arBiomass0[0][0], "2300");
    EXPECT_EQ(run.result.arAllowancePerCow[0][0], "105.8");
    EXPECT_EQ(run.result.arBiomass0[0][1], "");
}

}  // namespace
