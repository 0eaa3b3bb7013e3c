/*
 * Keeps an INI file as a list of raw byte lines, each with its own ending, read once on first use
 * into a Content that copies of a TIniFile share. Reads walk those lines while tracking the
 * current section header, and build a TIniSection keyed by case-folded key. Every single-key
 * reader goes through such a TIniSection. A write first checks that every entry can stand in a
 * line, then edits a copy of the Content with put and serialises it with its BOM and endings
 * through WriteFileSafely. Only after that succeeds does the copy replace the shared Content, so
 * memory matches the disk after a failure.
 */
#include "files/IniFile.h"

#include "files/SafeFile.h"
#include "model/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The UTF-8 byte order mark is stripped on read, kept in Content::bom, and written back in front
// of the lines.
const QByteArray Utf8Bom("\xef\xbb\xbf");

// key is decoded for comparing. keyAsWritten holds the trimmed raw bytes, used when the line is
// rewritten.
struct Entry {
    QString key;
    QByteArray keyAsWritten;
    QByteArray value;
};

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (texts of older programs).
QString decode(const QByteArray& bytes)
{
    // Stateless decodes each call on its own. Any invalid sequence sends the whole value to
    // Latin-1, which maps every byte to a character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

}  // namespace

// The file as read: its lines with the ending each had, so a write changes only its own lines.
struct TIniFile::Content {
    bool read = false;
    bool refused = false;  // too large to be settings: read as empty and never written
    QByteArray bom;
    QList<QByteArray> lines;
    QList<QByteArray> endings;  // of each line; the last may have none
    // The ending of a line the program adds: the one most lines have.
    QByteArray newLineEnd() const
    {
        // CRLF is chosen only when more than half of the endings have it. For example, 3 of 5
        // gives 6 > 5, so CRLF; 2 of 4 gives 4 > 4 false, so "\n". An empty last ending counts in
        // the total.
        const qsizetype crlf = std::count(endings.begin(), endings.end(), QByteArray("\r\n"));
        return crlf * 2 > endings.size() ? QByteArray("\r\n") : QByteArray("\n");
    }
};

namespace {

using Content = TIniFile::Content;

void readContent(const QString& fileName, Content& result)
{
    // Clearing first means no line of an earlier read survives. read is set before any early
    // return, so a missing or refused file is not checked again.
    result = Content();
    result.read = true;
    // Anything but a file (a fifo would block until a writer came) reads as empty.
    const QFileInfo info(fileName);
    if (!info.isFile())
        return;
    if (info.size() > TIniFile::MaxBytes) {
        result.refused = true;
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Reading one byte beyond MaxBytes catches a file that grew after the size check above.
    QByteArray bytes = file.read(TIniFile::MaxBytes + 1);
    if (bytes.size() > TIniFile::MaxBytes) {
        result.refused = true;
        return;
    }
    if (bytes.startsWith(Utf8Bom)) {
        result.bom = Utf8Bom;
        bytes.remove(0, Utf8Bom.size());
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        // For example, "a\r\nb" gives the lines "a" and "b" with endings "\r\n" and empty. A file
        // ending in '\n' yields no extra empty line, because the loop stops when start reaches the
        // size.
        const bool crlf = end > start && bytes[end - 1] == '\r';
        result.lines.append(bytes.mid(start, end - start - (crlf ? 1 : 0)));
        result.endings.append(last ? QByteArray() : crlf ? QByteArray("\r\n") : QByteArray("\n"));
        start = end + 1;
    }
}

// The name of a "[name]" line.
std::optional<QString> sectionOf(const QByteArray& line)
{
    // Text after the first ']' is ignored: "[ Main ] x" names "Main". A line with no ']' is no
    // header.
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
    // Splitting at the first '=' lets a value hold '=': "a=b=c" gives the key "a" and the value
    // "b=c".
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    const QByteArray key = line.left(equals).trimmed();
    // A key that reads as a comment or a header makes the line no entry, so "; x=1" stays a
    // comment.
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
    // inSection is recomputed at every header, so a section split into several blocks is searched
    // in all of them. The first match wins, as in TIniSection.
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
    // Each refusal keeps the line reading back as written. A line break would split it, ']' would
    // end the header early, '=' in a key would move the split, and a leading ';', '#' or '[' would
    // turn the key into a comment or header.
    return !hasLineBreak(section) && !section.contains(QLatin1Char(']')) && !trimmedKey.isEmpty() && !hasLineBreak(key)
           && !key.contains(QLatin1Char('=')) && !trimmedKey.startsWith(QLatin1Char(';'))
           && !trimmedKey.startsWith(QLatin1Char('#')) && !trimmedKey.startsWith(QLatin1Char('['))
           && !value.contains('\n') && !value.contains('\r');
}

// Sets the key's value; false when it had that value already.
bool put(Content& content, const QString& section, const QString& key, const QByteArray& value)
{
    QList<QByteArray>& lines = content.lines;
    // A line added after the last one, which had no ending, gives that one an ending.
    const auto insertLine = [&content](qsizetype at, const QByteArray& line) {
        // Without this, the new line would be joined onto the old last line.
        if (at == content.lines.size() && !content.endings.isEmpty() && content.endings.last().isEmpty())
            content.endings.last() = content.newLineEnd();
        content.lines.insert(at, line);
        content.endings.insert(at, content.newLineEnd());
    };
    const qsizetype existing = findEntry(lines, section, key);
    if (existing >= 0) {
        // findEntry returns only lines that entryOf accepted, so the optional holds a value. The
        // comparison is of trimmed values.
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
    // Only the section's first header counts, so a new key goes into its first block.
    for (qsizetype i = 0; i < lines.size() && header < 0; ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && sameName(*name, section.trimmed()))
            header = i;
    }
    if (header < 0) {
        // A blank line is inserted before a new section unless the file already ends with one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            insertLine(lines.size(), QByteArray());
        insertLine(lines.size(), '[' + section.trimmed().toUtf8() + ']');
        insertLine(lines.size(), newLine);
        return true;
    }
    qsizetype insertAt = header + 1;
    // insertAt stays after the last non-blank line, so blank lines before the next header remain
    // after the new key. For example, with "[a]", "x=1", "" and "[b]", it is 2.
    for (qsizetype i = header + 1; i < lines.size() && !sectionOf(lines[i]); ++i) {
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    insertLine(insertAt, newLine);
    return true;
}

bool save(const QString& fileName, const Content& content)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    // A BOM is written only if the file read had one, so a new file gets none.
    QByteArray bytes = content.bom;
    for (qsizetype i = 0; i < content.lines.size(); ++i)
        bytes += content.lines[i] + content.endings[i];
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
    // The key is trimmed and case-folded to match how ReadSectionEntries stored it.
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
    // An empty or missing value fails toInt, so it gives the default.
    const int value = ReadString(key, QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

bool TIniSection::ReadBool(const QString& key, bool defaultValue) const
{
    // "2" reads as true. "yes" is no integer and falls back to the default.
    return ReadInteger(key, defaultValue ? 1 : 0) != 0;
}

TIniFile::TIniFile(QString fileName) : fileName(std::move(fileName)), content_(std::make_shared<Content>())
{
}

TIniFile::TIniFile(QString fileName, QString initialFile)
    : fileName(std::move(fileName)), initialFile(std::move(initialFile)), content_(std::make_shared<Content>())
{
}

const TIniFile::Content& TIniFile::content() const
{
    // The read happens inside a const method through the shared pointer, so every copy sharing
    // content_ sees it.
    if (!content_->read)
        readContent(readFileName(), *content_);
    return *content_;
}

bool TIniFile::Refused() const
{
    return content().refused;
}

QString TIniFile::readFileName() const
{
    // The initial file is used only while fileName is missing. Since the first write saves the
    // whole Content to fileName, everything read from initialFile moves over.
    return initialFile.isEmpty() || QFileInfo::exists(fileName) ? fileName : initialFile;
}

TIniSection TIniFile::ReadSectionEntries(const QString& section) const
{
    const QString wanted = section.trimmed();
    TIniSection result;
    bool inSection = false;
    for (const QByteArray& line : content().lines) {
        if (const auto name = sectionOf(line)) {
            inSection = sameName(*name, wanted);
            continue;
        }
        if (!inSection)
            continue;
        if (auto entry = entryOf(line)) {
            const QString folded = entry->key.toCaseFolded();
            // A repeated key is skipped, keeping its first value and its first place in keys.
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
    // All entries are checked before anything changes, so one bad entry writes none of them.
    for (const auto& [key, value] : entries) {
        if (!representable(section, key, value))
            return false;
    }
    // A file refused as too large is never written over.
    if (content().refused)
        return true;
    Content changedContent = content();
    bool changed = false;
    for (const auto& [key, value] : entries)
        changed = put(changedContent, section, key, value.trimmed()) || changed;
    if (!changed)
        return true;
    // The save always goes to fileName, even when the content came from initialFile.
    if (!save(fileName, changedContent))
        return false;
    *content_ = std::move(changedContent);
    return true;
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
    // QByteArray::number writes decimal digits, which ReadInteger reads back.
    return WriteBytes(section, key, QByteArray::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteBytes(section, key, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}
