// morvane --calc as a function: standard output, standard error and the exit status, without
// a process and without Qt.

#include "CalcCommand.h"
#include "GoldenData.h"
#include "MiniJson.h"
#include "Scenario.h"
#include "ScenarioCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

struct TRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string contentsOf(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

TRun calc(const std::vector<std::string>& files)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TRun run;
    run.status = RunCalc(files, out, err);
    run.out = contentsOf(out);
    run.err = contentsOf(err);
    return run;
}

class CalcCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path()
                 / ("morvane-calc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A scenario file of the start-up state changed by `edit`.
    std::string scenarioFile(const std::string& name, void (*edit)(TScenario&)) const
    {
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
    const std::string failing = scenarioFile("failing.mvz", [](TScenario& s) {
        s.GrdSetEditText(TGridId::GrdGras, 7, 2, "0");  // grass fill value: a division by zero
        s.PickItem(TListId::CbxAlt1, 1);
        s.PickItem(TListId::CbxAlt2, 6);
    });
    const std::string paddock = scenarioFile("paddock.mvz", [](TScenario& s) {
        s.PickItem(TListId::CbxAlt1, 0);  // left on the Output sheet of another scenario
        s.SetText(TNumberId::SpePerceelOpp, "4.6");
    });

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
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(one["error"].string, "Floating point division by zero");
    for (const char* name : {"arsam", "arBiomass0", "arFpcm"})
        EXPECT_EQ(GoldenTexts(both[1], name), GoldenTexts(one, name)) << name;
    EXPECT_EQ(GoldenTexts(both[0], "arsam"), GoldenTexts(ParseJson(calc({paddock}).out), "arsam"));
    EXPECT_EQ(both[0]["arsam"][0][2].string, "4.6");
}

TEST_F(CalcCommand, AFileThatCannotBeReadIsNullWithStatusTwo)
{
    const std::string standard = TestDataPath("standard.mvz");
    const std::string missing = (folder / "missing.mvz").string();
    TRun run = calc({missing});
    EXPECT_EQ(run.status, ExitUnreadable);
    EXPECT_EQ(run.err, "Cannot open file " + missing + "\n");
    EXPECT_EQ(run.out, "");

    run = calc({missing, standard});
    EXPECT_EQ(run.status, ExitUnreadable);
    const JsonValue printed = ParseJson(run.out);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].kind, JsonValue::Null);
    EXPECT_EQ(GoldenTexts(printed[1], "arsam"), GoldenTexts(StandardGolden()["results"], "arsam"));
}

} // namespace
