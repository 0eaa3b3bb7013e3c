/*
 * Tests TnxDayEdit, a field for a day and month typed as digits, day before month: its Value() is
 * the number typed, so 1509 is 15 September and shows as 15/09. Without the focus the field shows
 * the digits with a separator taken from the short date format; with the focus it shows plain
 * digits. Leaving the field by Tab or Enter checks the text. A valid text becomes the value and
 * emits exited; a refused one reports an error through the test seam and keeps the focus with the
 * text selected. DayEditWindow gives the field a real focus chain, with a line edit after it.
 */
#include "workbench/controls/DayMonthEdit.h"
#include "scenario/DayField.h"

#include "support/ScriptedSeam.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// gtest prints QString values in failures through this function. It sits in the global namespace,
// where argument lookup for QString finds it.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A shown, active window with the day edit and the control after it.
class DayEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seam is cleared so each test counts only its own messages.
        testSeam().clear();
        auto* layout = new QVBoxLayout(&window);
        edit = new TnxDayEdit(&window);
        next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        // The window must be shown and active for focus and key events to reach the edit.
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Tabs into the field, replaces its text by typing and tabs out again.
    void enter(const char* typed)
    {
        // Focus arrives with the tab reason, as when tabbing in. The old text is selected and
        // deleted before typing, so none of it remains.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        // Tab leaves the field, which starts the check.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    QWidget window;
    TnxDayEdit* edit = nullptr;
    QLineEdit* next = nullptr;
};

}  // namespace

TEST(DayEdit, DisplayFormatFollowsTheShortDateFormat)
{
    struct Case {
        const char* shortDateFormat;
        char separator;
        const char* format;
    };
    // The separator is used only where it occurs in the short date format, and the position of the
    // day decides the order. The day keeps a single 0 and the month two, so under "0'/'00" 105
    // shows as 1/05 and 1509 as 15/09.
    const Case cases[] = {
        {"dd/MM/yyyy", '/', "0'/'00"},    {"dd/MM/yyyy", '-', "0"},  // the slash is then no separator
        {"d.M.yyyy", '.', "0'.'00"},      {"MM/dd/yyyy", '/', "00'/'0"},
        {"yyyy-MM-dd", '-', "'-'00'-'0"},  // year first: the whole format is walked
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayMonthDisplayFormat(c.shortDateFormat, QLatin1Char(c.separator)), c.format) << c.shortDateFormat;
}

TEST(DayEdit, TextAndValueWithoutTheFocus)
{
    TnxDayEdit edit;
    // 1509 is 15 September: January to August hold 243 days, and 243 + 15 gives day 258.
    edit.setText("1509");
    EXPECT_EQ(edit.Value(), 1509);
    EXPECT_EQ(edit.text(), "1509");
    EXPECT_EQ(edit.displayText(), "15/09");
    EXPECT_EQ(TDayField {edit.Value()}.DayOfYear(), 258);

    // 105 shows with the day unpadded, and the text "0101" reads as 101.
    edit.setValue(105);
    EXPECT_EQ(edit.displayText(), "1/05");
    EXPECT_EQ(edit.text(), "105");
    edit.setText("0101");
    EXPECT_EQ(edit.Value(), 101);
    EXPECT_EQ(TDayField {edit.Value()}.DayOfYear(), 1);
    edit.setValue(3112);
    EXPECT_EQ(TDayField {edit.Value()}.DayOfYear(), 365);

    // With a separator that does not occur in the short date format, the display is the plain
    // digits.
    edit.setDisplayFormat(DayMonthDisplayFormat("dd/MM/yyyy", QLatin1Char('-')));
    EXPECT_EQ(edit.displayText(), "3112");

    // Zero means no date and shows as empty text.
    edit.setValue(0);
    EXPECT_EQ(edit.displayText(), "");
    EXPECT_EQ(edit.text(), "");
    edit.setText("15/09");  // not digits
    EXPECT_EQ(edit.Value(), 0);

    // 3002 is taken as a value without a check; only making a date of it throws.
    edit.setValue(3002);
    EXPECT_THROW(TDayField {edit.Value()}.AsDate(), Exception);
}

TEST_F(DayEditWindow, AcceptedTextBecomesTheValueOnLeaving)
{
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    // Leaving by Tab moves the focus on, emits exited once and takes the value.
    enter("1509");
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->Value(), 1509);
    EXPECT_EQ(edit->displayText(), "15/09");
    EXPECT_EQ(TDayField {edit->Value()}.DayOfYear(), 258);

    edit->setFocus(Qt::TabFocusReason);
    // Tabbing back in shows the plain digits, all of them selected.
    EXPECT_EQ(edit->displayText(), "1509");  // plain digits while editing
    EXPECT_EQ(edit->selectedText(), "1509");
    QTest::keyClick(edit, Qt::Key_Tab);

    enter("0101");
    EXPECT_EQ(edit->Value(), 101);
    EXPECT_EQ(edit->displayText(), "1/01");
    EXPECT_TRUE(testSeam().messages.isEmpty());
}

TEST_F(DayEditWindow, RefusedTextKeepsTheFocusAndTheValue)
{
    edit->setText("1509");
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    // 2902 is refused on leaving with a day error. The focus, the selection and the old value all
    // stay, and exited is not emitted.
    enter("2902");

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

    // 2802 is accepted: the focus moves on, the value becomes 2802, and exited comes once across
    // all three attempts.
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
    // Empty text is accepted as value 0, without a message.
    enter("");
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->Value(), 0);
    EXPECT_EQ(edit->displayText(), "");
    EXPECT_TRUE(testSeam().messages.isEmpty());
}

TEST_F(DayEditWindow, EnterActsAsTabAndOnlyDigitsCanBeTyped)
{
    QSignalSpy exited(edit, &TnxDayEdit::exited);
    edit->setFocus(Qt::TabFocusReason);
    // Only the digits 1, 0 and 5 get in; the other characters are dropped.
    QTest::keyClicks(edit, "1a/0-5.");
    EXPECT_EQ(edit->displayText(), "105");
    // Return leaves the field as Tab does, and the value then shows as 1/05.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(edit->displayText(), "1/05");

    edit->setFocus(Qt::TabFocusReason);
    // "3" alone reads as day 0 of month 3 and is refused on Enter, which keeps the focus.
    QTest::keyClicks(edit, "3");
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_TRUE(edit->hasFocus());  // day 0 of March
    EXPECT_EQ(testSeam().messageTexts(), QStringList({"Ongeldige dag ingegeven"}));
}

TEST_F(DayEditWindow, CommitTakesTheTypedTextWithoutLeaving)
{
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, "3112");
    // Commit checks and takes the typed text and returns true, leaving the focus and the
    // plain-digit text in place.
    EXPECT_TRUE(edit->Commit());
    EXPECT_EQ(edit->Value(), 3112);
    EXPECT_EQ(edit->text(), "3112");
    EXPECT_TRUE(edit->hasFocus());
}
