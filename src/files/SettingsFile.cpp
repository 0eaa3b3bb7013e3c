#include "files/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace {

QString& overrideName()
{
    static QString name;
    return name;
}

// Writable for this process and not marked read-only: root may write anything, yet a file
// or folder without any write permission is meant to stay as it is.
bool mayWrite(const QFileInfo& info)
{
    return info.isWritable() && (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

}  // namespace

TIniFile SettingsFileFor(const QString& programPath, const QString& fallbackFile)
{
    const QFileInfo program(programPath);
    const QString besideProgram =
        QDir(program.absolutePath()).filePath(program.completeBaseName() + QStringLiteral(".ini"));
    const QFileInfo settings(besideProgram);
    // A write puts a new file in the folder of the file (of the one a link names).
    const QFileInfo folder(settings.exists() ? QFileInfo(settings.canonicalFilePath()).absolutePath()
                                             : program.absolutePath());
    const bool writable = mayWrite(folder) && (!settings.exists() || (settings.isFile() && mayWrite(settings)));
    if (writable)
        return TIniFile(besideProgram);
    if (settings.isFile() && settings.isReadable())
        return TIniFile(fallbackFile, besideProgram);
    return TIniFile(fallbackFile);
}

// The settings of this run: read once, shared by every copy handed out.
std::optional<TIniFile>& settingsOfThisRun()
{
    static std::optional<TIniFile> settings;
    return settings;
}

TIniFile SettingsFile()
{
    TIniFile chosen = [] {
        if (!overrideName().isEmpty())
            return TIniFile(overrideName());
        const QByteArray command = qgetenv("MORVANE_PROGRAM");
        const QString program =
            command.isEmpty() ? QCoreApplication::applicationFilePath() : QFile::decodeName(command);
        const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        return SettingsFileFor(program, QDir(configFolder).filePath(QStringLiteral("morvane.ini")));
    }();
    std::optional<TIniFile>& settings = settingsOfThisRun();
    if (!settings || settings->FileName() != chosen.FileName()
        || settings->InitialFileName() != chosen.InitialFileName())
        settings = std::move(chosen);
    return *settings;
}

void SetSettingsFileOverride(const QString& fileName)
{
    overrideName() = fileName;
    settingsOfThisRun().reset();
}
