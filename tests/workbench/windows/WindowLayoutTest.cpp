// The windows keep their design sizes, and grow rather than clip or overlap their texts.

#include "ui/WindowStyle.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"
#include "workbench/windows/StartWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    QSize design;
};

class WindowLayout : public ::testing::TestWithParam<WindowCase> { };

// Every label gets the room its text needs.
void expectLabelsFit(const QWidget& root)
{
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root))
            continue;
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
        else
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        EXPECT_GE(label->height(), label->minimumSizeHint().height()) << label->objectName().toStdString();
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
}

// Widgets side by side in one parent do not cover each other and stay inside it.
void expectNoOverlap(const QWidget& parent)
{
    QList<QWidget*> children;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&parent) && !child->isWindow())
            children << child;
    for (int i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(parent.rect().contains(children[i]->geometry())) << children[i]->objectName().toStdString();
        for (int j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                << children[i]->objectName().toStdString() << " / " << children[j]->objectName().toStdString();
        if (!qobject_cast<QScrollArea*>(children[i]))
            expectNoOverlap(*children[i]);
    }
}

TEST_P(WindowLayout, DesignSizeWithoutClippingOrOverlap)
{
    const std::unique_ptr<QDialog> window = GetParam().make();
    window->show();
    QApplication::processEvents();

    EXPECT_GE(window->width(), GetParam().design.width());
    EXPECT_GE(window->height(), GetParam().design.height());
    // A dialog border: not resizable.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // With the fonts of this machine the design size suffices.
    EXPECT_EQ(window->size(), GetParam().design);

    // In the middle of the screen, also when a hidden window owns it.
    EXPECT_LE((window->frameGeometry().center() - window->screen()->availableGeometry().center()).manhattanLength(), 2);

    expectLabelsFit(*window);
    expectNoOverlap(*window);
    if (auto* box = window->findChild<QScrollArea*>()) {
        expectNoOverlap(*box->widget());
        EXPECT_LE(box->widget()->width(), box->viewport()->width());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLayout,
    ::testing::Values(WindowCase {"Start", [] { return std::make_unique<TFrmOpstart>(); }, QSize(714, 547)},
                      WindowCase {"ProductSupport",
                                  [] {
                                      static QWidget owner;  // the main window, not shown yet
                                      owner.setGeometry(0, 0, 804, 666);
                                      return std::make_unique<TFrmInfotxt>(&owner);
                                  },
                                  QSize(792, 533)},
                      WindowCase {"Manual", [] { return std::make_unique<TFrmHandleiding>(); }, QSize(777, 569)}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// Where the texts need more room than the design size (other fonts), the window grows.
TEST(WindowStyle, FixedSizeGrowsToItsContents)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* wide = WindowStyle::textLabel("wide", QString(60, 'W'), WindowStyle::pixelFont(&window, 15), false, &window);
    auto* tall = WindowStyle::textLabel("tall", QString("a few words ").repeated(80),
                                        WindowStyle::pixelFont(&window, 15), true, &window);
    layout->addWidget(wide);
    layout->addWidget(tall);
    WindowStyle::fixClientSize(&window, QSize(200, 100));
    window.show();
    QApplication::processEvents();

    EXPECT_GT(window.width(), 200);
    EXPECT_GT(window.height(), 100);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    expectLabelsFit(window);
    expectNoOverlap(window);
}

// Where a window goes: its wanted size where the screen holds it with its frame, else all the
// room there is but never less than its minimum; centred or at the position asked for, always
// whole inside the available area (here mostly below a 27-pixel panel, with a 37-pixel title bar).
TEST(WindowStyle, FitWithinKeepsTheWindowWholeOnTheScreen)
{
    const QMargins frame(1, 37, 1, 1);
    const QSize everything(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const struct {
        const char* name;
        QRect available;
        QSize wanted;
        QSize minimum;
        std::optional<QPoint> framePosition;
        QRect client;
    } cases[] = {
        {"Explore at 1600 x 1000", QRect(0, 27, 1600, 973), {960, 720}, {}, {}, QRect(320, 171, 960, 720)},
        {"Explore at 1366 x 768", QRect(0, 27, 1366, 741), {960, 720}, {}, {}, QRect(203, 64, 960, 703)},
        {"Explore at 1280 x 720", QRect(0, 27, 1280, 693), {960, 720}, {}, {}, QRect(160, 64, 960, 655)},
        {"on a second screen", QRect(1600, 0, 1366, 768), {960, 720}, {}, {}, QRect(1803, 42, 960, 720)},
        {"preview filling the screen from its corner",
         QRect(0, 27, 1366, 741),
         everything,
         {},
         QPoint(0, 0),
         QRect(1, 64, 1364, 703)},
        {"asked position moved in",
         QRect(0, 0, 1280, 720),
         {640, 480},
         {},
         QPoint(1000, 500),
         QRect(639, 239, 640, 480)},
        {"taller than the screen at its minimum: title bar kept",
         QRect(0, 27, 1280, 693),
         {800, 600},
         {800, 900},
         {},
         QRect(240, 64, 800, 900)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowStyle::fitWithin(c.available, frame, c.wanted, c.minimum, c.framePosition), c.client) << c.name;
}

// The frame is taken from the window system once it has shown the window, and allowed for before.
TEST(WindowStyle, FrameKnownOnceShown)
{
    QDialog window;
    EXPECT_EQ(WindowStyle::frameMargins(&window), WindowStyle::EstimatedFrame);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry().marginsAdded(WindowStyle::frameMargins(&window)), window.frameGeometry());
}

}  // namespace
