#pragma once
// A web server on 127.0.0.1 for the version check's tests. It runs on a thread of its own, so
// that a fetch that blocks its caller is answered too, and takes one connection at a time,
// each handled by a script: a plain answer, or as hostile as a test needs. It sends through a
// small socket buffer, so what it managed to send stays close to what the client read.

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class TestHttpServer {
public:
    // One connection as a script sees it. Every call returns false once the client has hung up
    // (or the server is stopping): the script then has nothing more to do.
    class Peer {
    public:
        Peer(TestHttpServer& server, int socket) : server_(server), socket_(socket) { }
        std::string path;       // of the request being answered
        bool keepOpen = false;  // set by the script: the connection takes another request
        bool send(std::string_view bytes);
        // Sends piece again and again until the client hangs up.
        void flood(std::string_view piece);
        // Sends bytes one at a time with a pause before each.
        bool trickle(std::string_view bytes, int pauseMs);
        bool pause(int ms);
        // Answers nothing and waits for the client to hang up.
        void waitForHangUp();

    private:
        bool ready(short events, int ms);
        void hungUp();

        TestHttpServer& server_;
        int socket_;
        bool gone_ = false;
    };
    using Script = std::function<void(Peer&)>;

    // A plain answer; the connection closes after it.
    struct Reply {
        int status = 200;
        std::string body {};
        std::string headers {};     // complete lines, each ending in CR LF
        bool contentLength = true;  // without it the body ends with the connection
        int delayMs = 0;
    };
    static Script answer(Reply reply);
    // The status line and headers of an answer to come, the blank line included.
    static std::string head(int status, const std::string& headers);

    TestHttpServer();  // answers 200 with an empty body until told otherwise
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // For the connections still to come.
    void setScript(Script script);
    void setReply(Reply reply) { setScript(answer(std::move(reply))); }

    int port() const { return port_; }
    // "127.0.0.1:port" followed by folder, without a scheme as the settings have it.
    QString address(const QString& folder) const;
    // "http://127.0.0.1:port" followed by path.
    std::string url(const std::string& path) const;
    // A port on which nothing listens.
    static int closedPort();

    QStringList requestedPaths() const;
    int connections() const { return connections_; }
    // Connections that the client ended before the script was done.
    int hangUps() const { return hangUps_; }
    // Bytes sent on all connections.
    std::int64_t sent() const { return sent_; }

private:
    void serve();
    void take(int socket);
    std::string readRequest(int socket);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    Script script_;
    QStringList requestedPaths_;
    std::atomic<int> connections_ {0};
    std::atomic<int> hangUps_ {0};
    std::atomic<std::int64_t> sent_ {0};
    std::atomic<bool> stop_ {false};
    std::thread thread_;
};
