// morvane --sweep, --seek and --calc --csv as functions: standard output, standard error and
// the exit status, without a process and without Qt.

#include "app/CalcCommand.h"
#include "app/ExploreCommands.h"
#include "files/ScenarioCodec.h"
#include "scenario/CsvTables.h"
#include "scenario/Scenario.h"
#include "scenario/explore/ExploreCsv.h"
#include "scenario/explore/GoalSeek.h"
#include "scenario/explore/LeverMap.h"
#include "scenario/explore/LeverSweep.h"
#include "support/CommandRun.h"
#include "support/GoldenData.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using Arguments = TCommandArguments;
using Command = TCommandMode;
using TRun = TCommandRun;

TRun run(Command command, const Arguments& arguments)
{
    return RunCommandMode(command, arguments);
}

// Each test writes its scenario files into a folder of its own, removed afterwards. `start` is the
// start-up scenario the expected tables are built from.
class ExploreCommands : public ::testing::Test {
protected:
    void SetUp() override { folder = NewTestFolder("morvane-explore"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string scenarioFile(const std::string& name, const TScenario& scenario) const
    {
        const std::string path = (folder / name).string();
        // The file holds the scenario as ToFile and WriteScenario give it, which is the form the
        // commands read.
        std::ofstream(path, std::ios::binary) << WriteScenario(scenario.ToFile());
        return path;
    }

    TScenario start = TScenario::StartUp();
    std::filesystem::path folder;
};

TEST_F(ExploreCommands, SweepPrintsTheSweepTable)
{
    TLeverSweep paddock(start, 1);
    // The expected table is built in-process: lever kind 1 from 1 to 3 in 5 points.
    const std::string expected = SweepCsv(1, paddock.Sweep(1, 3, 5));
    // A kind may be given by number or by name, in any case. The same table is expected with no
    // file and with standard.mvz.
    for (const Arguments& arguments : {Arguments {"1", "1", "3", "5"}, Arguments {"paddock size", "1", "3", "5"},
                                       Arguments {"1", "1", "3", "5", TestDataPath("standard.mvz")}}) {
        const TRun sweep = run(RunSweep, arguments);
        EXPECT_EQ(sweep.status, ExitOk) << arguments[0];
        EXPECT_EQ(sweep.err, "");
        EXPECT_EQ(sweep.out, expected);
    }

    // A point that raises an error keeps its row, with the message, and the status says so.
    TScenario negativeMaize = start;
    // A maize silage intake of -300 in this cell makes some points of the sweep fail.
    negativeMaize.GrdSetEditText(TGridId::GrdVoeders, 3, 3, "-300");
    const TRun failing =
        run(RunSweep, {"Intake DM maize silage", "0", "6", "13", scenarioFile("maize.mvz", negativeMaize)});
    EXPECT_EQ(failing.status, ExitSimulationError);
    // A failing point puts its message in its row rather than on standard error.
    EXPECT_EQ(failing.err, "");
    TLeverSweep maize(negativeMaize, 4);
    EXPECT_EQ(failing.out, SweepCsv(4, maize.Sweep(0, 6, 13)));
    // The row for 6.0 is followed by empty cells where its values would be.
    EXPECT_NE(failing.out.find("\n6.0,,"), std::string::npos);
}

// A limit beyond what a double holds is still a number: beyond any limit of the kind, or 0.
TEST_F(ExploreCommands, ALimitBeyondTheKindsIsTheKindsLimit)
{
    TLeverSweep paddock(start, 1);
    const struct {
        Arguments arguments;
        double from, to;
    } cases[] = {
        {{"1", "1", "1e999", "4"}, 1, paddock.Maximum()},
        {{"1", "-1E+999", " 3 ", " 4 "}, paddock.Minimum(), 3},
        {{"1", "1e-999", "3", "4"}, 0, 3},
        {{"1", "25", "-0.000001e-999", "4"}, 25, 0},
    };
    for (const auto& c : cases) {
        const TRun sweep = run(RunSweep, c.arguments);
        EXPECT_EQ(sweep.status, ExitOk) << c.arguments[1] << " " << c.arguments[2] << sweep.err;
        EXPECT_EQ(sweep.out, SweepCsv(1, paddock.Sweep(c.from, c.to, 4))) << c.arguments[1] << " " << c.arguments[2];
    }
    // Both bounds clamp to the maximum, so the single point prints a row starting with 20.0.
    const std::string maximum = run(RunSweep, {"1", "1e999", "1e999", "1"}).out;
    EXPECT_NE(maximum.find("\n20.0,"), std::string::npos) << maximum;
}

TEST_F(ExploreCommands, SeekPrintsTheValueFoundOrSaysWhyThereIsNone)
{
    TLeverSweep paddock(start, 1);
    // Kind 1 (paddock size), row 6 (allowance per cow) and target 100. This is the seek the
    // command runs with these arguments.
    const TGoalSeek seek = SeekGoal(paddock, 6, 100);
    ASSERT_TRUE(seek.Reached);
    // A row or kind as the usage and the output title it, blanks around the arguments ignored.
    for (const Arguments& arguments :
         {Arguments {"1", "6", "100"}, Arguments {"Paddock size", "Allowance per cow (above stubble)", "100"},
          Arguments {" paddock size (ha)", "Allowance per cow (above stubble) (KG DM/COW) ", "\t100 "},
          Arguments {" 1\t", " 6 ", "100"}}) {
        const TRun found = run(RunSeek, arguments);
        EXPECT_EQ(found.status, ExitOk) << arguments[0] << "|" << arguments[1];
        EXPECT_EQ(found.err, seek.Message + "\n");  // 3.8 and 3.9 ha come equally close
        // The header names the lever and the row; the line below it holds the lever value found
        // and the row's value at that point.
        EXPECT_EQ(found.out, "Paddock size (ha),Allowance per cow (above stubble) (kg dm/cow)\n" + seek.Found->LeverText
                                 + "," + seek.Found->Column[6] + "\n");
    }

    // A target of 5000 for row 4 is not reached: status 1, nothing on standard output, and the
    // reason on standard error.
    const TRun outOfReach = run(RunSeek, {"1", "4", "5000"});
    EXPECT_EQ(outOfReach.status, ExitSimulationError);
    EXPECT_EQ(outOfReach.out, "");
    EXPECT_EQ(outOfReach.err, SeekGoal(paddock, 4, 5000).Message + "\n");

    // Values as close as the one found are named on standard error.
    TLeverSweep residual(start, 2);
    const TGoalSeek run0 = SeekGoal(residual, srGrazingDays, 0);
    // Kind 2 is residual herbage mass and row 2 is grazing days, so these arguments are the same
    // seek as run0.
    const TRun runs = run(RunSeek, {"2", "2", "0"});
    EXPECT_EQ(runs.status, ExitOk);
    EXPECT_EQ(runs.out,
              "Residual herbage mass (kg dm/ha),Number of grazing days (days)\n" + run0.Found->LeverText + ",0.0\n");
    EXPECT_EQ(runs.err, run0.Message + "\n");
}

TEST_F(ExploreCommands, MapPrintsACellPerPairOfValues)
{
    TLeverMap map(start, 1, 4);
    // Kind 1 from 1 to 3 in 3 points against kind 4 from 0 to 4 in 2 points, in the order the
    // command takes them.
    const std::string expected = MapCsv(1, 4, map.Map(1, 3, 3, 0, 4, 2));
    const TRun printed = run(RunMap, {"Paddock size", "1", "3", "3", "4", "0", "4", "2"});
    EXPECT_EQ(printed.status, ExitOk) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(printed.out, expected);
    // After the header line comes the first cell: both first bounds clamp, giving 20.0 for kind 1
    // and 0.0 for kind 4.
    EXPECT_EQ(run(RunMap, {"1", "1e999", "1e999", "1", "4", "0", "0", "1"}).out.substr(expected.find('\n') + 1, 9),
              "20.0,0.0,");

    TScenario negativeMaize = start;
    negativeMaize.GrdSetEditText(TGridId::GrdVoeders, 3, 3, "-300");
    const TRun failing =
        run(RunMap, {"1", "2", "2", "1", "4", "0", "6", "2", scenarioFile("maize.mvz", negativeMaize)});
    EXPECT_EQ(failing.status, ExitSimulationError);
    EXPECT_EQ(failing.out, MapCsv(1, 4, TLeverMap(negativeMaize, 1, 4).Map(2, 2, 1, 0, 6, 2)));

    // Refused map arguments: the second point count is missing, 201 points for a lever is too
    // many, and 7 is no kind.
    for (const Arguments& wrong :
         {Arguments {"1", "1", "3", "3", "4", "0", "4"}, Arguments {"1", "1", "3", "201", "4", "0", "4", "2"},
          Arguments {"1", "1", "3", "3", "7", "0", "4", "2"}}) {
        const TRun refused = run(RunMap, wrong);
        EXPECT_EQ(refused.status, ExitUsage);
        EXPECT_EQ(refused.err.rfind("usage: morvane --map", 0), 0u) << refused.err;
    }
    // An empty file name is unreadable, not the start-up scenario.
    EXPECT_EQ(run(RunMap, {"1", "1", "3", "3", "4", "0", "4", "2", ""}).status, ExitUnreadable);
}

TEST_F(ExploreCommands, CalcCsvPrintsTheSummaryTableAndTheJsonStaysAsItWas)
{
    const std::string standard = TestDataPath("standard.mvz");
    for (const Arguments& arguments :
         {Arguments {"--csv"}, Arguments {"--csv", standard}, Arguments {standard, "--csv"}}) {
        const TRun csv = run(RunCalc, arguments);
        EXPECT_EQ(csv.status, ExitOk);
        EXPECT_EQ(csv.err, "");
        EXPECT_EQ(csv.out, SummaryCsv(start.Calculation().Results, AlternativeHeaders(start)));
    }
    // Without --csv, --calc still prints JSON beginning with its error field.
    EXPECT_EQ(run(RunCalc, {standard}).out.substr(0, 9), "{\"error\":");

    // A calculation error: the table as far as it was calculated, its message and status 1.
    TScenario failing = start;
    failing.GrdSetEditText(TGridId::GrdGras, 7, 2, "0");
    const TRun failed = run(RunCalc, {"--csv", scenarioFile("failing.mvz", failing)});
    EXPECT_EQ(failed.status, ExitSimulationError);
    EXPECT_EQ(failed.err, "Floating point division by zero\n");
    // Even when the calculation fails, the header names the reference and both alternatives.
    EXPECT_EQ(failed.out.substr(0, failed.out.find('\n')),
              "Quantity,Unit,Reference situation,Alternative 1: Intake DM maize silage 0 kg dm/cow/day,"
              "Alternative 1+2: Intake DM maize silage 0 kg dm/cow/day");
}

TEST_F(ExploreCommands, WrongArgumentsAreStatusThreeWithTheUsage)
{
    // Each case must give status 3 with nothing on standard output, and standard error must begin
    // with the usage. Refused numbers: a decimal comma, trailing text after an overflowing number,
    // inf, a hex float beyond range, a bare exponent, and blanks alone. Refused point counts: 0,
    // 1001 and 5.5. Also refused: two files, seek row 8 (a heading) and row 30, a partial row name
    // or one with a wrong or unbracketed unit, and a target that is not a number.
    const struct {
        Command command;
        Arguments arguments;
        const char* usage;
    } cases[] = {
        {RunSweep, {}, "usage: morvane --sweep KIND FROM TO POINTS [FILE.mvz]\n"},
        {RunSweep, {"1", "1", "3"}, "usage: morvane --sweep"},
        {RunSweep, {"7", "1", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"Paddock", "1", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1,5", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1e999x", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "inf", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "0x1p9999", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1e", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", " ", "3", "5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "0"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "1001"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "5.5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "5", "a.mvz", "b.mvz"}, "usage: morvane --sweep"},
        {RunSeek, {"1", "4"}, "usage: morvane --seek KIND ROW TARGET [FILE.mvz]\n"},
        {RunSeek, {"1", "8", "5"}, "usage: morvane --seek"},  // a heading
        {RunSeek, {"1", "30", "5"}, "usage: morvane --seek"},
        {RunSeek, {"1", "Residual", "5"}, "usage: morvane --seek"},
        {RunSeek, {"1", "Average milkyield (kg dm/cow/day)", "5"}, "usage: morvane --seek"},
        {RunSeek, {"1", "Average milkyield kg FPCM/cow/day", "5"}, "usage: morvane --seek"},
        {RunSeek, {"1", "4", "much"}, "usage: morvane --seek"},
        {RunCalc, {"--csv", "a.mvz", "b.mvz"}, "usage: morvane --calc --csv [FILE.mvz]\n"},
    };
    for (const auto& c : cases) {
        const TRun wrong = run(c.command, c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(wrong.status, ExitUsage) << shown;
        EXPECT_EQ(wrong.out, "") << shown;
        EXPECT_EQ(wrong.err.rfind(c.usage, 0), 0u) << shown << wrong.err;
    }
    // The usage names what the arguments may be.
    const std::string seekUsage = run(RunSeek, {}).err;
    // The usage lists each row with its number, as in the help.
    EXPECT_NE(seekUsage.find("  6  Intake DM concentrate\n"), std::string::npos) << seekUsage;
    EXPECT_NE(seekUsage.find("  26  Average milkyield (kg FPCM/cow/day)\n"), std::string::npos) << seekUsage;
}

// An empty name names no file, as for --calc: it is not the start-up scenario.
TEST_F(ExploreCommands, AFileThatCannotBeReadIsStatusTwo)
{
    // A missing file and an empty name both fail the same way for every mode, with the name
    // repeated in the message.
    for (const std::string& file : {(folder / "missing.mvz").string(), std::string()}) {
        for (const auto& [command, arguments] : {std::pair<Command, Arguments> {RunSweep, {"1", "1", "3", "5", file}},
                                                 {RunSeek, {"1", "4", "500", file}},
                                                 {RunCalc, {"--csv", file}},
                                                 {RunCalc, {file}}}) {
            const TRun unreadable = run(command, arguments);
            EXPECT_EQ(unreadable.status, ExitUnreadable) << ::testing::PrintToString(arguments);
            EXPECT_EQ(unreadable.err, "Cannot open file " + file + "\n");
            EXPECT_EQ(unreadable.out, "");
        }
    }
}

}  // namespace
