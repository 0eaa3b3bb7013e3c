#include "app/ReportCommand.h"

#include "app/CalcCommand.h"
#include "files/ScenarioErrors.h"
#include "report/PrintComponent.h"
#include "report/ReportData.h"
#include "report/ReportLayout.h"
#include "scenario/Scenario.h"
#include "ui/DialogSeam.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: morvane --report [FILE.mvz] OUT.pdf\n");
    return ExitUsage;
}

// An existing file that is no PDF is never replaced by the report (a scenario given as the
// only argument, say).
bool mayReplace(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    return info.isFile() && file.open(QIODevice::ReadOnly) && file.read(4) == "%PDF";
}

}  // namespace

int RunReport(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2
        || !arguments.last().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return usage();
    Dialogs::ConsoleSeam console;
    Dialogs::setSeam(&console);
    const auto error = [](const QString& message) { Dialogs::showError(message); };
    const QString pdf = arguments.last();

    TScenario scenario = TScenario::StartUp();
    scenario.OnMessage = [&](TMessageKind, const std::string& text) { error(QString::fromStdString(text)); };
    int status = ExitOk;
    if (!mayReplace(pdf)) {
        error(QStringLiteral("Cannot create file %1: it is not a PDF").arg(pdf));
        status = ExitUnwritable;
    } else if (arguments.size() == 2) {
        try {
            scenario.LoadScenario(QFile::encodeName(arguments[0]).toStdString());
        } catch (const EScenarioFileError& raised) {
            error(QString::fromUtf8(raised.what()));
            status = ExitUnreadable;
        } catch (const std::exception& raised) {
            error(QString::fromUtf8(raised.what()));
            status = ExitSimulationError;
        }
    }
    if (status == ExitOk) {
        TNxPreview preview;
        NameReportDocument(preview.printer(), QFile::decodeName(QByteArray::fromStdString(scenario.FileName())));
        preview.SetPageCount(3);
        preview.SetOnPaint([&scenario](TPreviewCanvas& canvas, int page) {
            DrawReportPage(canvas, page, ReportDataOf(scenario.ReportValues()));
        });
        if (!preview.PrintToFile(pdf)) {
            error(preview.FailureMessage());
            status = ExitUnwritable;
        } else if (scenario.Calculation().Error) {
            status = ExitSimulationError;
        }
    }
    Dialogs::setSeam(nullptr);
    return status;
}
