#include "files/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

TIniFile SettingsFile()
{
    if (!overrideName().isEmpty())
        return TIniFile(overrideName());
    const QByteArray command = qgetenv("MORVANE_PROGRAM");
    const QString program = command.isEmpty() ? QCoreApplication::applicationFilePath() : QFile::decodeName(command);
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return SettingsFileFor(program, QDir(configFolder).filePath(QStringLiteral("morvane.ini")));
}

void SetSettingsFileOverride(const QString& fileName)
{
    overrideName() = fileName;
}
