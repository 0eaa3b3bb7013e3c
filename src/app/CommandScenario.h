#pragma once
// The scenario a command-line mode works on: the start-up scenario, or a file loaded into a
// document as File > Open does. What loading it says goes to the given stream.

#include "app/CalcCommand.h"
#include "scenario/Scenario.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct TCommandScenario {
    TScenario Scenario;
    // ExitOk when the document can be worked on; ExitUnreadable when the file could not be
    // read, ExitSimulationError when its inputs could not be calculated.
    int Status = ExitOk;
    // The message of that failure, or of the calculation's error; already written.
    std::optional<std::string> Error;
};

// Without a file the start-up scenario. An empty file name names no file: it cannot be read.
TCommandScenario LoadCommandScenario(const std::optional<std::string>& file, std::FILE* messages);
// The file argument at index, nothing when the arguments end before it.
std::optional<std::string> FileArgument(const std::vector<std::string>& arguments, std::size_t index);

void PrintTo(std::FILE* stream, const std::string& text);
// What a document's operation said, a line each.
void PrintMessages(std::FILE* stream, const TMessages& messages);
// The exit status once everything is printed: standard output must have taken it all.
int FinishedCommand(int status, std::FILE* out, std::FILE* messages);
