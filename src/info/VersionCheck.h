#pragma once
// Fetching and splitting the version file that the web server publishes: four lines with
// the program's name, its newest version, the date of that version and a download address.

#include "generated/BuildSettings.h"

#include <QString>
#include <QUrl>

#include <stdexcept>
#include <string>

struct TGetResult;

// A failed fetch: no connection, no answer in time, an error status or an oversized body.
class EVersionCheck : public std::runtime_error {
public:
    explicit EVersionCheck(const QString& message) : std::runtime_error(message.toStdString()) { }
    QString Message() const { return QString::fromStdString(what()); }
};

struct TVersionFile {
    QString Name;     // line 1
    QString Version;  // line 2
    QString Date;     // line 3
    QString Address;  // line 4
};

// The line that starts at pos (up to the first CR or LF or the end of the text); pos then
// moves past every CR and LF that follows, so blank lines count as a single break.
QString NextLine(const QString& text, qsizetype& pos);

// The first four lines of a version file; missing lines are empty.
TVersionFile SplitVersionFile(const QString& text);

// GET host + path (host with its scheme, e.g. "http://server/folder"; path "/file") and split
// the body, blocking the calling thread until the deadline at most (0 or less: the built-in
// one). Throws EVersionCheck on any failure. The windows use TVersionFetch, which does this on
// a thread of its own.
TVersionFile ReadVersionFile(const QString& host, const QString& path, int timeoutMs = MORVANE_VERSION_TIMEOUT_MS,
                             qint64 maxBytes = MORVANE_VERSION_MAX_BYTES);

// The address of the version file as curl takes it; throws EVersionCheck when host + path is
// no http or https address.
std::string VersionFileUrl(const QString& host, const QString& path);

// The version file in a fetch's answer; throws EVersionCheck when the fetch did not succeed.
TVersionFile VersionFileFrom(const TGetResult& answer);

// The deadline of a check from a configured wait: 1 to 15 seconds, since a longer one would
// hold up the start window; 0 or less means the built-in wait.
int VersionCheckWait(int timeoutMs);

// The address with "http://" in front when it has no scheme of its own.
QString WithHttpScheme(const QString& address);

// The address as an http or https URL with a host; an empty URL for anything else
// (other schemes, bare paths, blanks or control characters inside, malformed text).
QUrl WebUrl(const QString& address);
