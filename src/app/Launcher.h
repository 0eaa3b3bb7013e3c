#pragma once
// Where the morvane command finds the program that holds its windows and its report.

#include <string>

// The desktop program beside the command (as built) or in its libexec folder (as installed);
// empty when there is none.
std::string DesktopProgramBeside(const std::string& command);
