// Every window opens whole on the screen the tests run on: a desktop's in every run, and a
// laptop's (1366 x 768) and the smallest supported (1280 x 720) in runs of their own.

#include "WorkbenchFixture.h"

#include "info/InfoBox.h"
#include "info/InfoWindow.h"
#include "report/PrintComponent.h"
#include "ui/WindowStyle.h"
#include "workbench/compare/CompareWindow.h"
#include "workbench/explore/ExploreWindow.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/StartWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

// All the room the screen has for a window's client area, a title bar and borders allowed for.
QSize room(const QWidget& window)
{
    return availableArea(window).size().shrunkBy(WindowStyle::EstimatedFrame);
}

// The window, frame included, and the control at its bottom lie inside the available area.
void expectWhole(QWidget& window, const QWidget* bottom, const char* name)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
    const QRect area = availableArea(window);
    EXPECT_TRUE(area.contains(window.frameGeometry())) << name << ": " << window.frameGeometry().bottom();
    if (bottom) {
        EXPECT_TRUE(area.contains(QRect(bottom->mapToGlobal(QPoint(0, 0)), bottom->size()))) << name;
    }
}

using ScreenFit = WorkbenchTest;

TEST_F(ScreenFit, TheMainAndExploreWindows)
{
    show();
    expectWhole(*w, w->centralWidget(), "main window");
    EXPECT_GE(w->height(), std::min(666, room(*w).height()));

    control<QToolButton>("BtnExplore")->click();
    auto* explore = w->findChild<TFrmExplore*>(QStringLiteral("FrmExplore"));
    ASSERT_NE(explore, nullptr);
    expectWhole(*explore, explore->findChild<QPushButton*>(QStringLiteral("BtnClose")), "Explore");
    EXPECT_EQ(explore->size(), QSize(960, 720).boundedTo(room(*explore)));
}

TEST_F(ScreenFit, TheCompareWindow)
{
    show();
    control<QAction>("MitCompare")->trigger();
    auto* compare = w->findChild<TFrmCompare*>(QStringLiteral("FrmCompare"));
    ASSERT_NE(compare, nullptr);
    expectWhole(*compare, compare->findChild<QPushButton*>(QStringLiteral("BtnClose")), "Compare");
    EXPECT_EQ(compare->size(), QSize(1000, 720).boundedTo(room(*compare)));
}

TEST_F(ScreenFit, ThePrintPreviewAndItsPageLabel)
{
    TNxPreview component;
    component.SetPreviewMode(true);
    component.SetPageCount(3);
    component.SetOnPaint([](TPreviewCanvas&, int) {});
    ASSERT_TRUE(component.BeginDoc());
    TPrintPreview* preview = component.PreviewWindow();
    preview->show();
    expectWhole(*preview, preview->LblPage, "print preview");
    EXPECT_EQ(preview->LblPage->text(), "Voorbeeld: Pagina 1 van 3");
    // All the room there is: no more than the frame's allowance less than the whole area.
    EXPECT_EQ(preview->size(), room(*preview));
    component.EndDoc();
}

TEST_F(ScreenFit, TheStartHelpAndInformationWindows)
{
    TFrmOpstart start;
    TFrmInfotxt support;
    TFrmHandleiding manual;
    TNxInfoBox box;
    const std::unique_ptr<TFrmInfo> info = TFrmInfo::Create(box, nullptr);
    const struct {
        QDialog* window;
        QSize design;
        const char* name;
    } windows[] = {
        {&start, {714, 547}, "start"},
        {&support, {792, 533}, "product support"},
        {&manual, {777, 569}, "manual"},
        {info.get(), {492, info->height()}, "information"},
    };
    for (const auto& c : windows) {
        c.window->show();
        expectWhole(*c.window, nullptr, c.name);
        EXPECT_EQ(c.window->size(), c.design) << c.name;
        c.window->hide();
    }
}

}  // namespace
