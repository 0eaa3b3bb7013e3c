#include "workbench/main/RecentFilesMenu.h"

#include "files/IniFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CountKey = QStringLiteral("FileHistCount");
const QString ItemKey = QStringLiteral("FileHistItem");

// The cleaned full path of an existing file, in the file system's bytes; empty when the
// name names no file. Relative names are taken from the current folder.
QByteArray existingFile(const QByteArray& name)
{
    if (name.isEmpty())
        return {};
    QByteArray path = name;
    if (!path.startsWith('/')) {
        char folder[PATH_MAX];
        if (!::getcwd(folder, sizeof folder))
            return {};
        path = QByteArray(folder) + '/' + path;
    }
    // Latin-1 carries every byte through; cleaning touches only '/' and '.'.
    path = QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
    struct stat status { };
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return path;
}

// Read back from an INI line as written.
bool storable(const QByteArray& path)
{
    return !path.contains('\n') && !path.contains('\r') && path == path.trimmed();
}

}  // namespace

TNxFilehistMenu::TNxFilehistMenu(QObject* parent) : QObject(parent)
{
}

// Entries and separators are children: they leave the menu with the component.
TNxFilehistMenu::~TNxFilehistMenu() = default;

void TNxFilehistMenu::SetBestandMenu(QMenu* menu)
{
    if (!entries.isEmpty())
        return;
    bestandMenu = menu;
    SetInvoegPositie(invoegPositie);
}

void TNxFilehistMenu::SetMaxBestanden(int value)
{
    if (value < 0)
        return;
    maxBestanden = std::min(value, MaxMaxBestanden);
    if (entries.size() <= maxBestanden)
        return;
    while (entries.size() > maxBestanden)
        removeEntry(int(entries.size()) - 1);
    if (entries.isEmpty())
        removeSeparators();
}

void TNxFilehistMenu::SetInvoegPositie(int value)
{
    if (!entries.isEmpty() || value < 0)
        return;
    if (bestandMenu)
        value = std::min(value, int(bestandMenu->actions().size()));
    invoegPositie = value;
}

QString TNxFilehistMenu::Path(int index) const
{
    return QFile::decodeName(entries.value(index).path);
}

TNxFilehistMenu::Entry TNxFilehistMenu::entryFor(const QByteArray& fullPath) const
{
    const QString text = QFile::decodeName(fullPath);
    return Entry {keyOf(text), fullPath, QFile::encodeName(text) == fullPath, nullptr};
}

// Keys compare without regard to case; names that are no text, whose keys may look alike
// (both with U+FFFD in place of the same number of bytes), only by their bytes.
bool TNxFilehistMenu::sameEntry(const Entry& a, const Entry& b)
{
    return a.path == b.path || (a.textual && b.textual && a.key.compare(b.key, Qt::CaseInsensitive) == 0);
}

QString TNxFilehistMenu::keyOf(const QString& fullPath) const
{
    return options.testFlag(fhHoofdLetters) ? fullPath.toUpper() : fullPath.toLower();
}

QString TNxFilehistMenu::captionOf(int index) const
{
    const QString& key = entries[index].key;
    QString name = options.testFlag(fhToonPad) ? key : QFileInfo(key).fileName();
    // A '&' in a file name is shown as it is, not taken for a shortcut.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + name;
}

void TNxFilehistMenu::renumber()
{
    for (int i = 0; i < entries.size(); ++i)
        entries[i].item->setText(captionOf(i));
}

QAction* TNxFilehistMenu::insertSeparator(int index)
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    bestandMenu->insertAction(bestandMenu->actions().value(index), separator);
    return separator;
}

void TNxFilehistMenu::removeEntry(int index)
{
    QAction* item = entries.takeAt(index).item;
    if (bestandMenu)
        bestandMenu->removeAction(item);
    // The item may be the one whose trigger is running now.
    item->deleteLater();
}

// Only the separators this component inserted; a shared one stays the owner's.
void TNxFilehistMenu::removeSeparators()
{
    for (QAction* separator : {sepAdded.data(), sepInserted.data()}) {
        if (!separator)
            continue;
        if (bestandMenu)
            bestandMenu->removeAction(separator);
        delete separator;
    }
    sepInserted = nullptr;
    sepShared = false;
    sepAdded = nullptr;
}

void TNxFilehistMenu::AddFile(const QString& FileName)
{
    AddNativeFile(QFile::encodeName(FileName));
}

void TNxFilehistMenu::AddNativeFile(const QByteArray& FileName)
{
    if (maxBestanden <= 0 || !bestandMenu)
        return;
    const QByteArray path = existingFile(FileName);
    if (path.isEmpty())
        return;

    if (entries.isEmpty()) {
        removeSeparators();
        // The menu may have lost items since the position was set.
        invoegPositie = std::min(invoegPositie, int(bestandMenu->actions().size()));
        if (invoegPositie > 0) {
            const QList<QAction*> actions = bestandMenu->actions();
            if (actions.size() == invoegPositie || !actions[invoegPositie]->isSeparator())
                sepInserted = insertSeparator(invoegPositie);
            else
                sepShared = true;
        }
        if (bestandMenu->actions().size() > invoegPositie)
            sepAdded = insertSeparator(invoegPositie);
    }

    Entry entry = entryFor(path);
    const auto same = std::find_if(entries.cbegin(), entries.cend(),
                                   [&entry](const Entry& other) { return sameEntry(entry, other); });
    if (same != entries.cend())
        removeEntry(int(same - entries.cbegin()));

    auto* item = new QAction(this);
    const QString hint = QStringLiteral("Bestand ") + entry.key + QStringLiteral(" openen");
    item->setStatusTip(hint);
    item->setToolTip(hint);
    connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
    entry.item = item;
    entries.prepend(entry);
    renumber();

    const bool behindSeparator = sepInserted || sepShared;
    const int index = invoegPositie + (behindSeparator ? 1 : 0);
    bestandMenu->insertAction(bestandMenu->actions().value(index), item);

    if (entries.size() > maxBestanden)
        removeEntry(int(entries.size()) - 1);
}

void TNxFilehistMenu::ItemClick(QAction* Item)
{
    const auto chosen =
        std::find_if(entries.cbegin(), entries.cend(), [Item](const Entry& entry) { return entry.item == Item; });
    if (chosen == entries.cend())
        return;
    const QByteArray path = chosen->path;
    removeEntry(int(chosen - entries.cbegin()));
    renumber();
    if (entries.isEmpty())
        removeSeparators();
    if (onClick)
        onClick(this, QFile::decodeName(path));
    emit clicked(QFile::decodeName(path));
    emit clickedNative(path);
}

void TNxFilehistMenu::LoadFromIni(const TIniFile& Ini, const QString& Section)
{
    if (maxBestanden <= 0 || !bestandMenu)
        return;
    // Adding every item oldest first leaves the newest existing files on top, each once, at
    // most MaxBestanden of them: those are found walking from the newest, over the items
    // present (a damaged count must not mean a long wait), until the menu is full.
    const TIniSection section = Ini.ReadSectionEntries(Section);
    const int count = section.ReadInteger(CountKey, 0);
    QList<int> present;
    for (const QString& key : section.Keys()) {
        if (!key.startsWith(ItemKey, Qt::CaseInsensitive))
            continue;
        const QString suffix = key.mid(ItemKey.size());
        bool ok = false;
        const int index = suffix.toInt(&ok);
        if (ok && index >= 0 && index < count && QString::number(index) == suffix)
            present.append(index);
    }
    std::sort(present.begin(), present.end());

    QList<Entry> newest;
    for (const int index : present) {
        if (newest.size() >= maxBestanden)
            break;
        const QByteArray path = existingFile(section.ReadBytes(ItemKey + QString::number(index), QByteArray()));
        if (path.isEmpty())
            continue;
        const Entry entry = entryFor(path);
        if (std::none_of(newest.cbegin(), newest.cend(),
                         [&entry](const Entry& other) { return sameEntry(entry, other); }))
            newest.append(entry);
    }
    for (auto entry = newest.crbegin(); entry != newest.crend(); ++entry)
        AddNativeFile(entry->path);
}

bool TNxFilehistMenu::SaveToIni(TIniFile& Ini, const QString& Section) const
{
    QList<QPair<QString, QByteArray>> values;
    for (const Entry& entry : entries) {
        if (storable(entry.path))
            values.append({ItemKey + QString::number(values.size()), entry.path});
    }
    values.prepend({CountKey, QByteArray::number(values.size())});
    return Ini.WriteEntries(Section, values);
}
