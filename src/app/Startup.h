#pragma once

#include <QStringList>

// Fixes the program's number and date formats (point decimals, "dd/MM/yyyy").
void FixNumberFormats();
// Model messages (unknown list texts) go to the error box of the dialog seam.
void RouteModelMessages();
// The desktop program: start window, main window, help windows, quiet version check, event loop.
int RunDesktop(const QStringList& arguments);
