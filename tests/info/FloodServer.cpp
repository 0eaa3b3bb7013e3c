/*
 * Runs a loopback HTTP server for a single client on a background thread. The constructor binds to
 * a free port and starts serve, which accepts one connection and reads until the request headers
 * end. It then sends a 200 status start followed by 64 KiB pieces with no end: chunks of a chunked
 * body, or more bytes of one header value that is never terminated, as flood_ selects. sent_,
 * closed_ and stop_ are atomics shared with the test thread. Each wait polls in 20 ms steps, so
 * the destructor's stop_ and join end the thread soon.
 */
#include "FloodServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

// Waits until fd is ready for events, a little at a time so that a stop is seen.
bool ready(int fd, short events, const std::atomic<bool>& stop)
{
    // A quiet 20 ms poll only rechecks stop. The result is true only if a requested event is among
    // revents, so a bare hang-up or error gives false.
    pollfd p {fd, events, 0};
    while (!stop) {
        const int n = ::poll(&p, 1, 20);
        if (n > 0)
            return (p.revents & events) != 0;
        if (n < 0)
            return false;
    }
    return false;
}

}  // namespace

FloodServer::FloodServer(Flood flood) : flood_(flood)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // length is read by bind and written back by getsockname.
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 4);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    // Port 0 in bind lets the kernel pick a free port, and getsockname reports which one it chose.
    port_ = ntohs(address.sin_port);
    // The thread starts last, so serve sees listener_ and flood_ already set.
    thread_ = std::thread([this] { serve(); });
}

FloodServer::~FloodServer()
{
    // Without stop_, serve would flood for ever and join would never return.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void FloodServer::serve()
{
    if (!ready(listener_, POLLIN, stop_))
        return;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0)
        return;
    std::string request;
    char buffer[4096];
    // Only the blank line that ends the headers matters; the request's content is ignored.
    while (request.find("\r\n\r\n") == std::string::npos && ready(client, POLLIN, stop_)) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // In header mode no CR LF follows "X-Flood: ", so every later piece extends that single header
    // value.
    const std::string start = flood_ == Flood::Body ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                    : "HTTP/1.1 200 OK\r\nX-Flood: ";
    // The chunk size line is hex: 10000 is 65536, which matches the 0x10000 bytes that follow.
    const std::string piece =
        flood_ == Flood::Body ? "10000\r\n" + std::string(0x10000, 'x') + "\r\n" : std::string(0x10000, 'x');
    bool first = true;
    while (!stop_) {
        const std::string& data = first ? start : piece;
        std::size_t done = 0;
        while (done < data.size()) {
            if (!ready(client, POLLOUT, stop_)) {
                ::close(client);
                return;
            }
            // MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
            // SIGPIPE in the test process.
            const ssize_t n = ::send(client, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                // A failed send is taken as the client having gone. A stop seen while waiting does
                // not set closed_.
                closed_ = true;
                ::close(client);
                return;
            }
            done += static_cast<std::size_t>(n);
            // Counts the bytes that send accepted.
            sent_ += n;
        }
        first = false;
    }
    ::close(client);
}
