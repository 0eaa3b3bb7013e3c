/*
 * Reads the --compare arguments into a list of scenario files and an optional situation, then
 * opens each file in turn, prints what its document reports to messages and adds it to a set of
 * comparison columns. Once all files are in, the header and then the rows of those columns go to
 * out as CSV, and the columns' status picks the exit status.
 */
#include "app/CompareCommand.h"

#include "app/CalcCommand.h"
#include "app/CommandScenario.h"
#include "model/Helpers.h"
#include "scenario/CsvTables.h"
#include "scenario/compare/Comparison.h"
#include "scenario/compare/ComparisonCsv.h"

#include <strings.h>

namespace {

const char* const CompareUsage =
    "usage: morvane --compare FILE.mvz ... [--situation reference|alternative-1|alternative-1+2]\n";

constexpr const char* SituationNames[] = {"reference", "alternative-1", "alternative-1+2"};

}  // namespace

// Compares the trimmed text, ignoring case, with each situation name in turn; the index of the
// first match is the situation's number, so the names must stand in the situations' order.
std::optional<int> SituationArgument(const std::string& text)
{
    const std::string name = Trimmed(text, " \t");
    for (int situation = 0; situation < SituationCount; ++situation)
        if (::strcasecmp(name.c_str(), SituationNames[situation]) == 0)
            return situation;
    return std::nullopt;
}

int RunCompare(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages)
{
    std::vector<std::string> files;
    std::optional<int> situation;
    bool wrong = false;
    // The first wrong argument ends the loop; the usage is printed below.
    for (std::size_t i = 0; i < arguments.size() && !wrong; ++i) {
        if (arguments[i] == "--situation") {
            // Once, with a situation after it.
            wrong = situation || i + 1 == arguments.size();
            if (!wrong)
                situation = SituationArgument(arguments[++i]);
            // A text that names no situation leaves the situation empty, which makes the arguments
            // wrong as well.
            wrong = wrong || !situation;
        } else if (arguments[i].starts_with("--")) {
            wrong = true;  // an option, not a file's name
        } else {
            files.push_back(arguments[i]);
        }
    }
    if (wrong || files.empty()) {
        PrintTo(messages, CompareUsage);
        return ExitUsage;
    }
    // One document at a time, of which only what the table shows is kept; the table is printed
    // row by row.
    TComparisonColumns columns(situation.value_or(siReference));
    for (const std::string& file : files) {
        const TComparedScenario scenario = CompareFile(file, file);
        for (const std::string& message : scenario.Messages)
            PrintTo(messages, message + "\n");
        columns.Add(scenario);
    }
    PrintTo(out, ComparisonCsvHeader(columns.Names()));
    columns.ForEachRow([&](const TComparisonRow& row) { PrintTo(out, ComparisonCsvLine(row)); });
    const int status = columns.Status();
    // The columns' status 2 becomes the unreadable-file exit and 1 the simulation error; any other
    // status is success.
    return FinishedCommand(status == 2 ? ExitUnreadable : status == 1 ? ExitSimulationError : ExitOk, out, messages);
}
