// The recent-files menu.

#include "workbench/main/RecentFilesMenu.h"
#include "files/IniFile.h"
#include "support/FullDisk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Group name of the history in the settings file; tests that write the file by hand use the same
// "[BestandHistorie]" header.
const QString Section = QStringLiteral("BestandHistorie");

// Fixture with a temporary folder, an empty menu and a history attached to it. Members are
// destroyed in reverse order, so fhm goes before the menu it points at, and the folder goes last.
class NxFilehistTest : public ::testing::Test {
protected:
    // Tests that need other menus or settings build their own TNxFilehistMenu instead.
    NxFilehistTest() { fhm.SetBestandMenu(&menu); }

    // Creates a file in the temporary folder and gives its full path.
    QString touch(const QString& name) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    // Fills the menu with items; "-" is a separator.
    void fillMenu(const QStringList& texts)
    {
        for (const QString& text : texts) {
            if (text == QLatin1String("-"))
                menu.addSeparator();
            else
                menu.addAction(text);
        }
    }

    // The menu as texts, separators as "-".
    QStringList texts() const
    {
        QStringList result;
        for (const QAction* action : menu.actions())
            result << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return result;
    }

    // Index 0 is the newest entry, the one shown as "&1".
    QStringList keys() const
    {
        QStringList result;
        for (int i = 0; i < fhm.Count(); ++i)
            result << fhm.Key(i);
        return result;
    }

    // Removed with its contents when the fixture ends.
    QTemporaryDir dir;
    QMenu menu;
    TNxFilehistMenu fhm;
};

TEST_F(NxFilehistTest, NamesThatAreNoExistingFileChangeNothing)
{
    fillMenu({"Open", "Close"});
    const QList<QAction*> before = menu.actions();
    // A null name, a missing file and a folder are all refused, even though the folder exists.
    for (const QString& name : {QString(), dir.filePath(QStringLiteral("missing.mvz")), dir.path()}) {
        fhm.AddFile(name);
        EXPECT_EQ(fhm.Count(), 0) << name.toStdString();
    }
    // A maximum of 0 refuses even an existing file.
    fhm.SetMaxBestanden(0);
    fhm.AddFile(touch(QStringLiteral("a.mvz")));
    EXPECT_EQ(fhm.Count(), 0);

    // Without a menu to show it in, the history takes no entry.
    TNxFilehistMenu withoutMenu;
    withoutMenu.AddFile(touch(QStringLiteral("a.mvz")));
    EXPECT_EQ(withoutMenu.Count(), 0);

    EXPECT_EQ(menu.actions(), before);
    EXPECT_FALSE(fhm.SepInserted() || fhm.SepShared() || fhm.SepAdded());
}

TEST_F(NxFilehistTest, TheSameFileAgainMovesToTheTop)
{
    const QString a = touch(QStringLiteral("a.mvz"));
    touch(QStringLiteral("b.mvz"));
    fhm.AddFile(a);
    fhm.AddFile(dir.filePath(QStringLiteral("b.mvz")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A relative name is resolved against the current folder and cleaned, so it gives the same key
    // as a and moves it up instead of adding a second entry. The folder is set back at once so
    // later tests are not affected.
    fhm.AddFile(QStringLiteral("sub/../a.mvz"));  // relative, and not the shortest way
    QDir::setCurrent(previousFolder);
    EXPECT_EQ(keys(), QStringList({a.toLower(), dir.filePath(QStringLiteral("b.mvz")).toLower()}));
    EXPECT_EQ(texts(), QStringList({"&1 a.mvz", "&2 b.mvz"}));

    // Keys differing only in case are the same entry.
    fhm.SetOptions(fhHoofdLetters);
    // With fhHoofdLetters the re-added b gets an upper-case key, while a keeps the lower-case key
    // it already had.
    fhm.AddFile(dir.filePath(QStringLiteral("b.mvz")));
    EXPECT_EQ(keys(), QStringList({dir.filePath(QStringLiteral("b.mvz")).toUpper(), a.toLower()}));
    EXPECT_EQ(texts(), QStringList({"&1 B.MVZ", "&2 a.mvz"}));
}

TEST_F(NxFilehistTest, MostEntriesKept)
{
    fillMenu({"Open", "Close"});
    for (int i = 1; i <= 6; ++i)
        fhm.AddFile(touch(QStringLiteral("f%1.mvz").arg(i)));
    EXPECT_EQ(texts(),
              QStringList({"&1 f6.mvz", "&2 f5.mvz", "&3 f4.mvz", "&4 f3.mvz", "&5 f2.mvz", "-", "Open", "Close"}));

    // Six files were added but only five kept, so 5 is the default limit; a negative value leaves
    // it at 5.
    fhm.SetMaxBestanden(-1);
    EXPECT_EQ(fhm.MaxBestanden(), 5);
    fhm.SetMaxBestanden(2);
    EXPECT_EQ(texts(), QStringList({"&1 f6.mvz", "&2 f5.mvz", "-", "Open", "Close"}));
    fhm.SetMaxBestanden(25);
    EXPECT_EQ(fhm.MaxBestanden(), 20);
    // i % 6 + 1 cycles through f1 to f6, so only six different files are added and the count stops
    // at 6, below the limit of 20.
    for (int i = 1; i <= 25; ++i)
        fhm.AddFile(dir.filePath(QStringLiteral("f%1.mvz").arg(i % 6 + 1)));
    EXPECT_EQ(fhm.Count(), 6);

    // A maximum of 0 empties the list and removes its separators too.
    fhm.SetMaxBestanden(0);
    EXPECT_EQ(fhm.Count(), 0);
    EXPECT_EQ(texts(), QStringList({"Open", "Close"}));
    EXPECT_FALSE(fhm.SepInserted() || fhm.SepShared() || fhm.SepAdded());
}

TEST_F(NxFilehistTest, ChoosingAnEntryRemovesItAndReportsItsFile)
{
    const QString a = touch(QStringLiteral("a.mvz"));
    const QString b = touch(QStringLiteral("b.mvz"));
    const QString c = touch(QStringLiteral("c.mvz"));
    fillMenu({"Open", "Print", "Close"});
    // Position 1 puts the block after "Open", with a separator on each side.
    fhm.SetInvoegPositie(1);
    for (const QString& file : {a, b, c})
        fhm.AddFile(file);
    EXPECT_EQ(texts(), QStringList({"Open", "-", "&1 c.mvz", "&2 b.mvz", "&3 a.mvz", "-", "Print", "Close"}));

    // Both the callback and the clicked signal report each choice; the checks below compare the
    // two.
    QSignalSpy spy(&fhm, &TNxFilehistMenu::clicked);
    QStringList reported;
    fhm.SetOnClick([&](TNxFilehistMenu* sender, const QString& name) {
        EXPECT_EQ(sender, &fhm);
        reported << name;
    });
    // Index 1 is b, the second newest; removing it renumbers a as "&2".
    fhm.Item(1)->trigger();
    EXPECT_EQ(texts(), QStringList({"Open", "-", "&1 c.mvz", "&2 a.mvz", "-", "Print", "Close"}));
    EXPECT_EQ(reported, QStringList({b}));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), b);

    // Each click takes the current top entry: first c, then a.
    fhm.ItemClick(fhm.Item(0));
    fhm.ItemClick(fhm.Item(0));
    EXPECT_EQ(texts(), QStringList({"Open", "Print", "Close"}));
    EXPECT_EQ(reported, QStringList({b, c, a}));
    EXPECT_FALSE(fhm.SepInserted() || fhm.SepShared() || fhm.SepAdded());

    // An item that is no entry (any more) is ignored.
    fhm.ItemClick(menu.actions().first());
    // Triggering the "Open" item, which is no entry, emits nothing more.
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(NxFilehistTest, TheMainWindowsFileMenu)
{
    fillMenu({"&New...", "&Open...", "&Save", "S&ave as...", "&Send", "-", "Printer-&options...", "P&rintpreview",
              "&Print...", "-", "&Close"});
    // The hidden "&Send" item still counts when the insertion position is taken.
    menu.actions().at(4)->setVisible(false);
    const QList<QAction*> before = menu.actions();
    // Position 8 is "&Print...": the block goes between the preview item and it.
    fhm.SetInvoegPositie(8);
    fhm.AddFile(touch(QStringLiteral("a.mvz")));
    fhm.AddFile(touch(QStringLiteral("b.mvz")));
    EXPECT_EQ(texts(), QStringList({"&New...", "&Open...", "&Save", "S&ave as...", "&Send", "-", "Printer-&options...",
                                    "P&rintpreview", "-", "&1 b.mvz", "&2 a.mvz", "-", "&Print...", "-", "&Close"}));
    // Neither neighbour of the block is a separator, so one is added on each side.
    EXPECT_TRUE(fhm.SepInserted());
    EXPECT_FALSE(fhm.SepShared());
    EXPECT_TRUE(fhm.SepAdded());

    fhm.Item(1)->trigger();
    fhm.Item(0)->trigger();
    EXPECT_EQ(menu.actions(), before);
}

TEST_F(NxFilehistTest, SeparatorsAroundTheBlock)
{
    struct Case {
        QStringList menu;
        int invoegPositie;
        QStringList expected;
        bool inserted, shared, added;
    };
    // Each case lists the menu, the position, the result and the separator flags. An empty menu
    // gets no separators. An existing separator next to the block is shared rather than doubled. A
    // position past the end places the block last with separators on both sides.
    const Case cases[] = {
        {{}, 0, {"&1 a.mvz"}, false, false, false},
        {{}, 3, {"&1 a.mvz"}, false, false, false},
        {{"X", "Y"}, 0, {"&1 a.mvz", "-", "X", "Y"}, false, false, true},
        {{"X", "-", "Y"}, 1, {"X", "-", "&1 a.mvz", "-", "Y"}, false, true, true},
        {{"X", "Y"}, 2, {"X", "Y", "-", "&1 a.mvz", "-"}, true, false, true},
        {{"X", "Y"}, 9, {"X", "Y", "-", "&1 a.mvz", "-"}, true, false, true},
    };
    const QString a = touch(QStringLiteral("a.mvz"));
    for (const Case& c : cases) {
        QMenu target;
        for (const QString& text : c.menu)
            text == QLatin1String("-") ? target.addSeparator() : target.addAction(text);
        const QList<QAction*> before = target.actions();
        TNxFilehistMenu history;
        history.SetInvoegPositie(c.invoegPositie);
        history.SetBestandMenu(&target);
        history.AddFile(a);
        QStringList shown;
        for (const QAction* action : target.actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        const std::string label = c.menu.join(' ').toStdString() + " at " + std::to_string(c.invoegPositie);
        EXPECT_EQ(shown, c.expected) << label;
        EXPECT_EQ(history.SepInserted(), c.inserted) << label;
        EXPECT_EQ(history.SepShared(), c.shared) << label;
        EXPECT_EQ(history.SepAdded(), c.added) << label;

        // Removing the only entry takes out exactly the separators it added, leaving the menu as
        // before.
        history.ItemClick(history.Item(0));
        EXPECT_EQ(target.actions(), before) << label;
    }
}

TEST_F(NxFilehistTest, MenuAndPositionStayWhileTheListHasEntries)
{
    fillMenu({"A", "B", "C"});
    fhm.SetInvoegPositie(1);
    fhm.AddFile(touch(QStringLiteral("a.mvz")));
    QMenu other;
    // While the list has entries, a new menu or position is ignored, so the block stays where its
    // separators are.
    fhm.SetBestandMenu(&other);
    fhm.SetInvoegPositie(2);
    EXPECT_EQ(fhm.BestandMenu(), &menu);
    EXPECT_EQ(fhm.InvoegPositie(), 1);
    fhm.AddFile(touch(QStringLiteral("b.mvz")));
    EXPECT_EQ(texts(), QStringList({"A", "-", "&1 b.mvz", "&2 a.mvz", "-", "B", "C"}));
}

TEST_F(NxFilehistTest, APositionBeyondAShrunkMenuGoesToItsEnd)
{
    fillMenu({"A", "B", "C"});
    fhm.SetInvoegPositie(3);
    menu.removeAction(menu.actions().at(2));
    menu.removeAction(menu.actions().at(1));
    fhm.AddFile(touch(QStringLiteral("a.mvz")));
    // Position 3 lies past the one item left, so the block goes to the end of the menu.
    EXPECT_EQ(texts(), QStringList({"A", "-", "&1 a.mvz", "-"}));
    fhm.ItemClick(fhm.Item(0));
    EXPECT_EQ(texts(), QStringList({"A"}));
}

TEST_F(NxFilehistTest, OpeningFromTheClickAddsThePreviousFile)
{
    // The owner opens the chosen file and hands the file it leaves back to the list.
    fillMenu({"Open", "Close"});
    const QString previous = touch(QStringLiteral("previous.mvz"));
    fhm.AddFile(touch(QStringLiteral("chosen.mvz")));
    // The handler adds a file while the click is being handled.
    QObject::connect(&fhm, &TNxFilehistMenu::clicked, &fhm, [&](const QString&) { fhm.AddFile(previous); });
    fhm.Item(0)->trigger();
    // The chosen entry is gone and the file added during the click is the only one left.
    EXPECT_EQ(texts(), QStringList({"&1 previous.mvz", "-", "Open", "Close"}));
}

TEST_F(NxFilehistTest, CaptionsAndHints)
{
    const QString path = touch(QStringLiteral("Weide1.MVZ"));
    struct Case {
        TFileHistOptions options;
        QString key;
        QString caption;
    };
    // Key and caption are lower-case by default and upper-case with fhHoofdLetters; fhToonPad
    // shows the whole path instead of the file name.
    const Case cases[] = {
        {{}, path.toLower(), QStringLiteral("&1 weide1.mvz")},
        {fhHoofdLetters, path.toUpper(), QStringLiteral("&1 WEIDE1.MVZ")},
        {fhToonPad, path.toLower(), QStringLiteral("&1 ") + path.toLower()},
        {fhToonPad | fhHoofdLetters, path.toUpper(), QStringLiteral("&1 ") + path.toUpper()},
    };
    for (const Case& c : cases) {
        QMenu target;
        TNxFilehistMenu history;
        history.SetBestandMenu(&target);
        history.SetOptions(c.options);
        history.AddFile(path);
        ASSERT_EQ(history.Count(), 1);
        EXPECT_EQ(history.Key(0), c.key);
        EXPECT_EQ(history.Item(0)->text(), c.caption);
        // The status tip and the tooltip both name the file by its key.
        EXPECT_EQ(history.Item(0)->statusTip(), QStringLiteral("Bestand ") + c.key + QStringLiteral(" openen"));
        EXPECT_EQ(history.Item(0)->toolTip(), history.Item(0)->statusTip());
        // The file keeps its real name for opening.
        QSignalSpy spy(&history, &TNxFilehistMenu::clicked);
        history.Item(0)->trigger();
        ASSERT_EQ(spy.count(), 1);
        // The signal gives the path as the file was named, not as its key.
        EXPECT_EQ(spy.at(0).at(0).toString(), path);
    }

    // An ampersand in a name is shown, not taken for a shortcut.
    fhm.AddFile(touch(QStringLiteral("kraus&zn.mvz")));
    // The ampersand is doubled so Qt shows it instead of taking it as a shortcut.
    EXPECT_EQ(texts(), QStringList({"&1 kraus&&zn.mvz"}));
}

TEST_F(NxFilehistTest, SettingsFileRoundTrip)
{
    const QString a = touch(QStringLiteral("a.mvz"));
    const QString b = touch(QStringLiteral("B.mvz"));
    const QString iniPath = dir.filePath(QStringLiteral("morvane.ini"));
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first three items count. The missing file is skipped, and the fourth item is
        // beyond the count and repeats a anyway.
        file.write(QStringLiteral("[BestandHistorie]\nFileHistCount=3\nFileHistItem0=%1\nFileHistItem1=%2\n"
                                  "FileHistItem2=%3\nFileHistItem3=%4\n")
                       .arg(b, a, dir.filePath(QStringLiteral("deleted.mvz")), a)
                       .toUtf8());
    }
    TIniFile ini(iniPath);
    fhm.LoadFromIni(ini, Section);
    // b is shown lower-case, newest first as stored.
    EXPECT_EQ(texts(), QStringList({"&1 b.mvz", "&2 a.mvz"}));

    const QString c = touch(QStringLiteral("c.mvz"));
    fhm.AddFile(c);
    // Saving writes the list newest first, with the count and one item per entry.
    fhm.SaveToIni(ini, Section);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("FileHistCount"), 0), 3);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("FileHistItem0"), QString()), c);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("FileHistItem1"), QString()), b);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("FileHistItem2"), QString()), a);

    QMenu otherMenu;
    TNxFilehistMenu reloaded;
    reloaded.SetBestandMenu(&otherMenu);
    reloaded.LoadFromIni(ini, Section);
    ASSERT_EQ(reloaded.Count(), 3);
    // A second history loaded from the same settings gets the same keys and paths in the same
    // order.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reloaded.Key(i), fhm.Key(i));
        EXPECT_EQ(reloaded.Path(i), fhm.Path(i));
    }

    // A shorter list leaves the older items behind; the count decides.
    fhm.ItemClick(fhm.Item(0));
    fhm.ItemClick(fhm.Item(0));
    fhm.SaveToIni(ini, Section);
    // Only the count changes to 1; the older FileHistItem2 stays in the file and is no longer
    // read.
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("FileHistCount"), 0), 1);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("FileHistItem2"), QString()), a);
}

TEST_F(NxFilehistTest, ADamagedCountIsNoLongWait)
{
    const QString a = touch(QStringLiteral("a.mvz"));
    TIniFile ini(dir.filePath(QStringLiteral("morvane.ini")));
    // The largest int as the count with only item 0 present: loading still gives just a.
    ASSERT_TRUE(ini.WriteInteger(Section, QStringLiteral("FileHistCount"), 2147483647));
    ASSERT_TRUE(ini.WriteString(Section, QStringLiteral("FileHistItem0"), a));
    fhm.LoadFromIni(ini, Section);
    EXPECT_EQ(keys(), QStringList({a.toLower()}));
}

// How often a file is opened while `action` runs. Closes are watched too: the kernel merges
// an event into an equal one that is still unread.
int opensDuring(const QString& fileName, const std::function<void()>& action)
{
    // Non-blocking, so read returns -1 once the queue is empty, which ends the loop below.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // On failure the test is marked failed and -1 returned, which never equals an expected count.
    if (watcher < 0 || inotify_add_watch(watcher, QFile::encodeName(fileName).constData(), IN_OPEN | IN_CLOSE) < 0) {
        ADD_FAILURE() << "inotify";
        if (watcher >= 0)
            close(watcher);
        return -1;
    }
    // Only events caused by action are counted, since the watch starts just before it.
    action();
    int opens = 0;
    // Aligned for inotify_event, so the cast below reads properly aligned headers.
    alignas(inotify_event) char buffer[65536];
    for (ssize_t got; (got = read(watcher, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // An overflow adds a million, so lost events fail any count check instead of reading
            // as few opens.
            opens += (event->mask & IN_Q_OVERFLOW) ? 1000000 : (event->mask & IN_OPEN) ? 1 : 0;
            // Each event is its header plus len bytes of name, so records are walked by their own
            // lengths.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    return opens;
}

TEST_F(NxFilehistTest, ALongListInTheSettingsFileIsReadInOnePass)
{
    // Thousands of items, the newest mostly gone: the menu takes the newest existing files,
    // each once, and nothing at or beyond the count.
    const int count = 3000;
    // Most items name files that do not exist. The existing ones sit at indexes 1, 4, 1500, 2500,
    // 2990 and 2999; index 2 is empty, and indexes 3 and 5 repeat a.
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << dir.filePath(QStringLiteral("gone%1.mvz").arg(i));
    const QString a = touch(QStringLiteral("a.mvz"));
    const QString b = touch(QStringLiteral("b.mvz"));
    const QString c = touch(QStringLiteral("c.mvz"));
    const QString d = touch(QStringLiteral("d.mvz"));
    const QString e = touch(QStringLiteral("e.mvz"));
    const QString f = touch(QStringLiteral("f.mvz"));
    items[1] = a;
    items[2] = QString();
    items[3] = dir.path() + QStringLiteral("/./a.mvz");  // the same entry as a
    items[4] = b;
    items[5] = a;
    items[1500] = c;
    items[2500] = d;
    items[2990] = e;
    items[2999] = f;
    // Items are written from the highest index down, so reading cannot depend on file order.
    QByteArray text = "[BestandHistorie]\nFileHistCount=" + QByteArray::number(count) + "\n";
    for (int i = count - 1; i >= 0; --i)
        text += "FileHistItem" + QByteArray::number(i) + "=" + QFile::encodeName(items[i]) + "\n";
    // Item 3000 names an existing file but is at the count, so it must not appear.
    text += "FileHistItem" + QByteArray::number(count) + "=" + QFile::encodeName(touch(QStringLiteral("beyond.mvz")))
            + "\n";
    const QString iniPath = dir.filePath(QStringLiteral("morvane.ini"));
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    struct Case {
        int maxBestanden;
        QStringList expected;
    };
    // Limit 5 ends at e, the fifth distinct existing file. Limit 20 also takes f at index 2999.
    // Limit 1 takes a alone.
    const Case cases[] = {
        {5, {a, b, c, d, e}},
        {20, {a, b, c, d, e, f}},
        {1, {a}},
    };
    for (const Case& k : cases) {
        QMenu target;
        TNxFilehistMenu history;
        history.SetBestandMenu(&target);
        history.SetMaxBestanden(k.maxBestanden);
        // The settings file is opened inside the watched call, so opens counts the load with its
        // own reading.
        const int opens = opensDuring(iniPath, [&] { history.LoadFromIni(TIniFile(iniPath), Section); });
        QStringList paths;
        for (int i = 0; i < history.Count(); ++i)
            paths << history.Path(i);
        EXPECT_EQ(paths, k.expected) << k.maxBestanden;
        // One open, whatever the limit and the 3000 items.
        EXPECT_EQ(opens, 1) << k.maxBestanden;
    }
}

TEST_F(NxFilehistTest, NamesThatAreNotUtf8KeepTheirBytes)
{
    // Two names that show alike but are different files, beside an accented UTF-8 name.
    const QByteArray folder = QFile::encodeName(dir.path());
    // Files are created by their raw bytes with POSIX calls, so they exist under exactly those
    // names.
    const QByteArray names[] = {folder + "/latin\xe9\xff.mvz", folder + "/latin\x80\x81.mvz",
                                folder + "/caf\xc3\xa9.mvz"};
    for (const QByteArray& name : names)
        ASSERT_EQ(::close(::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)), 0);
    const QString iniPath = dir.filePath(QStringLiteral("morvane.ini"));
    const QByteArray stored = "[BestandHistorie]\nFileHistCount=3\nFileHistItem0=" + names[0]
                              + "\nFileHistItem1=" + names[1] + "\nFileHistItem2=" + names[2] + "\n";
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    TIniFile ini(iniPath);
    fhm.LoadFromIni(ini, Section);
    ASSERT_EQ(fhm.Count(), 3);
    // The two non-UTF-8 names show alike with replacement characters, while the accented UTF-8
    // name shows as written.
    EXPECT_EQ(texts(), QStringList({QStringLiteral("&1 latin\ufffd\ufffd.mvz"),
                                    QStringLiteral("&2 latin\ufffd\ufffd.mvz"), QStringLiteral("&3 café.mvz")}));
    // Each entry still has its exact bytes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fhm.NativePath(i), names[i]) << i;

    // Saved back byte for byte.
    {
        // The file is left with the bare header, so the comparison below sees only what SaveToIni
        // writes.
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[BestandHistorie]\n");
    }
    TIniFile emptied(iniPath);  // read anew, as a later run would
    // Saving succeeds and writes the items back in their first order.
    ASSERT_TRUE(fhm.SaveToIni(emptied, Section));
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);

    // Added again by its bytes it stays one entry; chosen, it is reported by its bytes.
    fhm.AddNativeFile(names[1]);
    // Adding names[1] by its bytes moves it to the top instead of adding a fourth entry.
    EXPECT_EQ(fhm.Count(), 3);
    EXPECT_EQ(fhm.NativePath(0), names[1]);
    // clickedNative reports the chosen file by its bytes.
    QSignalSpy spy(&fhm, &TNxFilehistMenu::clickedNative);
    fhm.Item(0)->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), names[1]);
}

TEST_F(NxFilehistTest, SavingOnAFullDiskReportsItAndKeepsTheFile)
{
    // The file holds other groups besides the history, so a failed save must keep more than its
    // own group.
    QByteArray original(
        "; Morvane\n[Gebruik]\nProduktOndersteuning=0\n[BestandHistorie]\nFileHistCount=0\n[Notities]\n");
    // Padded to at least 8192 bytes, more than the 4096 given to TFullDisk below.
    while (original.size() < 8192)
        original += "Regel" + QByteArray::number(original.size()) + "=kept as it is\n";
    const QString iniPath = dir.filePath(QStringLiteral("morvane.ini"));
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    fhm.AddFile(touch(QStringLiteral("a.mvz")));
    fhm.AddFile(touch(QStringLiteral("b.mvz")));
    TIniFile ini(iniPath);
    {
        // While full exists, the save fails and returns false.
        TFullDisk full(4096);
        EXPECT_FALSE(fhm.SaveToIni(ini, Section));
    }
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    // Hidden files are listed too, so no temporary file from the failed save may be left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files), QStringList({"a.mvz", "b.mvz", "morvane.ini"}));
}

}  // namespace
