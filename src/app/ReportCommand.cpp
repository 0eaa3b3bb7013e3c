#include "app/ReportCommand.h"

#include "app/CalcCommand.h"
#include "files/SafeFile.h"
#include "files/ScenarioErrors.h"
#include "report/PrintComponent.h"
#include "report/ReportData.h"
#include "report/ReportLayout.h"
#include "scenario/Scenario.h"
#include "ui/DialogSeam.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <optional>
#include <strings.h>
#include <sys/stat.h>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: morvane --report [FILE.mvz] OUT.pdf\n");
    return ExitUsage;
}

// The messages name files in their own bytes, which need not be text.
void showError(const std::string& message)
{
    const std::string line = message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

bool endsWithPdf(const std::string& path)
{
    return path.size() >= 4 && ::strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

// An existing file that is no PDF is never replaced by the report (a scenario given as the
// only argument, say); an empty one holds nothing to lose.
bool mayReplace(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return true;  // nothing there, or nothing the report could write either
    if (!S_ISREG(status.st_mode))
        return false;
    if (status.st_size == 0)
        return true;
    char start[4] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(start, sizeof start) && std::string(start, sizeof start) == "%PDF";
}

// The printer takes the PDF's name as text, which cannot name every file (a name that is not
// UTF-8): the report is printed into a folder of its own first, and its bytes then take the
// named file's place whole. The message of a failure, if any.
std::optional<std::string> writeReport(TScenario& scenario, const std::string& pdf)
{
    const std::string cannotCreate = "Cannot create file " + pdf;
    QTemporaryDir folder;
    if (!folder.isValid())
        return cannotCreate;
    const QString printed = folder.filePath(QStringLiteral("report.pdf"));
    TNxPreview preview;
    NameReportDocument(preview.printer(), QFile::decodeName(QByteArray::fromStdString(scenario.FileName())));
    preview.SetPageCount(3);
    preview.SetOnPaint([&scenario](TPreviewCanvas& canvas, int page) {
        DrawReportPage(canvas, page, ReportDataOf(scenario.ReportValues()));
    });
    if (!preview.PrintToFile(printed)) {
        // The page handler's failure speaks for itself; the printed file's is the PDF's, with
        // the reason the system gave.
        const std::string message = preview.FailureMessage().toStdString();
        const std::string printedName = QFile::encodeName(printed).toStdString();
        const std::size_t at = message.find(printedName);
        return at == std::string::npos ? message : cannotCreate + message.substr(at + printedName.size());
    }
    QFile file(printed);
    if (!file.open(QIODevice::ReadOnly))
        return cannotCreate;
    const QByteArray bytes = file.readAll();
    try {
        WriteFileSafely(pdf, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

int RunReport(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.size() > 2 || !endsWithPdf(arguments.back()))
        return usage();
    // Nothing of the report may wait for an answer.
    Dialogs::ConsoleSeam console;
    Dialogs::setSeam(&console);
    const std::string& pdf = arguments.back();

    TScenario scenario = TScenario::StartUp();
    int status = ExitOk;
    if (!mayReplace(pdf)) {
        showError("Cannot create file " + pdf + ": it is not a PDF");
        status = ExitUnwritable;
    } else if (arguments.size() == 2) {
        try {
            for (const TMessage& message : scenario.LoadScenario(arguments.front()))
                showError(message.Text);
            // Read, but its inputs cannot be calculated: the loading said why.
            if (scenario.Calculation().ReadError)
                status = ExitSimulationError;
        } catch (const EScenarioFileError& raised) {
            showError(raised.what());
            status = ExitUnreadable;
        }
    }
    if (status == ExitOk) {
        if (const std::optional<std::string> failure = writeReport(scenario, pdf)) {
            showError(*failure);
            status = ExitUnwritable;
        } else if (scenario.Calculation().Error) {
            status = ExitSimulationError;
        }
    }
    Dialogs::setSeam(nullptr);
    return status;
}
