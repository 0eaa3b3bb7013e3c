// Opening and saving scenario files: the document reads and writes them, the window asks
// for the names and shows what went wrong.

#include "MainWindow.h"

#include "BusyCursor.h"
#include "DialogSeam.h"
#include "RecentFilesMenu.h"
#include "ScenarioCodec.h"

#include <QFile>
#include <QSaveFile>

QString TFrmHoofdFormulier::FileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(scenario_.FileName));
}

bool TFrmHoofdFormulier::OpenScenario(const QString& fileName)
{
    // The scenario open until now joins the recent files.
    FhmBestandHistorie->AddFile(FileName());
    bool opened = false;
    QString error;
    try {
        TBusyCursor busy;
        scenario_.LoadScenario(QFile::encodeName(fileName).toStdString());
        opened = true;
    } catch (const std::exception& raised) {
        error = QString::fromUtf8(raised.what());
    }
    if (opened)
        ShowSheet(4);
    ShowDocument();
    if (!opened)
        Dialogs::showError(error, this);
    return opened;
}

bool TFrmHoofdFormulier::SaveScenario(const QString& fileName)
{
    const std::string bytes = WriteScenario(scenario_.ToFile());
    // Written beside the target and put in its place only when complete: a failed save
    // leaves the old file as it was.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !out.commit()) {
        Dialogs::showError(QStringLiteral("Cannot create file %1").arg(fileName), this);
        return false;
    }
    scenario_.FileName = QFile::encodeName(fileName).toStdString();
    scenario_.Saved = true;
    ShowDocument();
    return true;
}
