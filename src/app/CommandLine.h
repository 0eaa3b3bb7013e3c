#pragma once
// The command-line modes: the main window does the work, without a display, and what it would
// show in message boxes goes to standard error.
//   morvane --calc [FILE.mvz ...]     results as JSON on standard output
//   morvane --report [FILE.mvz] OUT.pdf   the three-page report as a PDF

#include <QStringList>

#include <cstdio>

enum TExitStatus { ExitOk = 0, ExitSimulationError = 1, ExitUnreadable = 2, ExitUsage = 3 };

// True when the arguments (without the program name) ask for a command-line mode.
bool IsCommandLineMode(const QStringList& arguments);
// Runs it; needs a QApplication. Returns the exit status.
int RunCommandLine(const QStringList& arguments, std::FILE* out);
