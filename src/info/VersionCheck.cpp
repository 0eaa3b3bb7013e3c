/*
 * Fetches and reads the small text file a web server publishes about the newest version.
 * ReadVersionFile and the fetch thread both build the address with VersionFileUrl, run a bounded
 * GET, and pass the result to VersionFileFrom. VersionFileFrom turns any failure into an
 * EVersionCheck, decodes the body, and splits its first four lines. WithHttpScheme and WebUrl
 * prepare and check addresses typed by users.
 */
#include "info/VersionCheck.h"

#include "info/BoundedGet.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The server's text encoding is unknown: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A decoding error means the bytes are not valid UTF-8, so the whole body is decoded again as
    // Latin-1, which accepts any byte.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace

QString NextLine(const QString& text, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && !IsLineBreak(text[pos]))
        ++pos;
    const QString line = text.mid(start, pos - start);
    // For "a\r\n\r\nb", the first call returns "a" and leaves pos at 5, on "b".
    while (pos < text.size() && IsLineBreak(text[pos]))
        ++pos;
    return line;
}

TVersionFile SplitVersionFile(const QString& text)
{
    qsizetype pos = 0;
    TVersionFile file;
    // A blank line in the middle does not give an empty field, because NextLine skips all the
    // breaks after a line; a text with fewer lines leaves the last fields empty.
    file.Name = NextLine(text, pos);
    file.Version = NextLine(text, pos);
    file.Date = NextLine(text, pos);
    file.Address = NextLine(text, pos);
    return file;
}

TVersionFile ReadVersionFile(const QString& host, const QString& path, int timeoutMs, qint64 maxBytes)
{
    // A deadline of 0 or less falls back to the built-in one here, without the 1–15 second clamp
    // that VersionCheckWait applies.
    TBoundedGet get(VersionFileUrl(host, path), {timeoutMs > 0 ? timeoutMs : MORVANE_VERSION_TIMEOUT_MS, maxBytes});
    return VersionFileFrom(get.Run());
}

std::string VersionFileUrl(const QString& host, const QString& path)
{
    const QString address = host + path;
    const QUrl url = WebUrl(address);
    if (url.isEmpty())
        throw EVersionCheck(QStringLiteral("\"%1\" is not a web address.").arg(address));
    return url.toEncoded().toStdString();
}

TVersionFile VersionFileFrom(const TGetResult& answer)
{
    // A cancellation gets its own message; every other unfinished outcome passes on the fetch's
    // own error text.
    if (answer.Outcome == TGetResult::End::Cancelled)
        throw EVersionCheck(QStringLiteral("The version check was cancelled."));
    if (answer.Outcome != TGetResult::End::Whole)
        throw EVersionCheck(QString::fromStdString(answer.Error));
    return SplitVersionFile(DecodeText(QByteArray::fromStdString(answer.Body)));
}

int VersionCheckWait(int timeoutMs)
{
    constexpr int Shortest = 1000;
    constexpr int Longest = 15000;
    // For example, 30000 becomes 15000, 200 becomes 1000, and 0 becomes the built-in wait, which
    // is then clamped too.
    return std::clamp(timeoutMs > 0 ? timeoutMs : MORVANE_VERSION_TIMEOUT_MS, Shortest, Longest);
}

QString WithHttpScheme(const QString& address)
{
    // A scheme is letters before a colon, but "host:8080" is a host with a port.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(?:/|$))"));
    const QString trimmed = address.trimmed();
    return scheme.match(trimmed).hasMatch() ? trimmed : QStringLiteral("http://") + trimmed;
}

QUrl WebUrl(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Strict parsing still takes blanks and control characters beyond ASCII; an address that
    // holds any blank or control character was not meant as one.
    if (std::any_of(trimmed.cbegin(), trimmed.cend(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    // An address without a host, such as "http:/path", is refused.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    return url;
}
