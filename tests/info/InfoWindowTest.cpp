// The information window: its texts and the rules that lay it out.

#include "info/InfoWindow.h"
#include "info/InfoBox.h"
#include "support/ScriptedSeam.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Window height = panel height + 148, of which 26 are title bar and borders.
constexpr int PanelToClient = 148 - TFrmInfo::FrameHeight;

// Fills every identity field of box. Each test changes single fields and then builds a fresh
// window from them.
class InfoWindowTest : public ::testing::Test {
protected:
    InfoWindowTest()
    {
        box.ProgAfkorting = QStringLiteral("Morvane");
        box.ProgNaam = QStringLiteral("Morvane");
        box.Versie = QStringLiteral("2011.00");
        box.Datum = QStringLiteral("16 augustus 2011");
        box.Programmeur = QStringLiteral("The Morvane project");
        box.Helpdesk = QStringLiteral("helpdesk@example.org");
        box.WebAdres = QStringLiteral("www.example.org/morvane");
    }

    // The window has no parent and the unique_ptr owns it, so a window built inside a loop is
    // destroyed at the end of that iteration.
    std::unique_ptr<TFrmInfo> window() { return TFrmInfo::Create(box, nullptr); }

    // Declared before box, so it is built first and destroyed last.
    SeamScope scope;
    TNxInfoBox box;
};

TEST_F(InfoWindowTest, ShowsTheIdentityTexts)
{
    const auto w = window();
    EXPECT_EQ(w->windowTitle(), "Info");
    const std::pair<QLabel*, const char*> texts[] = {
        {w->LblProgrammaNaam, "Morvane"},
        {w->Label7, "Program:"},
        {w->LblProgrammaAfkorting, "Morvane"},
        {w->Label2, "Version:"},
        {w->LblVersie, "2011.00"},
        {w->Label3, "Version date:"},
        {w->LblDatum, "16 augustus 2011"},
        {w->Label8, "BDE version:"},
        {w->LblBDEVersie, "n.v.t."},
        {w->Label4, "Developped by:"},
        {w->LblProgrammeur, "The Morvane project"},
        {w->LblDlls, "Loaded DLL's:"},
        {w->StaticText2, "Helpdesk:"},
        {w->LblHelpdesk, "helpdesk@example.org"},
        {w->StaticText1, "Website:"},
        {w->LblWebsite, "http://www.example.org/morvane"},
    };
    for (const auto& [label, text] : texts)
        EXPECT_EQ(label->text(), text) << text;
    EXPECT_EQ(w->BtnOK->text(), "OK");
    EXPECT_EQ(w->BtnOK->geometry(), QRect(384, 13, 89, 25));
    EXPECT_TRUE(w->LblWebsite->font().underline());
    EXPECT_EQ(w->LblProgrammaNaam->font().pixelSize(), 24);
    EXPECT_EQ(w->LblVersie->font().pixelSize(), 11);
    EXPECT_EQ(w->font().pixelSize(), 13);
    // Exactly these three items are the ones that ClickableItemsOpenTheWebsite clicks.
    for (QWidget* link : {static_cast<QWidget*>(w->ImgLogo), static_cast<QWidget*>(w->LblHelpdesk),
                          static_cast<QWidget*>(w->LblWebsite)})
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(InfoWindowTest, ShortNameMovesDownLongNameWraps)
{
    struct Case {
        int length;
        int top;
        bool wraps;
    };
    // Up to 40 characters the name stays on one line at y 28; at 41 it wraps and moves up to y 8.
    for (const Case c : {Case {7, 28, false}, Case {40, 28, false}, Case {41, 8, true}}) {
        SCOPED_TRACE(c.length);
        box.ProgNaam = QString(c.length, u'M');
        const auto w = window();
        EXPECT_EQ(w->LblProgrammaNaam->pos(), QPoint(20, c.top));
        EXPECT_EQ(w->LblProgrammaNaam->wordWrap(), c.wraps);
        // Wrapped or not, the name must end above the Program row.
        EXPECT_LE(w->LblProgrammaNaam->geometry().bottom(), w->Label7->y());
    }
}

TEST_F(InfoWindowTest, WideVersionMovesTheRowsBelowIt)
{
    struct Case {
        QString versie;
        int shift;
    };
    // The short version fits on one line. The long one takes a second line, which pushes every row
    // below it down by 13 pixels.
    const Case cases[] = {
        {QStringLiteral("2011.00"), 0},
        {QStringLiteral("2011.00 (release candidate for the spring grazing season, internal test build 4711)"), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versie.toStdString());
        box.Versie = c.versie;
        const auto w = window();
        // Rows at or above the version row stay.
        EXPECT_EQ(w->Label7->pos(), QPoint(20, 79));
        EXPECT_EQ(w->Label2->pos(), QPoint(20, 97));
        EXPECT_EQ(w->LblVersie->geometry(), QRect(115, 97, 317, 31));
        // Rows below it make room for a second line.
        EXPECT_EQ(w->Label3->pos(), QPoint(20, 115 + c.shift));
        EXPECT_EQ(w->LblDatum->pos(), QPoint(115, 115 + c.shift));
        EXPECT_EQ(w->Label8->pos(), QPoint(20, 169 + c.shift));
        EXPECT_EQ(w->LblBDEVersie->pos(), QPoint(115, 169 + c.shift));
        EXPECT_EQ(w->Label4->pos(), QPoint(20, 187 + c.shift));
        EXPECT_EQ(w->LblProgrammeur->geometry(), QRect(115, 187 + c.shift, 342, 33));
        EXPECT_EQ(w->LstDlls->pos(), QPoint(115, 219 + c.shift));
        // Empty DLL list: design panel 242 less 14.
        EXPECT_EQ(w->PnlInfo->geometry(), QRect(9, 60, 474, 228 + c.shift));
        // The window height follows the panel: 241 + PanelToClient for the long version.
        EXPECT_EQ(w->size(), QSize(492, 228 + c.shift + PanelToClient));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        // The footer stays pinned to the bottom 56 pixels, whatever the height.
        EXPECT_EQ(w->PnlFooter->geometry(), QRect(0, w->height() - 56, 492, 56));
        EXPECT_EQ(w->LblVersie->text(), c.versie);
    }
}

TEST_F(InfoWindowTest, DllListShowsOnlyWhenItHasLines)
{
    {
        // The inner block destroys this window before the list is set and the next one is built.
        const auto w = window();
        EXPECT_TRUE(w->LblDlls->isHidden());
        EXPECT_EQ(w->LstDlls->count(), 0);
        EXPECT_EQ(w->PnlInfo->height(), 242 - 14);
        EXPECT_EQ(w->height(), 242 - 14 + PanelToClient);
    }
    box.DllList =
        QStringList {QStringLiteral("zlib 1.2.13"), QStringLiteral("libpng 1.6.39"), QStringLiteral("Qt 6.4.2")};
    const auto w = window();
    EXPECT_FALSE(w->LblDlls->isHidden());
    ASSERT_EQ(w->LstDlls->count(), 3);
    // The lines come out in code-point order, where uppercase Q sorts before lowercase l and z.
    EXPECT_EQ(w->LstDlls->item(0)->text(), "Qt 6.4.2");
    EXPECT_EQ(w->LstDlls->item(1)->text(), "libpng 1.6.39");
    EXPECT_EQ(w->LstDlls->item(2)->text(), "zlib 1.2.13");
    // Three lines make the list 39 high.
    EXPECT_EQ(w->LstDlls->geometry(), QRect(115, 219, 329, 39));
    // The panel gets back the 14 pixels that an empty list removes and adds the list's 39, which
    // gives 242 + 39 = 281.
    EXPECT_EQ(w->PnlInfo->height(), 242 + 39);
    EXPECT_EQ(w->height(), 242 + 39 + PanelToClient);
}

TEST_F(InfoWindowTest, LogoFileReplacesTheBuiltInLogoOnlyWhenItIsAPicture)
{
    // Writes a real PNG and a text file, so both the fallback path and the replacement path are
    // exercised.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath("logo.png");
    QImage red(120, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    const QString notAPicture = dir.filePath("logo.txt");
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // The reference image comes from a window whose box has no Logo set.
    const QImage builtIn = window()->ImgLogo->pixmap().toImage();
    ASSERT_FALSE(builtIn.isNull());
    // A missing file, a file that does not decode as an image, and a directory all keep the
    // built-in logo at (8, 4) with its own size.
    for (const QString& missing : {dir.filePath("missing.png"), notAPicture, dir.path()}) {
        SCOPED_TRACE(missing.toStdString());
        box.Logo = missing;
        const auto w = window();
        EXPECT_EQ(w->ImgLogo->pixmap().toImage(), builtIn);
        EXPECT_EQ(w->ImgLogo->geometry(), QRect(QPoint(8, 4), builtIn.size()));
    }

    box.Logo = picture;
    const auto w = window();
    // A real picture resizes the logo to the file's own 120 by 30.
    EXPECT_EQ(w->ImgLogo->geometry(), QRect(8, 4, 120, 30));
    // The pixel checked is red, which proves the file's content is shown and not only its size.
    EXPECT_EQ(w->ImgLogo->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(InfoWindowTest, BuiltInLogoIsThreeHundredByFortySix)
{
    EXPECT_EQ(window()->ImgLogo->size(), QSize(300, 46));
}

TEST_F(InfoWindowTest, ClickableItemsOpenTheWebsite)
{
    const auto w = window();
    for (QWidget* link : {static_cast<QWidget*>(w->LblHelpdesk), static_cast<QWidget*>(w->LblWebsite),
                          static_cast<QWidget*>(w->ImgLogo)}) {
        scope.seam.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(scope.seam.openedUrls, QList<QUrl> {QUrl("http://www.example.org/morvane")});
        EXPECT_TRUE(scope.seam.messages.isEmpty());
    }
    scope.seam.clear();
    // The date label is not a link, and a right click on a link does not count as a click, so
    // neither opens anything.
    QTest::mouseClick(w->LblDatum, Qt::LeftButton);
    QTest::mouseClick(w->LblHelpdesk, Qt::RightButton);
    EXPECT_TRUE(scope.seam.openedUrls.isEmpty());
}

// An address that is not configured is left out; without a web address the logo and the
// helpdesk line open nothing and do not look as if they would.
TEST_F(InfoWindowTest, AddressesThatAreNotConfiguredAreLeftOut)
{
    const struct {
        const char* helpdesk;
        const char* web;
    } cases[] = {{"helpdesk@example.org", ""}, {"", "www.example.org/morvane"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.helpdesk) + "|" + c.web);
        box.Helpdesk = QString::fromLatin1(c.helpdesk);
        box.WebAdres = QString::fromLatin1(c.web);
        const auto w = window();
        const bool hasHelpdesk = *c.helpdesk != 0;
        const bool hasWeb = *c.web != 0;
        EXPECT_EQ(w->StaticText2->isHidden(), !hasHelpdesk);
        EXPECT_EQ(w->LblHelpdesk->isHidden(), !hasHelpdesk);
        EXPECT_EQ(w->StaticText1->isHidden(), !hasWeb);
        EXPECT_EQ(w->LblWebsite->isHidden(), !hasWeb);
        // The logo shows a hand cursor only when there is a web address to open.
        EXPECT_EQ(w->ImgLogo->cursor().shape(), hasWeb ? Qt::PointingHandCursor : Qt::ArrowCursor);

        scope.seam.clear();
        QTest::mouseClick(w->ImgLogo, Qt::LeftButton);
        QTest::mouseClick(w->LblHelpdesk, Qt::LeftButton);
        // With a web address, clicks on the logo and on the helpdesk line each open it, which
        // makes two opens. Without one, nothing opens and no error box appears.
        EXPECT_EQ(scope.seam.openedUrls.size(), hasWeb ? 2 : 0);
        EXPECT_TRUE(scope.seam.messages.isEmpty());
    }
}

TEST_F(InfoWindowTest, DllListPassesTheFocusToOk)
{
    box.DllList = QStringList {QStringLiteral("zlib 1.2.13")};
    const auto w = window();
    w->show();
    w->activateWindow();
    // Focus only moves inside an active window, so the test waits for activation before setting
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Tabbing into the list should hand the focus straight on to OK.
    w->LstDlls->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), w->BtnOK);
}

TEST_F(InfoWindowTest, ShowInfoIsModalAndDisposesOfTheWindow)
{
    // ShowInfo blocks in a modal loop, so the window can only be checked and closed from a timer
    // that runs inside that loop.
    bool wasModal = false;
    int polls = 0;
    QTimer closer;
    closer.setInterval(10);
    // Every 10 ms the timer looks for a visible info window, records whether it is the active
    // modal widget, and accepts it so that ShowInfo returns.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        ++polls;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<TFrmInfo*>(top); info && info->isVisible()) {
                wasModal = QApplication::activeModalWidget() == info;
                info->accept();
            }
    });
    closer.start();
    box.ShowInfo();
    closer.stop();
    EXPECT_TRUE(wasModal);
    // Flushes deferred deletions, so a window scheduled with deleteLater is gone before the
    // top-level widgets are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFrmInfo*>(top), nullptr);
}

}  // namespace
