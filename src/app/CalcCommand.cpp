#include "CalcCommand.h"

#include "ResultJson.h"
#include "Scenario.h"

namespace {

void printTo(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void routeMessages(TScenario& scenario, std::FILE* messages)
{
    scenario.OnMessage = [messages](TMessageKind, const std::string& text) { printTo(messages, text + "\n"); };
}

} // namespace

int RunCalc(const std::vector<std::string>& files, std::FILE* out, std::FILE* messages)
{
    if (files.empty()) {
        TScenario scenario = TScenario::StartUp();
        printTo(out, ResultJson(scenario.LastResults, scenario.LastError) + "\n");
        return scenario.LastError ? ExitSimulationError : ExitOk;
    }
    const bool array = files.size() > 1;
    int status = ExitOk;
    std::string json;
    if (array)
        printTo(out, "[");
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            printTo(out, ",\n");
        TScenario scenario;
        routeMessages(scenario, messages);
        try {
            scenario.LoadScenario(files[i]);
            json = ResultJson(scenario.LastResults, scenario.LastError);
            if (scenario.LastError && status == ExitOk)
                status = ExitSimulationError;
        } catch (const std::exception& error) {
            printTo(messages, std::string(error.what()) + "\n");
            json = "null";
            status = ExitUnreadable;
        }
        // One file that cannot be read prints no JSON at all.
        if (array || status != ExitUnreadable)
            printTo(out, json);
    }
    if (array)
        printTo(out, "]");
    if (array || status != ExitUnreadable)
        printTo(out, "\n");
    return status;
}
