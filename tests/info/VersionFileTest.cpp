// Splitting the version file into its lines, the addresses it may name and the check's wait.

#include "info/VersionCheck.h"

#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(VersionFileTest, NextLineTakesOneLineAndSkipsTheBreaksAfterIt)
{
    const QString text = QStringLiteral("one\r\n\r\ntwo\rthree\n");
    qsizetype pos = 0;
    EXPECT_EQ(NextLine(text, pos), "one");
    // pos lands on the next line's first character. "one" ends at index 3, and the breaks at 3–6
    // are all skipped, so pos is 7.
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(NextLine(text, pos), "two");
    // "two" fills 7–9, and the single CR at 10 is skipped, giving 11.
    EXPECT_EQ(pos, 11);
    EXPECT_EQ(NextLine(text, pos), "three");
    EXPECT_EQ(pos, text.size());
    // At the end it stays there and gives empty lines.
    EXPECT_EQ(NextLine(text, pos), "");
    EXPECT_EQ(pos, text.size());
}

TEST(VersionFileTest, SplitGivesFourLinesWhateverTheBreaks)
{
    struct Case {
        const char* text;
        const char* lines[4];
    };
    // Each line runs to the next break, so a leading break gives an empty name while breaks after
    // a line are skipped. Lines past the fourth are dropped. A short text leaves the rest empty.
    // Blanks and tabs inside a line are kept.
    const Case cases[] = {
        {"", {"", "", "", ""}},
        {"Morvane\r\n2011.00\r\n16 augustus 2011\r\nhttp://x/\r\n",
         {"Morvane", "2011.00", "16 augustus 2011", "http://x/"}},
        {"Morvane\n2011.00\n16 augustus 2011\nhttp://x/", {"Morvane", "2011.00", "16 augustus 2011", "http://x/"}},
        {"Morvane\r2011.00\r16 augustus 2011\rhttp://x/\r", {"Morvane", "2011.00", "16 augustus 2011", "http://x/"}},
        {"Morvane\n\n\r\n2011.00\r\r\n\n16 augustus 2011\n\nhttp://x/\n\n",
         {"Morvane", "2011.00", "16 augustus 2011", "http://x/"}},
        {"Morvane\r\n2012.00", {"Morvane", "2012.00", "", ""}},
        {"Morvane\r\n", {"Morvane", "", "", ""}},
        {"\r\n2012.00\nmaart\nhttp://x/", {"", "2012.00", "maart", "http://x/"}},
        {"a\nb\nc\nd\ne\nf", {"a", "b", "c", "d"}},
        {" Morvane \n 2011.00\t\n", {" Morvane ", " 2011.00\t", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TVersionFile file = SplitVersionFile(QString::fromUtf8(c.text));
        EXPECT_EQ(file.Name, c.lines[0]);
        EXPECT_EQ(file.Version, c.lines[1]);
        EXPECT_EQ(file.Date, c.lines[2]);
        EXPECT_EQ(file.Address, c.lines[3]);
    }
}

TEST(VersionFileTest, WebAddressesAreHttpOrHttpsWithAHost)
{
    struct Case {
        const char* address;
        const char* withScheme;  // WithHttpScheme
        bool web;                // WebUrl(WithHttpScheme(address)) is not empty
    };
    const Case cases[] = {
        {"www.example.org/morvane", "http://www.example.org/morvane", true},
        {"  www.example.org ", "http://www.example.org", true},
        {"localhost:8080/morvane", "http://localhost:8080/morvane", true},
        {"https://secure.example.org/x", "https://secure.example.org/x", true},
        {"HTTP://Example.org/", "HTTP://Example.org/", true},
        {"", "http://", false},
        {"file:///etc/passwd", "file:///etc/passwd", false},
        {"javascript:alert(1)", "javascript:alert(1)", false},
        {"mailto:helpdesk@example.org", "mailto:helpdesk@example.org", false},
        {"/usr/bin/xterm", "http:///usr/bin/xterm", false},
        {"c:/windows/setup.exe", "c:/windows/setup.exe", false},
        {"www.exa mple.org", "http://www.exa mple.org", false},
        {"smb://fileserver/share", "smb://fileserver/share", false},
        {"www.example.org/a\tb", "http://www.example.org/a\tb", false},
        {"www.example.org/\x01", "http://www.example.org/\x01", false},
        {"www.example.org/\x7f", "http://www.example.org/\x7f", false},
        {"www.example.org/\u00a0x", "http://www.example.org/\u00a0x", false},
        {"www.example.org/\u009bx", "http://www.example.org/\u009bx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString withScheme = WithHttpScheme(QString::fromUtf8(c.address));
        EXPECT_EQ(withScheme, c.withScheme);
        EXPECT_EQ(!WebUrl(withScheme).isEmpty(), c.web);
    }
}

TEST(VersionFileTest, WaitIsOneToFifteenSeconds)
{
    struct Case {
        int configured;
        int wait;
    };
    // Values from 1 to 999 are raised to 1000, and values above 15000 are lowered to 15000;
    // INT_MAX is clamped there too. Zero or a negative value means unset, and gives
    // MORVANE_VERSION_TIMEOUT_MS clamped to the same range.
    const Case cases[] = {
        {1, 1000},
        {999, 1000},
        {1000, 1000},
        {5000, 5000},
        {15000, 15000},
        {15001, 15000},
        {60000, 15000},
        {INT_MAX, 15000},
        {0, std::clamp(MORVANE_VERSION_TIMEOUT_MS, 1000, 15000)},  // not set: the built-in wait
        {-5, std::clamp(MORVANE_VERSION_TIMEOUT_MS, 1000, 15000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionCheckWait(c.configured), c.wait) << c.configured;
}

}  // namespace
