#include "ReportCommand.h"

#include "CalcCommand.h"
#include "DialogSeam.h"
#include "PrintComponent.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "Scenario.h"

#include <QFile>

#include <cstdio>

int RunReport(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fprintf(stderr, "usage: morvane --report [FILE.mvz] OUT.pdf\n");
        return ExitUsage;
    }
    Dialogs::ConsoleSeam console;
    Dialogs::setSeam(&console);
    const auto error = [](const QString& message) { Dialogs::showError(message); };

    TScenario scenario = TScenario::StartUp();
    scenario.OnMessage = [&](TMessageKind, const std::string& text) { error(QString::fromStdString(text)); };
    int status = ExitOk;
    if (arguments.size() == 2) {
        try {
            scenario.LoadScenario(QFile::encodeName(arguments[0]).toStdString());
        } catch (const std::exception& raised) {
            error(QString::fromUtf8(raised.what()));
            status = ExitUnreadable;
        }
    }
    if (status == ExitOk) {
        TNxPreview preview;
        preview.SetPageCount(3);
        preview.SetOnPaint([&scenario](TPreviewCanvas& canvas, int page) {
            if (!scenario.ResultsCurrent())
                scenario.Calculate();
            DrawReportPage(canvas, page, ReportDataOf(scenario.ReportValues()));
        });
        if (!preview.PrintToFile(arguments.last())) {
            error(preview.LastError());
            status = ExitUnreadable;
        } else if (scenario.LastError) {
            status = ExitSimulationError;
        }
    }
    Dialogs::setSeam(nullptr);
    return status;
}
