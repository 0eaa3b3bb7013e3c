// Opening and saving scenario files: the document reads and writes them, the window asks
// for the names and shows what went wrong.

#include "workbench/main/MainWindow.h"

#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "workbench/main/RecentFilesMenu.h"

#include <QFile>

QString TFrmHoofdFormulier::FileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(scenario_.FileName()));
}

bool TFrmHoofdFormulier::OpenScenario(const QString& fileName)
{
    return OpenScenarioFile(QFile::encodeName(fileName));
}

bool TFrmHoofdFormulier::OpenScenarioFile(const QByteArray& nativePath)
{
    const std::string previous = scenario_.FileName();
    TMessages messages;
    bool read = false;
    try {
        TBusyCursor busy;
        messages = scenario_.LoadScenario(nativePath.toStdString());
        read = true;
    } catch (const std::exception& raised) {
        messages.push_back({TMessageKind::Error, raised.what()});
    }
    // A file that could not be read never becomes the current one; when the file was read,
    // the scenario open until then joins the recent files.
    if (scenario_.FileName() != previous)
        FhmBestandHistorie->AddNativeFile(QByteArray::fromStdString(previous));
    // Its results on the Output sheet, unless its inputs cannot be read; what loading said
    // of the calculation is not said again.
    const bool opened = read && !scenario_.Calculation().ReadError;
    if (opened)
        ShowSheet(TSheet::Output);
    saidRevision_ = scenario_.Revision();
    ShowDocument();
    showMessages(messages);
    return opened;
}

bool TFrmHoofdFormulier::SaveScenario(const QString& fileName)
{
    return SaveScenarioFile(QFile::encodeName(fileName));
}

bool TFrmHoofdFormulier::SaveScenarioFile(const QByteArray& nativePath)
{
    // A failed save leaves the old file, the name, the caption and the saved state as they were.
    try {
        scenario_.Save(nativePath.toStdString());
    } catch (const std::exception& error) {
        Dialogs::showError(QFile::decodeName(error.what()), this);
        return false;
    }
    ShowDocument();
    return true;
}
