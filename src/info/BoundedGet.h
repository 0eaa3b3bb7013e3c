#pragma once
// One HTTP GET with libcurl whose answer counts against limits: curl ends the transfer the
// moment the header or the body passes its limit or the deadline is over, so a server that
// sends without end can keep it neither waiting nor reading. Plain C++: it runs off the
// user-interface thread.

#include <cstdint>
#include <memory>
#include <string>

// Longest header of an answer, status lines of redirects included.
constexpr std::int64_t MaxHttpHeaderBytes = 16 * 1024;
// Redirects followed at most.
constexpr long MaxHttpRedirects = 5;

struct TGetLimits {
    long TimeoutMs = 5000;              // the whole transfer, redirects included
    std::int64_t MaxBodyBytes = 65536;  // of any answer, inclusive
};

struct TGetResult {
    enum class End { Whole, Failed, Cancelled };
    End Outcome = End::Failed;
    std::string Body;   // when Whole
    std::string Error;  // when Failed
    // What curl passed on: header lines and body bytes of every answer, the one that broke a
    // limit included.
    std::int64_t HeaderBytes = 0;
    std::int64_t BodyBytes = 0;
};

// The protocols a redirect from url may go to: never from https back to http.
std::string RedirectProtocols(const std::string& url);

class TBoundedGet {
public:
    // GET url (http or https) within limits; a status other than 2xx is a failure.
    TBoundedGet(const std::string& url, const TGetLimits& limits);
    ~TBoundedGet();
    TBoundedGet(const TBoundedGet&) = delete;
    TBoundedGet& operator=(const TBoundedGet&) = delete;

    // Runs the transfer on the calling thread until it ends; once only.
    TGetResult Run();
    // From any thread: Run ends at once with Cancelled.
    void Cancel();

private:
    struct TTransfer;
    std::unique_ptr<TTransfer> transfer_;
};
