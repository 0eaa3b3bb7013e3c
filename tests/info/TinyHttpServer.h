#pragma once
// A one-file web server on 127.0.0.1 for the version check tests. It runs on the test's own
// thread: the check's local event loop serves it.

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class TinyHttpServer : public QObject {
public:
    enum class Mode {
        Answer,  // send status, headers and body, then close
        Silent,  // read the request and never answer
    };

    TinyHttpServer();

    // "127.0.0.1:port" followed by folder.
    QString address(const QString& folder) const;
    quint16 port() const { return server.serverPort(); }
    // A port on which nothing listens.
    static quint16 closedPort();

    Mode mode = Mode::Answer;
    int delayMs = 0;  // the answer waits this long
    int status = 200;
    QByteArray body;
    bool sendContentLength = true;
    QByteArray extraHeaders;     // complete lines, each ending in CR LF
    QStringList requestedPaths;  // request targets in the order they came
    int closedConnections = 0;   // connections ended, by either side

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    QTcpServer server;
};
