// The morvane command's arguments as a function: the commands it runs itself, its help and
// version, and the options it refuses rather than pass them to the desktop program.

#include "app/Commands.h"
#include "app/CalcCommand.h"
#include "support/CommandRun.h"

#include <gtest/gtest.h>

namespace {

// -1: left to the desktop program.
int command(const TCommandArguments& arguments, std::FILE* out, std::FILE* messages)
{
    // RunCommand gives an empty optional when the arguments belong to the desktop program; mapping
    // that to -1 lets RunCommandMode treat it as an ordinary status the tests can compare.
    return RunCommand(arguments, out, messages).value_or(-1);
}

TCommandRun run(const TCommandArguments& arguments)
{
    // RunCommandMode runs `command` and gathers its status, standard output and standard error
    // into one TCommandRun.
    return RunCommandMode(command, arguments);
}

TEST(Commands, HelpNamesEveryCommandAndWhatItsArgumentsMayBe)
{
    // The long and the short form must print the same full help.
    for (const char* help : {"--help", "-h"}) {
        const TCommandRun shown = run({help});
        EXPECT_EQ(shown.status, ExitOk) << help;
        EXPECT_EQ(shown.err, "");
        for (const char* expected :
             {"usage: morvane [FILE.mvz]", "morvane --calc [FILE.mvz ...]", "morvane --calc --csv [FILE.mvz]",
              "morvane --sweep KIND FROM TO POINTS [FILE.mvz]", "morvane --seek KIND ROW TARGET [FILE.mvz]",
              "morvane --compare FILE.mvz ... [--situation SITUATION]", "morvane --report [FILE.mvz] OUT.pdf",
              "SITUATION: the summary's column --compare shows", "morvane --help | --version", "  1  Paddock size\n",
              "  26  Average milkyield (kg FPCM/cow/day)\n", "POINTS: 1 to 1000", "3 wrong\nusage"})
            EXPECT_NE(shown.out.find(expected), std::string::npos) << help << ": " << expected;
    }
    const TCommandRun version = run({"--version"});
    EXPECT_EQ(version.status, ExitOk);
    EXPECT_EQ(version.out, "Morvane 2011.00 - 16 augustus 2011\n");
    EXPECT_EQ(version.err, "");
}

TEST(Commands, AnOptionThatIsNoCommandIsStatusThreeWithTheUsage)
{
    for (const TCommandArguments& arguments :
         {TCommandArguments {"--csv", "--calc"}, TCommandArguments {"--bogus"}, TCommandArguments {"--CALC"},
          TCommandArguments {"--report=r.pdf"}, TCommandArguments {"-x", "farm.mvz"}, TCommandArguments {"-"}}) {
        const TCommandRun refused = run(arguments);
        EXPECT_EQ(refused.status, ExitUsage) << arguments[0];
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err.rfind("morvane: unknown option " + arguments[0] + "\nusage: morvane [FILE.mvz]", 0), 0u)
            << refused.err;
    }
}

TEST(Commands, TheWindowAndTheReportAreLeftToTheDesktopProgram)
{
    for (const TCommandArguments& arguments :
         {TCommandArguments {}, TCommandArguments {"farm.mvz"}, TCommandArguments {"farm.mvz", "--bogus"},
          TCommandArguments {""}, TCommandArguments {"--report", "farm.mvz", "r.pdf"}}) {
        const TCommandRun left = run(arguments);
        EXPECT_EQ(left.status, -1) << ::testing::PrintToString(arguments);
        EXPECT_EQ(left.out + left.err, "");
    }
    // --calc --csv without a file is run by the command itself and prints the summary table of the
    // start-up scenario.
    const TCommandRun csv = run({"--calc", "--csv"});
    EXPECT_EQ(csv.status, ExitOk);
    EXPECT_EQ(csv.out.rfind("Quantity,Unit,", 0), 0u) << csv.out;
}

}  // namespace
