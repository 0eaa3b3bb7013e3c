#pragma once
// The version file fetched off the user-interface thread: a thread of its own runs the transfer
// and Finished reaches the receiver through its event loop. Destroying the fetch cancels the
// transfer and joins the thread, which then ends at once, so quitting never waits for a server.

#include "info/VersionCheck.h"

#include <QObject>
#include <QString>

#include <memory>
#include <thread>

class TBoundedGet;

// What a fetch found: the version file, or why there is none.
struct TVersionAnswer {
    bool Ok = false;
    TVersionFile File;
    QString Error;
};

class TVersionFetch : public QObject {
    Q_OBJECT

public:
    // host with its scheme and path as ReadVersionFile takes them.
    TVersionFetch(const QString& host, const QString& path, int timeoutMs, qint64 maxBytes);
    ~TVersionFetch() override;

    // Starts the fetch once. Finished follows once, from the fetch's thread (connect it queued),
    // unless the fetch is destroyed first.
    void Start();

signals:
    void Finished(const TVersionAnswer& answer);

private:
    QString host_;
    QString path_;
    int timeoutMs_;
    qint64 maxBytes_;
    bool started_ = false;
    std::unique_ptr<TBoundedGet> get_;
    std::thread thread_;
};
