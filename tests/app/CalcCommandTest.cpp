// morvane --calc as a function: standard output, standard error and the exit status, without
// a process and without Qt.

#include "app/CalcCommand.h"
#include "app/ResultJson.h"
#include "files/ScenarioCodec.h"
#include "scenario/Scenario.h"
#include "support/CommandRun.h"
#include "support/GoldenData.h"
#include "support/MiniJson.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TRun = TCommandRun;

// Runs RunCalc in-process on the given files and gathers its exit status and what it wrote to
// standard output and standard error.
TRun calc(const std::vector<std::string>& files)
{
    return RunCommandMode(RunCalc, files);
}

// Each test writes its scenario files into a fresh folder from NewTestFolder, and TearDown removes
// that folder with everything in it, so no test sees another's files.
class CalcCommand : public ::testing::Test {
protected:
    void SetUp() override { folder = NewTestFolder("morvane-calc"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A scenario file of the start-up state changed by `edit`.
    std::string scenarioFile(const std::string& name, void (*edit)(TScenario&)) const
    {
        // Starts from the start-up state and applies the edit, then writes the encoded scenario in
        // binary mode so its bytes reach the file unchanged.
        TScenario scenario = TScenario::StartUp();
        edit(scenario);
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << WriteScenario(scenario.ToFile());
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(CalcCommand, WithoutFilesTheStartUpScenario)
{
    const TRun run = calc({});
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.err, "");
    const JsonValue printed = ParseJson(run.out);
    EXPECT_EQ(printed["error"].kind, JsonValue::Null);
    EXPECT_EQ(GoldenTexts(printed, "arsam"), GoldenTexts(StandardGolden()["results"], "arsam"));
}

// A file's message appears once, and what a file prints does not depend on the files before it.
TEST_F(CalcCommand, EachFileIsCalculatedOnItsOwn)
{
    // The zero put in this grass cell makes the calculation fail with a division by zero; the two
    // list picks also change its alternatives.
    const std::string failing = scenarioFile("failing.mvz", [](TScenario& s) {
        s.GrdSetEditText(TGridId::GrdGras, 7, 2, "0");  // grass fill value: a division by zero
        s.PickItem(TListId::CbxAlt1, 1);
        s.PickItem(TListId::CbxAlt2, 6);
    });
    const std::string paddock = scenarioFile("paddock.mvz", [](TScenario& s) {
        s.PickItem(TListId::CbxAlt1, 0);  // left on the Output sheet of another scenario
        s.SetText(TNumberId::SpePerceelOpp, "4.6");
    });

    // The same failing file runs alone, after the paddock file and twice. Equal messages in each
    // case show that no state from an earlier file carries into a later one.
    const TRun alone = calc({failing});
    EXPECT_EQ(alone.status, ExitSimulationError);
    EXPECT_EQ(alone.err, "Floating point division by zero\n");
    const TRun after = calc({paddock, failing});
    EXPECT_EQ(after.status, ExitSimulationError);
    EXPECT_EQ(after.err, "Floating point division by zero\n");
    const TRun twice = calc({failing, failing});
    EXPECT_EQ(twice.err, "Floating point division by zero\nFloating point division by zero\n");

    const JsonValue one = ParseJson(alone.out);
    const JsonValue both = ParseJson(after.out);
    // Several files print a JSON array with one element per file, while a single file prints one
    // object, which is how one["error"] reads it.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(one["error"].string, "Floating point division by zero");
    // The failing file's tables are the same whether it ran alone or second, so its results start
    // from nothing the paddock file left.
    for (const char* name : {"arsam", "arBiomass0", "arFpcm"})
        EXPECT_EQ(GoldenTexts(both[1], name), GoldenTexts(one, name)) << name;
    EXPECT_EQ(GoldenTexts(both[0], "arsam"), GoldenTexts(ParseJson(calc({paddock}).out), "arsam"));
    EXPECT_EQ(both[0]["arsam"][0][2].string, "4.6");
}

TEST_F(CalcCommand, AFileThatCannotBeReadIsNullWithStatusTwoAndItsNameInTheMessage)
{
    const std::string standard = TestDataPath("standard.mvz");
    const std::string missing = (folder / "missing.mvz").string();
    // When the only file cannot be opened, standard output stays empty: no JSON is printed for a
    // run that read nothing.
    TRun run = calc({missing});
    EXPECT_EQ(run.status, ExitUnreadable);
    EXPECT_EQ(run.err, "Cannot open file " + missing + "\n");
    EXPECT_EQ(run.out, "");

    const std::string notes = (folder / "notes.txt").string();
    std::ofstream(notes) << "A few words about the paddock.";
    const std::string half = (folder / "half.mvz").string();
    // The first 2200 bytes of a valid scenario stop in the middle of its data. That gives a stream
    // read error rather than the wrong-kind message the plain text file gets.
    std::ofstream(half, std::ios::binary) << WriteScenario(TScenario::StartUp().ToFile()).substr(0, 2200);
    run = calc({notes, half});
    EXPECT_EQ(run.err,
              notes + " is not a Morvane scenario file (Invalid property value)\nStream read error in " + half + "\n");

    // One unreadable file among readable ones still gives ExitUnreadable, yet the array is
    // printed, with null in the unreadable file's place.
    run = calc({missing, standard});
    EXPECT_EQ(run.status, ExitUnreadable);
    const JsonValue printed = ParseJson(run.out);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].kind, JsonValue::Null);
    EXPECT_EQ(GoldenTexts(printed[1], "arsam"), GoldenTexts(StandardGolden()["results"], "arsam"));
}

// A fifo or a pipe would block a reader for ever: only regular files are opened.
TEST_F(CalcCommand, AFifoOrAPipeIsNoFileToOpen)
{
    const std::string fifo = (folder / "fifo.mvz").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // The anonymous pipe's read end is reached by name through /proc/self/fd, so calc sees it as a
    // path like any other; both ends stay open until calc returns.
    const std::string pipe = "/proc/self/fd/" + std::to_string(pipeEnds[0]);
    const TRun run = calc({fifo, pipe});
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_EQ(run.status, ExitUnreadable);
    EXPECT_EQ(run.err, "Cannot open file " + fifo + "\nCannot open file " + pipe + "\n");
}

// A file that is read but whose inputs cannot be calculated is a calculation error: status 1
// and its JSON with the message and no results.
TEST_F(CalcCommand, AFileWhoseInputsCannotBeCalculatedIsStatusOneWithItsJson)
{
    // Clearing the first grazing day still leaves a readable file, so the failure comes from the
    // calculation: ExitSimulationError, not ExitUnreadable.
    TScenario failing = TScenario::StartUp();
    ScenarioFile items = failing.ToFile();
    items.firstGrazingDay.clear();
    const std::string path = (folder / "noday.mvz").string();
    std::ofstream(path, std::ios::binary) << WriteScenario(items);
    const TRun run = calc({path});
    EXPECT_EQ(run.status, ExitSimulationError);
    EXPECT_EQ(run.err, "Date first grazing day: Invalid argument to date encode\n");
    const JsonValue printed = ParseJson(run.out);
    EXPECT_EQ(printed["error"].string, "Date first grazing day: Invalid argument to date encode");
    EXPECT_EQ(printed["arsam"][0][1].string, "");
}

TEST_F(CalcCommand, ResultsThatCannotBeWrittenAreStatusFour)
{
    // Writes to /dev/full fail with ENOSPC, so the results cannot be written. RunCalc takes its
    // output and error streams as arguments, and the error stream is a temporary file that
    // ContentsOf reads back.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunCalc({TestDataPath("standard.mvz")}, full, err), ExitUnwritable);
    std::fclose(full);
    EXPECT_EQ(ContentsOf(err), "morvane: cannot write the results: No space left on device\n");
}

}  // namespace

// Messages may hold any byte a file name or a platform text brings.
TEST(ResultJsonText, EscapesWhatJsonCannotHoldAndKeepsTheRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"1300.0", "\"1300.0\""},
        {"say \"no\"", "\"say \\\"no\\\"\""},
        {"C:\\farm", "\"C:\\\\farm\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {std::string("\x01\x1f", 2) + std::string(1, '\0'), "\"\\u0001\\u001f\\u0000\""},
        {"weiß \x7f", "\"weiß \x7f\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json) << text;
    // A result set whose only filled cell is arsam[3][2]; it is read back at JSON row 1, column 1,
    // and a cell never filled comes out as an empty string.
    TMvUitvoer results;
    results.arsam[3][2] = "x\"y";
    const JsonValue printed = ParseJson(ResultJson(results, std::string("it's \\ \"odd\"\n")));
    EXPECT_EQ(printed["error"].string, "it's \\ \"odd\"\n");
    EXPECT_EQ(printed["arsam"][1][1].string, "x\"y");
    EXPECT_EQ(printed["arFpcm"][2][60].string, "");
}
