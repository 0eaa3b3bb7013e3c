#include "app/CommandScenario.h"

#include "files/ScenarioErrors.h"

#include <cerrno>
#include <cstring>

void PrintTo(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

int FinishedCommand(int status, std::FILE* out, std::FILE* messages)
{
    if (std::fflush(out) != 0 || std::ferror(out)) {
        const int error = errno;
        PrintTo(messages, std::string("morvane: cannot write the results: ") + std::strerror(error) + "\n");
        return ExitUnwritable;
    }
    return status;
}

std::optional<std::string> FileArgument(const std::vector<std::string>& arguments, std::size_t index)
{
    if (index >= arguments.size())
        return std::nullopt;
    return arguments[index];
}

TCommandScenario LoadCommandScenario(const std::optional<std::string>& file, std::FILE* messages)
{
    TCommandScenario loaded;
    if (!file)
        loaded.Scenario = TScenario::StartUp();
    loaded.Scenario.OnMessage = [messages](TMessageKind, const std::string& text) { PrintTo(messages, text + "\n"); };
    if (!file) {
        loaded.Error = loaded.Scenario.Calculation().Error;
        return loaded;
    }
    try {
        loaded.Scenario.LoadScenario(*file);
        loaded.Error = loaded.Scenario.Calculation().Error;
    } catch (const EScenarioFileError& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        loaded.Status = ExitUnreadable;
        loaded.Error = error.what();
    } catch (const std::exception& error) {
        // Read, but its inputs cannot be calculated.
        PrintTo(messages, std::string(error.what()) + "\n");
        loaded.Status = ExitSimulationError;
        loaded.Error = error.what();
    }
    return loaded;
}
