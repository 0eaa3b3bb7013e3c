#pragma once
// TNxFilehistMenu: the recently used files as numbered entries inside an existing menu,
// kept in a section of an INI file. A file is held by its name in the file system's own
// bytes: names that are no valid UTF-8 cannot be carried by a QString without loss, so
// texts serve only for showing and for callers that have no other name.

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TIniFile;
class TNxFilehistMenu;

enum TFileHistOption {
    fhToonPad = 0x1,       // captions show the full path instead of the file name
    fhHoofdLetters = 0x2,  // keys in upper case instead of lower case
};
Q_DECLARE_FLAGS(TFileHistOptions, TFileHistOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFileHistOptions)

// The OnClick event: the component and the chosen file.
using TClickFileHistEvent = std::function<void(TNxFilehistMenu* Sender, const QString& BestandNaam)>;

class TNxFilehistMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(QMenu* BestandMenu READ BestandMenu WRITE SetBestandMenu)
    Q_PROPERTY(int MaxBestanden READ MaxBestanden WRITE SetMaxBestanden)
    Q_PROPERTY(int InvoegPositie READ InvoegPositie WRITE SetInvoegPositie)

public:
    static constexpr int MaxMaxBestanden = 20;

    explicit TNxFilehistMenu(QObject* parent = nullptr);
    ~TNxFilehistMenu() override;

    // The menu that receives the entries; a change is ignored while the list has entries.
    QMenu* BestandMenu() const { return bestandMenu; }
    void SetBestandMenu(QMenu* menu);
    int MaxBestanden() const { return maxBestanden; }
    // Negative values are ignored, values above 20 kept as 20; drops entries beyond it.
    void SetMaxBestanden(int value);
    // Index among the menu's actions (hidden ones included) where the block of entries goes.
    // Ignored while the list has entries.
    int InvoegPositie() const { return invoegPositie; }
    void SetInvoegPositie(int value);
    TFileHistOptions Options() const { return options; }
    void SetOptions(TFileHistOptions value) { options = value; }
    const TClickFileHistEvent& OnClick() const { return onClick; }
    void SetOnClick(TClickFileHistEvent handler) { onClick = std::move(handler); }

    // Puts an existing file on top of the list; empty names and missing files are ignored.
    void AddFile(const QString& FileName);
    // The same for a name in the file system's bytes.
    void AddNativeFile(const QByteArray& FileName);
    // The list FileHistCount and FileHistItem0.. of `section` give, newest first, reading
    // the file once and no more items than the menu takes.
    void LoadFromIni(const TIniFile& Ini, const QString& Section);
    // In one write; false when the file could not be written (it is then unchanged). A name
    // that cannot stand in an INI line (a line break, spaces at its end) is left out.
    bool SaveToIni(TIniFile& Ini, const QString& Section) const;

    // The list, newest first. The key (full path in lower or upper case) identifies an entry
    // and is what the menu shows; the path is the file's full path as it was added, which
    // is what gets opened and saved, since file systems may tell case apart. Path() is the
    // native path decoded, which names the file only when NativePath() is valid UTF-8.
    int Count() const { return int(entries.size()); }
    QString Key(int index) const { return entries.value(index).key; }
    QString Path(int index) const;
    QByteArray NativePath(int index) const { return entries.value(index).path; }
    QAction* Item(int index) const { return entries.value(index).item; }

    // Separators around the block: inserted behind it, already there and used, inserted in front.
    bool SepInserted() const { return sepInserted != nullptr; }
    bool SepShared() const { return sepShared; }
    bool SepAdded() const { return sepAdded != nullptr; }

public slots:
    // The handler of every entry: removes the entry, then reports its file.
    void ItemClick(QAction* Item);

signals:
    // The OnClick event as a signal: the full path of the chosen file.
    void clicked(const QString& bestandNaam);
    // The same in the file system's bytes: the name that opens any file.
    void clickedNative(const QByteArray& nativePath);

private:
    struct Entry {
        QString key;
        QByteArray path;
        bool textual = true;  // the path decodes to text and back unchanged
        QAction* item = nullptr;
    };

    Entry entryFor(const QByteArray& fullPath) const;
    static bool sameEntry(const Entry& a, const Entry& b);
    QString keyOf(const QString& fullPath) const;
    QString captionOf(int index) const;
    void renumber();
    QAction* insertSeparator(int index);
    void removeEntry(int index);
    void removeSeparators();

    QPointer<QMenu> bestandMenu;
    int maxBestanden = 5;
    int invoegPositie = 0;
    TFileHistOptions options;
    TClickFileHistEvent onClick;
    QList<Entry> entries;
    QPointer<QAction> sepInserted;
    bool sepShared = false;
    QPointer<QAction> sepAdded;
};
