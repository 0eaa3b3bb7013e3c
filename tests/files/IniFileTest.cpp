// The plain INI file and the settings file's location.

#include "files/IniFile.h"
#include "files/SettingsFile.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Each test gets a fresh fixture, so a new temporary folder; QTemporaryDir removes it with
// everything in it when the fixture is destroyed.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("settings.ini")) const { return dir.filePath(name); }

    // Writes the exact bytes with no text-mode translation, so tests control line endings, byte
    // order marks and non-UTF-8 bytes. An ASSERT here only leaves this helper, not the test.
    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An unopenable or missing file reads as an empty array, so it compares equal to an empty
    // file.
    QByteArray readRaw() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, HandWrittenEntriesReadAsTheyStand)
{
    // Mixes what a hand-edited file may hold: a comment, padding around key and value, a value
    // containing '=', an empty value, a commented-out key, a line with no '=', and a section name
    // padded inside its brackets.
    writeRaw("; written by hand\n"
             "[BestandHistorie]\n"
             "FileHistCount=2\n"
             "FileHistItem0=c:\\b.mvz\n"
             "  FileHistItem1  =  \\\\server\\share\\a.mvz  \n"
             "Formula=a=b=c\n"
             "Empty=\n"
             "; Commented=1\n"
             "no equals sign here\n"
             "\n"
             "[ Gebruik ]\n"
             "ProduktOndersteuning=0\n");
    const TIniFile ini(path());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Traced against the text above: FileHistItem1 loses the padding on both sides; section and
    // key match regardless of case; Formula splits at the first '=' only; Empty gives "" rather
    // than the default; "; Commented" is no key; ProduktOndersteuning belongs to "[ Gebruik ]",
    // which matches "Gebruik" once trimmed; a missing section gives the default.
    const Case cases[] = {
        {"BestandHistorie", "FileHistItem0", "c:\\b.mvz"},
        {"BestandHistorie", "FileHistItem1", "\\\\server\\share\\a.mvz"},
        {"bestandhistorie", "FILEHISTITEM0", "c:\\b.mvz"},
        {"BestandHistorie", "Formula", "a=b=c"},
        {"BestandHistorie", "Empty", ""},
        {"BestandHistorie", "Commented", "<default>"},
        {"BestandHistorie", "ProduktOndersteuning", "<default>"},
        {"Gebruik", "ProduktOndersteuning", "0"},
        {"Gebruik", "FileHistCount", "<default>"},
        {"Elders", "FileHistCount", "<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, QStringLiteral("<default>")), QString::fromUtf8(c.expected))
            << c.section << " " << c.key;
    }
    // Keys come back in file order, with the section name matched regardless of case; the comment
    // and the line without '=' are not keys.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("bestandHISTORIE")),
              QStringList({"FileHistCount", "FileHistItem0", "FileHistItem1", "Formula", "Empty"}));
}

TEST_F(IniFileTest, WrittenTextsReadBackUnchanged)
{
    // Backslashes, extra '=', characters that other INI dialects treat as quotes, comments or
    // variables, non-ASCII letters, and a null string last.
    const QString values[] = {
        QStringLiteral("c:\\b.mvz"),    QStringLiteral("\\\\server\\share\\weide 1.mvz"),
        QStringLiteral("x=y=z"),        QStringLiteral("a,b;c #d \"e\" %PATH% $HOME"),
        QStringLiteral("Grünland Ærø"), QString(),
    };
    TIniFile ini(path());
    for (const QString& value : values) {
        ASSERT_TRUE(ini.WriteString(QStringLiteral("Test"), QStringLiteral("Value"), value));
        // A second object built from the path checks that each value survives the file on disk,
        // not only the writer's memory.
        EXPECT_EQ(TIniFile(path()).ReadString(QStringLiteral("Test"), QStringLiteral("Value"), QStringLiteral("?")),
                  value);
    }
    // Every write replaced the one Value line, and the last value was the null string, so one
    // empty entry is left.
    EXPECT_EQ(readRaw(), QByteArray("[Test]\nValue=\n"));
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLineInPlace)
{
    writeRaw("; Morvane\n"
             "[Gebruik]\n"
             "ProduktOndersteuning=1\n"
             "# keep me\n"
             "\n"
             "[Onbekend]\n"
             "Iets=anders\n"
             "losse regel\n");
    TIniFile ini(path());
    // Section and key given in lowercase still find the existing line, which keeps the file's own
    // spelling; false is stored as 0.
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("gebruik"), QStringLiteral("produktondersteuning"), false));
    // A new key in an existing section goes after that section's last non-blank line ("# keep
    // me"), before the blank line that separates it from the next section.
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Gebruik"), QStringLiteral("Nieuw"), 7));
    // A section not in the file is appended at the end, after a blank line.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistItem0"),
                                QStringLiteral("c:\\b.mvz")));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistCount"), 1));
    EXPECT_EQ(readRaw(), QByteArray("; Morvane\n"
                                    "[Gebruik]\n"
                                    "ProduktOndersteuning=0\n"
                                    "# keep me\n"
                                    "Nieuw=7\n"
                                    "\n"
                                    "[Onbekend]\n"
                                    "Iets=anders\n"
                                    "losse regel\n"
                                    "\n"
                                    "[BestandHistorie]\n"
                                    "FileHistItem0=c:\\b.mvz\n"
                                    "FileHistCount=1\n"));
}

TEST_F(IniFileTest, WindowsLineEndsStayWindowsLineEnds)
{
    // A file with only CRLF endings gets a CRLF ending on the new line too.
    writeRaw("[A]\r\nX=1\r\n");
    TIniFile ini(path());
    ASSERT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("2")));
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nX=1\r\nY=2\r\n"));
    // The CR is not part of the value: X still reads as "1".
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("X"), QString()), QStringLiteral("1"));
}

// A line keeps the ending it had; a new line takes the one most lines have.
TEST_F(IniFileTest, EachLineKeepsItsOwnEnding)
{
    // Case one has two LF lines against one CRLF, so Y gets LF; case two is the reverse; in case
    // three the unterminated last line gains an LF before Y is added.
    const struct {
        QByteArray before, after;
    } cases[] = {
        {"[A]\nX=1\r\nZ=3\n", "[A]\nX=1\r\nZ=3\nY=2\n"},
        {"[A]\r\nX=1\nZ=3\r\n", "[A]\r\nX=1\nZ=3\r\nY=2\r\n"},
        {"[A]\nX=1", "[A]\nX=1\nY=2\n"},
    };
    for (const auto& c : cases) {
        writeRaw(c.before);
        TIniFile ini(path());
        ASSERT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("2")));
        EXPECT_EQ(readRaw(), c.after) << c.before.toStdString();
    }
}

// Settings are a few lines: a file beyond a megabyte is no settings file of this program. It
// reads as empty and is never written over.
TEST_F(IniFileTest, AFileTooLargeForSettingsIsReadAsEmptyAndNeverWritten)
{
    // Header plus MaxBytes filler plus a newline puts the file just past the limit.
    const QByteArray huge = "[Gebruik]\nProduktOndersteuning=0\n" + QByteArray(TIniFile::MaxBytes, ';') + "\n";
    writeRaw(huge);
    TIniFile ini(path());
    EXPECT_TRUE(ini.Refused());
    // The entry at the top is not read at all: the default true comes back, not the stored 0.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), true));
    // The write reports success while the bytes on disk stay exactly as they were.
    EXPECT_TRUE(ini.WriteInteger(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistCount"), 0));
    EXPECT_EQ(readRaw(), huge);
    writeRaw("[Gebruik]\nProduktOndersteuning=0\n");
    // Refusal depends on the size found when the object is built, so the same path with a small
    // file is read normally.
    EXPECT_FALSE(TIniFile(path()).Refused());
}

// A file is read once: copies share what was read, and a write changes what they read.
TEST_F(IniFileTest, TheFileIsReadOnceAndCopiesShareIt)
{
    writeRaw("[A]\nX=1\n");
    TIniFile ini(path());
    const TIniFile copy = ini;
    EXPECT_EQ(copy.ReadInteger(QStringLiteral("A"), QStringLiteral("X"), 0), 1);
    writeRaw("[A]\nX=9\n");  // changed behind the program's back
    // The change made on disk after the first read is not seen: ini still gives 1, not 9.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("X"), 0), 1);
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("A"), QStringLiteral("Y"), 2));
    // The copy sees the key written through the original, so both use the same data.
    EXPECT_EQ(copy.ReadInteger(QStringLiteral("A"), QStringLiteral("Y"), 0), 2);
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndTheFirstWriteCreatesIt)
{
    // Neither the file nor its two parent folders exist yet.
    const QString nested = dir.filePath(QStringLiteral("config/morvane/morvane.ini"));
    TIniFile ini(nested);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistCount"), 0), 0);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), true));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Gebruik")).isEmpty());
    // Reading, even of several types, never creates the file.
    EXPECT_FALSE(QFile::exists(nested));

    // The first write creates the missing folders as well as the file.
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), false));
    EXPECT_TRUE(QFile::exists(nested));
}

TEST_F(IniFileTest, NumbersAndBooleans)
{
    struct Case {
        const char* text;
        // -99 as the default marks text that is not accepted as an integer.
        int integer;   // with default -99
        bool boolean;  // with default true
    };
    // Padding and a leading '+' are accepted; trailing letters, words and empty text give the
    // default; 2147483648 is one more than the largest int and is refused. Only "0" reads as
    // false.
    const Case cases[] = {
        {"1", 1, true},       {"0", 0, false},     {"-3", -3, true}, {" 42 ", 42, true},        {"+7", 7, true},
        {"12abc", -99, true}, {"true", -99, true}, {"", -99, true},  {"2147483648", -99, true},
    };
    for (const Case& c : cases) {
        writeRaw(QByteArray("[S]\nK=") + c.text + "\n");
        const TIniFile ini(path());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -99), c.integer) << c.text;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true), c.boolean) << c.text;
    }
    writeRaw("[S]\nK=0\n");
    EXPECT_FALSE(TIniFile(path()).ReadBool(QStringLiteral("S"), QStringLiteral("K"), true));

    TIniFile ini(path());
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("S"), QStringLiteral("On"), true));
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("S"), QStringLiteral("Off"), false));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("S"), QStringLiteral("N"), -12));
    // New keys are appended in the order written; booleans are stored as 1 and 0.
    EXPECT_EQ(readRaw(), QByteArray("[S]\nK=0\nOn=1\nOff=0\nN=-12\n"));
}

TEST_F(IniFileTest, EachValueKeepsItsOwnBytes)
{
    // A file name in a Latin-1 file system beside UTF-8 texts, and an older program's Latin-1 text.
    const QByteArray original("\xef\xbb\xbf[BestandHistorie]\n"
                              "FileHistItem0=/data/latin\xe9\xff.mvz\n"
                              "[Gebruik]\n"
                              "Plaats=Caf\xc3\xa9\n"
                              "Naam=Caf\xe9 Br\xfbl\xe9\n");
    writeRaw(original);
    TIniFile ini(path());
    // Each value is decoded on its own: the UTF-8 one as UTF-8 and the Latin-1 one as Latin-1, and
    // the mark does not become part of the first section name.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Gebruik"), QStringLiteral("Plaats"), QString()), QStringLiteral("Café"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Gebruik"), QStringLiteral("Naam"), QString()),
              QStringLiteral("Café Brûlé"));
    // ReadBytes returns the stored bytes untouched, with no decoding.
    EXPECT_EQ(ini.ReadBytes(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistItem0"), QByteArray()),
              QByteArray("/data/latin\xe9\xff.mvz"));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Gebruik"), QStringLiteral("N"), 1));
    // Writing another key leaves the mark and every foreign byte as it was.
    EXPECT_EQ(readRaw(), original + "N=1\n");

    // Bytes that are not valid text can be stored and read back byte for byte.
    ASSERT_TRUE(
        ini.WriteBytes(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistItem1"), "/data/x\x80\x81.mvz"));
    EXPECT_EQ(ini.ReadBytes(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistItem1"), QByteArray()),
              QByteArray("/data/x\x80\x81.mvz"));
}

// Each refused write would otherwise change the file's structure: a line break in a value would
// start a new section, a key with '=' would split elsewhere when read, a key starting with ';'
// would read as a comment, a blank key cannot be found, and ']' would end the section name early.
TEST_F(IniFileTest, TextsThatCannotStandInALineAreRefused)
{
    writeRaw("[A]\nX=1\n");
    TIniFile ini(path());
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("X"),
                                 QStringLiteral("1\n[Gebruik]\nProduktOndersteuning=0")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("1\r2")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("K=V"), QStringLiteral("1")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral(";K"), QStringLiteral("1")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("1")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A]B"), QStringLiteral("K"), QStringLiteral("1")));
    EXPECT_FALSE(ini.WriteBytes(QStringLiteral("A"), QStringLiteral("X"), "/data/a\nb.mvz"));
    // Several keys are written all or none.
    EXPECT_FALSE(ini.WriteEntries(QStringLiteral("A"), {{QStringLiteral("X"), "2"}, {QStringLiteral("Y"), "3\r"}}));
    // After every refusal the file is byte for byte as it was.
    EXPECT_EQ(readRaw(), QByteArray("[A]\nX=1\n"));
}

TEST_F(IniFileTest, OnAFullDiskTheFileStaysAsItWasAndTheWriteFails)
{
    QByteArray original("; Morvane\n[Gebruik]\nProduktOndersteuning=1\n\n[BestandHistorie]\nFileHistCount=200\n");
    for (int i = 0; i < 200; ++i)
        original +=
            "FileHistItem" + QByteArray::number(i) + "=/home/boer/scenarios/weide" + QByteArray::number(i) + ".mvz\n";
    // The file must be larger than the 4096 limit set below, so rewriting it cannot fit.
    ASSERT_GT(original.size(), 4096);
    writeRaw(original);
    const QString fresh = path(QStringLiteral("fresh.ini"));
    {
        TFullDisk full(4096);
        TIniFile ini(path());
        // Both a change to an existing key and a new section are expected to fail under the limit.
        EXPECT_FALSE(ini.WriteBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), false));
        EXPECT_FALSE(ini.WriteString(QStringLiteral("Nieuw"), QStringLiteral("Sleutel"), QStringLiteral("waarde")));
    }
    {
        TFullDisk full(0);
        // With a limit of 0, even creating a small new file is expected to fail.
        EXPECT_FALSE(TIniFile(fresh).WriteInteger(QStringLiteral("A"), QStringLiteral("X"), 1));
    }
    EXPECT_EQ(readRaw(), original);
    // No temporary file is left behind, and fresh.ini was never created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"settings.ini"}));
}

TEST_F(IniFileTest, AFailedWriteIsReported)
{
    // A regular file where the folder should be.
    QFile blocker(path(QStringLiteral("blocker")));
    // A regular file named blocker makes the folder needed by the path below impossible to create.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TIniFile ini(path(QStringLiteral("blocker/settings.ini")));
    EXPECT_FALSE(ini.WriteInteger(QStringLiteral("A"), QStringLiteral("X"), 1));
    // The failed write leaves nothing in memory either: the default comes back.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("X"), 5), 5);
}

QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(SettingsFileTest, BesideTheProgramWhenItsFolderIsWritable)
{
    QTemporaryDir dir;
    const QString fallback = QStringLiteral("/fallback/morvane.ini");
    struct Case {
        const char* program;
        const char* expected;
    };
    // Only the last suffix is replaced by ".ini", or ".ini" is appended when there is none; the
    // case of the program name is kept.
    const Case cases[] = {
        {"morvane", "morvane.ini"},
        {"Morvane.exe", "Morvane.ini"},
        {"morvane.v2.bin", "morvane.v2.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsFileFor(dir.filePath(c.program), fallback).FileName(), dir.filePath(c.expected)) << c.program;
}

TEST(SettingsFileTest, AFileBesideTheProgramIsReadEvenWhenItCannotBeWritten)
{
    // No write bit for anyone; writable adds only the owner's write bit.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    const QFile::Permissions writable = readOnly | QFile::WriteOwner;
    struct Case {
        const char* label;
        bool folderExists;
        QFile::Permissions folder;
        const char* file;  // "" none, "dir" a folder in its place
        QFile::Permissions fileMode;
        const char* readFrom;
        const char* writtenTo;
    };
    // "none" as readFrom means the default came back, so no file was read. A read-only file or
    // folder is still read beside the program, but writes go to the user's path.
    const Case cases[] = {
        {"all writable", true, writable, "[S]\nFrom=beside\n", writable, "beside", "beside"},
        {"no file yet", true, writable, "", writable, "none", "beside"},
        {"read-only file", true, writable, "[S]\nFrom=beside\n", readOnly, "beside", "user"},
        {"read-only folder", true, readOnly, "[S]\nFrom=beside\n", writable, "beside", "user"},
        {"read-only folder, no file", true, readOnly, "", writable, "none", "user"},
        {"a folder in the file's place", true, writable, "dir", writable, "none", "user"},
        {"no program folder", false, writable, "", writable, "none", "user"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        const QString beside = dir.filePath(QStringLiteral("bin/morvane.ini"));
        const QString user = dir.filePath(QStringLiteral("config/morvane/morvane.ini"));
        if (c.folderExists) {
            ASSERT_TRUE(QDir().mkpath(bin));
        }
        if (QByteArray(c.file) == "dir") {
            ASSERT_TRUE(QDir().mkpath(beside));
        } else if (*c.file) {
            QFile file(beside);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
            file.close();
            file.setPermissions(c.fileMode);
        }
        // Folder permissions are set only after the file is made, since a read-only folder would
        // block creating it.
        if (c.folderExists)
            QFile::setPermissions(bin, c.folder);
        // Taken before the settings object exists, to show later that a write to the user's path
        // left this file alone.
        const QByteArray besideBefore = contentsOf(beside);

        TIniFile settings(SettingsFileFor(dir.filePath(QStringLiteral("bin/morvane")), user));
        EXPECT_EQ(settings.ReadString(QStringLiteral("S"), QStringLiteral("From"), QStringLiteral("none")),
                  QString::fromLatin1(c.readFrom))
            << c.label;
        EXPECT_TRUE(settings.WriteInteger(QStringLiteral("S"), QStringLiteral("N"), 1)) << c.label;
        const QString written = QString::fromLatin1(c.writtenTo) == QLatin1String("user") ? user : beside;
        EXPECT_EQ(TIniFile(written).ReadInteger(QStringLiteral("S"), QStringLiteral("N"), 0), 1) << c.label;
        if (written == user) {
            EXPECT_EQ(contentsOf(beside), besideBefore) << c.label;
        } else {
            EXPECT_FALSE(QFile::exists(user)) << c.label;
        }
        // Gives the owner write access back so the temporary folder can be removed.
        if (c.folderExists)
            QFile::setPermissions(bin, writable);
    }
}

TEST(SettingsFileTest, TheFirstWriteCopiesAReadOnlyFileToTheUsersFolderWhichIsUsedFromThenOn)
{
    QTemporaryDir dir;
    const QString beside = dir.filePath(QStringLiteral("morvane.ini"));
    const QString user = dir.filePath(QStringLiteral("config/morvane/morvane.ini"));
    const QByteArray installed("; installed with the program\n"
                               "[Gebruik]\n"
                               "ProduktOndersteuning=0\n"
                               "[VersieControle]\n"
                               "VersieAdres=https://example.org/software/morvane\n");
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(installed);
        file.close();
        // Read-only for everyone, so the first write cannot go beside the program.
        file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QString program = dir.filePath(QStringLiteral("morvane"));
    TIniFile settings(SettingsFileFor(program, user));
    ASSERT_TRUE(settings.WriteInteger(QStringLiteral("BestandHistorie"), QStringLiteral("FileHistCount"), 0));
    // The whole installed file is copied first, then the new section is appended after a blank
    // line.
    EXPECT_EQ(contentsOf(user), installed + "\n[BestandHistorie]\nFileHistCount=0\n");
    EXPECT_EQ(contentsOf(beside), installed);

    // A later run reads and writes the user's copy.
    TIniFile later(SettingsFileFor(program, user));
    // A new object for the same program now uses the user's copy, which exists from the first
    // write.
    ASSERT_TRUE(later.WriteBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), true));
    EXPECT_TRUE(later.ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), false));
    EXPECT_TRUE(TIniFile(SettingsFileFor(program, user))
                    .ReadBool(QStringLiteral("Gebruik"), QStringLiteral("ProduktOndersteuning"), false));
    EXPECT_EQ(contentsOf(beside), installed);
}

TEST(SettingsFileTest, BesideTheCommandThatStartedTheDesktopProgram)
{
    QTemporaryDir dir;
    const QString besideCommand = dir.filePath(QStringLiteral("morvane.ini"));
    // Saved so the variable can be restored after the test.
    const QByteArray inherited = qgetenv("MORVANE_PROGRAM");
    qputenv("MORVANE_PROGRAM", QFile::encodeName(dir.filePath(QStringLiteral("morvane"))));
    // The settings file sits beside the program named by the variable, with ".ini" in place of no
    // suffix.
    EXPECT_EQ(SettingsFile().FileName(), besideCommand);
    qunsetenv("MORVANE_PROGRAM");
    EXPECT_NE(SettingsFile().FileName(), besideCommand);
    // An inherited empty value is left unset rather than restored.
    if (!inherited.isEmpty())
        qputenv("MORVANE_PROGRAM", inherited);
}

TEST(SettingsFileTest, OverrideForTests)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("test.ini"));
    SetSettingsFileOverride(chosen);
    EXPECT_EQ(SettingsFile().FileName(), chosen);
    // An empty string clears the override, bringing back the usual location.
    SetSettingsFileOverride(QString());
    EXPECT_NE(SettingsFile().FileName(), chosen);
    EXPECT_TRUE(SettingsFile().FileName().endsWith(QStringLiteral(".ini")));
}

}  // namespace
