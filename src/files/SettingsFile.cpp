#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& overrideName()
{
    static QString name;
    return name;
}

} // namespace

QString SettingsFileFor(const QString& programPath, const QString& fallbackFile)
{
    const QFileInfo program(programPath);
    const QString besideProgram = QDir(program.absolutePath()).filePath(program.completeBaseName() + QStringLiteral(".ini"));
    const QFileInfo settings(besideProgram);
    const bool writable = settings.exists() ? settings.isFile() && settings.isWritable()
                                            : QFileInfo(program.absolutePath()).isWritable();
    return writable ? besideProgram : fallbackFile;
}

QString SettingsFile()
{
    if (!overrideName().isEmpty())
        return overrideName();
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return SettingsFileFor(QCoreApplication::applicationFilePath(),
                           QDir(configFolder).filePath(QStringLiteral("morvane.ini")));
}

void SetSettingsFileOverride(const QString& fileName)
{
    overrideName() = fileName;
}
