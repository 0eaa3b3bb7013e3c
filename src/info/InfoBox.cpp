/*
 * Runs the information box's actions from its configured fields: the information window, opening
 * the website and the online version check. A check creates a TVersionFetch, and its Finished
 * signal reaches ShowVersionAnswer through the event loop. While fetch_ is set a check counts as
 * running, so further requests join it. The fetch is released only after the answer's message
 * boxes close. Every message goes through the Dialogs seam, shown over the parent widget if there
 * is one. Also looks up database engine minor versions by build date and formats them.
 */
#include "info/InfoBox.h"

#include "info/InfoWindow.h"
#include "info/VersionCheck.h"
#include "info/VersionFetch.h"
#include "ui/DialogSeam.h"

#include <QScopeGuard>
#include <QWidget>

#include <array>
#include <memory>

namespace {

const QString NotApplicable = QStringLiteral("n.v.t.");

// Hands a web address, "http://" when it names no scheme, to the system; the error message
// when it was not opened.
std::optional<QString> OpenWebAddress(const QString& address)
{
    // A blank or all-whitespace address is reported before any parsing.
    if (address.trimmed().isEmpty())
        return QStringLiteral("There is no web address to open.");
    const QUrl url = WebUrl(WithHttpScheme(address));
    // An empty URL from WebUrl is taken to mean the text is not a usable web address.
    if (url.isEmpty())
        return QStringLiteral("\"%1\" is not a web address.").arg(address);
    if (!Dialogs::seam().openUrl(url))
        return QStringLiteral("The system could not open \"%1\".").arg(url.toString());
    // No message means the address was opened; callers show an error only when one is returned.
    return std::nullopt;
}

}  // namespace

TNxInfoBox::TNxInfoBox(QObject* parent) : QObject(parent)
{
}

TNxInfoBox::~TNxInfoBox() = default;

QWidget* TNxInfoBox::ParentWidget() const
{
    // Null when the parent is not a widget or there is none; boxes are then shown without a
    // parent.
    return qobject_cast<QWidget*>(parent());
}

QString TNxInfoBox::CurrentVersionText() const
{
    return ProgNaam + QStringLiteral(" version ") + Versie + QStringLiteral(" - ") + Datum;
}

void TNxInfoBox::ShowInfo()
{
    // The window is destroyed when exec returns, at the end of this call.
    const std::unique_ptr<TFrmInfo> window = TFrmInfo::Create(*this, ParentWidget());
    window->exec();
}

void TNxInfoBox::GotoWebsite()
{
    if (const auto error = OpenWebAddress(WebAdres))
        Dialogs::showError(QStringLiteral("Error in procedure GotoWebsite: ") + *error, ParentWidget());
}

QString TNxInfoBox::DatabaseEngineVersion()
{
    return NotApplicable;
}

void TNxInfoBox::CheckVersion(bool Verbose)
{
    // A check asked for while one runs (the menu item during the start-up check) is answered by
    // the one running, verbosely if either asked for that.
    if (fetch_) {
        // A quiet start-up check joined by the verbose menu request still reports "up to date".
        verbose_ = verbose_ || Verbose;
        return;
    }
    // Without a server the quiet start-up check has nothing to say; asked for, it says so
    // rather than report a failed check.
    if (VersieAdres.trimmed().isEmpty()) {
        if (Verbose)
            ShowNoVersionServer();
        return;
    }

    // A new check takes only its own request's verbosity.
    verbose_ = Verbose;
    fetch_ = std::make_unique<TVersionFetch>(WithHttpScheme(VersieAdres), QStringLiteral("/") + VersieFile,
                                             VersionCheckWait(TimeoutMs), MaxBytes);
    // Queued, so ShowVersionAnswer never runs inside Start, where resetting fetch_ would destroy
    // the object still running that call.
    connect(fetch_.get(), &TVersionFetch::Finished, this, &TNxInfoBox::ShowVersionAnswer, Qt::QueuedConnection);
    fetch_->Start();
}

void TNxInfoBox::ShowVersionAnswer(const TVersionAnswer& answer)
{
    // The check counts as running until its boxes are closed.
    const auto done = qScopeGuard([this] { fetch_.reset(); });
    if (!answer.Ok) {
        ShowCheckFailed();
        return;
    }
    const TVersionFile& latest = answer.File;
    // Substring match: Versie "2.1 beta" with latest "2.1" counts as current. An empty latest
    // version never does, so the newer-version box is shown.
    const bool upToDate = !latest.Version.isEmpty() && Versie.contains(latest.Version, Qt::CaseSensitive);
    if (upToDate) {
        // A quiet check says nothing when the program is current.
        if (verbose_)
            Dialogs::showMessage(Dialogs::Kind::Information,
                                 QStringLiteral("At present no newer version of the program is available.\n\n"
                                                "You are using the most recent version:\n")
                                     + CurrentVersionText(),
                                 Dialogs::Ok, ParentWidget());
        return;
    }

    // Without a download page of its own the box names the address that Yes opens.
    const QString downloadPage = DownloadAdres.trimmed().isEmpty() ? latest.Address : DownloadAdres;
    const QString text =
        QStringLiteral("A newer version of the program is available:\n") + latest.Name + QStringLiteral(" version ")
        + latest.Version + QStringLiteral(" - ") + latest.Date
        + QStringLiteral("\n\nAt present you are using version:\n") + CurrentVersionText()
        + QStringLiteral("\n\nThe most recent version can be downloaded from the website:    \n") + downloadPage
        + QStringLiteral("\n\nDownload the most recent version to your PC now ?\n(highly recommended)");
    // No, Cancel or closing the box ends without opening anything.
    if (Dialogs::showMessage(Dialogs::Kind::Warning, text, Dialogs::Yes | Dialogs::No | Dialogs::Cancel, ParentWidget())
        != Dialogs::Yes)
        return;
    if (const auto error = OpenWebAddress(latest.Address))
        Dialogs::showError(QStringLiteral("Error in procedure of version checking: ") + *error, ParentWidget());
}

void TNxInfoBox::ShowCheckFailed()
{
    // Without a download page there is no website to send the user to.
    const QString text =
        DownloadAdres.trimmed().isEmpty()
            ? QStringLiteral("Automatic checking of the versionnumber has failed.\n\n")
                  + QStringLiteral("At present you are using version:\n") + CurrentVersionText()
            : QStringLiteral("Automatic checking of the versionnumber has failed.\n\nGo to the website ")
                  + DownloadAdres + QStringLiteral("\nto check if a newer version is available.\n\n")
                  + QStringLiteral("At present you are using version:\n") + CurrentVersionText()
                  + QStringLiteral("\n\nThe most recent version can be downloaded from the wesite.");
    Dialogs::showMessage(Dialogs::Kind::Information, text, Dialogs::Ok, ParentWidget());
}

void TNxInfoBox::ShowNoVersionServer()
{
    QString text = QStringLiteral("No version server is configured, so the program cannot check for a newer "
                                  "version.\n\nYou are using version:\n")
                   + CurrentVersionText();
    // The line naming the download page is added only when one is configured.
    if (!DownloadAdres.trimmed().isEmpty())
        text += QStringLiteral("\n\nNewer versions are published at:\n") + DownloadAdres;
    Dialogs::showMessage(Dialogs::Kind::Information, text, Dialogs::Ok, ParentWidget());
}

std::optional<int> EngineMinorVersion(int major, const QDate& buildDate)
{
    struct Release {
        int major;
        QDate built;
        int minor;
    };
    // Only an exact match on both major version and build date finds a minor version; any other
    // date gives none.
    static const std::array<Release, 10> releases {{
        {3, QDate(1995, 12, 1), 0},
        {3, QDate(1996, 2, 4), 10},
        {3, QDate(1996, 6, 1), 11},
        {3, QDate(1996, 8, 22), 12},
        {3, QDate(1996, 9, 19), 50},
        {3, QDate(1996, 12, 2), 51},
        {4, QDate(1997, 3, 11), 0},
        {4, QDate(1997, 7, 16), 1},
        {4, QDate(1997, 10, 28), 50},
        {4, QDate(1997, 11, 14), 51},
    }};
    for (const Release& release : releases)
        if (release.major == major && release.built == buildDate)
            return release.minor;
    return std::nullopt;
}

QString EngineVersionText(int major, std::optional<int> minor)
{
    if (!minor)
        return QStringLiteral("%1.xx").arg(major);
    // Two-digit minors print as they are: (3, 50) gives "3.50". Single digits are padded: (4, 1)
    // gives "4.01" and (3, 0) gives "3.00".
    if (*minor > 9)
        return QStringLiteral("%1.%2").arg(major).arg(*minor);
    return QStringLiteral("%1.0%2").arg(major).arg(*minor);
}
