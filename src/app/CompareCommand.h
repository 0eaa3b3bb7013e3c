#pragma once
// morvane --compare FILE.mvz ... [--situation reference|alternative-1|alternative-1+2]: the
// scenarios side by side as CSV, from the scenario document alone (no Qt): the inputs that
// differ, then the summary rows of the situation (the reference at first) with each file's
// difference to the first. Each file is opened into a document of its own as File > Open does;
// what a document says goes to standard error. Status 2 when a file could not be read (its
// column holds the message), 1 when a calculation raised an error, 3 with the usage when the
// arguments are wrong.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int RunCompare(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* messages);

// The situation a --situation argument names (blanks around it and case do not count); nothing
// when it names none.
std::optional<int> SituationArgument(const std::string& text);
