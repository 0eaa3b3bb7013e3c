// The printing progress dialog.

#include "PrintingProgress.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(PrintingQuery, ShowsThePageAndCancels)
{
    TfPrintingQuery query;
    EXPECT_TRUE(query.windowTitle().isEmpty());
    EXPECT_FALSE(query.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(query.size(), QSize(198, 79));
    EXPECT_EQ(query.Label1->text(), "Afdrukken pagina ");
    EXPECT_EQ(query.Label3->text(), "van");
    EXPECT_EQ(query.CancelBtn->text(), "Annuleer");
    EXPECT_TRUE(query.font().bold());
    EXPECT_EQ(query.font().pointSize(), 10);

    query.SetPageMax(3);
    query.SetProgress(2);
    EXPECT_EQ(query.lMax->text(), "3");
    EXPECT_EQ(query.lProgress->text(), "2");

    query.CancelBtn->click();  // nothing assigned: nothing happens
    int cancels = 0;
    query.OnCancel = [&] { ++cancels; };
    query.CancelBtn->click();
    EXPECT_EQ(cancels, 1);
}

TEST(PrintingQuery, ProgressLetsPendingEventsRun)
{
    TfPrintingQuery query;
    bool ran = false;
    QTimer::singleShot(0, &query, [&] { ran = true; });
    query.SetProgress(1);
    EXPECT_TRUE(ran);
}

TEST(PrintingQuery, OtherWindowsAreDisabledWhileShown)
{
    QWidget mainWindow;
    QWidget alreadyDisabled;
    mainWindow.show();
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();
    {
        TfPrintingQuery query;
        query.show();
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_TRUE(query.isEnabled());
        EXPECT_TRUE(query.CancelBtn->isEnabled());
        query.hide();
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_FALSE(alreadyDisabled.isEnabled()) << "it was disabled before";

        query.show();
        EXPECT_FALSE(mainWindow.isEnabled());
    }
    EXPECT_TRUE(mainWindow.isEnabled()) << "disposing of the dialog enables them too";
}
