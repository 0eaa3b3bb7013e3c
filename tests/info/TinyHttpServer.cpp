/*
 * Serves loopback HTTP through Qt signals on the thread that owns it, so it answers only while
 * that thread runs an event loop. Each socket gathers its bytes in a dynamic property until the
 * headers end and then records the path. It then answers from the public fields, either at once or
 * after delayMs, or stays silent.
 */
#include "TinyHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

TinyHttpServer::TinyHttpServer()
{
    // Port 0 picks a free port, which port() reads back from the server.
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &TinyHttpServer::accept);
}

QString TinyHttpServer::address(const QString& folder) const
{
    return QStringLiteral("127.0.0.1:%1%2").arg(port()).arg(folder);
}

quint16 TinyHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TinyHttpServer::accept()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        // Counts every disconnection, whichever side ended it.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closedConnections; });
        // The socket is freed through deleteLater once it has disconnected.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TinyHttpServer::read(QTcpSocket* socket)
{
    // What came so far travels with the socket.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // With the headers unfinished, it waits for the next readyRead.
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    requestedPaths << QString::fromLatin1(requestLine.value(1));
    // Clearing the property lets a next request on the same socket start fresh.
    socket->setProperty("request", QByteArray());
    if (mode == Mode::Silent)
        return;
    if (delayMs > 0)
        QTimer::singleShot(delayMs, socket, [this, socket] { answer(socket); });
    else
        answer(socket);
}

void TinyHttpServer::answer(QTcpSocket* socket)
{
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n"
                          + "Content-Type: text/plain\r\nConnection: close\r\n" + extraHeaders;
    if (sendContentLength)
        response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    response += "\r\n" + body;
    socket->write(response);
    socket->disconnectFromHost();
}
