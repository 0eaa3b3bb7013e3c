#include "info/BoundedGet.h"

#include "info/VersionCheck.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <memory>
#include <optional>

namespace {

constexpr qint64 MaxChunkLine = 1024;

std::optional<qint64> Number(const QByteArray& text, int base)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, base);
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

// The answer as it comes in: header, then a body of a known length, in chunks or up to the end.
class TAnswerReader {
public:
    explicit TAnswerReader(qint64 maxBytes) : maxBytes_(maxBytes) { }

    // Takes what came; true once the answer is whole.
    bool Take(const QByteArray& data)
    {
        raw_ += data;
        if (!headerRead_ && !readHeader())
            return false;
        return readBody();
    }
    // The server closed the connection: an answer without a length ends here.
    bool Closed() const { return headerRead_ && !length_ && !chunked_; }
    THttpAnswer& Answer() { return answer_; }

private:
    bool readHeader()
    {
        qsizetype end = raw_.indexOf("\r\n\r\n");
        qsizetype skip = 4;
        const qsizetype bare = raw_.indexOf("\n\n");
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            skip = 2;
        }
        if ((end < 0 ? raw_.size() : end) > MaxHttpHeaderBytes)
            throw EVersionCheck(QStringLiteral("The server's header is larger than %1 bytes.").arg(MaxHttpHeaderBytes));
        if (end < 0)
            return false;
        const QList<QByteArray> lines = raw_.left(end).split('\n');
        raw_.remove(0, end + skip);
        headerRead_ = true;

        const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
        const std::optional<qint64> code =
            status.size() >= 2 && status[0].startsWith("HTTP/") ? Number(status[1], 10) : std::nullopt;
        if (!code || *code < 100 || *code > 999)
            throw EVersionCheck(QStringLiteral("The server's answer is not HTTP."));
        answer_.Status = static_cast<int>(*code);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "content-length") {
                length_ = Number(value, 10);
                if (!length_)
                    throw EVersionCheck(QStringLiteral("The server's answer is not HTTP."));
            } else if (name == "transfer-encoding") {
                chunked_ = value.toLower().contains("chunked");
            } else if (name == "location") {
                answer_.Location = value;
            }
        }
        if (chunked_)
            length_.reset();
        if (length_ && *length_ > maxBytes_)
            tooLarge();
        return true;
    }

    bool readBody()
    {
        if (!chunked_) {
            answer_.Body += raw_;
            raw_.clear();
            if (answer_.Body.size() > maxBytes_)
                tooLarge();
            if (length_ && answer_.Body.size() >= *length_) {
                answer_.Body.truncate(*length_);
                return true;
            }
            return false;
        }
        for (;;) {
            if (chunkLeft_ == 0) {
                const qsizetype end = raw_.indexOf('\n');
                if (end < 0) {
                    if (raw_.size() > MaxChunkLine)
                        throw EVersionCheck(QStringLiteral("The server's answer is not HTTP."));
                    return false;
                }
                const QByteArray line = raw_.left(end);
                raw_.remove(0, end + 1);
                if (afterChunk_) {  // the line break that ends a chunk's data
                    afterChunk_ = false;
                    continue;
                }
                const qsizetype extension = line.indexOf(';');
                const std::optional<qint64> size = Number(extension < 0 ? line : line.left(extension), 16);
                if (!size)
                    throw EVersionCheck(QStringLiteral("The server's answer is not HTTP."));
                if (*size == 0)
                    return true;  // trailers, if any, are not needed
                if (answer_.Body.size() + *size > maxBytes_)
                    tooLarge();
                chunkLeft_ = *size;
            }
            const qint64 take = std::min<qint64>(chunkLeft_, raw_.size());
            answer_.Body += raw_.left(take);
            raw_.remove(0, take);
            chunkLeft_ -= take;
            if (chunkLeft_ > 0)
                return false;
            afterChunk_ = true;
        }
    }

    [[noreturn]] void tooLarge() const
    {
        throw EVersionCheck(QStringLiteral("The version file is larger than %1 bytes.").arg(maxBytes_));
    }

    const qint64 maxBytes_;
    QByteArray raw_;
    bool headerRead_ = false;
    std::optional<qint64> length_;
    bool chunked_ = false;
    qint64 chunkLeft_ = 0;
    bool afterChunk_ = false;
    THttpAnswer answer_;
};

QByteArray Request(const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray host = url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    return "GET " + target + " HTTP/1.1\r\nHost: " + host
           + "\r\nAccept: text/plain, */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

}  // namespace

THttpAnswer BoundedGet(const QUrl& url, qint64 maxBytes, QEventLoop& loop, QEventLoop::ProcessEventsFlags serve)
{
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (secure && !QSslSocket::supportsSsl())
        throw EVersionCheck(QStringLiteral("This system cannot make https connections."));
    std::unique_ptr<QTcpSocket> socket(secure ? new QSslSocket : new QTcpSocket);
    // Qt reads no further ahead of the reader than this.
    socket->setReadBufferSize(64 * 1024);

    TAnswerReader reader(maxBytes);
    bool whole = false;
    std::optional<EVersionCheck> failure;
    const auto fail = [&](const EVersionCheck& why) {
        if (!failure && !whole)
            failure = why;
        socket->abort();
        loop.quit();
    };
    const auto send = [&] { socket->write(Request(url)); };
    if (secure)
        QObject::connect(static_cast<QSslSocket*>(socket.get()), &QSslSocket::encrypted, send);
    else
        QObject::connect(socket.get(), &QTcpSocket::connected, send);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, [&] {
        try {
            if (!whole && !failure && reader.Take(socket->readAll())) {
                whole = true;
                socket->abort();
                loop.quit();
            }
        } catch (const EVersionCheck& why) {
            fail(why);
        }
    });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, [&] {
        if (!whole && !failure) {
            if (reader.Closed())
                whole = true;
            else
                failure =
                    EVersionCheck(QStringLiteral("The server closed the connection before its answer was whole."));
        }
        loop.quit();
    });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;  // said by disconnected
        fail(EVersionCheck(socket->errorString()));
    });

    const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
    if (secure)
        static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);

    if (!whole && !failure)
        loop.exec(serve);
    // Whatever happened, nothing more is read.
    socket->disconnect();
    socket->abort();
    if (failure)
        throw *failure;
    if (!whole)
        throw EVersionCheckInterrupted();
    return reader.Answer();
}
