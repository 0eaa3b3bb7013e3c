#pragma once
// morvane --calc [FILE.mvz ...]: the results as JSON on standard output, from the scenario
// document alone (no Qt, no window, no settings). What the window would show in message
// boxes goes to standard error.

#include <cstdio>
#include <string>
#include <vector>

// 1: a calculation raised an error (its JSON is printed); 2: a file could not be read (its
// JSON is null); 3: the command was used wrongly; 4: the results could not be written.
enum TExitStatus { ExitOk = 0, ExitSimulationError = 1, ExitUnreadable = 2, ExitUsage = 3, ExitUnwritable = 4 };

// Without files: the start-up scenario. Each file is loaded into a document of its own as
// File > Open does, so its JSON and messages do not depend on the files before it. Several
// files give a JSON array. "--csv" among the arguments prints the summary table as CSV
// instead (RunCalcCsv). Returns the exit status.
int RunCalc(const std::vector<std::string>& files, std::FILE* out, std::FILE* messages);
// morvane --calc --csv [FILE.mvz]: the summary table as CSV, with the statuses of --calc.
int RunCalcCsv(const std::vector<std::string>& files, std::FILE* out, std::FILE* messages);
