// Opening and saving through the window: names, caption, sheet and messages. What a file
// holds is the document's business and tested there.

#include "workbench/ShownDocument.h"
#include "workbench/WorkbenchFixture.h"

#include "files/ScenarioCodec.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/stat.h>

namespace {

class ScenarioFiles : public WorkbenchTest {
protected:
    void SetUp() override
    {
        WorkbenchTest::SetUp();
        show();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray scenarioBytes(const TScenario& scenario)
    {
        const std::string bytes = WriteScenario(scenario.ToFile());
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
};

TEST_F(ScenarioFiles, OpeningShowsTheFileOnTheOutputSheet)
{
    ASSERT_TRUE(w->Files().OpenScenario(QString::fromStdString(TestDataPath("standard.mvz"))));
    EXPECT_EQ(doc().Calculation().Input, StandardInput());
    EXPECT_EQ(TablesNotShowing(*w, doc().Calculation().Results), QStringList());
    EXPECT_EQ(DifferencesFromGolden(doc().Calculation().Results), std::vector<std::string> {});
    EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());
    EXPECT_EQ(shownSheet(), TSheet::Output);
    EXPECT_EQ(ShownCaption(*w), "Morvane - standard.mvz");
    EXPECT_EQ(spin("SpeAlt1")->text(), "0");  // the file's value as read
    EXPECT_TRUE(testSeam().messages.isEmpty()) << testSeam().messageTexts().join('\n').toStdString();
}

TEST_F(ScenarioFiles, SavingWritesWhatTheControlsShow)
{
    pickSheet(TSheet::Grassland);
    typeInto(spin("SpePerceelOpp"), "3.7");
    const QString file = path("Weide1.MVZ");
    ASSERT_TRUE(w->Files().SaveScenario(file));
    EXPECT_EQ(bytesOf(file), scenarioBytes(doc()));
    EXPECT_FALSE(doc().Modified());
    EXPECT_EQ(w->Files().FileName(), file);
    EXPECT_EQ(ShownCaption(*w), "Morvane - weide1.mvz");
}

// A file whose inputs cannot be calculated: its message once, its inputs on the sheets and
// no results of the scenario open before it.
TEST_F(ScenarioFiles, AFileThatCannotBeCalculatedShowsItsMessageOnceAndNoOldResults)
{
    TScenario failing = TScenario::StartUp();
    failing.SetText(TNumberId::SpePerceelOpp, "5");
    failing.SetText(TNumberId::SpenKoe, "100");
    ScenarioFile items = failing.ToFile();
    items.firstGrazingDay.clear();
    const std::string bytes = WriteScenario(items);
    write(path("failing.mvz"), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

    pickSheet(TSheet::Output);
    testSeam().clear();
    EXPECT_FALSE(w->Files().OpenScenario(path("failing.mvz")));
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Date first grazing day: Invalid argument to date encode"}));
    EXPECT_EQ(spin("SpenKoe")->text(), "100");
    EXPECT_EQ(TablesNotShowing(*w, TMvUitvoer {}), QStringList());
}

TEST_F(ScenarioFiles, AFileThatCannotBeReadIsOneErrorBox)
{
    write(path("half.mvz"), bytesOf(QString::fromStdString(TestDataPath("standard.mvz"))).left(2200));
    EXPECT_FALSE(w->Files().OpenScenario(path("half.mvz")));
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Stream read error in " + path("half.mvz")}));
    EXPECT_EQ(testSeam().messages.last().kind, Dialogs::Kind::Error);
    EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList());

    testSeam().clear();
    pickSheet(TSheet::Grassland);
    typeInto(spin("SpePerceelOpp"), "4.4");
    EXPECT_FALSE(w->Files().OpenScenario(path("missing.mvz")));
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Cannot open file " + path("missing.mvz")}));
    EXPECT_EQ(spin("SpePerceelOpp")->text(), "4.4");  // nothing was read, nothing changed
}

// Save as over a scenario on a full disk: the message with the reason, and the old file, the
// name, the caption and the saved state as they were.
TEST_F(ScenarioFiles, SavingOnAFullDiskLosesNothing)
{
    const QString file = path("scen.mvz");
    ASSERT_TRUE(w->Files().OpenScenario(QString::fromStdString(TestDataPath("standard.mvz"))));
    QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), file);
    const QByteArray before = bytesOf(file);
    {
        TFullDisk full(4096);
        testSeam().fileNames.push_back(file);
        w->MitOpslaanalsClick();
    }
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Cannot create file " + file + ": " + std::strerror(EFBIG)}));
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(QDir(dir.path()).entryList({"*scen*"}, QDir::Files | QDir::Hidden), QStringList({"scen.mvz"}));
    EXPECT_EQ(w->Files().FileName(), QString::fromStdString(TestDataPath("standard.mvz")));
    EXPECT_EQ(ShownCaption(*w), "Morvane - standard.mvz");
    EXPECT_FALSE(doc().Modified());
}

// A file that failed to load never becomes the current file: a later Save does not write it.
TEST_F(ScenarioFiles, AFileThatFailedToLoadIsNotTheOneSaved)
{
    write(path("notes.txt"), "A few words about the paddock.");
    EXPECT_FALSE(w->Files().OpenScenario(path("notes.txt")));
    EXPECT_EQ(testSeam().messageTexts(),
              QStringList({path("notes.txt") + " is not a Morvane scenario file (Invalid property value)"}));
    EXPECT_EQ(w->Files().FileName(), "");
    EXPECT_EQ(ShownCaption(*w), "Morvane");
    w->MitOpslaanClick();  // asks for a name, which the test declines
    EXPECT_EQ(testSeam().fileRequests.size(), 1);
    EXPECT_EQ(bytesOf(path("notes.txt")), "A few words about the paddock.");
}

// A file that fails to load changes nothing: the scenario open before, its name, its modified
// state and its results stay, so a later Save or "Yes" writes that scenario to its own file.
TEST_F(ScenarioFiles, AFailedOpenLeavesTheScenarioOpenBefore)
{
    ScenarioFile farm = TScenario::StartUp().ToFile();
    farm.paddockSize = 1.4;
    write(path("farm3.mvz"), scenarioBytes([&] {
              TScenario s;
              s.LoadScenarioBytes(WriteScenario(farm));
              return s;
          }()));
    ASSERT_TRUE(w->Files().OpenScenario(path("farm3.mvz")));
    typeInto(spin("SpenKoe"), "51");
    const TMvUitvoer results = doc().Calculation().Results;
    const QByteArray damaged = scenarioBytes(TScenario::StartUp()).left(2200);
    write(path("notes.txt"), "A few words about the paddock.");
    write(path("damaged.mvz"), damaged);
    for (const char* failing : {"notes.txt", "damaged.mvz"}) {
        testSeam().clear();
        EXPECT_FALSE(w->Files().OpenScenario(path(failing))) << failing;
        EXPECT_EQ(testSeam().messages.size(), 1) << failing;
        EXPECT_EQ(w->Files().FileName(), path("farm3.mvz")) << failing;
        EXPECT_EQ(ShownCaption(*w), "Morvane - farm3.mvz*") << failing;
        EXPECT_EQ(spin("SpePerceelOpp")->text(), "1.4") << failing;
        EXPECT_EQ(spin("SpenKoe")->text(), "51") << failing;
        EXPECT_TRUE(doc().Calculation().Results == results) << failing;
        EXPECT_EQ(ControlsNotShowingTheDocument(*w), QStringList()) << failing;
    }
    w->MitOpslaanClick();
    TScenario saved;
    saved.LoadScenario(QFile::encodeName(path("farm3.mvz")).toStdString());
    EXPECT_EQ(saved.Number(TNumberId::SpePerceelOpp).Text, "1.4");
    EXPECT_EQ(saved.Number(TNumberId::SpenKoe).Text, "51");
}

// Opening a fifo would wait for a writer for ever: it is no file to open.
TEST_F(ScenarioFiles, AFifoIsNoFileToOpen)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.mvz")).constData(), 0600), 0);
    EXPECT_FALSE(w->Files().OpenScenario(path("fifo.mvz")));
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Cannot open file " + path("fifo.mvz")}));
}

// Save as onto a fifo: it stays a fifo, nothing waits for a reader, and the message says why.
TEST_F(ScenarioFiles, AFifoIsNoFileToSaveOnto)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.mvz")).constData(), 0600), 0);
    testSeam().fileNames.push_back(path("fifo.mvz"));
    w->MitOpslaanalsClick();
    EXPECT_EQ(testSeam().messageTexts(),
              QStringList({"Cannot create file " + path("fifo.mvz") + ": it is not a regular file"}));
    struct stat status { };
    ASSERT_EQ(::lstat(QFile::encodeName(path("fifo.mvz")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(w->Files().FileName(), "");
}

TEST_F(ScenarioFiles, AFailedSaveLeavesTheNameAndTheOldFile)
{
    const QString file = path("kept.mvz");
    ASSERT_TRUE(w->Files().SaveScenario(file));
    const QByteArray before = bytesOf(file);
    const QString blocked = path("kept.mvz/inside.mvz");  // its folder is a file
    EXPECT_FALSE(w->Files().SaveScenario(blocked));
    EXPECT_EQ(testSeam().messageTexts(),
              QStringList({"Cannot create file " + blocked + ": " + std::strerror(ENOTDIR)}));
    EXPECT_EQ(w->Files().FileName(), file);
    EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
