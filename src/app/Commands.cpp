/*
 * Dispatches the console commands by their first argument and holds their usage and help texts.
 * RunCommand returns an exit status when a console command handled the arguments. It returns no
 * value when the desktop program should take them: no arguments, a file name to open, --report, or
 * an empty first argument. Each command function receives the arguments after the command name,
 * together with the same output and message streams.
 */
#include "app/Commands.h"

#include "app/CalcCommand.h"
#include "app/CommandScenario.h"
#include "app/CompareCommand.h"
#include "app/ExploreCommands.h"
#include "scenario/ProgramVersion.h"

std::string CommandsUsage()
{
    return "usage: morvane [FILE.mvz]                         the window, with the scenario opened\n"
           "       morvane --calc [FILE.mvz ...]              the results as JSON\n"
           "       morvane --calc --csv [FILE.mvz]            the summary table as CSV\n"
           "       morvane --sweep KIND FROM TO POINTS [FILE.mvz]\n"
           "                                                  Alternative 1 of one kind over a range, as CSV\n"
           "       morvane --seek KIND ROW TARGET [FILE.mvz]  the value of a kind that gives an outcome\n"
           "       morvane --map KIND1 FROM1 TO1 POINTS1 KIND2 FROM2 TO2 POINTS2 [FILE.mvz]\n"
           "                                                  Alternative 1+2 of two kinds over two ranges, as CSV\n"
           "       morvane --compare FILE.mvz ... [--situation SITUATION]\n"
           "                                                  the scenarios side by side, as CSV\n"
           "       morvane --report [FILE.mvz] OUT.pdf        the three-page report as a PDF\n"
           "       morvane --help | --version\n";
}

std::string CommandsHelp()
{
    // The help is the usage followed by the texts on kinds, ranges and rows, then the situation
    // names and the exit statuses.
    return CommandsUsage() + "Without FILE.mvz a command works on the start-up scenario.\n" + KindsText() + RangeText()
           + RowsText()
           + "SITUATION: the summary's column --compare shows: reference (the first), alternative-1 or\n"
             "alternative-1+2.\n"
           + "Exit status: 0 done; 1 a calculation raised an error; 2 a file could not be read; 3 wrong\n"
             "usage; 4 the results could not be written.\n";
}

std::optional<int> RunCommand(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    if (arguments.empty())
        return std::nullopt;
    const std::string& command = arguments.front();
    // Example: {"--seek", "KIND", "1", "5"} gives the command --seek and rest {"KIND", "1", "5"}.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "--calc")
        return RunCalc(rest, out, messages);
    if (command == "--sweep")
        return RunSweep(rest, out, messages);
    if (command == "--seek")
        return RunSeek(rest, out, messages);
    if (command == "--map")
        return RunMap(rest, out, messages);
    if (command == "--compare")
        return RunCompare(rest, out, messages);
    if (command == "--help" || command == "-h") {
        PrintTo(out, CommandsHelp());
        return FinishedCommand(ExitOk, out, messages);
    }
    if (command == "--version") {
        PrintTo(out, VersionText("PVD") + "\n");
        return FinishedCommand(ExitOk, out, messages);
    }
    // The desktop program's: the window (a scenario to open, or nothing) and the report. Any
    // other option would reach Qt, which takes some itself and needs a display.
    if (command == "--report" || command.empty() || command.front() != '-')
        return std::nullopt;
    PrintTo(messages, "morvane: unknown option " + command + "\n" + CommandsUsage());
    // Unknown options return 3 directly, without FinishedCommand's check of out.
    return ExitUsage;
}
