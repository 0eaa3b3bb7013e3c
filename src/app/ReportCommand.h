#pragma once
// morvane --report [FILE.mvz] OUT.pdf: the three-page report as a PDF, painted from the
// scenario document without a window. Needs a QGuiApplication.

#include <QStringList>

// Returns the exit status.
int RunReport(const QStringList& arguments);
