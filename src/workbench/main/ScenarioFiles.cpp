#include "workbench/main/ScenarioFiles.h"

#include "scenario/Scenario.h"
#include "ui/BusyCursor.h"
#include "ui/DialogSeam.h"
#include "ui/FileFolders.h"
#include "workbench/main/RecentFilesMenu.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

TScenarioFiles::TScenarioFiles(TScenario& document, QWidget* window, THost& host)
    : document_(document), window_(window), host_(host)
{
}

QString TScenarioFiles::FileName() const
{
    return QFile::decodeName(QByteArray::fromStdString(document_.FileName()));
}

void TScenarioFiles::leaving(const std::string& previous)
{
    if (recent_)
        recent_->AddNativeFile(QByteArray::fromStdString(previous));
}

void TScenarioFiles::New()
{
    if (!AskToSave())
        return;
    leaving(document_.FileName());
    const TMessages messages = document_.NewScenario();
    host_.DocumentReplaced(TSheet::Herd, messages);
}

void TScenarioFiles::Open()
{
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Openen");
    // "All files" lists every file, also one whose name has no dot.
    request.filter = QStringLiteral("exc-bestand (*.mvz);;alle bestanden (*)");
    request.filterTexts = {QStringLiteral("exc-bestand (*.mvz)"), QStringLiteral("alle bestanden  (*.*) ")};
    request.defaultSuffix = QStringLiteral("mvz");
    request.directory = StartFolder(FileName());
    if (!AskToSave())
        return;
    const QString name = Dialogs::seam().fileName(window_, request);
    if (name.isEmpty())
        return;
    RememberFolder(name);
    OpenScenario(name);
}

void TScenarioFiles::OpenRecent(const QByteArray& nativePath)
{
    // The name in the file system's bytes: a name that is not text opens as well.
    struct stat status { };
    if (::stat(nativePath.constData(), &status) == 0 && AskToSave())
        OpenScenarioFile(nativePath);
}

namespace {

Dialogs::FileRequest saveRequest(const QString& current)
{
    Dialogs::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Opslaan als");
    request.filter = QStringLiteral("mvz-bestand (*.mvz)");
    request.defaultSuffix = QStringLiteral("mvz");
    request.directory = StartFolder(current);
    request.fileName = current.isEmpty() ? QString() : QFileInfo(current).fileName();
    return request;
}

}  // namespace

void TScenarioFiles::Save()
{
    // What the field being typed in holds is saved as leaving it would take it.
    if (!host_.CommitTyping())
        return;
    if (!document_.FileName().empty()) {
        SaveScenarioFile(QByteArray::fromStdString(document_.FileName()));
        return;
    }
    SaveAs();
}

void TScenarioFiles::SaveAs()
{
    if (!host_.CommitTyping())
        return;
    const QString name = Dialogs::seam().fileName(window_, saveRequest(FileName()));
    if (name.isEmpty())
        return;
    RememberFolder(name);
    SaveScenario(name);
}

bool TScenarioFiles::AskToSave()
{
    // A field being typed in counts as left: what it holds is part of the scenario.
    host_.CommitTyping();
    if (!document_.Modified())
        return true;
    switch (Dialogs::showMessage(Dialogs::Kind::Confirmation,
                                 QStringLiteral("Save file ") + FileName() + QStringLiteral(" ?"),
                                 Dialogs::Yes | Dialogs::No | Dialogs::Cancel, window_)) {
    case Dialogs::Yes: Save(); return !document_.Modified();
    case Dialogs::No: return true;
    default: return false;
    }
}

bool TScenarioFiles::OpenScenario(const QString& fileName)
{
    return OpenScenarioFile(QFile::encodeName(fileName));
}

bool TScenarioFiles::OpenScenarioFile(const QByteArray& nativePath)
{
    const std::string previous = document_.FileName();
    TMessages messages;
    bool read = false;
    try {
        TBusyCursor busy;
        messages = document_.LoadScenario(nativePath.toStdString());
        read = true;
    } catch (const std::exception& raised) {
        messages.push_back({TMessageKind::Error, raised.what()});
    }
    // A file that could not be read never becomes the current one; when the file was read,
    // the scenario open until then joins the recent files.
    if (document_.FileName() != previous)
        leaving(previous);
    // Its results on the Output sheet, unless its inputs cannot be read.
    const bool opened = read && !document_.Calculation().ReadError;
    host_.DocumentReplaced(opened ? std::optional(TSheet::Output) : std::nullopt, messages);
    return opened;
}

bool TScenarioFiles::SaveScenario(const QString& fileName)
{
    return SaveScenarioFile(QFile::encodeName(fileName));
}

bool TScenarioFiles::SaveScenarioFile(const QByteArray& nativePath)
{
    // A failed save leaves the old file, the name, the caption and the saved state as they were.
    try {
        document_.Save(nativePath.toStdString());
    } catch (const std::exception& error) {
        Dialogs::showError(QFile::decodeName(error.what()), window_);
        return false;
    }
    host_.DocumentReplaced(std::nullopt, {});
    return true;
}
