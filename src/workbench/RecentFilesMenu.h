#pragma once
// TNxFilehistMenu: the recently used files as numbered entries inside an existing menu,
// kept in a section of an INI file.

#include <QAction>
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
    // Reads FileHistCount and FileHistItem0.. of `section`, newest first.
    void LoadFromIni(const TIniFile& Ini, const QString& Section);
    void SaveToIni(TIniFile& Ini, const QString& Section) const;

    // The list, newest first. The key (full path in lower or upper case) identifies an entry
    // and is what the menu shows; the path is the file's full path as it was added, which
    // is what gets opened and saved, since file systems may tell case apart.
    int Count() const { return int(entries.size()); }
    QString Key(int index) const { return entries.value(index).key; }
    QString Path(int index) const { return entries.value(index).path; }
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

private:
    struct Entry {
        QString key;
        QString path;
        QAction* item = nullptr;
    };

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
