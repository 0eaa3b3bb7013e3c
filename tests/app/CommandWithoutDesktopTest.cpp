// The morvane command of a build without the desktop program (MORVANE_GUI=OFF), run as a user
// runs it: every mode without Qt works, and the window and the report are plainly declined
// instead of starting a program that is not there.

#include "support/CommandRun.h"
#include "support/GoldenData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

// Runs the built morvane binary as a child process and checks what a user of a build without the
// desktop program sees. The morvane helper is the path all three tests take. It puts the binary's
// path in front of the arguments and spawns the binary with the test's environment. Its standard
// output and error go to temporary files, which are read back into a TCommandRun once the child
// has ended. The tests check three things: that --calc prints JSON matching the golden results,
// that each mode without Qt exits 0 with the expected start of output, and that the window and
// --report are declined with status 127 and no PDF.
extern char** environ;

namespace {

// The arguments are taken by value so the binary's path can be put in front and each string's data
// handed to posix_spawn as argv; those pointers stay valid only while `arguments` is not changed.
TCommandRun morvane(std::vector<std::string> arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // argv[0] doubles as the path posix_spawn runs, so it is used as given and not looked up on
    // PATH.
    arguments.insert(arguments.begin(), MORVANE_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The argument vector passed to posix_spawn must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    // The child's descriptors 1 and 2 become copies of the temporary files, so whatever it writes
    // is kept whole without a reader running alongside.
    posix_spawn_file_actions_adddup2(&redirect, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&redirect, fileno(err), 2);
    pid_t child = 0;
    TCommandRun run;
    // The status is filled in only when the spawn succeeds; a failed spawn leaves TCommandRun's
    // own default.
    if (posix_spawn(&child, argv[0], &redirect, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit code and is reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&redirect);
    // Both files are read only after waitpid has returned, so they hold everything the child
    // wrote.
    run.out = ContentsOf(out);
    run.err = ContentsOf(err);
    return run;
}

TEST(CommandWithoutDesktop, CalcPrintsTheResults)
{
    const TCommandRun run = morvane({"--calc", TestDataPath("standard.mvz")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const JsonValue printed = ParseJson(run.out);
    EXPECT_EQ(printed["error"].kind, JsonValue::Null);
    // Each golden result other than "error" is compared as the texts it shows, so the comparison
    // is on the printed form rather than on the raw numbers.
    for (const auto& [name, value] : StandardGolden()["results"].object)
        if (name != "error")
            EXPECT_EQ(GoldenTexts(printed, name), GoldenTexts(StandardGolden()["results"], name)) << name;
}

TEST(CommandWithoutDesktop, EveryModeWithoutQtRuns)
{
    const std::string standard = TestDataPath("standard.mvz");
    const struct {
        std::vector<std::string> arguments;
        const char* begins;  // what standard output begins with
    } modes[] = {
        {{"--calc", "--csv", standard}, "Quantity,Unit,Reference situation,"},
        {{"--sweep", "1", "1", "3", "5", standard}, "Lever: Paddock size (ha),"},
        {{"--seek", "Intake DM concentrate", "Average milkyield", "28"}, "Intake DM concentrate (kg dm/cow/day),"},
        {{"--map", "1", "1", "3", "3", "4", "0", "4", "2", standard}, "Lever 1: Paddock size (ha),Lever 2: "},
        {{"--compare", standard, standard}, "Quantity,Unit,"},
        {{"--help"}, "usage: morvane [FILE.mvz]"},
        {{"--version"}, "Morvane 2011.00 - 16 augustus 2011\n"},
    };
    for (const auto& mode : modes) {
        const TCommandRun run = morvane(mode.arguments);
        EXPECT_EQ(run.status, 0) << mode.arguments[0] << ": " << run.err;
        // rfind with position 0 can only match at the start, so a result of 0 means the output
        // begins with the expected text.
        EXPECT_EQ(run.out.rfind(mode.begins, 0), 0u) << mode.arguments[0] << ": " << run.out.substr(0, 80);
    }
}

TEST(CommandWithoutDesktop, TheWindowAndTheReportAreDeclined)
{
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "morvane-no-desktop-report.pdf";
    // A PDF left over from an earlier run is removed first, so the final exists check reflects
    // this run only.
    std::filesystem::remove(pdf);
    // The three argument lists that would need the desktop program: none, a scenario file alone,
    // and --report with an output path.
    const std::vector<std::string> desktopOnes[] = {{}, {TestDataPath("standard.mvz")}, {"--report", pdf.string()}};
    for (const std::vector<std::string>& arguments : desktopOnes) {
        const TCommandRun run = morvane(arguments);
        EXPECT_EQ(run.status, 127) << run.err;
        EXPECT_EQ(run.err, "morvane: this build has no desktop program: the window and --report are not available\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
