#pragma once
// A plain INI file: [sections] of key=value lines, read and written the way any INI reader
// expects. No escapes: a line is split at its first '=', so "c:\b.mvz" stays as written.
// Sections and keys compare without regard to case; comments, blank lines and unknown
// entries survive a write. Every write goes to disk at once, atomically.

#include <QString>
#include <QStringList>

class TIniFile {
public:
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return fileName; }

    // A missing file, section or key gives the default.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The default also when the value is not a whole number.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // True for any non-zero integer.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // The keys of a section in file order.
    QStringList ReadSection(const QString& section) const;

    // Replaces the key's value or appends the key to its section (the section to the file),
    // creating the file and its folder when missing. False when the file could not be
    // written, or when the text cannot stand in an INI line (a line break, a key with '=',
    // a section name with ']'); the file is then unchanged.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    // Written as 1 or 0.
    bool WriteBool(const QString& section, const QString& key, bool value);

private:
    QString fileName;
};
