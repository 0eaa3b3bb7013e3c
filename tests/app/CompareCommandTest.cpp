// morvane --compare as a function: each column is what --calc gives for its file, the inputs
// listed are exactly those whose texts differ, and the statuses and usage of the command.

#include "app/CompareCommand.h"
#include "app/CalcCommand.h"
#include "files/ScenarioCodec.h"
#include "files/ScenarioErrors.h"
#include "scenario/Scenario.h"
#include "scenario/compare/ComparedInputs.h"
#include "support/CommandRun.h"
#include "support/GoldenData.h"
#include "support/MiniJson.h"
#include "support/TestFolder.h"

#include "scenario/CsvReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using Texts = std::vector<std::string>;

TCommandRun compare(const TCommandArguments& arguments)
{
    return RunCommandMode(RunCompare, arguments);
}

// What --calc prints for a file; null for one it cannot read.
JsonValue calc(const std::string& file)
{
    const TCommandRun run = RunCommandMode(RunCalc, {file});
    return run.status == ExitUnreadable ? JsonValue {} : ParseJson(run.out);
}

class CompareCommand : public ::testing::Test {
protected:
    void SetUp() override { folder = NewTestFolder("morvane-compare"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A scenario file of the start-up state changed by `edit`.
    std::string scenarioFile(const std::string& name, void (*edit)(TScenario&)) const
    {
        TScenario scenario = TScenario::StartUp();
        edit(scenario);
        return write(name, WriteScenario(scenario.ToFile()));
    }

    // Varied files: the reference, other herds, paddocks and alternatives, a damaged file, one
    // whose inputs cannot be read and one whose simulation fails.
    std::vector<std::string> variedFiles() const
    {
        ScenarioFile noDay = TScenario::StartUp().ToFile();
        noDay.firstGrazingDay.clear();
        return {
            TestDataPath("standard.mvz"),
            scenarioFile("herd.mvz",
                         [](TScenario& s) {
                             s.SetText(TNumberId::SpenKoe, "80");
                             s.SetText(TNumberId::SpeMelknivo, "9000");
                             s.GrdSetEditText(TGridId::GrdProductie, 2, 1, "31");
                         }),
            scenarioFile("paddock.mvz",
                         [](TScenario& s) {
                             s.PickItem(TListId::CbxSysteem, 1);
                             s.SetText(TNumberId::SpePerceelOpp, "4.6");
                             s.CbxdatumExit(1509);
                         }),
            scenarioFile("alternatives.mvz",
                         [](TScenario& s) {
                             s.PickItem(TListId::CbxAlt1, 1);
                             s.SetText(TNumberId::SpeAlt1, "1.7");
                             s.PickItem(TListId::CbxAlt2, 6);
                             s.SetText(TNumberId::SpeAlt2, "6.5");
                         }),
            write("damaged.mvz", WriteScenario(TScenario::StartUp().ToFile()).substr(0, 2200)),
            write("noday.mvz", WriteScenario(noDay)),
            scenarioFile("failing.mvz",
                         [](TScenario& s) {
                             s.GrdSetEditText(TGridId::GrdGras, 7, 2, "0");
                             s.PickItem(TListId::CbxAlt1, 1);
                         }),
        };
    }

    std::filesystem::path folder;
};

// The summary rows of a CSV: those after the results' heading, headings included.
std::vector<Texts> resultLines(const CsvRows& csv)
{
    const auto heading =
        std::find_if(csv.begin(), csv.end(), [](const Texts& line) { return line[0].starts_with("RESULTS: "); });
    return heading == csv.end() ? std::vector<Texts> {} : std::vector<Texts>(heading + 1, csv.end());
}

// The column of a file's texts: after Quantity and Unit, then each file after the first with
// its two difference columns.
std::size_t columnOf(std::size_t file)
{
    return file == 0 ? 2 : 3 * file;
}

TEST_F(CompareCommand, EachColumnIsWhatCalcGivesForItsFile)
{
    const std::vector<std::string> files = variedFiles();
    const char* situations[] = {"reference", "alternative-1", "alternative-1+2"};
    for (int situation = 0; situation < 3; ++situation) {
        SCOPED_TRACE(situations[situation]);
        TCommandArguments arguments = files;
        arguments.insert(arguments.begin() + 2, {"--situation", situations[situation]});
        const TCommandRun run = compare(arguments);
        EXPECT_EQ(run.status, ExitUnreadable) << run.err;
        const CsvRows csv = ReadCsv(run.out);
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv[0][2], files[0]);
        const std::vector<Texts> lines = resultLines(csv);
        ASSERT_EQ(lines.size(), 25u);  // the summary's rows without its blank ones
        for (std::size_t f = 0; f < files.size(); ++f) {
            SCOPED_TRACE(files[f]);
            EXPECT_EQ(csv[0][columnOf(f)], files[f]);
            const JsonValue printed = calc(files[f]);
            const bool read = printed.kind != JsonValue::Null;
            std::size_t line = 0;
            for (int row = 1; row <= 29; ++row) {
                if (row == 7 || row == 13 || row == 16 || row == 24)
                    continue;  // blank
                const std::string expected =
                    read ? GoldenTexts(printed,
                                       "arsam")[static_cast<std::size_t>(situation)][static_cast<std::size_t>(row - 1)]
                         : "";
                EXPECT_EQ(lines[line++][columnOf(f)], expected) << "row " << row;
            }
        }
    }
}

TEST_F(CompareCommand, ListsExactlyTheInputsWhoseTextsDifferAsFileOpenReadsThem)
{
    const std::vector<std::string> files = variedFiles();
    // Each readable file opened as File > Open opens it in the window's document.
    std::vector<std::pair<std::size_t, TScenario>> opened;
    for (std::size_t f = 0; f < files.size(); ++f) {
        TScenario document = TScenario::StartUp();
        try {
            document.LoadScenario(files[f]);
        } catch (const EScenarioFileError&) {
            continue;
        } catch (const std::exception&) {
            // read, not calculated: its inputs count
        }
        opened.emplace_back(f, std::move(document));
    }
    ASSERT_EQ(opened.size(), files.size() - 1);  // the damaged one
    std::vector<Texts> expected;
    for (const TComparedInput& input : ComparedInputs()) {
        Texts line(3 * files.size());
        line[0] = input.Label;
        bool differs = false;
        for (const auto& [f, document] : opened) {
            line[columnOf(f)] = input.Text(document);
            differs = differs || line[columnOf(f)] != input.Text(opened.front().second);
        }
        if (differs)
            expected.push_back(line);
    }

    const CsvRows csv = ReadCsv(compare(files).out);
    ASSERT_GE(csv.size(), 3u);
    EXPECT_EQ(csv[1][0], "Message");
    EXPECT_TRUE(csv[2][0].starts_with("INPUTS THAT DIFFER (")) << csv[2][0];
    std::vector<Texts> listed(csv.begin() + 3, csv.begin() + 3 + static_cast<long>(expected.size()));
    for (Texts& line : listed) {
        line[1].clear();  // the units are the field table's, checked with the document
        for (std::size_t f = 1; f < files.size(); ++f) {
            line[columnOf(f) + 1].clear();  // the differences, checked with the document
            line[columnOf(f) + 2].clear();
        }
    }
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(csv[3 + expected.size()][0].starts_with("RESULTS: "));

    // A file against itself lists none.
    const CsvRows same = ReadCsv(compare({files[1], files[1]}).out);
    ASSERT_GE(same.size(), 2u);
    EXPECT_EQ(same[1][0], "INPUTS THAT DIFFER (" + std::to_string(ComparedInputs().size()) + " of "
                              + std::to_string(ComparedInputs().size()) + " inputs are equal)");
    EXPECT_TRUE(same[2][0].starts_with("RESULTS: "));
}

TEST_F(CompareCommand, StatusesAndMessagesAreThoseOfCalc)
{
    const std::vector<std::string> files = variedFiles();
    const std::string& standard = files[0];
    const std::string& damaged = files[4];
    const std::string& failing = files[6];

    TCommandRun run = compare({standard, files[1]});
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.err, "");

    run = compare({standard, failing});
    EXPECT_EQ(run.status, ExitSimulationError);
    EXPECT_EQ(run.err, "Floating point division by zero\n");
    CsvRows csv = ReadCsv(run.out);
    EXPECT_EQ(csv[1], Texts({"Message", "", "", "Floating point division by zero", "", ""}));

    run = compare({damaged, standard, failing});
    EXPECT_EQ(run.status, ExitUnreadable);
    EXPECT_EQ(run.err, "Stream read error in " + damaged + "\nFloating point division by zero\n");
    csv = ReadCsv(run.out);
    EXPECT_EQ(csv[1][2], "Stream read error in " + damaged);

    run = compare({"", standard});
    EXPECT_EQ(run.status, ExitUnreadable);
    EXPECT_EQ(run.err, "Cannot open file \n");

    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunCompare({standard, files[1]}, full, err), ExitUnwritable);
    std::fclose(full);
    EXPECT_EQ(ContentsOf(err), "morvane: cannot write the results: No space left on device\n");
}

// The process's address space in bytes.
rlim_t addressSpace()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// However many files are named, the command holds what one scenario needs and what it prints:
// 3,000 files compare in 96 MB more than the test's own address space, where keeping each
// file's results (84 KB each) would take 250 MB.
TEST_F(CompareCommand, MemoryDoesNotGrowWithEachFilesResults)
{
#ifdef MORVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer's shadow memory takes more address space than any limit";
#endif
    const std::vector<std::string> all = variedFiles();
    std::filesystem::copy_file(all[0], folder / "standard.mvz");
    const std::string varied[] = {(folder / "standard.mvz").string(), all[1], all[2], all[3]};
    std::vector<std::string> files;
    for (int i = 0; i < 3000; ++i) {
        files.push_back((folder / ("copy" + std::to_string(i) + ".mvz")).string());
        std::filesystem::create_hard_link(varied[i % 4], files.back());
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Never back into the test runner: an exception ends the child with a status of its own.
        int ended = 99;
        try {
            const rlimit limit = {addressSpace() + (96 << 20), RLIM_INFINITY};
            std::FILE* nowhere = std::fopen("/dev/null", "w");
            if (nowhere && ::setrlimit(RLIMIT_AS, &limit) == 0)
                ended = RunCompare(files, nowhere, nowhere);
        } catch (const std::bad_alloc&) {
            ended = 98;
        } catch (...) {
            ended = 97;
        }
        ::_exit(ended);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), ExitOk) << "98: out of memory";
}

TEST_F(CompareCommand, WrongArgumentsAreStatusThreeWithTheUsage)
{
    const std::string standard = TestDataPath("standard.mvz");
    for (const TCommandArguments& arguments :
         {TCommandArguments {}, TCommandArguments {"--situation", "reference"},
          TCommandArguments {standard, "--situation"}, TCommandArguments {standard, "--situation", "alt-1"},
          TCommandArguments {standard, "--situation", standard},
          TCommandArguments {standard, "--situation", "reference", "--situation", "reference"},
          TCommandArguments {standard, "--csv"}}) {
        const TCommandRun run = compare(arguments);
        EXPECT_EQ(run.status, ExitUsage) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("usage: morvane --compare FILE.mvz ...", 0), 0u) << run.err;
    }
    for (const auto& [text, situation] :
         std::vector<std::pair<std::string, int>> {{"reference", 0}, {" Alternative-1 ", 1}, {"ALTERNATIVE-1+2", 2}})
        EXPECT_EQ(SituationArgument(text), situation) << text;
    EXPECT_EQ(SituationArgument("1"), std::nullopt);
    // The situation may come first; its name is no file.
    const TCommandRun run = compare({"--situation", "alternative-1", standard});
    EXPECT_EQ(run.status, ExitOk) << run.err;
    EXPECT_NE(run.out.find("\nRESULTS: Alternative 1,"), std::string::npos);
}

}  // namespace
