/*
 * Runs --calc and --report through the main window object, for use without a display.
 * RunCommandLine installs a console seam in Dialogs for the duration of the command, so errors
 * passed to Dialogs::showError go to the console instead of message boxes. It removes the seam
 * before the local object is destroyed. calc gathers all the JSON into one string and prints it
 * once at the end; report loads an optional file and writes the PDF.
 */
#include "CommandLine.h"

#include "DialogSeam.h"
#include "MainWindow.h"
#include "ResultJson.h"

#include <string>

namespace {

std::optional<std::string> errorOf(const TFrmHoofdFormulier& window)
{
    if (!window.LastError)
        return std::nullopt;
    return window.LastError->toStdString();
}

void printError(const QString& message)
{
    Dialogs::showError(message);
}

int calc(const QStringList& files, std::FILE* out)
{
    TFrmHoofdFormulier window;
    if (files.isEmpty()) {
        std::fprintf(out, "%s\n", ResultJson(window.LastResults, errorOf(window)).c_str());
        return window.LastError ? ExitSimulationError : ExitOk;
    }
    int status = ExitOk;
    std::string json = files.size() > 1 ? "[" : "";
    // The same window object loads every file in turn.
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            json += ",\n";
        try {
            window.LoadScenario(files[i]);
            json += ResultJson(window.LastResults, errorOf(window));
            if (window.LastError && status == ExitOk)
                status = ExitSimulationError;
        } catch (const std::exception& error) {
            printError(QString::fromUtf8(error.what()));
            json += "null";
            status = ExitUnreadable;
        }
    }
    if (files.size() > 1)
        json += "]";
    if (files.size() > 1 || status != ExitUnreadable)
        std::fprintf(out, "%s\n", json.c_str());
    return status;
}

int report(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fprintf(stderr, "usage: morvane --report [FILE.mvz] OUT.pdf\n");
        return ExitUsage;
    }
    TFrmHoofdFormulier window;
    // With one argument, that argument is the PDF path and the start-up scenario is reported. With
    // two, the first is the scenario file.
    if (arguments.size() == 2) {
        try {
            window.LoadScenario(arguments[0]);
        } catch (const std::exception& error) {
            printError(QString::fromUtf8(error.what()));
            return ExitUnreadable;
        }
    }
    QString problem;
    if (!window.PrintReportToFile(arguments.last(), &problem)) {
        printError(problem);
        return ExitUnreadable;
    }
    return window.LastError ? ExitSimulationError : ExitOk;
}

} // namespace

bool IsCommandLineMode(const QStringList& arguments)
{
    return !arguments.isEmpty() && (arguments[0] == QLatin1String("--calc") || arguments[0] == QLatin1String("--report"));
}

int RunCommandLine(const QStringList& arguments, std::FILE* out)
{
    Dialogs::ConsoleSeam console;
    Dialogs::setSeam(&console);
    const QStringList rest = arguments.mid(1);
    const int status = arguments[0] == QLatin1String("--calc") ? calc(rest, out) : report(rest);
    std::fflush(out);
    // Cleared before the local console seam goes out of scope, so Dialogs keeps no pointer to it.
    Dialogs::setSeam(nullptr);
    return status;
}
