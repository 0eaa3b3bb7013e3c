/*
 * Checks the product support window and the manual window: their captions, the heading and text
 * labels found by object name, and the manual's scroll area. It also tests the support window's
 * closed-once flag and its show-at-start check box, which signals only clicks made by the user.
 * Texts that depend on the build, the institute heading and the web address, are compared with the
 * build settings. Each test builds its own window on the stack.
 */
#include "generated/BuildSettings.h"
#include "workbench/windows/ManualWindow.h"
#include "workbench/windows/ProductSupportWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// When no label has that name, it returns a text naming the label, so a missing label fails as a
// wrong text instead of a null dereference.
QString labelText(const QWidget& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

TEST(ProductSupportWindow, TextsAndCaption)
{
    TFrmInfotxt window;
    EXPECT_EQ(window.windowTitle(), "Product support");
    const QStringList headings = {"Purpose", "Responsiblity as user/dairy farmer", "Disclaimer", MORVANE_INSTITUTE};
    // Label names count from 1, so headings[0] belongs to LblKop1.
    for (int i = 0; i < headings.size(); ++i)
        EXPECT_EQ(labelText(window, QStringLiteral("LblKop%1").arg(i + 1)), headings[i]);
    // Typos and double blanks stay as they are.
    EXPECT_TRUE(labelText(window, "LblTekst1").contains("at individuel pasture level"));
    EXPECT_TRUE(
        labelText(window, "LblTekst2")
            .contains("Morvane assume a \"normal\" dairy farm as input. If the input of your calcultation differs "
                      "strongly from "
                      "\"normal\", it is the user's responsibiltiy to make the right  adaptions of the basic input."));
    EXPECT_TRUE(labelText(window, "LblTekst3")
                    .endsWith("the results of Morvane . You also will preserve the developer "
                              "of Morvane from claims of third party users, which results "
                              "where coming from a copy."));
    const QString developer = labelText(window, "LblTekst4");
    EXPECT_TRUE(developer.contains("Morvane project"));
    EXPECT_TRUE(developer.contains("funded by its participants"));
    // The web address of updates only when the build has one.
    const QString web = QStringLiteral(MORVANE_WEB_ADDRESS);
    // Both directions are checked: no "published at" text when the build has no address, and
    // exactly that ending when it has one.
    EXPECT_EQ(developer.contains("published at"), !web.isEmpty());
    if (!web.isEmpty()) {
        EXPECT_TRUE(developer.endsWith("Updates of the program are published at " + web + "."));
    }
}

TEST(ProductSupportWindow, ClosedOnceFlagOnlyGoesFromFalseToTrue)
{
    TFrmInfotxt window;
    EXPECT_FALSE(window.closedOnce());
    window.show();
    EXPECT_FALSE(window.closedOnce());
    window.close();  // the close box
    EXPECT_TRUE(window.closedOnce());

    TFrmInfotxt byOk;
    byOk.show();
    QTest::keyClick(&byOk, Qt::Key_Return);  // OK is the default button
    EXPECT_FALSE(byOk.isVisible());
    EXPECT_TRUE(byOk.closedOnce());
    // Showing the window again leaves the flag set.
    byOk.show();
    EXPECT_TRUE(byOk.closedOnce());
}

TEST(ProductSupportWindow, CheckBoxSignalsOnlyTheUsersClicks)
{
    TFrmInfotxt window;
    QSignalSpy clicked(&window, &TFrmInfotxt::showAtStartClicked);
    // The box starts checked.
    EXPECT_TRUE(window.showAtStart());

    window.setShowAtStart(false);
    EXPECT_FALSE(window.showAtStart());
    window.setShowAtStart(true);
    // Changing the state from code emits no click signal in either direction.
    EXPECT_EQ(clicked.count(), 0);

    window.show();
    auto* box = window.findChild<QCheckBox*>("ChkProduktOndersteuning");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Show at start of the program");
    // Each click on the box's centre toggles it: the first unchecks it and the second checks it
    // again, and each is signalled with the new state.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][0].toBool(), false);
    EXPECT_EQ(clicked[1][0].toBool(), true);
    EXPECT_TRUE(window.showAtStart());
}

TEST(ManualWindow, HeadingsAndTextsLineByLine)
{
    TFrmHandleiding window;
    EXPECT_EQ(window.windowTitle(), "Manual of morvane");
    const QStringList headings = {"Sheet Herd",   "Sheet Feeding",         "Sheet Grassland", "Grazing",
                                  "Sheet Output", "Sheet Detailed output", "Sheet Graphs"};
    // Lines expected in each text label, in heading order; a count of 1 means the text holds no
    // newline.
    const QList<int> lines = {2, 3, 3, 5, 2, 1, 1};
    for (int i = 0; i < headings.size(); ++i) {
        EXPECT_EQ(labelText(window, QStringLiteral("LblKop%1").arg(i + 1)), headings[i]);
        // The failure message carries the label number, counted from 1.
        EXPECT_EQ(labelText(window, QStringLiteral("LblTekst%1").arg(i + 1)).split('\n').size(), lines[i]) << i + 1;
    }
    const auto* grazing = window.findChild<QLabel*>("LblKop4");
    ASSERT_NE(grazing, nullptr);
    EXPECT_TRUE(grazing->font().bold() && grazing->font().italic());
    // QFont::pixelSize is -1 for a font sized in points, so 13 also shows that this heading's size
    // is set in pixels.
    EXPECT_EQ(grazing->font().pixelSize(), 13);

    EXPECT_EQ(labelText(window, "LblTekst2").split('\n'),
              QStringList({"At the sheet Feeding the following can be changed: ",
                           "1. The average yield of concentrate in kg DM!. ",
                           "2. The feeding valued of the used feedings (concentrate, silage of grass and maize, "
                           "by-products)"}));
    EXPECT_TRUE(
        labelText(window, "LblTekst4")
            .split('\n')
            .value(3)
            .startsWith("   at higher supplemental feeding levels the standard hours of grazing will be reduced;"));
    EXPECT_TRUE(labelText(window, "LblTekst6").contains("allowance of grass,  intake of grass, polution of grass"));
}

TEST(ManualWindow, ScrollsVerticallyOnly)
{
    TFrmHandleiding window;
    const auto* box = window.findChild<QScrollArea*>("ScbHandleiding");
    ASSERT_NE(box, nullptr);
    // Only the horizontal bar is switched off; vertical scrolling keeps its default.
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_NE(box->widget(), nullptr);
    // The content keeps at least 770 pixels of height inside the scroll area.
    EXPECT_GE(box->widget()->minimumHeight(), 770);
}

}  // namespace
