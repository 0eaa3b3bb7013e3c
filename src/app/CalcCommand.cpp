/*
 * Runs the --calc command without a window. Each scenario is calculated, its results go to out as
 * JSON, and loading messages and errors go to messages. RunCalc hands over to RunCalcCsv when
 * "--csv" appears anywhere among the arguments; otherwise it loads each file into a fresh
 * TScenario. Both end through FinishedCommand, which can still turn the status into ExitUnwritable
 * if out fails.
 */
#include "app/CalcCommand.h"

#include "app/CommandScenario.h"
#include "app/ResultJson.h"
#include "files/ScenarioErrors.h"
#include "scenario/CsvTables.h"
#include "scenario/Scenario.h"

#include <algorithm>
#include <iterator>

int RunCalc(const std::vector<std::string>& files, std::FILE* out, std::FILE* messages)
{
    // Example: {"a.mvz", "--csv"} becomes RunCalcCsv({"a.mvz"}).
    if (std::find(files.begin(), files.end(), "--csv") != files.end()) {
        std::vector<std::string> rest;
        std::copy_if(files.begin(), files.end(), std::back_inserter(rest),
                     [](const std::string& a) { return a != "--csv"; });
        return RunCalcCsv(rest, out, messages);
    }
    if (files.empty()) {
        TScenario scenario = TScenario::StartUp();
        const TScenario::TCalculation& calculation = scenario.Calculation();
        PrintTo(out, ResultJson(calculation.Results, calculation.Error) + "\n");
        return FinishedCommand(calculation.Error ? ExitSimulationError : ExitOk, out, messages);
    }
    const bool array = files.size() > 1;
    int status = ExitOk;
    if (array)
        PrintTo(out, "[");
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            PrintTo(out, ",\n");
        // A document of its own for each file, so that nothing of one file reaches the next.
        TScenario scenario = TScenario::Standards();
        std::string json;
        try {
            PrintMessages(messages, scenario.LoadScenario(files[i], true));
            // Inputs read that cannot be calculated are a calculation error like any other.
            const TScenario::TCalculation& calculation = scenario.Calculation();
            const std::optional<std::string>& error = calculation.ReadError ? calculation.ReadError : calculation.Error;
            json = ResultJson(calculation.Results, error);
            // Only the first calculation error sets the status, and only from ExitOk, while an
            // unreadable file always sets 2. So an unreadable file wins whatever its position: a
            // failing file followed by an unreadable one ends with 2, and so does the reverse
            // order.
            if (error && status == ExitOk)
                status = ExitSimulationError;
        } catch (const EScenarioFileError& error) {
            PrintTo(messages, std::string(error.what()) + "\n");
            json = "null";
            status = ExitUnreadable;
        }
        // One file that cannot be read prints no JSON at all.
        if (array || status != ExitUnreadable)
            PrintTo(out, json);
        // Flushing after each file lets each result reach out as soon as it is done.
        std::fflush(out);
    }
    if (array)
        PrintTo(out, "]");
    if (array || status != ExitUnreadable)
        PrintTo(out, "\n");
    return FinishedCommand(status, out, messages);
}

int RunCalcCsv(const std::vector<std::string>& files, std::FILE* out, std::FILE* messages)
{
    // Only one file, or none for the start-up scenario, can have a summary table.
    if (files.size() > 1) {
        PrintTo(messages, "usage: morvane --calc --csv [FILE.mvz]\n");
        return ExitUsage;
    }
    TCommandScenario loaded = LoadCommandScenario(FileArgument(files, 0), messages);
    if (loaded.Status == ExitUnreadable)
        return FinishedCommand(ExitUnreadable, out, messages);
    PrintTo(out, SummaryCsv(loaded.Scenario.Calculation().Results, AlternativeHeaders(loaded.Scenario)));
    return FinishedCommand(loaded.Error ? ExitSimulationError : ExitOk, out, messages);
}
