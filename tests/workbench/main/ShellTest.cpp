#include "workbench/WorkbenchFixture.h"

#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "generated/BuildSettings.h"
#include "info/InfoBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>

#include <cstdio>
#include <functional>

namespace {

class Shell : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
        QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), path("Weide1.MVZ"));
        QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), path("weide2.mvz"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList fileMenu() const
    {
        QStringList captions;
        for (QAction* action : control<QMenu>("MitBestand")->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
    void openByMenu(const QString& file)
    {
        testSeam().fileNames.push_back(file);
        w->MitOpenenClick();
    }
};

TEST_F(Shell, TheCloseQuestionAndItsThreeAnswers)
{
    typeInto(spin("SpenKoe"), "80");
    testSeam().answers = {Dialogs::Cancel};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].text, "Save file  ?");
    EXPECT_EQ(testSeam().messages[0].buttons, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
    EXPECT_TRUE(w->isVisible());

    // Yes with a cancelled save dialog keeps the window open.
    testSeam().answers = {Dialogs::Yes};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_EQ(testSeam().fileRequests[0].title, "Opslaan als");

    testSeam().answers = {Dialogs::Yes};
    testSeam().fileNames = {path("closing.mvz")};
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(path("closing.mvz")));
}

TEST_F(Shell, NoClosesWithoutSavingAndOnlyAModifiedScenarioIsAskedFor)
{
    EXPECT_TRUE(w->close());  // nothing changed since the start
    EXPECT_TRUE(testSeam().messages.isEmpty());
    show();
    typeInto(spin("SpenKoe"), "80");
    testSeam().answers = {Dialogs::No};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(testSeam().messages.size(), 1);
    show();
    w->Files().SaveScenario(path("saved.mvz"));
    testSeam().clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(testSeam().messages.isEmpty());

    // An edit after saving is work that would be lost: the question comes again.
    show();
    typeInto(spin("SpenKoe"), "81");
    testSeam().answers = {Dialogs::Cancel};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Save file " + path("saved.mvz") + " ?"}));
}

// Open, saved, then edited: New, Open and a recent file ask before the edit is lost, and the
// caption marks the scenario modified until it is saved.
TEST_F(Shell, EditsAreNeverThrownAwayWithoutAQuestion)
{
    openByMenu(path("weide2.mvz"));
    w->Files().SaveScenario(path("farm.mvz"));
    EXPECT_EQ(ShownCaption(*w), "Morvane - farm.mvz");
    typeInto(spin("SpenKoe"), "80");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ShownCaption(*w), "Morvane - farm.mvz*");

    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"New", [this] { w->MitNieuwClick(); }},
        {"Open", [this] { openByMenu(path("Weide1.MVZ")); }},
        {"a recent file", [this] { w->Files().OpenRecent(QFile::encodeName(path("weide2.mvz"))); }},
    };
    for (const auto& c : commands) {
        testSeam().clear();
        testSeam().answers = {Dialogs::Cancel};
        c.run();
        EXPECT_EQ(testSeam().messageTexts(), QStringList({"Save file " + path("farm.mvz") + " ?"})) << c.command;
        EXPECT_EQ(w->Files().FileName(), path("farm.mvz")) << c.command;
        EXPECT_EQ(spin("SpenKoe")->text(), "80") << c.command;
    }

    // Yes saves first; the file then holds the edit.
    testSeam().clear();
    testSeam().answers = {Dialogs::Yes};
    w->MitNieuwClick();
    EXPECT_EQ(ShownCaption(*w), "Morvane");
    TScenario saved;
    saved.LoadScenario(QFile::encodeName(path("farm.mvz")).toStdString());
    EXPECT_EQ(saved.Number(TNumberId::SpenKoe).Text, "80");
}

// A scenario's files start in its folder, the other dialogs in the folder used last (kept in
// the settings), else the home folder, and proposed names follow the scenario's.
TEST_F(Shell, FileDialogsStartInTheScenariosFolderOrTheOneUsedLast)
{
    w->MitOpslaanClick();
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_EQ(testSeam().fileRequests[0].directory, QDir::homePath());
    EXPECT_EQ(testSeam().fileRequests[0].fileName, "");

    openByMenu(path("weide2.mvz"));
    EXPECT_EQ(testSeam().fileRequests.last().directory, QDir::homePath());
    w->MitOpslaanalsClick();
    EXPECT_EQ(testSeam().fileRequests.last().directory, dir.path());
    EXPECT_EQ(testSeam().fileRequests.last().fileName, "weide2.mvz");
    w->MitExportTablesClick();
    EXPECT_EQ(testSeam().fileRequests.last().directory, dir.path());
    EXPECT_EQ(testSeam().fileRequests.last().fileName, "weide2.csv");

    // A new scenario: the folder of the file opened last.
    w->MitNieuwClick();
    w->MitOpenenClick();
    EXPECT_EQ(testSeam().fileRequests.last().directory, dir.path());
    TFrmHoofdFormulier later;
    later.MitExportTablesClick();
    EXPECT_EQ(testSeam().fileRequests.last().directory, dir.path());
    EXPECT_EQ(testSeam().fileRequests.last().fileName, "tables.csv");
}

TEST_F(Shell, OpenSaveAndNewKeepTheCaptionAndCurrentName)
{
    openByMenu(path("Weide1.MVZ"));
    const Dialogs::FileRequest& open = testSeam().fileRequests.last();
    EXPECT_EQ(open.title, "Openen");
    EXPECT_EQ(open.defaultSuffix, "mvz");
    EXPECT_TRUE(open.filter.startsWith("exc-bestand (*.mvz)"));
    EXPECT_EQ(ShownCaption(*w), "Morvane - weide1.mvz");
    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_FALSE(doc().Modified());

    openByMenu(path("weide2.mvz"));
    EXPECT_EQ(ShownCaption(*w), "Morvane - weide2.mvz");

    // Save writes to the current file without asking.
    QFile::remove(path("weide2.mvz"));
    const int requests = testSeam().fileRequests.size();
    w->MitOpslaanClick();
    EXPECT_EQ(testSeam().fileRequests.size(), requests);
    EXPECT_TRUE(QFile::exists(path("weide2.mvz")));

    // New asks nothing, forgets the name, and the next Save asks for one.
    testSeam().clear();
    w->MitNieuwClick();
    EXPECT_TRUE(testSeam().messages.isEmpty());
    EXPECT_EQ(ShownCaption(*w), "Morvane");
    EXPECT_EQ(shownSheet(), TSheet::Herd);
    EXPECT_TRUE(w->Files().FileName().isEmpty());
    w->MitOpslaanClick();
    EXPECT_EQ(testSeam().fileRequests.size(), 1);

    // Save as proposes the current name; a cancelled dialog changes nothing.
    w->Files().SaveScenario(path("third.mvz"));
    w->MitOpslaanalsClick();
    EXPECT_EQ(testSeam().fileRequests.last().directory, dir.path());
    EXPECT_EQ(testSeam().fileRequests.last().fileName, "third.mvz");
    EXPECT_EQ(w->Files().FileName(), path("third.mvz"));
}

TEST_F(Shell, RecentFilesSitBetweenPreviewAndPrintAndAreWrittenOnClose)
{
    openByMenu(path("Weide1.MVZ"));
    openByMenu(path("weide2.mvz"));
    EXPECT_EQ(fileMenu().mid(7, 4), QStringList({"P&rintpreview", "-", "&1 weide1.mvz", "-"}));
    EXPECT_EQ(fileMenu().at(11), "&Print...");

    control<QMenu>("MitBestand")->actions().at(9)->trigger();  // the recent file
    EXPECT_EQ(ShownCaption(*w), "Morvane - weide1.mvz");
    EXPECT_EQ(fileMenu().at(9), "&1 weide2.mvz");

    testSeam().answers = {Dialogs::No};
    ASSERT_TRUE(w->close());
    TIniFile settings(dir.filePath(QStringLiteral("morvane.ini")));
    EXPECT_EQ(settings.ReadInteger("BestandHistorie", "FileHistCount", 0), 2);
    EXPECT_EQ(settings.ReadString("BestandHistorie", "FileHistItem0", ""), path("Weide1.MVZ"));
}

// A file whose name is not text in any encoding opens, is saved to under the same name and
// stays in the recent files.
TEST_F(Shell, AFileNamedInBytesThatAreNoTextOpensAndSaves)
{
    const QByteArray latin = QFile::encodeName(dir.path()) + "/latin\xe9\xff.mvz";
    QFile::copy(path("weide2.mvz"), QStringLiteral("%1/copy.mvz").arg(dir.path()));
    ASSERT_EQ(::rename(QFile::encodeName(path("copy.mvz")).constData(), latin.constData()), 0);
    ASSERT_TRUE(w->Files().OpenScenarioFile(latin));
    EXPECT_EQ(doc().FileName(), latin.toStdString());
    typeInto(spin("SpePerceelOpp"), "4.4");
    w->MitOpslaanClick();
    EXPECT_TRUE(testSeam().fileRequests.isEmpty());  // saved to its own name, no dialog
    TScenario reread;
    reread.LoadScenario(latin.toStdString());
    EXPECT_EQ(reread.Number(TNumberId::SpePerceelOpp).Text, "4.4");
    w->MitNieuwClick();
    ASSERT_GT(control<QMenu>("MitBestand")->actions().size(), 9);
    control<QMenu>("MitBestand")->actions().at(9)->trigger();  // the recent file
    EXPECT_EQ(doc().FileName(), latin.toStdString());
}

// With the system's reason, as for any file that cannot be written.
TEST_F(Shell, ASettingsFileThatCannotBeWrittenIsSaidOnClose)
{
    QDir(dir.path()).mkdir(QStringLiteral("morvane.ini"));  // a folder where the file should be
    testSeam().answers = {Dialogs::No};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(testSeam().messageTexts().last(),
              "Cannot create file " + dir.filePath(QStringLiteral("morvane.ini")) + ": it is not a regular file");
}

// The Open dialog reads as designed and its second type lists every file, also one whose name
// has no dot.
TEST_F(Shell, TheOpenDialogsTypesReadAsDesignedAndListEveryFile)
{
    w->MitOpenenClick();
    ASSERT_EQ(testSeam().fileRequests.size(), 1);
    QFile(path("notes")).open(QIODevice::WriteOnly);
    Dialogs::FileRequest request = testSeam().fileRequests[0];
    request.directory = dir.path();
    QFileDialog dialog;
    Dialogs::ConfigureFileDialog(dialog, request);
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->itemText(0), "exc-bestand (*.mvz)");
    EXPECT_EQ(types->itemText(1), "alle bestanden  (*.*) ");
    dialog.show();
    types->setCurrentIndex(1);  // the user picks the second type
    emit types->activated(1);
    auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(files, nullptr);
    const auto listed = [&] {
        QStringList names;
        for (int r = 0; r < files->model()->rowCount(files->rootIndex()); ++r)
            names << files->model()->index(r, 0, files->rootIndex()).data().toString();
        return names;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("notes"); }, 5000)) << listed().join(' ').toStdString();
    EXPECT_TRUE(listed().contains("Weide1.MVZ"));
}

TEST_F(Shell, MenusAndSpeedBarCarryTheirCaptionsShortcutsAndHints)
{
    EXPECT_EQ(fileMenu(),
              QStringList({"&New...", "&Open...", "&Save", "S&ave as...", "&Send", "-", "Printer-&options...",
                           "P&rintpreview", "&Print...", "&Export tables...", "Co&mpare scenarios...", "-", "&Close"}));
    EXPECT_FALSE(control<QMenu>("MitBestand")->actions().at(4)->isVisible());
    EXPECT_EQ(control<QMenu>("MitBestand")->actions().at(8)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(control<QMenu>("MitBestand")->actions().at(0)->statusTip(), "Nieuw bestand openen");
    EXPECT_TRUE(control<QAction>("MitProduktOndersteuningTonen")->isChecked());
    auto* preview = control<QWidget>("PnlSpeedbar")->findChild<QWidget*>("BtnAfdrukvoorbeeld");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->toolTip(), "Rekenen en afdrukvoorbeeld");
    EXPECT_EQ(preview->geometry(), QRect(136, 2, 25, 25));
}

TEST_F(Shell, TheStatusBarShowsHintsAndEnterMovesOn)
{
    auto* statusBar = control<QLabel>("PnlStatusBar");
    EXPECT_EQ(statusBar->height(), 0);  // hidden after start-up, until a sheet is picked
    pickSheet(TSheet::Feeding);
    pickSheet(TSheet::Herd);
    QStatusTipEvent tip(spin("SpenKoe")->statusTip());
    QApplication::sendEvent(spin("SpenKoe"), &tip);
    EXPECT_EQ(statusBar->text(), "Minimum: 1.0  -  Maximum: 300.0");
    EXPECT_EQ(statusBar->height(), 22);

    spin("SpenKoe")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), spin("SpeMelknivo"));
}

// Settings are read once at the start: later reads ask the program, not the file again.
TEST_F(Shell, TheSettingsAreReadOnceAndAFileTooLargeIsLeftAlone)
{
    const QString ini = dir.filePath(QStringLiteral("morvane.ini"));
    const auto write = [&ini](const QByteArray& bytes) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("[Gebruik]\nProduktOndersteuning=0\n");
    SetSettingsFileOverride(ini);  // the settings of a new run
    {
        TFrmHoofdFormulier run;
        write("[Gebruik]\nProduktOndersteuning=1\n");  // changed behind the program's back
        EXPECT_FALSE(SettingsFile().ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), true));
        EXPECT_TRUE(testSeam().messages.isEmpty());
    }

    const QByteArray huge = "[VersieControle]\nVersieAdres=127.0.0.1:9/x\n" + QByteArray(2 << 20, ';') + "\n";
    write(huge);
    SetSettingsFileOverride(ini);
    testSeam().clear();
    {
        TFrmHoofdFormulier run;
        EXPECT_EQ(testSeam().messages.size(), 1);
        EXPECT_TRUE(testSeam().messageTexts().value(0).startsWith("The settings file " + ini + " is larger"));
        EXPECT_NE(run.DlgNxInfoBox->VersieAdres, "127.0.0.1:9/x");  // the defaults
        run.show();
        typeInto(run.findChild<TSpinEdit*>(QStringLiteral("SpenKoe")), "80");
        testSeam().answers = {Dialogs::No};
        EXPECT_TRUE(run.close());
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == huge);
    EXPECT_EQ(testSeam().messages.size(), 2);  // and the close question, nothing more
}

// Help > Website is offered only by a build that names a web site.
TEST_F(Shell, TheWebsiteItemIsOfferedOnlyWithAWebAddress)
{
    const bool configured = !QStringLiteral(MORVANE_WEB_ADDRESS).isEmpty();
    EXPECT_EQ(w->DlgNxInfoBox->HasWebsite(), configured);
    EXPECT_EQ(control<QAction>("Website1")->isVisible(), configured);
}

TEST_F(Shell, SettingsMayNameTheVersionServer)
{
    TIniFile(dir.filePath(QStringLiteral("morvane.ini")))
        .WriteString(QStringLiteral("VersieControle"), QStringLiteral("VersieAdres"), QStringLiteral("127.0.0.1:9/x"));
    SetSettingsFileOverride(dir.filePath(QStringLiteral("morvane.ini")));  // the settings of a new run
    TFrmHoofdFormulier other;
    EXPECT_EQ(other.DlgNxInfoBox->VersieAdres, "127.0.0.1:9/x");
    EXPECT_EQ(other.DlgNxInfoBox->Versie, "2011.00");
    EXPECT_EQ(other.DlgNxInfoBox->Datum, "16 augustus 2011");
}

}  // namespace
