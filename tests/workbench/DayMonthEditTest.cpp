/*
 * Tests the day-and-month edit and its helpers: the display format derived from a short date
 * format, CheckDayMonth's refusals, the date utilities, and the edit's text, value and day of year
 * with and without the focus. Focus tests use a shown, active window with a second field after the
 * edit. They read refusals from the test seam, which records each error message instead of showing
 * it. Texts are day digits followed by two month digits, so 1509 is 15 September.
 */
#include "DayMonthEdit.h"

#include "DateUtils.h"
#include "Errors.h"
#include "ScriptedSeam.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Lets Google Test print a QString in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The message CheckDayMonth raises for a text, or nothing.
std::optional<std::string> checkMessage(const QString& text)
{
    // A refusal arrives as EWbtError with code 0; any other exception passes out of this helper.
    try {
        CheckDayMonth(text);
    } catch (const EWbtError& e) {
        EXPECT_EQ(e.Code, 0);
        return e.what();
    }
    return std::nullopt;
}

// A shown, active window with the day edit and the control after it.
class DayEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seam is shared by every test, so messages left by earlier tests are dropped first.
        testSeam().clear();
        auto* layout = new QVBoxLayout(&window);
        edit = new TnxDayEdit(&window);
        next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        // The focus and key tests need an active window; if it never becomes active, the fixture
        // stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Tabs into the field, replaces its text by typing and tabs out again.
    void enter(const char* typed)
    {
        edit->setFocus(Qt::TabFocusReason);
        // Select all and delete, so the typed text replaces whatever the field held.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    QWidget window;
    TnxDayEdit* edit = nullptr;
    QLineEdit* next = nullptr;
};

} // namespace

TEST(DayEdit, DisplayFormatFollowsTheShortDateFormat)
{
    struct Case {
        const char* shortDateFormat;
        char separator;
        const char* format;
    };
    // The day always becomes 0 and the month 00, in the order the short format gives them. A
    // separator the short format does not use leaves just 0, and a leading year leaves a leading
    // separator.
    const Case cases[] = {
        {"dd/MM/yyyy", '/', "0'/'00"},
        {"dd/MM/yyyy", '-', "0"},  // the slash is then no separator
        {"d.M.yyyy", '.', "0'.'00"},
        {"MM/dd/yyyy", '/', "00'/'0"},
        {"yyyy-MM-dd", '-', "'-'00'-'0"},  // year first: the whole format is walked
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayMonthDisplayFormat(c.shortDateFormat, QLatin1Char(c.separator)), c.format) << c.shortDateFormat;
}

TEST(DayEdit, CheckRefusesMonthsAndDaysThatDoNotExist)
{
    // An empty text passes as no date; 2802 passes while 2902 is refused, so February is checked
    // as having 28 days.
    const char* const accepted[] = {"", "1509", "3112", "0101", "2802", "3101"};
    for (const char* text : accepted)
        EXPECT_EQ(checkMessage(text), std::nullopt) << text;

    // 3104 and 3106 name a 31st in a 30-day month, and "1" is day 0 of month 01.
    const char* const badDays[] = {"2902", "3104", "1", "3201", "3106"};
    for (const char* text : badDays)
        EXPECT_EQ(checkMessage(text), "Ongeldige dag ingegeven") << text;

    // The month is judged before the day: "0" has neither a valid day nor a valid month and gets
    // the month message.
    const char* const badMonths[] = {"1513", "15", "100", "-1504", "0"};
    for (const char* text : badMonths)
        EXPECT_EQ(checkMessage(text), "Ongeldige maand ingegeven") << text;

    // A number this long throws Exception, not the day or month refusal.
    EXPECT_THROW(CheckDayMonth("99999999999"), Exception);
}

TEST(DayEdit, DateUtilities)
{
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2001));
    // DayNumber counts 1 January as 1, so 1 March is 61 in a leap year (31 + 29 + 1) and 60
    // otherwise.
    EXPECT_EQ(DaysInMonth(TDate{2004, 2, 1}), 29);
    EXPECT_EQ(DayNumber(TDate{2004, 3, 1}), 61);
    EXPECT_EQ(DayNumber(TDate{2001, 3, 1}), 60);
}

TEST(DayEdit, TextAndValueWithoutTheFocus)
{
    TnxDayEdit edit;
    edit.setText("1509");
    EXPECT_EQ(edit.Value(), 1509);
    EXPECT_EQ(edit.text(), "1509");
    EXPECT_EQ(edit.displayText(), "15/09");
    // 258 is the 243 days of January to August in a non-leap year plus 15; 3112 giving 365 below
    // confirms the non-leap count.
    EXPECT_EQ(edit.DayOfYear(), 258);

    // 105 is day 1 of month 05, shown without a leading zero on the day, as the format 0'/'00
    // gives.
    edit.setValue(105);
    EXPECT_EQ(edit.displayText(), "1/05");
    EXPECT_EQ(edit.text(), "105");
    edit.setText("0101");
    // Value is the text taken as a number, so 0101 loses its leading zero and becomes 101.
    EXPECT_EQ(edit.Value(), 101);
    EXPECT_EQ(edit.DayOfYear(), 1);
    edit.setValue(3112);
    EXPECT_EQ(edit.DayOfYear(), 365);

    // With a separator the short format lacks, the format is plain digits and 3112 shows
    // unchanged.
    edit.setDisplayFormat(DayMonthDisplayFormat("dd/MM/yyyy", QLatin1Char('-')));
    EXPECT_EQ(edit.displayText(), "3112");

    // Value 0 stands for no date and empties both texts; text that is not all digits reads back as
    // 0.
    edit.setValue(0);
    EXPECT_EQ(edit.displayText(), "");
    EXPECT_EQ(edit.text(), "");
    edit.setText("15/09");  // not digits
    EXPECT_EQ(edit.Value(), 0);

    edit.setValue(3002);
    // 30 February is taken by setValue, and only AsDate refuses it.
    EXPECT_THROW(edit.AsDate(), Exception);
}

TEST_F(DayEditWindow, AcceptedTextBecomesTheValueOnLeaving)
{
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    enter("1509");
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->Value(), 1509);
    EXPECT_EQ(edit->displayText(), "15/09");
    EXPECT_EQ(edit->DayOfYear(), 258);

    edit->setFocus(Qt::TabFocusReason);
    // While the edit has the focus it shows plain digits, all of them selected on tab focus.
    EXPECT_EQ(edit->displayText(), "1509");  // plain digits while editing
    EXPECT_EQ(edit->selectedText(), "1509");
    QTest::keyClick(edit, Qt::Key_Tab);

    enter("0101");
    EXPECT_EQ(edit->Value(), 101);
    EXPECT_EQ(edit->displayText(), "1/01");
    // Accepted entries raise no message.
    EXPECT_TRUE(testSeam().messages.isEmpty());
}

TEST_F(DayEditWindow, RefusedTextKeepsTheFocusAndTheValue)
{
    edit->setText("1509");
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    enter("2902");

    // A bad day keeps the focus in the field with its text selected, so the next keys replace it;
    // the old value stays, and exited is not emitted.
    ASSERT_EQ(testSeam().messages.size(), 1);
    EXPECT_EQ(testSeam().messages[0].kind, Dialogs::Kind::Error);
    EXPECT_EQ(testSeam().messages[0].text, "Ongeldige dag ingegeven");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "2902");
    EXPECT_EQ(edit->Value(), 1509);
    EXPECT_EQ(exited.count(), 0);

    // Typing over the selection and leaving again.
    QTest::keyClicks(edit, "1513");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(testSeam().messages.size(), 2);
    EXPECT_EQ(testSeam().messages[1].text, "Ongeldige maand ingegeven");

    // Only an accepted text lets the focus move on, and exited counts just this one leave.
    QTest::keyClicks(edit, "2802");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(edit->Value(), 2802);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(testSeam().messages.size(), 2);
}

TEST_F(DayEditWindow, EmptyTextPassesAsNoDate)
{
    edit->setText("1509");
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    enter("");
    // An empty text passes as no date: exited is emitted and Value becomes 0.
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->Value(), 0);
    EXPECT_EQ(edit->displayText(), "");
    EXPECT_TRUE(testSeam().messages.isEmpty());
}

TEST_F(DayEditWindow, EnterActsAsTabAndOnlyDigitsCanBeTyped)
{
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    edit->setFocus(Qt::TabFocusReason);
    // Letters and punctuation are dropped as they are typed, leaving 1, 0 and 5.
    QTest::keyClicks(edit, "1a/0-5.");
    EXPECT_EQ(edit->displayText(), "105");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->displayText(), "1/05");

    edit->setFocus(Qt::TabFocusReason);
    // A single 3 is day 0 of month 03; Enter runs the same check as Tab and keeps the focus when
    // refused.
    QTest::keyClicks(edit, "3");
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_TRUE(edit->hasFocus());  // day 0 of March
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Ongeldige dag ingegeven"}));
}

TEST_F(DayEditWindow, DayOfYearTakesTheTypedTextWithoutLeaving)
{
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, "3112");
    // DayOfYear and Value read the typed text while the edit still has the focus, before it is
    // left.
    EXPECT_EQ(edit->DayOfYear(), 365);
    EXPECT_EQ(edit->Value(), 3112);
    EXPECT_EQ(edit->text(), "3112");
    EXPECT_TRUE(edit->hasFocus());
}
