#include "VersionCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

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
    // The interface stays blocked meanwhile, as it always was; only the deadline and the
    // network are served.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();
    reply->disconnect();  // nothing may call back into this frame once it is left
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
    case Failure::None:
        break;
    }
    if (reply->error() != QNetworkReply::NoError)
        throw EVersionCheck(reply->errorString());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299)
        throw EVersionCheck(QStringLiteral("The server answered with HTTP status %1.").arg(status.toString()));
    return body;
}

} // namespace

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

QString WithHttpScheme(const QString& address)
{
    // A scheme is letters before a colon, but "host:8080" is a host with a port.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(?:/|$))"));
    const QString trimmed = address.trimmed();
    return scheme.match(trimmed).hasMatch() ? trimmed : QStringLiteral("http://") + trimmed;
}

QUrl WebUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    return url;
}
