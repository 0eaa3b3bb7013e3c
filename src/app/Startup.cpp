#include "app/Startup.h"

#include "generated/BuildSettings.h"
#include "info/InfoBox.h"
#include "resources/Pictures.h"
#include "ui/DialogSeam.h"
#include "workbench/main/MainWindow.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/StartWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <sys/stat.h>

void FixNumberFormats()
{
    // British English: "." decimals, "," thousands and "dd/MM/yyyy" dates.
    QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

void NameApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral(MORVANE_APP_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
}

TDesktop::TDesktop(const QByteArray& scenarioFile)
{
    FrmOpstart = std::make_unique<TFrmOpstart>();
    FrmOpstart->show();
    QApplication::processEvents();
    FrmHoofdFormulier = std::make_unique<TFrmHoofdFormulier>();
    FrmHandleiding = std::make_unique<TFrmHandleiding>(FrmHoofdFormulier.get());
    FrmInfotxt = std::make_unique<TFrmInfotxt>(FrmHoofdFormulier.get());
    FrmHoofdFormulier->SetHelpWindows(FrmInfotxt.get(), FrmHandleiding.get());
    FrmOpstart->setProductSupportWindow(FrmInfotxt.get());

    TFrmHoofdFormulier* main = FrmHoofdFormulier.get();
    QObject::connect(FrmOpstart.get(), &TFrmOpstart::startRequested, main, [main] {
        main->show();
        main->raise();
        main->activateWindow();
    });
    QObject::connect(FrmOpstart.get(), &TFrmOpstart::closedWithoutStart, qApp, &QApplication::quit);

    struct stat status { };
    if (!scenarioFile.isEmpty() && ::stat(scenarioFile.constData(), &status) == 0 && S_ISREG(status.st_mode))
        main->Files().OpenScenarioFile(scenarioFile);
}

TDesktop::~TDesktop()
{
    // The help windows belong to the main window; release them before it goes.
    FrmInfotxt.reset();
    FrmHandleiding.reset();
}

int RunDesktop(const QByteArray& scenarioFile)
{
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(Pictures::ApplicationIcon)));
    TDesktop desktop(scenarioFile);
    // The quiet version check fetches on a thread of its own and answers through the event
    // loop, so the start window stays responsive and can still end the program meanwhile.
    TFrmHoofdFormulier* main = desktop.FrmHoofdFormulier.get();
    QTimer::singleShot(0, main, [main] { main->DlgNxInfoBox->CheckVersion(false); });
    return QApplication::exec();
}
