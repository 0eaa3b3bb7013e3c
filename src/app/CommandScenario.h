#pragma once
// The scenario a command-line mode works on: the start-up scenario, or a file loaded into a
// document as File > Open does. Its messages go to the given stream.

#include "app/CalcCommand.h"
#include "scenario/Scenario.h"

#include <cstdio>
#include <optional>
#include <string>

struct TCommandScenario {
    TScenario Scenario;
    // ExitOk when the document can be worked on; ExitUnreadable when the file could not be
    // read, ExitSimulationError when its inputs could not be calculated.
    int Status = ExitOk;
    // The message of that failure, or of the calculation's error; already written.
    std::optional<std::string> Error;
};

// file empty: the start-up scenario.
TCommandScenario LoadCommandScenario(const std::string& file, std::FILE* messages);

void PrintTo(std::FILE* stream, const std::string& text);
// The exit status once everything is printed: standard output must have taken it all.
int FinishedCommand(int status, std::FILE* out, std::FILE* messages);
