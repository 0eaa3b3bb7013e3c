#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct Lines {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (files written by older programs).
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

Lines readLines(const QString& fileName)
{
    Lines result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    if (bytes.contains("\r\n"))
        result.lineEnd = QStringLiteral("\r\n");
    const QString text = decode(bytes);
    if (text.isEmpty())
        return result;
    result.lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        result.lines.removeLast();
    for (QString& line : result.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return result;
}

// The name of a "[name]" line.
std::optional<QString> sectionOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// Key and value of a "key=value" line, split at the first '='.
std::optional<std::pair<QString, QString>> entryOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    QString key = line.left(equals).trimmed();
    if (key.isEmpty() || isComment(key) || sectionOf(key))
        return std::nullopt;
    return std::pair{key, line.mid(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first line of `key` in any block of `section`, or -1.
qsizetype findEntry(const QStringList& lines, const QString& section, const QString& key)
{
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i])) {
            inSection = sameName(*name, wantedSection);
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(lines[i]);
        if (entry && sameName(entry->first, wantedKey))
            return i;
    }
    return -1;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool representable(const QString& section, const QString& key, const QString& value)
{
    const QString trimmedKey = key.trimmed();
    return !hasLineBreak(section) && !section.contains(QLatin1Char(']'))
        && !trimmedKey.isEmpty() && !hasLineBreak(key) && !key.contains(QLatin1Char('='))
        && !isComment(trimmedKey) && !trimmedKey.startsWith(QLatin1Char('['))
        && !hasLineBreak(value);
}

bool save(const QString& fileName, const Lines& content)
{
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    for (const QString& line : content.lines)
        text += line + content.lineEnd;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

TIniFile::TIniFile(QString fileName)
    : fileName(std::move(fileName))
{
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Lines content = readLines(fileName);
    const qsizetype at = findEntry(content.lines, section, key);
    if (at < 0)
        return defaultValue;
    return entryOf(content.lines[at])->second;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = ReadString(section, key, QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    const QString wanted = section.trimmed();
    QStringList keys;
    bool inSection = false;
    for (const QString& line : readLines(fileName).lines) {
        if (const auto name = sectionOf(line)) {
            inSection = sameName(*name, wanted);
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(line);
        if (entry && std::none_of(keys.cbegin(), keys.cend(), [&entry](const QString& key) { return sameName(key, entry->first); }))
            keys.append(entry->first);
    }
    return keys;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    if (!representable(section, key, value))
        return false;
    Lines content = readLines(fileName);
    QStringList& lines = content.lines;
    const QString trimmedValue = value.trimmed();
    const QString newLine = key.trimmed() + QLatin1Char('=') + trimmedValue;

    const qsizetype existing = findEntry(lines, section, key);
    if (existing >= 0) {
        const auto entry = entryOf(lines[existing]);
        if (entry->second == trimmedValue)
            return true;
        // The key keeps the spelling it has in the file.
        lines[existing] = entry->first + QLatin1Char('=') + trimmedValue;
        return save(fileName, content);
    }

    // Append after the last non-blank line of the section's first block.
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size() && header < 0; ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && sameName(*name, section.trimmed()))
            header = i;
    }
    if (header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        lines.append(newLine);
        return save(fileName, content);
    }
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size() && !sectionOf(lines[i]); ++i) {
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    lines.insert(insertAt, newLine);
    return save(fileName, content);
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
