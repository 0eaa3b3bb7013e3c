#pragma once
// A server on 127.0.0.1 that answers every request with a flood that never ends, sent from a
// thread of its own as fast as the client takes it: a body in endless chunks, or a header
// line without end.

#include <atomic>
#include <cstdint>
#include <thread>

class FloodServer {
public:
    enum class Flood { Body, Header };

    explicit FloodServer(Flood flood);
    ~FloodServer();
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    int port() const { return port_; }
    // Bytes the client took so far.
    std::int64_t sent() const { return sent_; }
    // The client ended the connection.
    bool closed() const { return closed_; }

private:
    void serve();

    Flood flood_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<std::int64_t> sent_ {0};
    std::atomic<bool> closed_ {false};
    std::atomic<bool> stop_ {false};
    std::thread thread_;
};
