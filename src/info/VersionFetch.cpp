/*
 * Runs one version-file fetch on a thread of its own and reports the outcome through the Finished
 * signal. The destructor cancels the transfer before joining the thread, so the join does not wait
 * for the server's timeout.
 */
#include "info/VersionFetch.h"

#include "info/BoundedGet.h"

TVersionFetch::TVersionFetch(const QString& host, const QString& path, int timeoutMs, qint64 maxBytes)
    : host_(host), path_(path), timeoutMs_(timeoutMs), maxBytes_(maxBytes)
{
}

TVersionFetch::~TVersionFetch()
{
    // Cancel comes first, so Run returns and the join below does not block.
    if (get_)
        get_->Cancel();
    if (thread_.joinable())
        thread_.join();
}

void TVersionFetch::Start()
{
    // A second call does nothing, so the signal is emitted at most once.
    if (started_)
        return;
    started_ = true;
    std::string url;
    try {
        url = VersionFileUrl(host_, path_);
    } catch (const EVersionCheck& e) {
        // Still after Start has returned, as any other outcome.
        QMetaObject::invokeMethod(
            this,
            [this, error = e.Message()] {
                emit Finished({false, {}, error});
            },
            Qt::QueuedConnection);
        return;
    }
    get_ = std::make_unique<TBoundedGet>(url, TGetLimits {timeoutMs_, maxBytes_});
    // The thread uses this object, which stays valid because the destructor joins the thread
    // first.
    thread_ = std::thread([this] {
        const TGetResult result = get_->Run();
        if (result.Outcome == TGetResult::End::Cancelled)
            return;  // no one is waiting for it
        TVersionAnswer answer;
        try {
            answer.File = VersionFileFrom(result);
            answer.Ok = true;
        } catch (const EVersionCheck& e) {
            answer.Error = e.Message();
        }
        emit Finished(answer);
    });
}
