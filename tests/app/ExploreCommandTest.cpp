// morvane --sweep, --seek and --calc --csv as functions: standard output, standard error and
// the exit status, without a process and without Qt.

#include "app/CalcCommand.h"
#include "app/ExploreCommands.h"
#include "files/ScenarioCodec.h"
#include "scenario/CsvTables.h"
#include "scenario/GoalSeek.h"
#include "scenario/LeverSweep.h"
#include "scenario/Scenario.h"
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

class ExploreCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = NewTestFolder("morvane-explore");
        start.OnMessage = nullptr;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string scenarioFile(const std::string& name, const TScenario& scenario) const
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << WriteScenario(scenario.ToFile());
        return path;
    }

    TScenario start = TScenario::StartUp();
    std::filesystem::path folder;
};

TEST_F(ExploreCommands, SweepPrintsTheSweepTable)
{
    TLeverSweep paddock(start, 1);
    const std::string expected = SweepCsv(1, paddock.Sweep(1, 3, 5));
    for (const Arguments& arguments : {Arguments {"1", "1", "3", "5"}, Arguments {"paddock size", "1", "3", "5"},
                                       Arguments {"1", "1", "3", "5", TestDataPath("standard.mvz")}}) {
        const TRun sweep = run(RunSweep, arguments);
        EXPECT_EQ(sweep.status, ExitOk) << arguments[0];
        EXPECT_EQ(sweep.err, "");
        EXPECT_EQ(sweep.out, expected);
    }

    // A point that raises an error keeps its row, with the message, and the status says so.
    TScenario negativeMaize = start;
    negativeMaize.GrdSetEditText(TGridId::GrdVoeders, 3, 3, "-300");
    const TRun failing =
        run(RunSweep, {"Intake DM maize silage", "0", "6", "13", scenarioFile("maize.mvz", negativeMaize)});
    EXPECT_EQ(failing.status, ExitSimulationError);
    EXPECT_EQ(failing.err, "");
    TLeverSweep maize(negativeMaize, 4);
    EXPECT_EQ(failing.out, SweepCsv(4, maize.Sweep(0, 6, 13)));
    EXPECT_NE(failing.out.find("\n6.0,,"), std::string::npos);
}

TEST_F(ExploreCommands, SeekPrintsTheValueFoundOrSaysWhyThereIsNone)
{
    TLeverSweep paddock(start, 1);
    const TGoalSeek seek = SeekGoal(paddock, 6, 100);
    ASSERT_TRUE(seek.Reached);
    for (const Arguments& arguments :
         {Arguments {"1", "6", "100"}, Arguments {"Paddock size", "Allowance per cow (above stubble)", "100"}}) {
        const TRun found = run(RunSeek, arguments);
        EXPECT_EQ(found.status, ExitOk);
        EXPECT_EQ(found.err, "");
        EXPECT_EQ(found.out, "Paddock size (ha),Allowance per cow (above stubble) (kg dm/cow)\n" + seek.Found->LeverText
                                 + "," + seek.Found->Column[6] + "\n");
    }

    const TRun outOfReach = run(RunSeek, {"1", "4", "5000"});
    EXPECT_EQ(outOfReach.status, ExitSimulationError);
    EXPECT_EQ(outOfReach.out, "");
    EXPECT_EQ(outOfReach.err,
              "The target 5000 is out of reach: with Paddock size from 0.1 to 20.0 (ha), Residual herbage "
              "mass runs from 188 to 1317 (kg dm/ha).\n");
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
    EXPECT_EQ(run(RunCalc, {standard}).out.substr(0, 9), "{\"error\":");

    // A calculation error: the table as far as it was calculated, its message and status 1.
    TScenario failing = start;
    failing.GrdSetEditText(TGridId::GrdGras, 7, 2, "0");
    const TRun failed = run(RunCalc, {"--csv", scenarioFile("failing.mvz", failing)});
    EXPECT_EQ(failed.status, ExitSimulationError);
    EXPECT_EQ(failed.err, "Floating point division by zero\n");
    EXPECT_EQ(failed.out.substr(0, failed.out.find('\n')),
              "Quantity,Unit,Reference situation,Alternative 1: Intake DM maize silage 0 kg dm/cow/day,"
              "Alternative 1+2: Intake DM maize silage 0 kg dm/cow/day");
}

TEST_F(ExploreCommands, WrongArgumentsAreStatusThreeWithTheUsage)
{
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
        {RunSweep, {"1", "1", "3", "0"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "1001"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "5.5"}, "usage: morvane --sweep"},
        {RunSweep, {"1", "1", "3", "5", "a.mvz", "b.mvz"}, "usage: morvane --sweep"},
        {RunSeek, {"1", "4"}, "usage: morvane --seek KIND ROW TARGET [FILE.mvz]\n"},
        {RunSeek, {"1", "8", "5"}, "usage: morvane --seek"},  // a heading
        {RunSeek, {"1", "30", "5"}, "usage: morvane --seek"},
        {RunSeek, {"1", "Residual", "5"}, "usage: morvane --seek"},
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
    EXPECT_NE(seekUsage.find("  6  Intake DM concentrate\n"), std::string::npos) << seekUsage;
    EXPECT_NE(seekUsage.find("  26  Average milkyield (kg FPCM/cow/day)\n"), std::string::npos) << seekUsage;
}

TEST_F(ExploreCommands, AFileThatCannotBeReadIsStatusTwo)
{
    const std::string missing = (folder / "missing.mvz").string();
    for (const auto& [command, arguments] : {std::pair<Command, Arguments> {RunSweep, {"1", "1", "3", "5", missing}},
                                             {RunSeek, {"1", "4", "500", missing}},
                                             {RunCalc, {"--csv", missing}}}) {
        const TRun unreadable = run(command, arguments);
        EXPECT_EQ(unreadable.status, ExitUnreadable);
        EXPECT_EQ(unreadable.err, "Cannot open file " + missing + "\n");
        EXPECT_EQ(unreadable.out, "");
    }
}

}  // namespace
