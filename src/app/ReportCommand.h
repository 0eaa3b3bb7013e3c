#pragma once
// morvane --report [FILE.mvz] OUT.pdf: the three-page report as a PDF, painted from the
// scenario document without a window. Needs a QGuiApplication.

#include <string>
#include <vector>

// The arguments in the file system's own bytes, as the command line gives them: a name need
// not be text. Returns the exit status.
int RunReport(const std::vector<std::string>& arguments);
