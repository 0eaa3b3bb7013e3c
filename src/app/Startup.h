#pragma once
// Start-up of the desktop program: the windows in their order, the start window first.

#include <QByteArray>
#include <QStringList>

#include <memory>

class TFrmHandleiding;
class TFrmHoofdFormulier;
class TFrmInfotxt;
class TFrmOpstart;

// Fixes the program's number and date formats (point decimals, "dd/MM/yyyy").
void FixNumberFormats();
// Names the program as the desktop entry knows it: the application name, which is the window
// class docks match with the entry's StartupWMClass, and the entry's own name.
void NameApplication();

// The program's windows, created in order and wired together. The start window is shown at
// once; OK on it shows the main window. A scenario named as the first argument is opened.
class TDesktop {
public:
    // The scenario named in the file system's own bytes, as the command line gives it.
    explicit TDesktop(const QByteArray& scenarioFile = QByteArray());
    ~TDesktop();

    std::unique_ptr<TFrmOpstart> FrmOpstart;
    std::unique_ptr<TFrmHoofdFormulier> FrmHoofdFormulier;
    std::unique_ptr<TFrmHandleiding> FrmHandleiding;
    std::unique_ptr<TFrmInfotxt> FrmInfotxt;
};

// The desktop program: TDesktop, the quiet version check, the event loop.
int RunDesktop(const QByteArray& scenarioFile);
