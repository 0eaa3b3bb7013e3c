#include "Startup.h"

#include "DialogSeam.h"
#include "Handleiding.h"
#include "MVmemo.h"
#include "Morvane_t.h"
#include "Morvane_u.h"
#include "Opstart.h"
#include "Pictures.h"
#include "uNxInfobox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

void FixNumberFormats()
{
    // British English: "." decimals, "," thousands and "dd/MM/yyyy" dates.
    QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

void RouteModelMessages()
{
    SetModelMessageHandler([](const std::string& message) { Dialogs::showError(QString::fromStdString(message)); });
}

int RunDesktop(const QStringList& arguments)
{
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(Pictures::ApplicationIcon)));

    TFrmOpstart start;
    start.show();
    QApplication::processEvents();
    TFrmHoofdFormulier main;
    TFrmHandleiding manual(&main);
    TFrmInfotxt support(&main);
    main.SetHelpWindows(&support, &manual);
    start.setProductSupportWindow(&support);

    QObject::connect(&start, &TFrmOpstart::startRequested, &main, [&main] {
        main.show();
        main.raise();
        main.activateWindow();
    });
    QObject::connect(&start, &TFrmOpstart::closedWithoutStart, qApp, &QApplication::quit);

    if (!arguments.isEmpty() && QFileInfo(arguments.first()).isFile())
        main.OpenScenario(arguments.first());

    main.DlgNxInfoBox->CheckVersion(false);
    return QApplication::exec();
}
