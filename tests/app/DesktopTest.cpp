// The desktop start-up: start window, main window, the product-support display rule and the
// names the desktop entry knows the program by.

#include "app/Startup.h"
#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "support/Caption.h"
#include "support/GoldenData.h"
#include "support/ScriptedSeam.h"
#include "workbench/main/MainWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/StartWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets its own settings file in a temporary directory that lives as long as the fixture,
// and starts with the scripted seam cleared.
class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The override must be in place before any TDesktop is built, because tests write settings
        // into this file and then expect the desktop to follow them.
        SetSettingsFileOverride(settingsPath());
        testSeam().clear();
    }
    // An empty path removes the override, so tests that follow do not keep using the deleted
    // directory.
    void TearDown() override { SetSettingsFileOverride(QString()); }

    QString settingsPath() const { return dir.filePath(QStringLiteral("morvane.ini")); }

    // Closes the modal windows that open during `action` and returns their classes.
    static QStringList closingModals(const std::function<void()>& action)
    {
        QStringList seen;
        // A modal window runs its own event loop, so this timer keeps firing while one is open. It
        // records each modal's class and closes it, letting `action` return.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        poll.start();
        action();
        // An activation shows the window from a queued call: once a call queued after it has
        // run and no modal window is left, the activation has done all it does.
        bool queuedAfter = false;
        // A call queued now runs only after the calls queued before it, including the one an
        // activation uses to show its window.
        QMetaObject::invokeMethod(
            qApp, [&queuedAfter] { queuedAfter = true; }, Qt::QueuedConnection);
        // Both conditions must hold together: the queued call has run and no modal window is still
        // open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return queuedAfter && !QApplication::activeModalWidget(); }));
        return seen;
    }

    // OK on the start window, then whatever the main window's activation brings.
    static QStringList start(TDesktop& desktop)
    {
        return closingModals([&] {
            // BitBtn1Click is the start window's OK. Activating the main window afterwards is what
            // may bring up the product-support window.
            desktop.FrmOpstart->BitBtn1Click();
            QApplication::setActiveWindow(desktop.FrmHoofdFormulier.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(desktop.FrmHoofdFormulier.get()));
        });
    }

    QTemporaryDir dir;
};

TEST_F(Desktop, TheStartWindowLeadsToTheMainWindowOnTheHerdSheet)
{
    TDesktop desktop;
    EXPECT_TRUE(desktop.FrmOpstart->isVisible());
    EXPECT_FALSE(desktop.FrmHoofdFormulier->isVisible());
    const auto* version = desktop.FrmOpstart->findChild<QLabel*>(QStringLiteral("LblVersie"));
    ASSERT_NE(version, nullptr);
    // The start window shows the same version text as --version, with "version" in lower case.
    EXPECT_EQ(version->text(), "version 2011.00 - 16 augustus 2011");
    start(desktop);
    EXPECT_FALSE(desktop.FrmOpstart->isVisible());
    EXPECT_TRUE(desktop.FrmHoofdFormulier->isVisible());
    // Tab index 0 is the herd sheet the main window opens on.
    EXPECT_EQ(desktop.FrmHoofdFormulier->findChild<QTabWidget*>(QStringLiteral("TabMorvane"))->currentIndex(), 0);
    // With no file named, the calculation input equals the golden standard input.
    EXPECT_EQ(desktop.FrmHoofdFormulier->Scenario().Calculation().Input, StandardInput());
}

TEST_F(Desktop, ProductSupportIsShownOnceAfterStartUp)
{
    TDesktop desktop;
    // Only the product-support window comes up after start, and it reports that it was closed
    // once.
    EXPECT_EQ(start(desktop), QStringList({"TFrmInfotxt"}));
    EXPECT_TRUE(desktop.FrmInfotxt->closedOnce());
    // Later activations leave it closed.
    EXPECT_TRUE(closingModals([&] {
                    // Deactivating and reactivating the main window repeats the activation that
                    // showed product support the first time.
                    QApplication::setActiveWindow(nullptr);
                    QApplication::setActiveWindow(desktop.FrmHoofdFormulier.get());
                    EXPECT_TRUE(QTest::qWaitForWindowActive(desktop.FrmHoofdFormulier.get()));
                }).isEmpty());
}

TEST_F(Desktop, TheSettingDecidesAndStaysInStepWithMenuAndCheckBox)
{
    // The setting is written before the desktop is built, so start shows no modal window.
    TIniFile(settingsPath()).WriteBool("Gebruik", "ProduktOndersteuning", false);
    TDesktop desktop;
    EXPECT_TRUE(start(desktop).isEmpty());
    TFrmHoofdFormulier& main = *desktop.FrmHoofdFormulier;
    auto* showAtStart = main.findChild<QAction*>(QStringLiteral("MitProduktOndersteuningTonen"));
    ASSERT_NE(showAtStart, nullptr);
    EXPECT_FALSE(showAtStart->isChecked());
    EXPECT_FALSE(desktop.FrmInfotxt->showAtStart());

    // Triggering the menu action turns the setting on in the file and in the product-support
    // window.
    showAtStart->trigger();
    EXPECT_TRUE(TIniFile(settingsPath()).ReadBool("Gebruik", "ProduktOndersteuning", false));
    EXPECT_TRUE(desktop.FrmInfotxt->showAtStart());

    // The check box in the product-support window turns the setting off again and unchecks the
    // menu action, so the three stay in step.
    desktop.FrmInfotxt->findChild<QCheckBox*>()->click();
    EXPECT_FALSE(TIniFile(settingsPath()).ReadBool("Gebruik", "ProduktOndersteuning", true));
    EXPECT_FALSE(showAtStart->isChecked());
}

TEST_F(Desktop, ProductSupportOpenedFromTheStartWindowIsNotShownAgain)
{
    TDesktop desktop;
    // Opening product support from the start window counts as its showing, so start afterwards
    // brings up no modal window.
    EXPECT_EQ(closingModals([&] { desktop.FrmOpstart->SttInfoClick(); }), QStringList({"TFrmInfotxt"}));
    EXPECT_TRUE(start(desktop).isEmpty());
}

TEST_F(Desktop, AScenarioNamedOnTheCommandLineIsOpened)
{
    const QString file = dir.filePath(QStringLiteral("Weide1.MVZ"));
    QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), file);
    TIniFile(settingsPath()).WriteBool("Gebruik", "ProduktOndersteuning", false);
    // The file name has capitals, while the caption shows it in lower case. An opened scenario
    // selects tab 4.
    TDesktop desktop(QFile::encodeName(file));
    start(desktop);
    EXPECT_EQ(desktop.FrmHoofdFormulier->findChild<QTabWidget*>(QStringLiteral("TabMorvane"))->currentIndex(), 4);
    EXPECT_EQ(ShownCaption(*desktop.FrmHoofdFormulier), "Morvane - weide1.mvz");

    // A file that does not exist leaves the caption without a file name.
    TDesktop none(QFile::encodeName(dir.filePath(QStringLiteral("nothing.mvz"))));
    EXPECT_EQ(ShownCaption(*none.FrmHoofdFormulier), "Morvane");
}

// Docks group the program's windows with the menu entry that started them: by the entry's
// StartupWMClass, which is the window class (Qt's application name), and by the entry's name.
TEST(DesktopEntry, NamesTheWindowClassAndTheIdThatTheProgramSets)
{
    const QString testName = QCoreApplication::applicationName();
    // The application name is set to something else first, so the name read afterwards can only
    // have come from NameApplication.
    QCoreApplication::setApplicationName(QStringLiteral("other"));
    NameApplication();
    const QString name = QCoreApplication::applicationName();
    const QString desktopFileName = QGuiApplication::desktopFileName();
    // Both names are restored, so tests that follow see the test program's own names.
    QCoreApplication::setApplicationName(testName);
    QGuiApplication::setDesktopFileName(QString());

    QFile entry(QStringLiteral(MORVANE_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << entry.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    // The desktop entry must name the window class as StartupWMClass and must itself be named
    // after the desktop file name the program sets.
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + name)) << name.toStdString();
    EXPECT_EQ(QFileInfo(entry).completeBaseName(), desktopFileName);
}

}  // namespace
