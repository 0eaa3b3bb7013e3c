// The version check's HTTP client against servers on 127.0.0.1 that play by the rules and
// servers that do not: every hostile answer ends at its limit or at the deadline, with little
// read past either and the connection closed.

#include "info/BoundedGet.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Peer = TestHttpServer::Peer;

constexpr std::int64_t KiB = 1024;
// The most curl hands a write callback at once: what it may take past the body limit.
constexpr std::int64_t WriteBuffer = 16 * KiB;
// What a flooding server may get to send past what curl read: the kernels' socket buffers in
// between, and the hundred small reads in a row that curl may make before its progress
// callback sees a limit.
constexpr std::int64_t Slack = 512 * KiB;
// Beyond a deadline, for a busy machine: a sanity bound, not a speed target.
constexpr qint64 MarginMs = 3000;

struct Timed {
    TGetResult result;
    qint64 elapsedMs;
};

Timed Get(const std::string& url, long timeoutMs, std::int64_t maxBytes = 64 * KiB)
{
    QElapsedTimer clock;
    clock.start();
    TBoundedGet get(url, {timeoutMs, maxBytes});
    TGetResult result = get.Run();
    return {std::move(result), clock.elapsed()};
}

std::string Chunk(std::size_t size, char fill)
{
    char length[32];
    std::snprintf(length, sizeof length, "%zx\r\n", size);
    return length + std::string(size, fill) + "\r\n";
}

TEST(BoundedGet, HostileAnswersEndAtTheirLimitsWithLittleRead)
{
    const std::string chunked = TestHttpServer::head(200, "Transfer-Encoding: chunked\r\n");
    struct Case {
        const char* what;
        TestHttpServer::Script script;
        const char* error;  // the start of it; empty: curl's own words
    };
    const Case cases[] = {
        {"overflowing chunk size",
         [&](Peer& peer) {
             // One byte, then a size that wraps a check that adds it to what came.
             if (peer.send(chunked + "1\r\nx\r\n7fffffffffffffff\r\n"))
                 peer.flood(std::string(4096, 'y'));
         },
         "The answer's body is larger than 65536 bytes."},
        {"endless chunks",
         [&](Peer& peer) {
             if (peer.send(chunked))
                 peer.flood(Chunk(4096, 'x'));
         },
         "The answer's body is larger than 65536 bytes."},
        {"endless body without a length",
         [](Peer& peer) {
             if (peer.send(TestHttpServer::head(200, "")))
                 peer.flood(std::string(4096, 'x'));
         },
         "The answer's body is larger than 65536 bytes."},
        {"announced length beyond the limit",
         [](Peer& peer) {
             if (peer.send(TestHttpServer::head(200, "Content-Length: 1000000000\r\n")))
                 peer.flood(std::string(4096, 'x'));
         },
         "The answer's body is larger than 65536 bytes."},
        {"endless header lines",
         [](Peer& peer) {
             if (peer.send("HTTP/1.1 200 OK\r\n"))
                 peer.flood("X-Flood: " + std::string(100, 'x') + "\r\n");
         },
         "The server's header is larger than 16384 bytes."},
        {"endless header line",  // refused by curl's own limit on a line
         [](Peer& peer) {
             if (peer.send("HTTP/1.1 200 OK\r\nX-Flood: "))
                 peer.flood(std::string(4096, 'x'));
         },
         ""},
        {"endless status line", [](Peer& peer) { peer.flood(std::string(4096, 'x')); }, ""},
        {"redirect with an endless body",  // which curl reads without passing it on
         [](Peer& peer) {
             if (peer.send(TestHttpServer::head(302, "Location: /elsewhere\r\nTransfer-Encoding: chunked\r\n")))
                 peer.flood(Chunk(4096, 'x'));
         },
         "The answer's body is larger than 65536 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHttpServer server;
        server.setScript(c.script);
        const long deadlineMs = 10000;
        const Timed got = Get(server.url("/versie.txt"), deadlineMs);
        EXPECT_EQ(got.result.Outcome, TGetResult::End::Failed);
        if (*c.error) {
            EXPECT_EQ(got.result.Error, c.error);
        }
        EXPECT_EQ(got.result.Error.find("did not answer"), std::string::npos) << "ended by the deadline, not a limit";
        EXPECT_TRUE(got.result.Body.empty());
        EXPECT_LE(got.result.BodyBytes, 64 * KiB + WriteBuffer);
        EXPECT_LE(got.result.HeaderBytes, MaxHttpHeaderBytes + 200);
        EXPECT_LT(got.elapsedMs, deadlineMs);
        // The connection is closed at once and nothing reads on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps() == 1; }, 5000));
        EXPECT_LT(server.sent(), 64 * KiB + Slack);
        if (std::getenv("MEASURE"))
            std::fprintf(stderr, "%s: sent %lld body %lld header %lld ms %lld\n", c.what, (long long)server.sent(),
                         (long long)got.result.BodyBytes, (long long)got.result.HeaderBytes, (long long)got.elapsedMs);
    }
}

// A server that answers too slowly, or not at all, is given up at the deadline.
TEST(BoundedGet, SlowAndSilentServersEndAtTheDeadline)
{
    struct Case {
        const char* what;
        TestHttpServer::Script script;
    };
    const Case cases[] = {
        {"a byte a second",
         [](Peer& peer) { peer.trickle(TestHttpServer::head(200, "Content-Length: 8\r\n") + "Morvane\n", 1000); }},
        {"slow body",
         [](Peer& peer) {
             if (peer.send(TestHttpServer::head(200, "Content-Length: 8\r\n")))
                 peer.trickle("Morvane\n", 1000);
         }},
        {"silent", [](Peer& peer) { peer.waitForHangUp(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHttpServer server;
        server.setScript(c.script);
        const long deadlineMs = 1500;
        const Timed got = Get(server.url("/versie.txt"), deadlineMs);
        EXPECT_EQ(got.result.Outcome, TGetResult::End::Failed);
        EXPECT_EQ(got.result.Error, "The server did not answer within 1500 ms.");
        EXPECT_LT(got.elapsedMs, deadlineMs + MarginMs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps() == 1; }, 5000));
    }
}

TEST(BoundedGet, RedirectsAreFollowedAFewTimesOnTheWebOnly)
{
    TestHttpServer server;
    // A small body with the redirect, which curl reads to keep the connection, is no reason to
    // stop; nor is a body exactly at the limit after it.
    const std::string file = "Morvane\n2012.00\n" + std::string(4096 - 16, '\n');
    server.setScript([&](Peer& peer) {
        peer.keepOpen = peer.path == "/versie.txt";
        if (peer.keepOpen)
            peer.send(TestHttpServer::head(302, "Location: /elsewhere/versie.txt\r\nContent-Length: 1000\r\n")
                      + std::string(1000, 'r'));
        else
            peer.send(TestHttpServer::head(200, "Content-Length: 4096\r\nConnection: close\r\n") + file);
    });
    Timed got = Get(server.url("/versie.txt"), 5000, 4096);
    EXPECT_EQ(got.result.Outcome, TGetResult::End::Whole) << got.result.Error;
    EXPECT_EQ(got.result.Body, file);
    EXPECT_EQ(server.requestedPaths(), QStringList({"/versie.txt", "/elsewhere/versie.txt"}));
    EXPECT_EQ(server.connections(), 1);

    // A redirect to itself for ever: five are followed.
    TestHttpServer loop;
    loop.setReply({.status = 302, .headers = "Location: /elsewhere/versie.txt\r\n"});
    got = Get(loop.url("/versie.txt"), 5000);
    EXPECT_EQ(got.result.Error, "The server redirected more than 5 times.");
    EXPECT_EQ(loop.connections(), 1 + MaxHttpRedirects);
    EXPECT_LT(got.elapsedMs, 5000);

    // Away from the web: refused without a connection, even to a port that would answer.
    for (const char* scheme : {"file", "ftp", "dict", "gopher", "telnet", "ldap", "smb", "tftp", "scp"}) {
        SCOPED_TRACE(scheme);
        TestHttpServer elsewhere;
        const std::string target =
            std::string(scheme) + "://127.0.0.1:" + std::to_string(elsewhere.port()) + "/etc/passwd";
        TestHttpServer redirecting;
        redirecting.setReply({.status = 302, .headers = "Location: " + target + "\r\n"});
        got = Get(redirecting.url("/versie.txt"), 5000);
        EXPECT_EQ(got.result.Outcome, TGetResult::End::Failed);
        EXPECT_EQ(got.result.BodyBytes, 0);
        EXPECT_EQ(redirecting.connections(), 1);
        EXPECT_EQ(elsewhere.connections(), 0);
    }
}

// From https a redirect may go to https only. (A local TLS server would need a certificate
// the system trusts; the protocols curl is given are checked instead.)
TEST(BoundedGet, RedirectsFromHttpsStayOnHttps)
{
    struct Case {
        const char* url;
        const char* protocols;
    };
    const Case cases[] = {
        {"https://downloads.example.org/software/morvane/versie.txt", "https"},
        {"HTTPS://downloads.example.org/versie.txt", "https"},
        {"https://127.0.0.1:8443/versie.txt", "https"},
        {"http://downloads.example.org/versie.txt", "http,https"},
        {"HTTP://downloads.example.org/versie.txt", "http,https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(RedirectProtocols(c.url), c.protocols);
    }
}

TEST(BoundedGet, ChunksAreJoinedAndStatusesOtherThan2xxFail)
{
    TestHttpServer server;
    server.setScript([](Peer& peer) {
        peer.send(TestHttpServer::head(200, "Transfer-Encoding: chunked\r\nConnection: close\r\n")
                  + "8;x=y\r\nMorvane\n\r\n1C\r\n2012.00\n1 maart 2012\nhttp://\r\nB\r\nexample.org\r\n0\r\n\r\n");
    });
    Timed got = Get(server.url("/versie.txt"), 5000);
    EXPECT_EQ(got.result.Outcome, TGetResult::End::Whole) << got.result.Error;
    EXPECT_EQ(got.result.Body, "Morvane\n2012.00\n1 maart 2012\nhttp://example.org");

    for (const int status : {404, 500, 304, 302}) {
        SCOPED_TRACE(status);
        server.setReply({.status = status, .body = "Morvane\n2011.00\n"});
        got = Get(server.url("/versie.txt"), 5000);
        EXPECT_EQ(got.result.Outcome, TGetResult::End::Failed);
        EXPECT_EQ(got.result.Error, "The server answered with HTTP status " + std::to_string(status) + ".");
        EXPECT_TRUE(got.result.Body.empty());
    }
}

// A proxy named in the environment is not used: the check goes to its server directly.
TEST(BoundedGet, ProxyFromTheEnvironmentIsNotUsed)
{
    TestHttpServer proxy;
    TestHttpServer server;
    server.setReply({.body = "Morvane\n2011.00\n"});
    const std::string proxyUrl = proxy.url("");
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        ::setenv(name, proxyUrl.c_str(), 1);
    const Timed got = Get(server.url("/versie.txt"), 5000);
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        ::unsetenv(name);
    EXPECT_EQ(got.result.Outcome, TGetResult::End::Whole) << got.result.Error;
    EXPECT_EQ(proxy.connections(), 0);
    EXPECT_EQ(server.connections(), 1);
}

// Cancel from another thread ends a transfer that waits on a silent server at once, long
// before its deadline, and closes the connection.
TEST(BoundedGet, CancelEndsTheTransferAtOnce)
{
    TestHttpServer server;
    server.setScript([](Peer& peer) { peer.waitForHangUp(); });
    TBoundedGet get(server.url("/versie.txt"), {15000, 64 * KiB});
    TGetResult result;
    std::thread transfer([&] { result = get.Run(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestedPaths().size() == 1; }, 5000));
    QElapsedTimer clock;
    clock.start();
    get.Cancel();
    transfer.join();
    EXPECT_LT(clock.elapsed(), MarginMs);
    EXPECT_EQ(result.Outcome, TGetResult::End::Cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps() == 1; }, 5000));
}

}  // namespace
