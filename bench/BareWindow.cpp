// Opens the main window with its sheets, lets it paint once and ends: the floor of any
// command that would start the windows, for comparison with morvane --calc.

#include "workbench/main/MainWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFrmHoofdFormulier window;
    window.show();
    // exit, not quit: quit would close the window, which asks whether to save.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
