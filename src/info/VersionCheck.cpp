#include "info/VersionCheck.h"

#include "info/BoundedGet.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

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
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArray HttpGet(QUrl url, int timeoutMs, qint64 maxBytes)
{
    if (timeoutMs <= 0)
        timeoutMs = MORVANE_VERSION_TIMEOUT_MS;
    constexpr int MaxRedirects = 5;

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool late = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        loop.quit();
    });
    deadline.start(timeoutMs);
    // The windows stay usable meanwhile: the deadline bounds the wait, not the user. Before the
    // program's event loop runs, though, a request to quit would be lost (quit() does nothing
    // then) and leave the program running without a window: user input waits until then.
    const QEventLoop::ProcessEventsFlags serve =
        QThread::currentThread()->loopLevel() > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;

    for (int redirects = 0;; ++redirects) {
        THttpAnswer answer;
        try {
            answer = BoundedGet(url, maxBytes, loop, serve);
        } catch (const EVersionCheckInterrupted&) {
            if (late)
                throw EVersionCheck(QStringLiteral("The server did not answer within %1 ms.").arg(timeoutMs));
            throw;  // the program is quitting
        }
        if (answer.Status >= 300 && answer.Status <= 399 && !answer.Location.isEmpty()) {
            // Followed as far as it stays on the web and never from https to http.
            const QUrl next = url.resolved(QUrl::fromEncoded(answer.Location));
            const QString scheme = next.scheme().toLower();
            if (redirects == MaxRedirects)
                throw EVersionCheck(QStringLiteral("The server redirected more than %1 times.").arg(MaxRedirects));
            if (WebUrl(next.toString()).isEmpty() || (url.scheme().toLower() == u"https" && scheme != u"https"))
                throw EVersionCheck(QStringLiteral("The server redirected to \"%1\".").arg(next.toString()));
            url = next;
            continue;
        }
        if (answer.Status < 200 || answer.Status > 299)
            throw EVersionCheck(QStringLiteral("The server answered with HTTP status %1.").arg(answer.Status));
        return answer.Body;
    }
}

}  // namespace

QString NextLine(const QString& text, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && !IsLineBreak(text[pos]))
        ++pos;
    const QString line = text.mid(start, pos - start);
    while (pos < text.size() && IsLineBreak(text[pos]))
        ++pos;
    return line;
}

TVersionFile SplitVersionFile(const QString& text)
{
    qsizetype pos = 0;
    TVersionFile file;
    file.Name = NextLine(text, pos);
    file.Version = NextLine(text, pos);
    file.Date = NextLine(text, pos);
    file.Address = NextLine(text, pos);
    return file;
}

TVersionFile ReadVersionFile(const QString& host, const QString& path, int timeoutMs, qint64 maxBytes)
{
    const QString address = host + path;
    const QUrl url = WebUrl(address);
    if (url.isEmpty())
        throw EVersionCheck(QStringLiteral("\"%1\" is not a web address.").arg(address));
    return SplitVersionFile(DecodeText(HttpGet(url, timeoutMs, maxBytes)));
}

int VersionCheckWait(int timeoutMs)
{
    constexpr int Shortest = 1000;
    constexpr int Longest = 15000;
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
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    return url;
}
