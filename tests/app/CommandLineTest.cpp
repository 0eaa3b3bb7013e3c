// The morvane program's command-line modes, run as a user runs them.

#include "files/ScenarioCodec.h"
#include "support/GoldenData.h"
#include "support/PdfInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a finished run left: status is the exit code, or -1 when the program did not end with a
// normal exit, as when a signal stopped it.
struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs morvane; `prepare` runs in the child just before the program starts.
Finished morvane(const QStringList& arguments, std::function<void()> prepare = {})
{
    // setChildProcessModifier runs prepare in the child after the fork and before the program is
    // executed, so limits and closed descriptors set there apply only to morvane.
    QProcess process;
    if (prepare)
        process.setChildProcessModifier(prepare);
    // DISPLAY and QT_QPA_PLATFORM are removed so the command-line modes cannot lean on a display
    // from the test's own session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_BINARY), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Runs morvane where a program that started Qt would stop: for want of the platform named
// here (no display either), and with a home that it would create its settings in.
Finished morvaneWithoutQt(const QStringList& arguments, const QString& noHome)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // A platform name that does not exist makes Qt's start fail. A home folder that does not exist
    // lets the tests check afterwards that no settings were created under it.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    environment.insert(QStringLiteral("HOME"), noHome);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Runs morvane with arguments in the file system's own bytes. QProcess passes its arguments
// as text, which cannot hold a name that is not UTF-8; the shell's command line is bytes.
Finished morvaneWithBytes(const std::vector<std::string>& arguments, const QString& folder)
{
    const std::string out = QFile::encodeName(folder + "/morvane.out").toStdString();
    const std::string err = QFile::encodeName(folder + "/morvane.err").toStdString();
    // The command line goes through the shell, with each argument wrapped in single quotes.
    // Standard output and error are redirected into two files in folder, which are read back and
    // then removed.
    std::string line = "env -u DISPLAY -u QT_QPA_PLATFORM '" MORVANE_BINARY "'";
    for (const std::string& argument : arguments)
        line += " '" + argument + "'";  // the tests' names hold no quote
    line += " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(line.c_str());
    const auto contents = [](const std::string& path) {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // std::system returns a wait status, so the exit code counts only when WIFEXITED says the
    // shell exited normally; otherwise the status is -1, as in morvane.
    Finished run {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(out), contents(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

// Each test gets a QTemporaryDir, which is removed with its contents when the fixture is
// destroyed; path names a file inside it.
class CommandLine : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // The reference scenario with one item changed.
    QString changedScenario(const QString& name, void (*change)(ScenarioFile&)) const
    {
        // Reads standard.mvz and decodes it into the sink's ScenarioFile, then lets change alter
        // that structure. The result is written back, encoded, under name in the test's folder,
        // and the new file's path is returned.
        QFile in(QString::fromStdString(TestDataPath("standard.mvz")));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        ScenarioFileSink sink;
        ReadScenario(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), sink);
        change(sink.file);
        const std::string written = WriteScenario(sink.file);
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written.data(), static_cast<qint64>(written.size()));
        return path(name);
    }

    QTemporaryDir dir;
};

void expectGoldenResults(const JsonValue& printed)
{
    // Every table of the reference results is compared by name. The error entry is skipped in the
    // loop because it is checked on its own to be null.
    const JsonValue& golden = StandardGolden()["results"];
    EXPECT_EQ(printed["error"].kind, JsonValue::Null);
    for (const auto& [name, value] : golden.object) {
        if (name == "error")
            continue;
        EXPECT_EQ(GoldenTexts(printed, name), GoldenTexts(golden, name)) << name;
    }
}

TEST_F(CommandLine, CalcPrintsTheResultsOfTheStartUpState)
{
    const Finished run = morvane({"--calc"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    expectGoldenResults(ParseJson(run.out.toStdString()));
}

// The libraries the program names in its dynamic section (DT_NEEDED), as readelf lists them.
QStringList neededLibraries(const QString& binary)
{
    // readelf is looked up on PATH; --wide keeps each dynamic entry on one line so the pattern
    // below sees it whole.
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    EXPECT_FALSE(readelf.isEmpty()) << "readelf (binutils) is not installed";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // untranslated labels
    process.setProcessEnvironment(environment);
    process.start(readelf, {QStringLiteral("--dynamic"), QStringLiteral("--wide"), binary});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // " 0x0000000000000001 (NEEDED)  Shared library: [libc.so.6]"
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    QStringList libraries;
    // Each match's first group is the library's file name inside the brackets.
    for (auto it = needed.globalMatch(QString::fromLocal8Bit(process.readAllStandardOutput())); it.hasNext();)
        libraries << it.next().captured(1);
    return libraries;
}

// The calculation needs no display, no platform plugin and no settings: a program that
// started Qt would stop for want of the platform named here. Nor is any Qt library linked,
// which would cost its loading on every run.
TEST_F(CommandLine, CalcStartsNothingOfQt)
{
    const QStringList libraries = neededLibraries(QStringLiteral(MORVANE_BINARY));
    // Finding libc shows the listing was read at all, so an empty Qt list cannot come from a
    // failed parse.
    EXPECT_TRUE(libraries.contains(QStringLiteral("libc.so.6"))) << libraries.join(' ').toStdString();
    const QStringList qt = libraries.filter(QStringLiteral("libQt"));
    EXPECT_TRUE(qt.isEmpty()) << qt.join(' ').toStdString();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY is kept here; only the missing platform and home would stop a program that started
    // Qt.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    environment.insert(QStringLiteral("HOME"), path("no-home"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_BINARY), {QStringLiteral("--calc")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    expectGoldenResults(ParseJson(process.readAllStandardOutput().toStdString()));
    // The home folder still missing afterwards shows that no settings were written.
    EXPECT_FALSE(QFile::exists(path("no-home")));
}

// The modes that explore a lever run in morvane itself, without Qt, like --calc.
TEST_F(CommandLine, SweepSeekAndCsvRunWithoutQt)
{
    const auto runWithoutQt = [this](const QStringList& arguments) {
        return morvaneWithoutQt(arguments, path("no-home"));
    };
    const QString standard = QString::fromStdString(TestDataPath("standard.mvz"));

    // Kind 1 is swept from 1 to 3 in five points on the reference scenario; the first point's row
    // starts with the lever's value 1.0.
    Finished run = runWithoutQt({"--sweep", "1", "1", "3", "5", standard});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 7);  // header, five points, the last line's end
    EXPECT_TRUE(lines[0].startsWith("Lever: Paddock size (ha),Number of grazing days (days),Paddock size (ha),"));
    EXPECT_TRUE(lines[0].endsWith(",Error"));
    EXPECT_TRUE(lines[1].startsWith("1.0,")) << lines[1].toStdString();

    // The seek mode accepts quantities by their names, and its output header names both with their
    // units.
    run = runWithoutQt({"--seek", "Intake DM concentrate", "Average milkyield", "28"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Intake DM concentrate (kg dm/cow/day),Average milkyield (kg FPCM/cow/day)\n"));
    // The same mode with kinds given as numbers. A target of 5000 cannot be reached, which is
    // status 1 with a message, not a usage error.
    run = runWithoutQt({"--seek", "1", "4", "5000"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("is out of reach")) << run.err.toStdString();

    // --csv after --calc prints the results as comma-separated rows, headed by quantity, unit and
    // each situation.
    run = runWithoutQt({"--calc", "--csv"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Quantity,Unit,Reference situation,Alternative 1: Intake DM maize silage 0.0 "
                                   "kg dm/cow/day,Alternative 1+2: Intake DM maize silage 0.0 kg dm/cow/day\n"));

    // Too few sweep arguments are a usage error: status 3, the sweep's usage line on standard
    // error and nothing on standard output.
    run = runWithoutQt({"--sweep", "1", "1", "3"});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.startsWith("usage: morvane --sweep KIND FROM TO POINTS [FILE.mvz]\n")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(path("no-home")));
}

// The help, the version and a refused option need no display either: they never reach the
// desktop program.
TEST_F(CommandLine, HelpVersionAndUnknownOptionsRunWithoutQt)
{
    // Both spellings of help print the usage to standard output, with status 0 and nothing on
    // standard error.
    for (const char* help : {"--help", "-h"}) {
        const Finished run = morvaneWithoutQt({help}, path("no-home"));
        EXPECT_EQ(run.status, 0) << help << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("usage: morvane [FILE.mvz]")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("morvane --report [FILE.mvz] OUT.pdf"));
        EXPECT_TRUE(run.err.isEmpty());
    }
    const Finished version = morvaneWithoutQt({"--version"}, path("no-home"));
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "Morvane 2011.00 - 16 augustus 2011\n");

    // --csv is accepted only after --calc, as above. Given first, it is refused like an unknown
    // option, and the message names the first argument.
    for (const QStringList& arguments : {QStringList {"--csv", "--calc"}, QStringList {"--bogus"}}) {
        const Finished run = morvaneWithoutQt(arguments, path("no-home"));
        EXPECT_EQ(run.status, 3) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("morvane: unknown option " + arguments[0].toUtf8() + "\nusage: morvane"))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path("no-home")));
}

TEST_F(CommandLine, CalcLoadsEachFileAsTheOpenCommandDoes)
{
    const QString standard = QString::fromStdString(TestDataPath("standard.mvz"));
    // A file named on the command line is calculated as standard.mvz. Two files give a JSON array
    // in their order, the second with its own paddock size.
    Finished run = morvane({"--calc", standard});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    expectGoldenResults(ParseJson(run.out.toStdString()));

    const QString paddock = changedScenario("paddock.mvz", [](ScenarioFile& f) { f.paddockSize = 4.6; });
    run = morvane({"--calc", standard, paddock});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const JsonValue both = ParseJson(run.out.toStdString());
    ASSERT_EQ(both.kind, JsonValue::Array);
    ASSERT_EQ(both.size(), 2u);
    expectGoldenResults(both[0]);
    EXPECT_EQ(both[1]["arsam"][0][2].string, "4.6");
}

TEST_F(CommandLine, ASimulationErrorIsPrintedWithItsMessageAndStatusOne)
{
    // A nitrogen value of -1 makes the calculation fail with the message checked below. The status
    // is 1, and the JSON holds the message beside results whose first biomass cell still reads
    // 2300.
    const QString noNitrogen = changedScenario("nitrogen.mvz", [](ScenarioFile& f) { f.nitrogen = -1; });
    const Finished run = morvane({"--calc", noNitrogen});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Gestoorde bijgroei, onbekende jaargift: ")) << run.err.toStdString();
    const JsonValue printed = ParseJson(run.out.toStdString());
    EXPECT_EQ(printed["error"].string, "Gestoorde bijgroei, onbekende jaargift: ");
    EXPECT_EQ(printed["arBiomass0"][0][0].string, "2300");
}

TEST_F(CommandLine, AnUnreadableFileIsReportedWithStatusTwo)
{
    // Three bytes that are no scenario make reading fail: status 2, a stream read error, and at
    // most white space on standard output.
    QFile broken(path("broken.mvz"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x05\x01\x02", 3);
    broken.close();

    Finished run = morvane({"--calc", path("broken.mvz")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("Stream read error")) << run.err.toStdString();
    EXPECT_TRUE(run.out.trimmed().isEmpty());

    // A missing file before a readable one still gives status 2. The array holds null for the
    // missing file and the reference results for the other.
    run = morvane({"--calc", path("missing.mvz"), QString::fromStdString(TestDataPath("standard.mvz"))});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("Cannot open file")) << run.err.toStdString();
    const JsonValue printed = ParseJson(run.out.toStdString());
    EXPECT_EQ(printed[0].kind, JsonValue::Null);
    expectGoldenResults(printed[1]);
}

TEST_F(CommandLine, ReportWritesTheThreePagesAsPdf)
{
    const QString pdf = path("report.pdf");
    // The report takes the scenario and then the PDF's path; the file written must begin with the
    // PDF signature.
    const Finished run = morvane({"--report", QString::fromStdString(TestDataPath("standard.mvz")), pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // When the PDF metadata tool is present, the Title must name the scenario file and the Creator
    // the program's name and version.
    if (HasPdfInfo()) {
        const QMap<QString, QString> info = PdfInfo(pdf);
        EXPECT_EQ(info.value("Title"), "Morvane report - standard.mvz");
        EXPECT_EQ(info.value("Creator"), "Morvane 2011.00");
    }

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    // -layout keeps the table columns in place and - sends the text to standard output. pdftotext
    // ends each page with a form feed, so three form feeds mean three pages.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(content.count(QLatin1Char('\f')), 3);
    for (const char* expected :
         {"Report Morvane", "Input Morvane", "Results Morvane", "Inputfile", "standard.mvz", "Alt 1+2",
          "Number of grazing days", "Av. intake grazing", "Average milkyield", "(kg dm/cow)", "Intake DM maize silage"})
        EXPECT_TRUE(content.contains(QLatin1String(expected))) << expected;
    // The summary rows of the reference situation, as the table shows them.
    for (const char* row : {"4.0", "281", "1300", "13.4", "13.9", "12.5", "82", "4.20", "17.6", "26.3", "26.7", "25.6"})
        EXPECT_TRUE(content.contains(QLatin1String(row))) << row;
}

TEST_F(CommandLine, CalcWithNoPlaceForItsResultsFails)
{
    // Closing descriptor 1 in the child leaves morvane no standard output, so writing the results
    // fails with status 4 and a message on standard error.
    const Finished closed = morvane({"--calc"}, [] { ::close(1); });
    EXPECT_EQ(closed.status, 4);
    EXPECT_TRUE(closed.err.contains("cannot write the results")) << closed.err.toStdString();
}

// The report never replaces what is not a PDF: a scenario named as the only argument, or a
// file of another kind under the PDF's name.
TEST_F(CommandLine, TheReportReplacesNothingButAPdf)
{
    QFile::copy(QString::fromStdString(TestDataPath("standard.mvz")), path("myfarm.mvz"));
    const QByteArray farm = [&] {
        QFile f(path("myfarm.mvz"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A single argument ending in .mvz is refused with the report's usage and status 3, so the
    // scenario is never taken for the output file.
    Finished run = morvane({"--report", path("myfarm.mvz")});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("usage: morvane --report")) << run.err.toStdString();

    QFile notes(path("notes.PDF"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("my notes");
    notes.close();
    // A single argument ending in .PDF, upper case included, is taken as the output. A file with
    // other contents under that name is refused with status 4.
    run = morvane({"--report", path("notes.PDF")});
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.err.contains("Cannot create file " + path("notes.PDF").toUtf8())) << run.err.toStdString();

    // An empty file holds nothing to lose; a folder is no file to replace.
    QFile empty(path("empty.pdf"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    run = morvane({"--report", path("empty.pdf")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_TRUE(empty.read(5) == "%PDF-");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    run = morvane({"--report", path("folder.pdf")});
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.err.contains("Cannot create file " + path("folder.pdf").toUtf8() + ": it is not a PDF"))
        << run.err.toStdString();

    // Both refused files still hold their exact bytes after all the runs.
    QFile farmAfter(path("myfarm.mvz"));
    ASSERT_TRUE(farmAfter.open(QIODevice::ReadOnly));
    EXPECT_EQ(farmAfter.readAll(), farm);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "my notes");
}

// Names that are not UTF-8 keep their bytes, in the file written and in the messages.
TEST_F(CommandLine, TheReportKeepsTheBytesOfItsFileNames)
{
    // Qt's listings pass over such names: the folder's own, removed at the end.
    const std::filesystem::path folder = QFile::encodeName(dir.path()).toStdString() + "/bytes";
    // The folder is made through std::filesystem from the encoded path, because its names are
    // bytes rather than text.
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // The input's name holds a byte that is not valid UTF-8. The file is missing, so the status is
    // 2, and the message must repeat the name's bytes exactly.
    const std::string missing = (folder / "n\xff.mvz").string();
    Finished run = morvaneWithBytes({"--report", missing, (folder / "r.pdf").string()}, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.toStdString(), "Cannot open file " + missing + "\n");

    const std::string pdf = (folder / "r\xff.pdf").string();
    for (int time = 0; time < 2; ++time) {  // a new PDF, then the PDF replaced
        run = morvaneWithBytes({"--report", TestDataPath("standard.mvz"), pdf}, dir.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
    }
    // After the same PDF is written twice, the folder holds that one name and nothing else. So
    // replacing it left no other file behind and kept the name's bytes.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>({"r\xff.pdf"}));
    std::ifstream written(pdf, std::ios::binary);
    std::string start(5, '\0');
    EXPECT_TRUE(written.read(start.data(), 5));
    EXPECT_EQ(start, "%PDF-");

    const std::string notes = (folder / "notes\xff.pdf").string();
    std::ofstream(notes) << "my notes";
    // A non-PDF under such a name is refused with status 4, and its name's bytes appear unchanged
    // in the message.
    run = morvaneWithBytes({"--report", notes}, dir.path());
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err.toStdString(), "Cannot create file " + notes + ": it is not a PDF\n");
    std::filesystem::remove_all(folder);
}

// On a full disk the report fails with its message and the reason, and leaves the old PDF and no
// other file.
TEST_F(CommandLine, AReportOnAFullDiskKeepsTheOldPdf)
{
    const QString pdf = path("report.pdf");
    // A first report, with no scenario named, gives the old PDF whose bytes must survive the
    // failing run.
    ASSERT_EQ(morvane({"--report", pdf}).status, 0);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    const Finished run = morvane({"--report", QString::fromStdString(TestDataPath("standard.mvz")), pdf}, [] {
        // In the child, SIGXFSZ is ignored so that writing past the file size limit fails with
        // EFBIG instead of ending the process. The soft limit is set to 4096 bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.err.contains("Cannot create file " + pdf.toUtf8() + ": " + std::strerror(EFBIG)))
        << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Listing hidden files as well shows that the failed run left no temporary file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.pdf"}));
}

}  // namespace
