#pragma once
// A command-line mode run as a function, with what it wrote to standard output and standard
// error caught in temporary files.

#include <cstdio>
#include <string>
#include <vector>

struct TCommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

using TCommandArguments = std::vector<std::string>;
using TCommandMode = int (*)(const TCommandArguments&, std::FILE* out, std::FILE* messages);

TCommandRun RunCommandMode(TCommandMode mode, const TCommandArguments& arguments);
// All a file holds, read from its start; the file is closed.
std::string ContentsOf(std::FILE* file);
