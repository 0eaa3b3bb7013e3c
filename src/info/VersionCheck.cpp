#include "info/VersionCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

QByteArray HttpGet(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    if (timeoutMs <= 0)
        timeoutMs = MORVANE_VERSION_TIMEOUT_MS;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // The reply is a child of the manager and goes with it.
    QNetworkReply* reply = manager.get(request);

    enum class Failure { None, Deadline, TooLarge };
    Failure failure = Failure::None;
    QByteArray body;
    auto stop = [&](Failure why) {
        if (failure == Failure::None)
            failure = why;
        reply->abort();
    };

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] { stop(Failure::Deadline); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBytes)
            stop(Failure::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        body += reply->readAll();
        if (body.size() > maxBytes)
            stop(Failure::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(timeoutMs);
    // The windows stay usable meanwhile: the deadline bounds the wait, not the user. Before the
    // program's event loop runs, though, a request to quit would be lost (quit() does nothing
    // then) and leave the program running without a window: user input waits until then.
    const QEventLoop::ProcessEventsFlags serve =
        QThread::currentThread()->loopLevel() > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    if (!reply->isFinished())
        loop.exec(serve);
    deadline.stop();
    reply->disconnect();  // nothing may call back into this frame once it is left
    // The program quitting ends every event loop, this one too.
    if (!reply->isFinished()) {
        reply->abort();
        throw EVersionCheckInterrupted();
    }
    if (failure == Failure::None && reply->error() == QNetworkReply::NoError) {
        body += reply->readAll();
        if (body.size() > maxBytes)
            failure = Failure::TooLarge;
    }

    switch (failure) {
    case Failure::Deadline:
        throw EVersionCheck(QStringLiteral("The server did not answer within %1 ms.").arg(timeoutMs));
    case Failure::TooLarge:
        throw EVersionCheck(QStringLiteral("The version file is larger than %1 bytes.").arg(maxBytes));
    case Failure::None: break;
    }
    if (reply->error() != QNetworkReply::NoError)
        throw EVersionCheck(reply->errorString());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299)
        throw EVersionCheck(QStringLiteral("The server answered with HTTP status %1.").arg(status.toString()));
    return body;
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
