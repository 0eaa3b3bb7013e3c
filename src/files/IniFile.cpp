#include "files/IniFile.h"

#include "files/SafeFile.h"
#include "model/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <string_view>
#include <utility>

namespace {

const QByteArray Utf8Bom("\xef\xbb\xbf");

struct Content {
    QByteArray bom;
    QList<QByteArray> lines;
    QByteArray lineEnd = "\n";
};

struct Entry {
    QString key;
    QByteArray keyAsWritten;
    QByteArray value;
};

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (texts of older programs).
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

Content readContent(const QString& fileName)
{
    Content result;
    // Anything but a file (a fifo would block until a writer came) reads as empty.
    if (!QFileInfo(fileName).isFile())
        return result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(Utf8Bom)) {
        result.bom = Utf8Bom;
        bytes.remove(0, Utf8Bom.size());
    }
    if (bytes.contains("\r\n"))
        result.lineEnd = "\r\n";
    if (bytes.isEmpty())
        return result;
    result.lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        result.lines.removeLast();
    for (QByteArray& line : result.lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

// The name of a "[name]" line.
std::optional<QString> sectionOf(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return decode(trimmed.mid(1, close - 1)).trimmed();
}

bool isComment(const QByteArray& trimmed)
{
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// Key and value of a "key=value" line, split at the first '='.
std::optional<Entry> entryOf(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    const QByteArray key = line.left(equals).trimmed();
    if (key.isEmpty() || isComment(key) || sectionOf(key))
        return std::nullopt;
    return Entry {decode(key), key, line.mid(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first line of `key` in any block of `section`, or -1.
qsizetype findEntry(const QList<QByteArray>& lines, const QString& section, const QString& key)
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
        if (entry && sameName(entry->key, wantedKey))
            return i;
    }
    return -1;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool representable(const QString& section, const QString& key, const QByteArray& value)
{
    const QString trimmedKey = key.trimmed();
    return !hasLineBreak(section) && !section.contains(QLatin1Char(']')) && !trimmedKey.isEmpty() && !hasLineBreak(key)
           && !key.contains(QLatin1Char('=')) && !trimmedKey.startsWith(QLatin1Char(';'))
           && !trimmedKey.startsWith(QLatin1Char('#')) && !trimmedKey.startsWith(QLatin1Char('['))
           && !value.contains('\n') && !value.contains('\r');
}

// Sets the key's value; false when it had that value already.
bool put(QList<QByteArray>& lines, const QString& section, const QString& key, const QByteArray& value)
{
    const qsizetype existing = findEntry(lines, section, key);
    if (existing >= 0) {
        const Entry entry = *entryOf(lines[existing]);
        if (entry.value == value)
            return false;
        // The key keeps the spelling it has in the file.
        lines[existing] = entry.keyAsWritten + '=' + value;
        return true;
    }

    const QByteArray newLine = key.trimmed().toUtf8() + '=' + value;
    // Append after the last non-blank line of the section's first block.
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size() && header < 0; ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && sameName(*name, section.trimmed()))
            header = i;
    }
    if (header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + section.trimmed().toUtf8() + ']');
        lines.append(newLine);
        return true;
    }
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size() && !sectionOf(lines[i]); ++i) {
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    lines.insert(insertAt, newLine);
    return true;
}

bool save(const QString& fileName, const Content& content)
{
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QByteArray bytes = content.bom;
    for (const QByteArray& line : content.lines)
        bytes += line + content.lineEnd;
    try {
        WriteFileSafely(QFile::encodeName(fileName).toStdString(),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

}  // namespace

QByteArray TIniSection::ReadBytes(const QString& key, const QByteArray& defaultValue) const
{
    return values.value(key.trimmed().toCaseFolded(), defaultValue);
}

QString TIniSection::ReadString(const QString& key, const QString& defaultValue) const
{
    const auto found = values.constFind(key.trimmed().toCaseFolded());
    return found == values.cend() ? defaultValue : decode(*found);
}

int TIniSection::ReadInteger(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = ReadString(key, QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

bool TIniSection::ReadBool(const QString& key, bool defaultValue) const
{
    return ReadInteger(key, defaultValue ? 1 : 0) != 0;
}

TIniFile::TIniFile(QString fileName) : fileName(std::move(fileName))
{
}

TIniFile::TIniFile(QString fileName, QString initialFile)
    : fileName(std::move(fileName)), initialFile(std::move(initialFile))
{
}

QString TIniFile::readFileName() const
{
    return initialFile.isEmpty() || QFileInfo::exists(fileName) ? fileName : initialFile;
}

TIniSection TIniFile::ReadSectionEntries(const QString& section) const
{
    const QString wanted = section.trimmed();
    TIniSection result;
    bool inSection = false;
    for (const QByteArray& line : readContent(readFileName()).lines) {
        if (const auto name = sectionOf(line)) {
            inSection = sameName(*name, wanted);
            continue;
        }
        if (!inSection)
            continue;
        if (auto entry = entryOf(line)) {
            const QString folded = entry->key.toCaseFolded();
            if (!result.values.contains(folded)) {
                result.keys.append(entry->key);
                result.values.insert(folded, entry->value);
            }
        }
    }
    return result;
}

QByteArray TIniFile::ReadBytes(const QString& section, const QString& key, const QByteArray& defaultValue) const
{
    return ReadSectionEntries(section).ReadBytes(key, defaultValue);
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ReadSectionEntries(section).ReadString(key, defaultValue);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    return ReadSectionEntries(section).ReadInteger(key, defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadSectionEntries(section).ReadBool(key, defaultValue);
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    return ReadSectionEntries(section).Keys();
}

bool TIniFile::WriteEntries(const QString& section, const QList<QPair<QString, QByteArray>>& entries)
{
    for (const auto& [key, value] : entries) {
        if (!representable(section, key, value))
            return false;
    }
    Content content = readContent(readFileName());
    bool changed = false;
    for (const auto& [key, value] : entries)
        changed = put(content.lines, section, key, value.trimmed()) || changed;
    return !changed || save(fileName, content);
}

bool TIniFile::WriteBytes(const QString& section, const QString& key, const QByteArray& value)
{
    return WriteEntries(section, {{key, value}});
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    return WriteBytes(section, key, value.toUtf8());
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteBytes(section, key, QByteArray::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteBytes(section, key, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}
