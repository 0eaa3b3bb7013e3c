/*
 * Serves loopback HTTP on a background thread, one connection at a time. serve polls the listener;
 * take reads each request's headers, records its path under mutex_, copies the current script and
 * runs it on a Peer that wraps the socket. The Peer calls wait through ready in 20 ms polls and
 * give up once stop_ is set or the client has hung up, so the destructor's stop_ and join end any
 * script. sent_, connections_ and hangUps_ are atomics that the test reads while the thread runs.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

constexpr int SendBufferBytes = 4096;
// Header reading stops at 64 KiB; a request that is still unfinished by then is handed to the
// script as it is.
constexpr std::size_t MaxRequestBytes = 64 * 1024;

}  // namespace

bool TestHttpServer::Peer::ready(short events, int ms)
{
    // A little at a time, so that a stop is seen.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    pollfd p {socket_, events, 0};
    // Any revents, a hang-up or error included, counts as ready, so the caller's send or recv
    // finds out what happened.
    while (!server_.stop_ && !gone_) {
        const int n = ::poll(&p, 1, 20);
        if (n > 0)
            return true;
        // ms is an overall deadline, checked only after a quiet 20 ms poll.
        if (n < 0 || std::chrono::steady_clock::now() >= end)
            return false;
    }
    return false;
}

void TestHttpServer::Peer::hungUp()
{
    // A connection's hang-up is counted once, however many calls run into it.
    if (!gone_)
        ++server_.hangUps_;
    gone_ = true;
}

bool TestHttpServer::Peer::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Waiting 60 s for room fails the send without marking a hang-up.
        if (!ready(POLLOUT, 60000))
            return false;
        const ssize_t n = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // MSG_DONTWAIT returns EAGAIN when the buffer is full again after poll, so the loop waits
        // through ready once more.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0) {
            hungUp();
            return false;
        }
        // Counts the bytes that the kernel accepted, across all connections.
        server_.sent_ += n;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Even after every byte has gone out, a stop that arrived in the meantime makes the call
    // return false.
    return !gone_ && !server_.stop_;
}

void TestHttpServer::Peer::flood(std::string_view piece)
{
    // Ends when send fails: a hang-up, a stop, or a 60 s stall.
    while (send(piece)) { }
}

bool TestHttpServer::Peer::trickle(std::string_view bytes, int pauseMs)
{
    // For example, "OK" with a 100 ms pause waits 100 ms, sends O, waits 100 ms, then sends K.
    for (const char byte : bytes)
        if (!pause(pauseMs) || !send(std::string_view(&byte, 1)))
            return false;
    return true;
}

bool TestHttpServer::Peer::pause(int ms)
{
    // Whatever comes during the pause is read: only a hang-up ends it early.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return !gone_ && !server_.stop_;
        // Data that arrives is read and dropped, which keeps a hang-up detectable; a recv of zero
        // means the client closed.
        if (ready(POLLIN, static_cast<int>(left.count()))) {
            char buffer[512];
            if (::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
                hungUp();
                return false;
            }
        } else if (gone_ || server_.stop_) {
            return false;
        }
    }
}

void TestHttpServer::Peer::waitForHangUp()
{
    // pause returns true every second while the client stays, and false once it hangs up or the
    // server stops.
    while (pause(1000)) { }
}

TestHttpServer::Script TestHttpServer::answer(Reply reply)
{
    return [reply](Peer& peer) {
        // Connection: close is always sent, and the reply's own headers follow the fixed ones.
        std::string headers = "Content-Type: text/plain\r\nConnection: close\r\n" + reply.headers;
        if (reply.contentLength)
            headers += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        // A hang-up or stop during the delay means nothing is sent.
        if (reply.delayMs > 0 && !peer.pause(reply.delayMs))
            return;
        peer.send(head(reply.status, headers) + reply.body);
    };
}

std::string TestHttpServer::head(int status, const std::string& headers)
{
    // Only 200 and 404 get their usual reason phrase; every other status gets "Status".
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
    return "HTTP/1.1 " + std::to_string(status) + ' ' + reason + "\r\n" + headers + "\r\n";
}

TestHttpServer::TestHttpServer() : script_(answer({}))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Set on the listener, so that sockets accepted from it get the small send buffer.
    const int size = SendBufferBytes;
    ::setsockopt(listener_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    // Port 0 in bind lets the kernel pick the port, and getsockname reports it.
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer()
{
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void TestHttpServer::setScript(Script script)
{
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

QString TestHttpServer::address(const QString& folder) const
{
    return QStringLiteral("127.0.0.1:%1%2").arg(port_).arg(folder);
}

std::string TestHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::closedPort()
{
    // Binds without listening and closes again, which returns a port that was free a moment ago.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

QStringList TestHttpServer::requestedPaths() const
{
    const std::lock_guard lock(mutex_);
    // Returns a copy taken under the lock, because the server thread appends to the list.
    return requestedPaths_;
}

void TestHttpServer::serve()
{
    pollfd p {listener_, POLLIN, 0};
    while (!stop_) {
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0)
            continue;
        ++connections_;
        // take runs on this thread, so the next accept waits until the current connection is done.
        take(socket);
        ::close(socket);
    }
}

std::string TestHttpServer::readRequest(int socket)
{
    std::string request;
    char buffer[4096];
    pollfd p {socket, POLLIN, 0};
    // Stops at the blank line, at the size cap, or on a stop. A close or error before that returns
    // an empty string.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes && !stop_) {
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return {};
        request.append(buffer, static_cast<std::size_t>(n));
    }
    return request;
}

void TestHttpServer::take(int socket)
{
    Peer peer(*this, socket);
    do {
        const std::string request = readRequest(socket);
        if (request.empty())
            return;
        // The path sits between the first two spaces: "GET /a HTTP/1.1" gives "/a".
        const std::size_t start = request.find(' ') + 1;
        peer.path = request.substr(start, request.find(' ', start) - start);
        // Reset for each request; only a script that sets it to true keeps the connection open for
        // another request.
        peer.keepOpen = false;
        Script script;
        {
            const std::lock_guard lock(mutex_);
            requestedPaths_ << QString::fromStdString(peer.path);
            // The script is copied and run after the lock is released, so setScript never waits on
            // a running script, and a change takes effect from the next request.
            script = script_;
        }
        script(peer);
    } while (peer.keepOpen);
}
