/*
 * Helpers that the command-line modes share for loading a scenario and printing to streams.
 * LoadCommandScenario sends loading messages to the given stream and fills a TCommandScenario; the
 * caller turns its Status and Error into an exit status. FinishedCommand is the last step and
 * checks that out took everything.
 */
#include "app/CommandScenario.h"

#include "files/ScenarioErrors.h"

#include <cerrno>
#include <cstring>

void PrintTo(std::FILE* stream, const std::string& text)
{
    // Writes the bytes as they are, with no formatting, so text containing % is not interpreted.
    std::fwrite(text.data(), 1, text.size(), stream);
}

void PrintMessages(std::FILE* stream, const TMessages& messages)
{
    for (const TMessage& message : messages)
        PrintTo(stream, message.Text + "\n");
}

int FinishedCommand(int status, std::FILE* out, std::FILE* messages)
{
    if (std::fflush(out) != 0 || std::ferror(out)) {
        // errno is saved first, because printing the message may change it.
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
    if (!file) {
        loaded.Scenario = TScenario::StartUp();
        loaded.Error = loaded.Scenario.Calculation().Error;
        return loaded;
    }
    try {
        PrintMessages(messages, loaded.Scenario.LoadScenario(*file));
    } catch (const EScenarioFileError& error) {
        PrintTo(messages, std::string(error.what()) + "\n");
        loaded.Status = ExitUnreadable;
        loaded.Error = error.what();
        return loaded;
    }
    const TScenario::TCalculation& calculation = loaded.Scenario.Calculation();
    loaded.Error = calculation.Error;
    // A read error overrides both the status and the calculation's own error message.
    if (calculation.ReadError) {
        // Read, but its inputs cannot be calculated; the loading said why.
        loaded.Status = ExitSimulationError;
        loaded.Error = calculation.ReadError;
    }
    return loaded;
}
