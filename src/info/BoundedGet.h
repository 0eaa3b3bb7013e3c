#pragma once
// One HTTP GET whose every byte counts against a limit: the program reads the answer itself,
// on its own thread, so that it can end the connection the moment the limit or the deadline
// is reached. (A server that sends a header without end would otherwise hold a network thread
// reading it for as long as it keeps sending.)

#include <QByteArray>
#include <QEventLoop>
#include <QUrl>

// Longest header an answer may have, status line included.
constexpr qint64 MaxHttpHeaderBytes = 16 * 1024;

struct THttpAnswer {
    int Status = 0;
    QByteArray Location;  // of a redirect, as sent
    QByteArray Body;
};

// GETs url (http or https), serving events in loop until the answer is whole. Throws
// EVersionCheck when the connection fails, the answer is malformed, its header passes
// MaxHttpHeaderBytes or its body maxBytes, and EVersionCheckInterrupted when the loop is ended
// from outside first (a deadline, the program quitting).
THttpAnswer BoundedGet(const QUrl& url, qint64 maxBytes, QEventLoop& loop, QEventLoop::ProcessEventsFlags serve);
