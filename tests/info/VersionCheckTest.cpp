// The online version check against a real HTTP server on 127.0.0.1.

#include "info/VersionCheck.h"
#include "TestHttpServer.h"
#include "info/InfoBox.h"
#include "support/ScriptedSeam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Matches the fixture's ProgNaam, Versie and Datum joined as "name version V - date". Every
// expected box text embeds it, so changing one of those fixture fields means changing this string
// too.
const QString CurrentVersion = QStringLiteral("Morvane version 2011.00 - 16 augustus 2011");
const QString DownloadPage = QStringLiteral("downloads.example.org/software/morvane");

QString NewerVersionText(const QString& name, const QString& version, const QString& date)
{
    return "A newer version of the program is available:\n" + name + " version " + version + " - " + date
           + "\n\nAt present you are using version:\n" + CurrentVersion
           + "\n\nThe most recent version can be downloaded from the website:    \n" + DownloadPage
           + "\n\nDownload the most recent version to your PC now ?\n(highly recommended)";
}

// Expected only from a verbose check whose served version counts as current; a quiet check shows
// nothing in that case.
const QString UpToDateText = "At present no newer version of the program is available.\n\n"
                             "You are using the most recent version:\n"
                             + CurrentVersion;

// The single failure text, expected for every kind of failure and for quiet and verbose checks
// alike. It names DownloadPage once and the current version once.
const QString FailedText = "Automatic checking of the versionnumber has failed.\n\nGo to the website " + DownloadPage
                           + "\nto check if a newer version is available.\n\nAt present you are using version:\n"
                           + CurrentVersion + "\n\nThe most recent version can be downloaded from the wesite.";

// Starts the check, which returns at once, and serves events until its outcome is shown.
void CheckAndWait(TNxInfoBox& box, bool verbose)
{
    box.CheckVersion(verbose);
    // qWaitFor serves events while it polls, so the reply and the seam's boxes are handled here.
    // 20 s is above the longest wait VersionCheckWait allows (15 s), so a check that times out
    // still ends inside it. ASSERT_TRUE only returns from this helper, so the caller goes on after
    // a hang.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.CheckingVersion(); }, 20000));
}

// Members are built in declaration order: scope, then server, then box, and only then the
// constructor body runs. So the server exists before its address is read, and the box is destroyed
// before the server and the seam.
class VersionCheckTest : public ::testing::Test {
protected:
    VersionCheckTest()
    {
        box.ProgNaam = QStringLiteral("Morvane");
        box.Versie = QStringLiteral("2011.00");
        box.Datum = QStringLiteral("16 augustus 2011");
        box.DownloadAdres = DownloadPage;
        box.VersieAdres = server.address(QStringLiteral("/software/morvane"));
        box.VersieFile = QStringLiteral("versie.txt");
        // 5000 ms lies inside VersionCheckWait's 1000–15000 ms range, so it is taken unchanged.
        box.TimeoutMs = 5000;
    }

    ScriptedSeam& seam() { return scope.seam; }
    void check(bool verbose) { CheckAndWait(box, verbose); }
    // Only the body is set; the other reply fields keep their defaults. The reply is used for
    // every following request until it is replaced.
    void serve(const QByteArray& body) { server.setReply({.body = body.toStdString()}); }

    // Its seam records the boxes shown and the URLs opened. Tests set its answers, its openUrl
    // result and a hook that runs while a box is shown.
    SeamScope scope;
    TestHttpServer server;
    TNxInfoBox box;
};

TEST_F(VersionCheckTest, UpToDateIsReportedOnlyWhenAskedFor)
{
    serve("Morvane\r\n2011.00\r\n16 augustus 2011\r\nhttp://downloads.example.org/setup.exe\r\n");

    check(true);
    ASSERT_EQ(seam().messages.size(), 1);
    EXPECT_EQ(seam().messages[0].kind, Dialogs::Kind::Information);
    EXPECT_EQ(seam().messages[0].buttons, Dialogs::Ok);
    EXPECT_EQ(seam().messages[0].text, UpToDateText);

    // The same file, checked quietly: an up-to-date result shows nothing and opens nothing.
    seam().clear();
    check(false);
    EXPECT_TRUE(seam().messages.isEmpty());
    EXPECT_TRUE(seam().openedUrls.isEmpty());
    // VersieAdres joined with VersieFile is fetched on each check. The second check asked the
    // server again instead of reusing the first answer.
    EXPECT_EQ(server.requestedPaths(), QStringList({"/software/morvane/versie.txt", "/software/morvane/versie.txt"}));
}

TEST_F(VersionCheckTest, VersionLineCountsAsCurrentWhenItIsPartOfOurVersion)
{
    struct Case {
        const char* line2;
        bool upToDate;
    };
    const Case cases[] = {
        {"2011.00", true}, {"2011", true},      {".00", true},      {"2012.00", false},
        {"", false},       {"2011.00 ", false}, {"2011.01", false}, {"11.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        seam().clear();
        serve("Morvane\n" + QByteArray(c.line2) + "\n1 januari 2012\nhttp://downloads.example.org/\n");
        check(true);
        ASSERT_EQ(seam().messages.size(), 1);
        EXPECT_EQ(seam().messages[0].kind, c.upToDate ? Dialogs::Kind::Information : Dialogs::Kind::Warning);
    }
}

TEST_F(VersionCheckTest, NewerVersionOffersTheDownloadAndYesOpensLineFour)
{
    serve("Morvane\r\n2012.00\r\n1 maart 2012\r\nhttps://downloads.example.org/morvane-2012.exe\r\n");

    for (const Dialogs::Button answer : {Dialogs::No, Dialogs::Cancel, Dialogs::Yes}) {
        seam().clear();
        seam().answers = {answer};
        // Even the quiet check shows the newer-version box.
        check(false);
        ASSERT_EQ(seam().messages.size(), 1);
        EXPECT_EQ(seam().messages[0].kind, Dialogs::Kind::Warning);
        EXPECT_EQ(seam().messages[0].buttons, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
        EXPECT_EQ(seam().messages[0].text, NewerVersionText("Morvane", "2012.00", "1 maart 2012"));
        if (answer == Dialogs::Yes)
            EXPECT_EQ(seam().openedUrls, QList<QUrl> {QUrl("https://downloads.example.org/morvane-2012.exe")});
        else
            EXPECT_TRUE(seam().openedUrls.isEmpty());
    }
}

TEST_F(VersionCheckTest, BlankLinesBetweenLinesAreIgnored)
{
    serve("Morvane\r\n\r\n\n2012.00\n\n\n1 maart 2012\r\r\r\nhttp://downloads.example.org/m.exe\n\n");
    seam().answers = {Dialogs::Yes};
    check(true);
    ASSERT_EQ(seam().messages.size(), 1);
    EXPECT_EQ(seam().messages[0].text, NewerVersionText("Morvane", "2012.00", "1 maart 2012"));
    EXPECT_EQ(seam().openedUrls, QList<QUrl> {QUrl("http://downloads.example.org/m.exe")});
}

TEST_F(VersionCheckTest, ShortAndEmptyFilesGiveEmptyLinesAndNoAddressToOpen)
{
    struct Case {
        QByteArray body;
        const char* name;
        const char* version;
    };
    const Case cases[] = {{"Morvane\r\n2012.00", "Morvane", "2012.00"}, {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.constData());
        seam().clear();
        seam().answers = {Dialogs::Yes};
        serve(c.body);
        check(false);
        // The second box is the error that Yes raises on an empty address.
        ASSERT_EQ(seam().messages.size(), 2);
        EXPECT_EQ(seam().messages[0].text, NewerVersionText(c.name, c.version, ""));
        EXPECT_EQ(seam().messages[1].kind, Dialogs::Kind::Error);
        EXPECT_EQ(seam().messages[1].text, "Error in procedure of version checking: There is no web address to open.");
        EXPECT_TRUE(seam().openedUrls.isEmpty());
    }
}

// Yes opens line 4 when it is a web address, "http://" added when it names no scheme, as
// the program's own addresses are taken. Anything else is never handed on, and Yes says why.
TEST_F(VersionCheckTest, YesOpensLineFourOnlyAsAWebAddressAndOtherwiseSaysWhy)
{
    struct Case {
        const char* line4;
        const char* opened;  // empty: refused
    };
    const Case cases[] = {
        {"downloads.example.org/setup.exe", "http://downloads.example.org/setup.exe"},
        {"www.example.org/download", "http://www.example.org/download"},
        {"downloads.example.org:8080/m.exe", "http://downloads.example.org:8080/m.exe"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"smb://fileserver/share/setup.exe", ""},
        {"/usr/local/bin/setup.sh", ""},
        {"ftp://downloads.example.org/setup.exe", ""},
        {"mailto:helpdesk@example.org", ""},
        {"http://", ""},
        {"http://exa mple.org/", ""},
        {"www.example.org/down load", ""},
        {"www.example.org/\tsetup.exe", ""},
        {"http://www.example.org/\x01setup.exe", ""},
        {"www.example.org/setup.exe\x7f", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line4);
        seam().clear();
        seam().answers = {Dialogs::Yes};
        serve("Morvane\n2012.00\n1 maart 2012\n" + QByteArray(c.line4) + "\n");
        check(true);
        // A non-empty "opened" means exactly that URL is opened and no error box follows.
        if (*c.opened) {
            EXPECT_EQ(seam().openedUrls, QList<QUrl> {QUrl(c.opened)});
            EXPECT_EQ(seam().messages.size(), 1);
            continue;
        }
        EXPECT_TRUE(seam().openedUrls.isEmpty());
        ASSERT_EQ(seam().messages.size(), 2);
        EXPECT_EQ(seam().messages[1].kind, Dialogs::Kind::Error);
        EXPECT_EQ(seam().messages[1].buttons, Dialogs::Ok);
        EXPECT_EQ(seam().messages[1].text, "Error in procedure of version checking: \"" + QString::fromUtf8(c.line4)
                                               + "\" is not a web address.");
    }
}

TEST_F(VersionCheckTest, SystemRefusingTheDownloadAddressIsReported)
{
    serve("Morvane\n2012.00\n1 maart 2012\nhttp://downloads.example.org/m.exe\n");
    seam().answers = {Dialogs::Yes};
    // openUrl reports failure. The box must then show an error naming the address rather than stay
    // silent.
    seam().openUrlResult = false;
    check(false);
    ASSERT_EQ(seam().messages.size(), 2);
    EXPECT_EQ(seam().messages[1].kind, Dialogs::Kind::Error);
    EXPECT_EQ(seam().messages[1].buttons, Dialogs::Ok);
    // Only the prefix and the address are fixed; the rest of the wording is left open.
    EXPECT_TRUE(seam().messages[1].text.startsWith("Error in procedure of version checking: "));
    EXPECT_TRUE(seam().messages[1].text.contains("http://downloads.example.org/m.exe"));
}

TEST_F(VersionCheckTest, FailuresShowTheFailureBoxEvenWhenQuiet)
{
    struct Case {
        const char* what;
        std::function<void(TestHttpServer&, TNxInfoBox&)> arrange;
    };
    // The bodies built from this exceed MORVANE_VERSION_MAX_BYTES by more than a byte. With
    // MaxBytes left at its default, they must be refused.
    const std::string tooLarge(MORVANE_VERSION_MAX_BYTES + 1, 'x');
    const Case cases[] = {
        {"404", [](TestHttpServer& s, TNxInfoBox&) { s.setReply({.status = 404, .body = "Morvane\n2011.00\n"}); }},
        {"500", [](TestHttpServer& s, TNxInfoBox&) { s.setReply({.status = 500}); }},
        {"redirect to a file",
         [](TestHttpServer& s, TNxInfoBox&) {
             // A redirect to a non-web target ends in failure, not in a second fetch.
             s.setReply({.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
         }},
        {"closed port",
         [](TestHttpServer&, TNxInfoBox& b) {
             // Nothing listens on that port, so the connection itself fails.
             b.VersieAdres = QStringLiteral("127.0.0.1:%1/software/morvane").arg(TestHttpServer::closedPort());
         }},
        {"too large, announced",
         [&](TestHttpServer& s, TNxInfoBox&) { s.setReply({.body = "Morvane\n2011.00\n" + tooLarge}); }},
        {"too large, not announced",
         [&](TestHttpServer& s, TNxInfoBox&) {
             // With no Content-Length header, the cap has to be enforced while the body is read,
             // not from an announced size.
             s.setReply({.body = "Morvane\n2011.00\n" + tooLarge, .contentLength = false});
         }},
    };
    for (const Case& c : cases) {
        for (const bool verbose : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (verbose ? ", verbose" : ", quiet"));
            // A fresh server and box per run, since arrange may replace the reply or VersieAdres.
            // Only Versie, Datum and DownloadAdres are copied, which the failure text uses.
            TestHttpServer server;
            TNxInfoBox infoBox;
            infoBox.Versie = box.Versie;
            infoBox.Datum = box.Datum;
            infoBox.DownloadAdres = box.DownloadAdres;
            infoBox.VersieAdres = server.address("/software/morvane");
            c.arrange(server, infoBox);
            seam().clear();
            CheckAndWait(infoBox, verbose);
            ASSERT_EQ(seam().messages.size(), 1);
            // Failure is an Information box with Ok, for quiet and verbose checks alike.
            EXPECT_EQ(seam().messages[0].kind, Dialogs::Kind::Information);
            EXPECT_EQ(seam().messages[0].buttons, Dialogs::Ok);
            EXPECT_EQ(seam().messages[0].text, FailedText);
            EXPECT_TRUE(seam().openedUrls.isEmpty());
        }
    }
}

// The deadline ends the wait: the request is given up (the server sees its connection
// closed) and the failure box says so, even for the quiet check.
TEST_F(VersionCheckTest, ServerThatNeverAnswersTimesOut)
{
    server.setScript([](TestHttpServer::Peer& peer) { peer.waitForHangUp(); });
    try {
        // Called directly with a 200 ms wait, ReadVersionFile throws EVersionCheck naming that
        // wait instead of returning an empty file.
        ReadVersionFile("http://" + server.address("/software/morvane"), "/versie.txt", 200);
        ADD_FAILURE() << "no answer was taken as one";
    } catch (const EVersionCheck& e) {
        EXPECT_EQ(e.Message(), "The server did not answer within 200 ms.");
    }
    // hangUps counts connections the client closed. Giving up must close the socket, not leave it
    // waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps() == 1; }));

    box.TimeoutMs = 1000;  // the shortest wait the box takes
    check(false);
    ASSERT_EQ(seam().messages.size(), 1);
    EXPECT_EQ(seam().messages[0].text, FailedText);
    // The first request came from ReadVersionFile above, so only one came from the box.
    EXPECT_EQ(server.requestedPaths().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.hangUps() == 2; }));
}

// A wait below a second from the settings file is taken as a second (above 15 seconds as 15).
TEST_F(VersionCheckTest, AWaitBelowASecondIsASecond)
{
    // 1 ms would end long before the 300 ms delay. Taken as 1000 ms, the wait lets the reply
    // arrive, and the verbose check reports up to date.
    server.setReply({.body = "Morvane\n2011.00\n16 augustus 2011\nhttp://example.org/\n", .delayMs = 300});
    box.TimeoutMs = 1;
    check(true);
    EXPECT_EQ(seam().messageTexts(), QStringList {UpToDateText});
}

// The check returns at once and shows its outcome later. A check asked for meanwhile (the menu
// item during the start-up check) is answered by the one running, verbosely.
TEST_F(VersionCheckTest, ACheckAskedForWhileOneRunsIsAnsweredByIt)
{
    server.setReply({.body = "Morvane\n2011.00\n16 augustus 2011\nhttp://example.org/\n", .delayMs = 300});
    // The quiet check returns at once, with its request under way.
    box.CheckVersion(false);
    EXPECT_TRUE(box.CheckingVersion());
    // The verbose request sends nothing new. It makes the running check report up to date, which a
    // quiet check would not.
    box.CheckVersion(true);
    // Nothing is shown yet, since no events have been served since the check started.
    EXPECT_TRUE(seam().messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.CheckingVersion(); }, 20000));
    EXPECT_EQ(server.requestedPaths().size(), 1);
    EXPECT_EQ(seam().messageTexts(), QStringList {UpToDateText});

    // Once done, a check runs anew, quiet again.
    seam().clear();
    // The verbose request did not stick: the next quiet check is silent again.
    check(false);
    EXPECT_EQ(server.requestedPaths().size(), 2);
    EXPECT_TRUE(seam().messages.isEmpty());

    // Asked for while its box is open, too.
    seam().clear();
    server.setReply({.body = "Morvane\n2012.00\n1 maart 2012\nhttp://example.org/\n"});
    // Runs while the newer-version box is open, when CheckingVersion still holds. The request is
    // absorbed, so there is neither a second box nor a fourth request.
    seam().whileMessageShown = [&] { box.CheckVersion(true); };
    check(false);
    EXPECT_EQ(seam().messages.size(), 1);
    EXPECT_EQ(server.requestedPaths().size(), 3);
}

// Quitting the program destroys the box: a check still waiting for its server is cancelled at
// once, long before its deadline, and one whose answer is on its way shows nothing.
TEST_F(VersionCheckTest, QuittingWhileItRunsEndsTheCheckWithoutABox)
{
    struct Case {
        const char* what;
        std::function<void(TestHttpServer&)> arrange;
    };
    const Case cases[] = {
        {"server silent", [](TestHttpServer& s) { s.setScript([](TestHttpServer::Peer& p) { p.waitForHangUp(); }); }},
        {"answer on its way", [](TestHttpServer& s) { s.setReply({.body = "Morvane\n2012.00\n"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHttpServer server;
        c.arrange(server);
        // Held in a unique_ptr so its destruction can be timed.
        auto infoBox = std::make_unique<TNxInfoBox>();
        infoBox->VersieAdres = server.address("/software/morvane");
        // The longest wait allowed, so an end within 3 s cannot come from the deadline.
        infoBox->TimeoutMs = 15000;
        seam().clear();
        infoBox->CheckVersion(true);
        // No event is served meanwhile: an answer that came stays queued.
        const auto asked = std::chrono::steady_clock::now();
        // Polls for up to 5 s, without serving Qt events, until the request has reached the
        // server.
        while (server.requestedPaths().isEmpty() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // In the second case this gives the answer time to arrive and sit unprocessed.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QElapsedTimer clock;
        clock.start();
        infoBox.reset();
        // Destruction has to cancel the request, not wait out the 15 s deadline.
        EXPECT_LT(clock.elapsed(), 3000);
        // Serves whatever was queued for the destroyed box. None of it may show a box.
        QCoreApplication::processEvents();
        EXPECT_TRUE(seam().messages.isEmpty()) << seam().messageTexts().join('\n').toStdString();
        EXPECT_EQ(server.requestedPaths().size(), 1);
    }
}

TEST_F(VersionCheckTest, BodyCapIsInclusive)
{
    box.MaxBytes = 64;
    const QByteArray lines = "Morvane\n2011.00\n16 augustus 2011\nhttp://example.org/\n";
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with Content-Length" : "without Content-Length");
        seam().clear();
        // The four lines take 53 bytes (8 + 8 + 17 + 20). Eleven newlines pad them to exactly 64,
        // and trailing breaks are skipped, so the file still reads as current.
        QByteArray body = lines + QByteArray(64 - lines.size(), '\n');
        server.setReply({.body = body.toStdString(), .contentLength = announced});
        check(true);
        ASSERT_EQ(seam().messages.size(), 1);
        EXPECT_EQ(seam().messages[0].text, UpToDateText);

        seam().clear();
        // 65 bytes, one over the cap, fails with or without Content-Length.
        server.setReply({.body = (body + '\n').toStdString(), .contentLength = announced});
        check(true);
        ASSERT_EQ(seam().messages.size(), 1);
        EXPECT_EQ(seam().messages[0].text, FailedText);
    }
}

// Without a server nothing is requested: the quiet check says nothing, the one asked for says
// plainly that there is none (and where newer versions are published, when that is known).
TEST_F(VersionCheckTest, WithoutServerTheQuietCheckIsSilentAndTheAskedOneSaysThereIsNone)
{
    // An empty VersieAdres means no server.
    box.VersieAdres.clear();
    check(false);
    EXPECT_TRUE(seam().messages.isEmpty());

    const QString noServer = "No version server is configured, so the program cannot check for a newer version."
                             "\n\nYou are using version:\n"
                             + CurrentVersion;
    // Run once with DownloadAdres set and once without. The "published at" sentence appears only
    // when it is set.
    for (const QString& download : {DownloadPage, QString()}) {
        SCOPED_TRACE(download.toStdString());
        seam().clear();
        box.DownloadAdres = download;
        check(true);
        ASSERT_EQ(seam().messages.size(), 1);
        EXPECT_EQ(seam().messages[0].kind, Dialogs::Kind::Information);
        EXPECT_EQ(seam().messages[0].text,
                  download.isEmpty() ? noServer : noServer + "\n\nNewer versions are published at:\n" + download);
    }
    // None of these checks made a request.
    EXPECT_TRUE(server.requestedPaths().isEmpty());
}

// A server without a download page: the failure box sends the user to no website, and the
// newer-version box names the address that Yes opens.
TEST_F(VersionCheckTest, WithoutDownloadPageNoEmptyWebsiteIsNamed)
{
    box.DownloadAdres.clear();
    // A 404 makes the check fail.
    server.setReply({.status = 404});
    check(false);
    ASSERT_EQ(seam().messages.size(), 1);
    // With no DownloadAdres, both sentences that send the user to a website are dropped from the
    // failure text.
    EXPECT_EQ(seam().messages[0].text,
              "Automatic checking of the versionnumber has failed.\n\nAt present you are using version:\n"
                  + CurrentVersion);

    seam().clear();
    serve("Morvane\n2012.00\n1 maart 2012\nhttp://downloads.example.org/m.exe\n");
    check(true);
    ASSERT_EQ(seam().messages.size(), 1);
    EXPECT_TRUE(seam().messages[0].text.contains(
        "can be downloaded from the website:    \nhttp://downloads.example.org/m.exe\n\nDownload"));
}

TEST_F(VersionCheckTest, ReadVersionFileDecodesUtf8AndFallsBackToLatin1)
{
    struct Case {
        QByteArray body;
        const char* what;
    };
    // The same lines three ways: as UTF-8, as UTF-8 behind a byte order mark (which must not end
    // up in Name), and with the date's letter as a single byte that is not valid UTF-8, which is
    // read as Latin-1.
    const Case cases[] = {
        {"Morvane\n2011.00\n16 ao\xc3\xbbt 2011\nhttp://example.org/\n", "UTF-8"},
        {"\xef\xbb\xbfMorvane\n2011.00\n16 ao\xc3\xbbt 2011\nhttp://example.org/\n", "UTF-8 with BOM"},
        {"Morvane\n2011.00\n16 ao\xfbt 2011\nhttp://example.org/\n", "Latin-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        serve(c.body);
        // Called without the wait argument, so its default applies.
        const TVersionFile file = ReadVersionFile("http://" + server.address("/software/morvane"), "/versie.txt");
        EXPECT_EQ(file.Name, "Morvane");
        EXPECT_EQ(file.Version, "2011.00");
        EXPECT_EQ(file.Date, QString::fromUtf8("16 ao\xc3\xbbt 2011"));
        EXPECT_EQ(file.Address, "http://example.org/");
    }
}

TEST_F(VersionCheckTest, ReadVersionFileRefusesOtherSchemesWithoutARequest)
{
    // ftp, file and a host without a scheme are all refused.
    for (const char* host : {"ftp://127.0.0.1", "file://", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        EXPECT_THROW(ReadVersionFile(host, "/versie.txt"), EVersionCheck);
    }
    // Refused before any connection was made.
    EXPECT_TRUE(server.requestedPaths().isEmpty());
}

}  // namespace
