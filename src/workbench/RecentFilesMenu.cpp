/*
 * Keeps recently used files as numbered actions in a host menu, newest first, from a set action
 * index, with separators the component adds and later deletes. AddFile puts an existing file on
 * top, moving a duplicate and dropping the oldest beyond the limit; ItemClick takes the chosen
 * entry out and reports its path to the OnClick callback, then the clicked signal. LoadFromIni and
 * SaveToIni keep the list as a count plus numbered items. Menu and position change only while the
 * list is empty, since everything is placed relative to them.
 */
#include "RecentFilesMenu.h"

#include "IniFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <functional>

namespace {

const QString CountKey = QStringLiteral("FileHistCount");
const QString ItemKey = QStringLiteral("FileHistItem");

} // namespace

TNxFilehistMenu::TNxFilehistMenu(QObject* parent)
    : QObject(parent)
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
    // Clamped to 20; shrinking drops the oldest entries from the end, and at 0 the separators go
    // too.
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
    // A position equal to the action count is allowed and means the end of the menu.
    if (bestandMenu)
        value = std::min(value, int(bestandMenu->actions().size()));
    invoegPositie = value;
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
    // Example: index 0 and path C:/x/a&b.txt without fhToonPad give "&1 a&&b.txt", shown as "1
    // a&b.txt" with 1 as its shortcut.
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
    // sepShared is only cleared, never deleted, since that separator belongs to the menu's owner.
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
    if (FileName.isEmpty() || maxBestanden <= 0 || !bestandMenu)
        return;
    const QFileInfo file(FileName);
    if (!file.isFile())
        return;

    if (entries.isEmpty()) {
        removeSeparators();
        // The menu may have lost items since the position was set.
        invoegPositie = std::min(invoegPositie, int(bestandMenu->actions().size()));
        // Past the start, a separator must follow the position: one is inserted there unless the
        // action at the position already is a separator, which is then shared; at the end of the
        // menu one is always inserted.
        if (invoegPositie > 0) {
            const QList<QAction*> actions = bestandMenu->actions();
            if (actions.size() == invoegPositie || !actions[invoegPositie]->isSeparator())
                sepInserted = insertSeparator(invoegPositie);
            else
                sepShared = true;
        }
        // Inserted at the same index, this separator lands in front of the block; with position 0
        // the entries go before it instead, so it then follows them.
        if (bestandMenu->actions().size() > invoegPositie)
            sepAdded = insertSeparator(invoegPositie);
    }

    const QString path = QDir::cleanPath(file.absoluteFilePath());
    const QString key = keyOf(path);
    // Duplicates are matched case-insensitively whatever fhHoofdLetters says, and the old entry is
    // removed so the file moves to the top.
    const auto same = std::find_if(entries.cbegin(), entries.cend(), [&key](const Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (same != entries.cend())
        removeEntry(int(same - entries.cbegin()));

    auto* item = new QAction(this);
    const QString hint = QStringLiteral("Bestand ") + key + QStringLiteral(" openen");
    item->setStatusTip(hint);
    item->setToolTip(hint);
    connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
    entries.prepend(Entry{key, path, item});
    renumber();

    const bool behindSeparator = sepInserted || sepShared;
    // The newest entry goes first in the block: right after the front separator when the position
    // is past the start, otherwise at the position itself.
    const int index = invoegPositie + (behindSeparator ? 1 : 0);
    bestandMenu->insertAction(bestandMenu->actions().value(index), item);

    // At most one entry is over the limit here; e.g. with 5 allowed, a sixth file drops the last,
    // oldest entry.
    if (entries.size() > maxBestanden)
        removeEntry(int(entries.size()) - 1);
}

void TNxFilehistMenu::ItemClick(QAction* Item)
{
    const auto chosen = std::find_if(entries.cbegin(), entries.cend(), [Item](const Entry& entry) {
        return entry.item == Item;
    });
    if (chosen == entries.cend())
        return;
    const QString path = chosen->path;
    removeEntry(int(chosen - entries.cbegin()));
    renumber();
    if (entries.isEmpty())
        removeSeparators();
    if (onClick)
        onClick(this, path);
    emit clicked(path);
}

void TNxFilehistMenu::LoadFromIni(const TIniFile& Ini, const QString& Section)
{
    // Only the items present in the file: a damaged count must not mean a long wait.
    const int count = Ini.ReadInteger(Section, CountKey, 0);
    QList<int> present;
    for (const QString& key : Ini.ReadSection(Section)) {
        if (!key.startsWith(ItemKey, Qt::CaseInsensitive))
            continue;
        const QString suffix = key.mid(ItemKey.size());
        bool ok = false;
        const int index = suffix.toInt(&ok);
        // Only canonical indices below the count are kept: with count 3, FileHistItem2 is read but
        // FileHistItem02 and FileHistItem5 are not.
        if (ok && index >= 0 && index < count && QString::number(index) == suffix)
            present.append(index);
    }
    // Highest index first: AddFile prepends, so FileHistItem0 ends on top, matching SaveToIni's
    // order.
    std::sort(present.begin(), present.end(), std::greater<int>());
    for (const int index : present)
        AddFile(Ini.ReadString(Section, ItemKey + QString::number(index), QString()));
}

void TNxFilehistMenu::SaveToIni(TIniFile& Ini, const QString& Section) const
{
    // Items of a longer earlier list stay in the section, but LoadFromIni skips any index at or
    // above this count.
    Ini.WriteInteger(Section, CountKey, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        Ini.WriteString(Section, ItemKey + QString::number(i), entries[i].path);
}
