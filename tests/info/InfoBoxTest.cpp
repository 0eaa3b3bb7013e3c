// The information component: going to the website and the database engine version texts.

#include "info/InfoBox.h"
#include "support/ScriptedSeam.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoBoxTest, GotoWebsiteOpensTheWebAddressWithAScheme)
{
    // An empty opened value means no URL is opened and exactly one error box is shown.
    struct Case {
        const char* webAdres;
        const char* opened;  // empty: refused with the error box
    };
    const Case cases[] = {
        {"www.example.org/morvane", "http://www.example.org/morvane"},
        {"https://secure.example.org/", "https://secure.example.org/"},
        {"localhost:8080", "http://localhost:8080"},
        {"", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"mailto:helpdesk@example.org", ""},
        {"/usr/bin/xterm", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webAdres);
        SeamScope scope;
        TNxInfoBox box;
        box.WebAdres = QString::fromUtf8(c.webAdres);
        box.GotoWebsite();
        if (*c.opened) {
            EXPECT_EQ(scope.seam.openedUrls, QList<QUrl> {QUrl(c.opened)});
            EXPECT_TRUE(scope.seam.messages.isEmpty());
        } else {
            EXPECT_TRUE(scope.seam.openedUrls.isEmpty());
            ASSERT_EQ(scope.seam.messages.size(), 1);
            EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
            EXPECT_EQ(scope.seam.messages[0].buttons, Dialogs::Ok);
            EXPECT_TRUE(scope.seam.messages[0].text.startsWith("Error in procedure GotoWebsite: "));
        }
    }
}

TEST(InfoBoxTest, GotoWebsiteReportsASystemThatRefuses)
{
    SeamScope scope;
    scope.seam.openUrlResult = false;
    TNxInfoBox box;
    box.WebAdres = QStringLiteral("www.example.org");
    box.GotoWebsite();
    ASSERT_EQ(scope.seam.messages.size(), 1);
    EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
    EXPECT_EQ(scope.seam.messages[0].text,
              "Error in procedure GotoWebsite: The system could not open \"http://www.example.org\".");
}

TEST(InfoBoxTest, WithoutADatabaseEngineTheVersionIsNotApplicable)
{
    EXPECT_EQ(TNxInfoBox::DatabaseEngineVersion(), "n.v.t.");
}

TEST(InfoBoxTest, EngineMinorVersionFollowsTheReleaseTable)
{
    struct Case {
        int major;
        QDate built;
        std::optional<int> minor;
    };
    // Only exact pairs of major and build date give a minor. The remaining cases check that a day
    // off, a swapped month and day, the other major's date, an unknown major or an invalid date
    // all give an empty optional.
    const Case cases[] = {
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
        // Dates of the other major version, a day off, a month and day swapped, other majors.
        {4, QDate(1996, 9, 19), {}},
        {3, QDate(1997, 3, 11), {}},
        {3, QDate(1996, 9, 20), {}},
        {3, QDate(1996, 4, 2), {}},
        {5, QDate(1997, 11, 14), {}},
        {2, QDate(1995, 12, 1), {}},
        {3, QDate(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << " " << c.built.toString(Qt::ISODate).toStdString());
        // Comparing optionals checks presence as well as value, so an empty result never matches a
        // number.
        EXPECT_EQ(EngineMinorVersion(c.major, c.built), c.minor);
    }
}

TEST(InfoBoxTest, EngineVersionTextPadsOneDigitMinors)
{
    struct Case {
        int major;
        std::optional<int> minor;
        const char* text;
    };
    // A missing minor is written as "xx", and a one-digit minor is zero-padded, so 1 under major 4
    // gives "4.01".
    const Case cases[] = {
        {5, {}, "5.xx"}, {3, 50, "3.50"}, {3, 10, "3.10"}, {4, 1, "4.01"}, {4, 0, "4.00"}, {4, 9, "4.09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineVersionText(c.major, c.minor), c.text);
}

}  // namespace
