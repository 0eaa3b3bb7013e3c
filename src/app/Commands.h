#pragma once
// The arguments of the morvane command: the commands it runs itself, without Qt (--calc,
// --sweep, --seek, --map, --compare, --help, --version), and those it leaves to the desktop
// program.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The exit status of the command the arguments name; nothing when they are the desktop
// program's: none, a scenario file, or --report. An option that is no command prints the
// usage to messages and is status 3.
std::optional<int> RunCommand(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages);

// Every command with its arguments, one a line.
std::string CommandsUsage();
// --help: the usage, what the arguments may be and the exit statuses.
std::string CommandsHelp();
