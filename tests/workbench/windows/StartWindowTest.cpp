/*
 * Checks the start window: its caption and labels, and the version shown. When the string given to
 * the constructor holds no version, an error box is raised instead. It also covers the product
 * logo and what OK, Escape, closing and the information link do. OK hides the window before it
 * emits startRequested, and closing without OK emits closedWithoutStart. The link shows the
 * product support window given by setProductSupportWindow modally; a SeamScope captures message
 * boxes so tests can read them without blocking.
 */
#include "workbench/windows/StartWindow.h"
#include "generated/BuildSettings.h"
#include "support/ScriptedSeam.h"
#include "workbench/windows/ProductSupportWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns a text naming the label when none is found, so a missing label fails as a wrong text.
QString labelText(const QWidget& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

TEST(StartWindow, ShowsTheVersionOfTheBuiltInString)
{
    SeamScope scope;
    TFrmOpstart window;
    EXPECT_EQ(window.windowTitle(), "Morvane");
    EXPECT_EQ(labelText(window, "LblTitel"), "Morvane");
    EXPECT_EQ(labelText(window, "LblVersie"), "version 2011.00 - 16 augustus 2011");
    // VersionText with "V" gives the version number alone, without the date.
    EXPECT_EQ(window.VersionText("V"), "2011.00");
    EXPECT_TRUE(scope.seam.messages.isEmpty());
    // The credits name a web site only when the build has one.
    const QString web = QStringLiteral(MORVANE_WEB_ADDRESS);
    EXPECT_EQ(labelText(window, "LblCredits").contains("Web site"), !web.isEmpty());
}

TEST(StartWindow, VersionErrorIsReportedAndTheLabelKeepsItsDesignText)
{
    SeamScope scope;
    // A string without a version makes the constructor raise one error box with only OK, and the
    // label keeps its design text.
    TFrmOpstart window(QStringLiteral("Morvane"));
    EXPECT_EQ(labelText(window, "LblVersie"), "Versie");
    ASSERT_EQ(scope.seam.messages.size(), 1);
    EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
    EXPECT_EQ(scope.seam.messages[0].buttons, Dialogs::Ok);
    EXPECT_FALSE(scope.seam.messages[0].text.isEmpty());
}

TEST(StartWindow, OffersTheProductLogo)
{
    TFrmOpstart window;
    EXPECT_EQ(window.ImgMorvane().size(), QSize(260, 169));
    const auto* picture = window.findChild<QLabel*>("ImgMorvane");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(260, 169));
}

TEST(StartWindow, OkHidesTheWindowAndAsksForTheMainWindow)
{
    TFrmOpstart window;
    QSignalSpy start(&window, &TFrmOpstart::startRequested);
    QSignalSpy abandon(&window, &TFrmOpstart::closedWithoutStart);
    bool visibleWhenAsked = true;
    // The slot records visibility at the moment of the signal, which shows that the window is
    // already hidden by then.
    QObject::connect(&window, &TFrmOpstart::startRequested, [&] { visibleWhenAsked = window.isVisible(); });
    window.show();

    auto* ok = window.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_EQ(start.count(), 1);
    EXPECT_FALSE(visibleWhenAsked);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.started());
    EXPECT_EQ(abandon.count(), 0);
}

TEST(StartWindow, ClosingBeforeOkEndsTheProgramButEscapeDoesNot)
{
    TFrmOpstart window;
    QSignalSpy start(&window, &TFrmOpstart::startRequested);
    QSignalSpy abandon(&window, &TFrmOpstart::closedWithoutStart);
    window.show();

    // Escape neither closes the window nor emits a signal.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(abandon.count(), 0);

    // close() returns true because the close is accepted.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(abandon.count(), 1);
    EXPECT_EQ(start.count(), 0);
    EXPECT_FALSE(window.started());
}

TEST(StartWindow, LinkShowsTheProductSupportWindowModally)
{
    TFrmOpstart window;
    TFrmInfotxt support;
    window.setProductSupportWindow(&support);
    window.show();

    auto* link = window.findChild<QLabel*>("SttInfo");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains("Click for more information about the program"));
    EXPECT_TRUE(link->text().contains("underline"));

    bool shownModally = false;
    // The link shows the support window in a modal loop, which blocks the emit below. This
    // zero-delay timer runs inside that loop, records the state and accepts the dialog so the emit
    // can return.
    QTimer::singleShot(0, &support, [&] {
        shownModally = support.isVisible() && support.isModal();
        support.accept();
    });
    // The label's signal is emitted directly, without a mouse click.
    emit link->linkActivated(QStringLiteral("info"));

    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(support.isVisible());
    // Closed once: the main window will not show it again after OK.
    EXPECT_TRUE(support.closedOnce());
    EXPECT_TRUE(window.isVisible());
}

// The link keeps neither the focus nor the default: after a click on it, Enter presses OK.
TEST(StartWindow, EnterPressesOkAfterTheLinkWasClicked)
{
    TFrmOpstart window;
    TFrmInfotxt support;
    window.setProductSupportWindow(&support);
    QSignalSpy start(&window, &TFrmOpstart::startRequested);
    int supportShown = 0;
    // A repeating 10 ms timer counts and accepts each showing of the support window, since the
    // click on the link blocks in its modal loop.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (support.isVisible()) {
            ++supportShown;
            support.accept();
        }
    });
    closer.start();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* link = window.findChild<QLabel*>("SttInfo");
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // The click showed the support window exactly once.
    ASSERT_EQ(supportShown, 1);
    // The window system gives the start window back its activation.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Return goes to whichever widget has the focus, and it must start the program once without
    // showing the support window again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(supportShown, 1);
}

TEST(StartWindow, LinkWithoutProductSupportWindowDoesNothing)
{
    TFrmOpstart window;
    // With no support window set, the link's handler shows nothing, and the start window itself
    // stays hidden.
    window.SttInfoClick();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
