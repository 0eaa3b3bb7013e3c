#pragma once
// A plain INI file: [sections] of key=value lines, read and written the way any INI reader
// expects. No escapes: a line is split at its first '=', so "c:\b.mvz" stays as written.
// Sections and keys compare without regard to case; comments, blank lines and unknown
// entries survive a write byte for byte. Values are bytes: a file name keeps the file
// system's own bytes even when they are no UTF-8. Texts are read as UTF-8 (Latin-1 when a
// value is no valid UTF-8: files of older programs) and written as UTF-8.
// Every write goes to disk at once, all or nothing, checked through to the disk. The file is
// read once, when first asked for, and copies of a TIniFile share what was read; a file larger
// than settings ever are is refused: it reads as empty and is never written over. Each line
// keeps its own ending.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// The entries of one section, read in one pass over the file: for many lookups.
class TIniSection {
public:
    // A missing key gives the default; of a key given twice the first counts.
    QByteArray ReadBytes(const QString& key, const QByteArray& defaultValue) const;
    QString ReadString(const QString& key, const QString& defaultValue) const;
    // The default also when the value is not a whole number.
    int ReadInteger(const QString& key, int defaultValue) const;
    // True for any non-zero integer.
    bool ReadBool(const QString& key, bool defaultValue) const;
    // The keys in file order, each once.
    const QStringList& Keys() const { return keys; }

private:
    friend class TIniFile;
    QStringList keys;
    QHash<QString, QByteArray> values;  // by case-folded key
};

class TIniFile {
public:
    static constexpr qint64 MaxBytes = 1 << 20;
    struct Content;

    explicit TIniFile(QString fileName);
    // Settings that start from a file this program cannot write (one installed with it):
    // reads come from initialFile until fileName exists; the first write creates fileName
    // from initialFile's content, so nothing of it is lost, and from then on only fileName
    // is used.
    TIniFile(QString fileName, QString initialFile);

    // The file written.
    const QString& FileName() const { return fileName; }
    // The file read until FileName() exists; empty when there is none.
    const QString& InitialFileName() const { return initialFile; }

    // The file was larger than MaxBytes: it reads as empty and writes leave it as it is.
    bool Refused() const;

    // A missing file, section or key gives the default.
    TIniSection ReadSectionEntries(const QString& section) const;
    QByteArray ReadBytes(const QString& section, const QString& key, const QByteArray& defaultValue) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // The keys of a section in file order.
    QStringList ReadSection(const QString& section) const;

    // Replace each key's value or append the key to its section (the section to the file),
    // creating the file and its folder when missing, in one write. False when the file could
    // not be written completely, or when a text cannot stand in an INI line (a line break, a
    // key with '=', a section name with ']'); the file is then exactly as it was.
    bool WriteEntries(const QString& section, const QList<QPair<QString, QByteArray>>& entries);
    bool WriteBytes(const QString& section, const QString& key, const QByteArray& value);
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    // Written as 1 or 0.
    bool WriteBool(const QString& section, const QString& key, bool value);

private:
    QString readFileName() const;
    const Content& content() const;

    QString fileName;
    QString initialFile;
    std::shared_ptr<Content> content_;
};
