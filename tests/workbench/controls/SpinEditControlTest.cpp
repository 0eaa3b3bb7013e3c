/*
 * Checks a numeric spin edit through its public calls: setValue rounds, clamps and formats by
 * value type, decimals and limits, value() parses the text or falls back to a limit, setText only
 * trims, and the changed signal fires only when the shown text changes. The plain tests build a
 * fresh control per case. The window tests use a shown, active window so that typed keys, the
 * wheel, arrow buttons and focus moves reach the control, and they reuse one control across cases.
 * So each case applies its Shape and resets the text first.
 */
#include "workbench/controls/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

// Lets GoogleTest print a QString in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#include <limits>

namespace {

// The settings a case varies; when min equals max the control applies no limits, as the cases with
// 0..0 and 5..5 show.
struct Shape {
    TSpinEdit::ValueType type;
    int decimals;
    double min;
    double max;
};

// None of these setters rewrites the text or emits changed (see ChangingSettingsLeavesTheText), so
// the order of the four calls does not change what a case shows.
void apply(TSpinEdit& spin, const Shape& shape)
{
    spin.setValueType(shape.type);
    spin.setDecimals(shape.decimals);
    spin.setMinValue(shape.min);
    spin.setMaxValue(shape.max);
}

// A shown, active window with the spin edit and a second control to move the focus to.
class SpinEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        spin = new TSpinEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        window.show();
        // The window must really be active, and the spin edit focused, before key clicks and focus
        // moves are delivered; the asserts stop the test rather than letting it fail later for an
        // unrelated reason.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
        ASSERT_TRUE(spin->hasFocus());
    }

    QWidget window;
    TSpinEdit* spin = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace

TEST(SpinEdit, SetValueClampsRoundsAndFormats)
{
    struct Case {
        Shape shape;
        double value;
        const char* shown;
    };
    // Integers round halves to even (2.5 gives "2", 3.5 gives "4"), while floats round halves away
    // from zero: 2.25 with one decimal gives "2.3", and 12.5 with zero decimals gives "13".
    // Out-of-range values clamp first, so 75 becomes "50.0" with one decimal.
    const Case cases[] = {
        {{TSpinEdit::Integer, 0, 0, 100}, 120, "100"},
        {{TSpinEdit::Integer, 0, 0, 100}, -5, "0"},
        {{TSpinEdit::Integer, 0, 0, 100}, 2.5, "2"},  // halves to even
        {{TSpinEdit::Integer, 0, 0, 100}, 3.5, "4"},
        {{TSpinEdit::Integer, 0, 1, 20}, 13.6, "14"},
        {{TSpinEdit::Integer, 2, 0, 100}, 7, "7"},            // decimals do not apply to integers
        {{TSpinEdit::Integer, 0, 0, 0}, -12344.5, "-12344"},  // min == max: no limits
        {{TSpinEdit::Float, 1, 0.1, 50}, 2.25, "2.3"},        // halves away from zero
        {{TSpinEdit::Float, 1, 0.1, 50}, 0.04, "0.1"},
        {{TSpinEdit::Float, 1, 0.1, 50}, 75, "50.0"},
        {{TSpinEdit::Float, 2, 0, 2}, 0.125, "0.13"},
        {{TSpinEdit::Float, 0, 0, 3000}, 12.5, "13"},
        {{TSpinEdit::Float, 3, 0, 0}, 100000.25, "100000.250"},
    };
    for (const Case& c : cases) {
        TSpinEdit spin;
        apply(spin, c.shape);
        spin.setValue(c.value);
        EXPECT_EQ(spin.text(), c.shown) << c.value;
    }
}

TEST(SpinEdit, SetValueIgnoresNonFiniteValues)
{
    TSpinEdit spin;
    apply(spin, {TSpinEdit::Float, 1, 0, 0});
    // A known text is set first so the test can see that NaN and infinity leave it untouched.
    spin.setText("4.2");
    spin.setValue(std::numeric_limits<double>::quiet_NaN());
    spin.setValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(spin.text(), "4.2");
}

TEST(SpinEdit, ValueReadsTheTextOrTheMinimum)
{
    struct Case {
        Shape shape;
        const char* text;
        double value;
    };
    // Text that is not a valid number for the type reads as the minimum. "12.5" in an integer
    // field reads as 1, and "1,5" reads as 0.1. A number past the limits reads clamped, so "500"
    // with limits 1..300 reads as 300.
    const Case cases[] = {
        {{TSpinEdit::Integer, 0, 1, 300}, "50", 50},
        {{TSpinEdit::Integer, 0, 1, 300}, "  42 ", 42},
        {{TSpinEdit::Integer, 0, 1, 300}, "", 1},
        {{TSpinEdit::Integer, 0, 1, 300}, "-", 1},
        {{TSpinEdit::Integer, 0, 1, 300}, "abc", 1},
        {{TSpinEdit::Integer, 0, 1, 300}, "12.5", 1},  // not a whole number
        {{TSpinEdit::Integer, 0, 1, 300}, "500", 300},
        {{TSpinEdit::Integer, 0, 1, 300}, "-7", 1},
        {{TSpinEdit::Float, 1, 0.1, 50}, "12.5", 12.5},
        {{TSpinEdit::Float, 1, 0.1, 50}, "1,5", 0.1},  // a comma is no decimal separator
        {{TSpinEdit::Float, 2, 0, 100000}, "   4.20", 4.2},
        {{TSpinEdit::Float, 1, 5, 5}, "800", 800},  // min == max: no limits
    };
    for (const Case& c : cases) {
        TSpinEdit spin;
        apply(spin, c.shape);
        spin.setText(c.text);
        EXPECT_DOUBLE_EQ(spin.value(), c.value) << c.text;
    }
}

TEST(SpinEdit, SetTextTrimsButNeitherClampsNorFormats)
{
    TSpinEdit spin;
    apply(spin, {TSpinEdit::Float, 1, 0, 20});
    spin.setText("   4.20");
    EXPECT_EQ(spin.text(), "4.20");
    spin.setText("123456.789");
    EXPECT_EQ(spin.text(), "123456.789");
    spin.setText("");
    EXPECT_TRUE(spin.isEmpty());
}

TEST(SpinEdit, ChangingSettingsLeavesTheText)
{
    TSpinEdit spin;
    apply(spin, {TSpinEdit::Float, 2, 0, 100000});
    spin.setText("1234.5");
    // The spy starts after setText, so only the setting changes are counted, and none may emit.
    QSignalSpy changed(&spin, &TSpinEdit::changed);
    spin.setValueType(TSpinEdit::Integer);
    spin.setMinValue(0);
    spin.setMaxValue(3000);
    spin.setDecimals(0);
    spin.setIncrement(10);
    EXPECT_EQ(spin.text(), "1234.5");
    EXPECT_EQ(changed.count(), 0);
}

TEST(SpinEdit, ChangedFiresExactlyWhenTheTextChanges)
{
    TSpinEdit spin;
    apply(spin, {TSpinEdit::Integer, 0, 0, 100});
    // Trace: setValue(40) turns "" into "40" (1). Then 40.4 shows "40" again and " 40 " trims to
    // "40", so neither emits. Next, 400 clamps to "100" (2). After that, setValue(100) and a step
    // at the maximum leave the text unchanged. Finally, clearing the text emits (3).
    QSignalSpy changed(&spin, &TSpinEdit::changed);
    spin.setValue(40);
    EXPECT_EQ(changed.count(), 1);
    spin.setValue(40.4);  // still shows 40
    spin.setText(" 40 ");
    EXPECT_EQ(changed.count(), 1);
    spin.setValue(400);  // clamped to 100
    EXPECT_EQ(changed.count(), 2);
    spin.setValue(100);
    spin.stepBy(1);  // stays at the maximum
    EXPECT_EQ(changed.count(), 2);
    spin.setText("");
    EXPECT_EQ(changed.count(), 3);
}

TEST(SpinEdit, ReentrantHandlersSettle)
{
    // The breed percentages: each field sets the other to 100 minus itself.
    TSpinEdit first;
    TSpinEdit second;
    apply(first, {TSpinEdit::Integer, 0, 0, 100});
    apply(second, {TSpinEdit::Integer, 0, 0, 100});
    // The two handlers call each other, and the loop ends only because setValue with an unchanged
    // text emits nothing. Setting first to 70 sets second to 30, whose handler sets first to 70
    // again, which is silent.
    QObject::connect(&first, &TSpinEdit::changed, [&] { second.setValue(100 - first.value()); });
    QObject::connect(&second, &TSpinEdit::changed, [&] { first.setValue(100 - second.value()); });
    QSignalSpy firstChanged(&first, &TSpinEdit::changed);
    QSignalSpy secondChanged(&second, &TSpinEdit::changed);

    first.setValue(70);
    EXPECT_EQ(first.text(), "70");
    EXPECT_EQ(second.text(), "30");
    EXPECT_EQ(firstChanged.count(), 1);
    EXPECT_EQ(secondChanged.count(), 1);

    // A handler that rewrites its own field: odd numbers become the next even one.
    TSpinEdit even;
    apply(even, {TSpinEdit::Integer, 0, 0, 100});
    QStringList seen;
    // The handler runs again inside its own setValue, so seen records "3" and then the corrected
    // "4".
    QObject::connect(&even, &TSpinEdit::changed, [&] {
        seen << even.text();
        if (static_cast<int>(even.value()) % 2 == 1)
            even.setValue(even.value() + 1);
    });
    even.setValue(3);
    EXPECT_EQ(even.text(), "4");
    EXPECT_EQ(seen, QStringList({"3", "4"}));

    // The same while the user types.
    even.setText("");
    seen.clear();
    // "5" is odd and becomes "6". The next key appends to that, giving "61", which becomes "62".
    // This shows that a handler's rewrite takes effect between keystrokes.
    QTest::keyClicks(&even, "51");
    EXPECT_EQ(even.text(), "62");
    EXPECT_EQ(seen, QStringList({"5", "6", "61", "62"}));
}

TEST_F(SpinEditWindow, TypingFollowsTheTypeAndTheTypedLength)
{
    struct Case {
        Shape shape;
        int maxLength;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {{TSpinEdit::Integer, 0, 0, 100}, 5, "-12a.5-", "-125"},
        {{TSpinEdit::Float, 2, 0, 2}, 5, "0.1.5x", "0.15"},
        {{TSpinEdit::Float, 1, 0, 50}, 5, "-1.25", "-1.25"},
        {{TSpinEdit::Integer, 0, 0, 10000}, 5, "1234567", "12345"},
        {{TSpinEdit::Float, 1, 0.1, 50}, 3, "12.34", "12."},
        {{TSpinEdit::Float, 1, 0.1, 50}, 3, "2,5", "2.5"},     // a comma is the decimal point
        {{TSpinEdit::Float, 2, 0, 2}, 5, "0,6,8", "0.68"},     // a second separator is refused
        {{TSpinEdit::Float, 0, 1, 300}, 5, "50.5", "505"},     // a whole number takes no separator...
        {{TSpinEdit::Integer, 0, 0, 3000}, 5, "12,5", "125"},  // ...nor a comma
    };
    // One control serves every case, so the shape, the typed-length limit and the text are reset
    // before the spy starts. Each accepted key adds one character and one signal, and refused keys
    // add neither. For example, "-12a.5-" keeps "-125" and emits four times. Typing does not
    // clamp, so -125 stays below the minimum of 0.
    for (const Case& c : cases) {
        apply(*spin, c.shape);
        spin->setMaxTypedLength(c.maxLength);
        spin->setText("");
        QSignalSpy changed(spin, &TSpinEdit::changed);
        QTest::keyClicks(spin, c.typed);
        EXPECT_EQ(spin->text(), c.shown) << c.typed;
        EXPECT_EQ(changed.count(), QString(c.shown).size()) << c.typed;
    }
}

TEST_F(SpinEditWindow, ALongTextFromCodeCanBeShortenedButNotLengthened)
{
    // setText stores "1234.5" as given, although typing could not produce it in a whole-number
    // field. The typed "7" is refused, and backspacing to "1234" lets "5" in, while "x" is still
    // refused.
    apply(*spin, {TSpinEdit::Integer, 0, 0, 3000});
    spin->setText("1234.5");  // a value read from a file, now in a whole-number field
    QTest::keyClick(spin, Qt::Key_End);
    QTest::keyClicks(spin, "7");
    EXPECT_EQ(spin->text(), "1234.5");
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(spin->text(), "1234");
    QTest::keyClicks(spin, "5x");
    EXPECT_EQ(spin->text(), "12345");
}

TEST_F(SpinEditWindow, UpDownKeysWheelAndButtonsStepByTheIncrement)
{
    // The limits 7000..10000 with an increment of 100 make every step visible in the text.
    apply(*spin, {TSpinEdit::Integer, 0, 7000, 10000});
    spin->setIncrement(100);
    spin->setValue(8000);
    // Six changes follow: up, down, down, the wheel, the up button and the down button.
    QSignalSpy changed(spin, &TSpinEdit::changed);

    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "8100");
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), "7900");

    // An angle delta of (0, 120) is one notch upward, which moves the value one increment, from
    // 7900 to 8000.
    QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(spin->text(), "8000");

    // The option mirrors a spin box with both arrows enabled, so that subControlRect gives the
    // arrow areas for whatever style is active.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, up.center());
    EXPECT_EQ(spin->text(), "8100");
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(spin->text(), "8000");
    EXPECT_EQ(changed.count(), 6);

    // 9950 plus 100 clamps to the maximum, and a further step stays there.
    spin->setValue(9950);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "10000");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "10000");

    // A text that is not a number steps from the minimum.
    spin->setText("");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "7100");
}

TEST_F(SpinEditWindow, RealStepsDoNotDrift)
{
    // Five steps of 0.1 from 0.2 must show exactly "0.7". With an increment of 0.5, 12.2 would
    // pass the maximum, so the step clamps to "12.5".
    apply(*spin, {TSpinEdit::Float, 1, 0, 12.5});
    spin->setIncrement(0.1);
    spin->setValue(0.2);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "0.7");
    spin->setIncrement(0.5);
    spin->setValue(12.2);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "12.5");
}

TEST_F(SpinEditWindow, LeavingClampsANumberOutsideTheLimits)
{
    struct Case {
        Shape shape;
        const char* text;
        const char* left;
    };
    const Case cases[] = {
        {{TSpinEdit::Integer, 0, 0, 100}, "150", "100"},
        {{TSpinEdit::Integer, 0, 1, 20}, "-5", "1"},
        {{TSpinEdit::Float, 1, 0.1, 50}, "0.01", "0.1"},
        {{TSpinEdit::Float, 2, 0, 2}, "0.5", "0.5"},  // inside: not reformatted
        {{TSpinEdit::Integer, 0, 1, 300}, "", "1"},   // what an empty field counts as
        {{TSpinEdit::Integer, 0, 400, 1000}, "-", "400"},
        {{TSpinEdit::Integer, 0, 0, 0}, "9999", "9999"},
    };
    // Moving the focus to the other control makes the spin edit clamp its text. The spy expects
    // one signal only when that clamping changes the text. Focus goes back to the spin edit so
    // that the next case can leave again.
    for (const Case& c : cases) {
        apply(*spin, c.shape);
        spin->setText(c.text);
        QSignalSpy changed(spin, &TSpinEdit::changed);
        other->setFocus();
        EXPECT_EQ(spin->text(), c.left) << c.text;
        // Text already inside the limits is kept as typed, so "0.5" does not become "0.50".
        EXPECT_EQ(changed.count(), QString(c.text) == c.left ? 0 : 1) << c.text;
        spin->setFocus();
    }
}

TEST_F(SpinEditWindow, TypedNumberIsClampedOnEnterAndOnLeaving)
{
    apply(*spin, {TSpinEdit::Integer, 0, 1, 300});
    spin->setText("");
    // 450 is above the maximum of 300 but is kept until Return is pressed.
    QTest::keyClicks(spin, "450");
    EXPECT_EQ(spin->text(), "450");  // typing itself is not clamped
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->text(), "300");

    spin->setText("");
    // Tab must move the focus on and, in doing so, clamp "0" up to the minimum of 1.
    QTest::keyClicks(spin, "0");
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(spin->text(), "1");
}
