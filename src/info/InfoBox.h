#pragma once
// TNxInfoBox: the program's identity (name, version, addresses) and the three things built on it: the
// information window, the go-to-website action and the online version check.

#include "generated/BuildSettings.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;
class TVersionFetch;
struct TVersionAnswer;

class TNxInfoBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ProgAfkorting MEMBER ProgAfkorting)
    Q_PROPERTY(QString ProgNaam MEMBER ProgNaam)
    Q_PROPERTY(QString Versie MEMBER Versie)
    Q_PROPERTY(QString Datum MEMBER Datum)
    Q_PROPERTY(QString Programmeur MEMBER Programmeur)
    Q_PROPERTY(QString Helpdesk MEMBER Helpdesk)
    Q_PROPERTY(QString WebAdres MEMBER WebAdres)
    Q_PROPERTY(QString VersieAdres MEMBER VersieAdres)
    Q_PROPERTY(QString VersieFile MEMBER VersieFile)
    Q_PROPERTY(QString DownloadAdres MEMBER DownloadAdres)
    Q_PROPERTY(QString Logo MEMBER Logo)
    Q_PROPERTY(QStringList DllList MEMBER DllList)
    Q_PROPERTY(int TimeoutMs MEMBER TimeoutMs)
    Q_PROPERTY(qint64 MaxBytes MEMBER MaxBytes)

public:
    // Message boxes are shown over the parent when it is a widget.
    explicit TNxInfoBox(QObject* parent = nullptr);
    // A check still running is cancelled.
    ~TNxInfoBox() override;

    QString ProgAfkorting = QStringLiteral("Morvane");
    QString ProgNaam = QStringLiteral("Morvane");
    QString Versie;  // set by the main window
    QString Datum;   // set by the main window
    QString Programmeur = QStringLiteral(MORVANE_DEVELOPER);
    QString Helpdesk = QStringLiteral(MORVANE_HELPDESK);
    QString WebAdres = QStringLiteral(MORVANE_WEB_ADDRESS);         // without scheme
    QString VersieAdres = QStringLiteral(MORVANE_VERSION_ADDRESS);  // host and folder, without scheme
    QString VersieFile = QStringLiteral(MORVANE_VERSION_FILE);
    QString DownloadAdres = QStringLiteral(MORVANE_DOWNLOAD_ADDRESS);
    QString Logo;                                 // picture file shown instead of the built-in logo
    QStringList DllList;                          // "library version" lines for the information window
    int TimeoutMs = MORVANE_VERSION_TIMEOUT_MS;   // deadline of the version check, kept to 1..15 s
    qint64 MaxBytes = MORVANE_VERSION_MAX_BYTES;  // largest version file accepted

    // The information window, modal; it is gone when this returns.
    void ShowInfo();
    // Opens WebAdres in the system's browser; only http and https addresses are opened.
    void GotoWebsite();
    // A web address is configured: without one nothing offers to go to the website.
    bool HasWebsite() const { return !WebAdres.trimmed().isEmpty(); }
    // There is no database engine on this platform: always "n.v.t.".
    static QString DatabaseEngineVersion();
    // Asks the web server for a newer version and returns at once: the outcome is shown when
    // the answer comes, through the event loop. Verbose also reports "up to date". Without a
    // configured server the quiet check says nothing and the verbose one says that there is
    // none.
    void CheckVersion(bool Verbose);
    // A check was asked for and its outcome is not yet shown (or its boxes are still open).
    bool CheckingVersion() const { return fetch_ != nullptr; }

private:
    QWidget* ParentWidget() const;
    QString CurrentVersionText() const;
    void ShowVersionAnswer(const TVersionAnswer& answer);
    void ShowCheckFailed();
    void ShowNoVersionServer();

    std::unique_ptr<TVersionFetch> fetch_;  // of the check running
    bool verbose_ = false;                  // of the check running
};

// Minor version of a database engine from its major version and build date; none for an
// unknown combination.
std::optional<int> EngineMinorVersion(int major, const QDate& buildDate);
// "5.xx" without a minor version, "3.50" for a two-digit minor, "4.01" otherwise.
QString EngineVersionText(int major, std::optional<int> minor);
