#include "info/BoundedGet.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>

namespace {

// Curl looks at the progress callback only after up to a hundred reads in a row: with a small
// read buffer it reads little past a limit that only that callback sees (the body of a redirect
// it follows, which it reads without passing on).
constexpr long ReadBufferBytes = 1024;
// The kernel takes no more than this ahead of curl, so a server that floods gets little further
// than the limits let curl read.
constexpr int SocketBufferBytes = 64 * 1024;

bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

int LimitSocketBuffer(void*, curl_socket_t socket, curlsocktype)
{
    const int size = SocketBufferBytes;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    return CURL_SOCKOPT_OK;
}

TGetResult Failure(std::string why)
{
    TGetResult result;
    result.Error = std::move(why);
    return result;
}

}  // namespace

struct TBoundedGet::TTransfer {
    TGetLimits limits;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::atomic<bool> cancelled {false};
    bool ran = false;
    bool headerTooLarge = false;
    bool bodyTooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    TGetResult result;

    static std::size_t TakeHeader(char*, std::size_t size, std::size_t count, void* self)
    {
        TTransfer& t = *static_cast<TTransfer*>(self);
        const std::size_t bytes = size * count;
        t.result.HeaderBytes += static_cast<std::int64_t>(bytes);
        if (t.result.HeaderBytes > MaxHttpHeaderBytes) {
            t.headerTooLarge = true;
            return 0;
        }
        return bytes;
    }

    // Checked here and not by the announced length alone: a chunked body announces none.
    static std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        TTransfer& t = *static_cast<TTransfer*>(self);
        const std::size_t bytes = size * count;
        t.result.BodyBytes += static_cast<std::int64_t>(bytes);
        if (t.result.BodyBytes > t.limits.MaxBodyBytes) {
            t.bodyTooLarge = true;
            return 0;
        }
        t.result.Body.append(data, bytes);
        return bytes;
    }

    // Also sees the bodies that curl reads without passing them on (of redirects it follows).
    static int Progress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t)
    {
        TTransfer& t = *static_cast<TTransfer*>(self);
        if (downloaded > t.limits.MaxBodyBytes)
            t.bodyTooLarge = true;
        return t.bodyTooLarge || t.cancelled ? 1 : 0;
    }

    TGetResult Outcome(CURLcode code)
    {
        TGetResult outcome = std::move(result);
        outcome.Outcome = TGetResult::End::Failed;
        if (cancelled) {
            outcome.Outcome = TGetResult::End::Cancelled;
        } else if (headerTooLarge) {
            outcome.Error = "The server's header is larger than " + std::to_string(MaxHttpHeaderBytes) + " bytes.";
        } else if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            outcome.Error = "The answer's body is larger than " + std::to_string(limits.MaxBodyBytes) + " bytes.";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            outcome.Error = "The server did not answer within " + std::to_string(limits.TimeoutMs) + " ms.";
        } else if (code == CURLE_TOO_MANY_REDIRECTS) {
            outcome.Error = "The server redirected more than " + std::to_string(MaxHttpRedirects) + " times.";
        } else if (code != CURLE_OK) {
            outcome.Error = curl_easy_strerror(code);
            if (*error)
                outcome.Error += std::string(": ") + error;
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200 && status <= 299)
                outcome.Outcome = TGetResult::End::Whole;
            else
                outcome.Error = "The server answered with HTTP status " + std::to_string(status) + ".";
        }
        if (outcome.Outcome != TGetResult::End::Whole)
            outcome.Body.clear();
        return outcome;
    }
};

std::string RedirectProtocols(const std::string& url)
{
    // The scheme as curl itself reads it (in any case, or guessed).
    std::string scheme;
    if (CURLU* parts = curl_url()) {
        char* text = nullptr;
        if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK
            && curl_url_get(parts, CURLUPART_SCHEME, &text, 0) == CURLUE_OK)
            scheme = text;
        curl_free(text);
        curl_url_cleanup(parts);
    }
    return scheme == "https" ? "https" : "http,https";
}

TBoundedGet::TBoundedGet(const std::string& url, const TGetLimits& limits) : transfer_(std::make_unique<TTransfer>())
{
    TTransfer& t = *transfer_;
    t.limits = limits;
    // A deadline of 0 would be none at all.
    t.limits.TimeoutMs = std::max(1L, limits.TimeoutMs);
    if (!CurlReady())
        return;
    t.easy = curl_easy_init();
    t.multi = curl_multi_init();
    if (!t.easy || !t.multi)
        return;

    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxHttpRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url).c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.limits.TimeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.limits.TimeoutMs);
    // Straight to the server: no proxy from the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // No Accept-Encoding is sent, so the body comes as it is: nothing to unpack past the limit.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReadBufferBytes);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, LimitSocketBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &TTransfer::TakeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TTransfer::TakeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &TTransfer::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    // Signals are the program's; and a cancelled lookup of the host is left to end by itself.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

TBoundedGet::~TBoundedGet()
{
    TTransfer& t = *transfer_;
    if (t.multi)
        curl_multi_cleanup(t.multi);
    if (t.easy)
        curl_easy_cleanup(t.easy);
}

TGetResult TBoundedGet::Run()
{
    TTransfer& t = *transfer_;
    if (!t.easy || !t.multi)
        return Failure("The HTTP library could not be started.");
    if (t.ran)
        return Failure("The transfer has run already.");
    t.ran = true;

    // The multi interface rather than curl_easy_perform: its wait can be woken by Cancel.
    curl_multi_add_handle(t.multi, t.easy);
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !t.cancelled) {
        if (curl_multi_perform(t.multi, &running) != CURLM_OK)
            break;
        if (running > 0)
            curl_multi_poll(t.multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(t.multi, &left))
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    curl_multi_remove_handle(t.multi, t.easy);
    return t.Outcome(code);
}

void TBoundedGet::Cancel()
{
    TTransfer& t = *transfer_;
    t.cancelled = true;
    if (t.multi)
        curl_multi_wakeup(t.multi);
}
