/*
 * Chooses start folders and proposed names for file dialogs, and keeps the last chosen folder in
 * the settings file under one section and key.
 */
#include "ui/FileFolders.h"

#include "files/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("Gebruik");
const QString LastFolderKey = QStringLiteral("LaatsteMap");

}  // namespace

QString StartFolder(const QString& scenarioFile)
{
    // The scenario's folder counts only while it still exists. A remembered folder must still be a
    // directory, otherwise the home folder is used.
    if (!scenarioFile.isEmpty()) {
        const QFileInfo file(scenarioFile);
        if (file.absoluteDir().exists())
            return file.absolutePath();
    }
    const QString last = SettingsFile().ReadString(Section, LastFolderKey, QString());
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QDir::homePath();
}

QString ProposedFile(const QString& scenarioFile, const QString& fileName)
{
    return QDir(StartFolder(scenarioFile)).filePath(fileName);
}

QString NameAfterScenario(const QString& scenarioFile, const QString& suffix, const QString& fallback)
{
    const QString base = QFileInfo(scenarioFile).completeBaseName();
    // completeBaseName drops only the last suffix: "farm.v2.mvz" with suffix "csv" gives
    // "farm.v2.csv".
    return base.isEmpty() ? fallback : base + QLatin1Char('.') + suffix;
}

void RememberFolder(const QString& chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    TIniFile settings = SettingsFile();
    // Writes only when the folder changed, so repeated saves to the same place leave the settings
    // file untouched.
    if (settings.ReadString(Section, LastFolderKey, QString()) != folder)
        settings.WriteString(Section, LastFolderKey, folder);
}
