// The printing progress dialog.

#include "report/PrintingProgress.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(PrintingQuery, ShowsThePageAndCancels)
{
    TfPrintingQuery query;
    // A new dialog has no title and no close button, so Cancel is the only way out. Its font is
    // bold 10 point.
    EXPECT_TRUE(query.windowTitle().isEmpty());
    EXPECT_FALSE(query.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(query.Label1->text(), "Afdrukken pagina ");
    EXPECT_EQ(query.Label3->text(), "van");
    EXPECT_EQ(query.CancelBtn->text(), "Annuleer");
    EXPECT_TRUE(query.font().bold());
    EXPECT_EQ(query.font().pointSize(), 10);

    // The labels show the numbers as plain decimal text.
    query.SetPageMax(3);
    query.SetProgress(2);
    EXPECT_EQ(query.lMax->text(), "3");
    EXPECT_EQ(query.lProgress->text(), "2");

    // Until OnCancel is assigned, the button does nothing. After that, each click calls it once.
    query.CancelBtn->click();  // nothing assigned: nothing happens
    int cancels = 0;
    query.OnCancel = [&] { ++cancels; };
    query.CancelBtn->click();
    EXPECT_EQ(cancels, 1);
}

// The line is never cut ("Afdrukken pagin"), whatever the page numbers; the dialog keeps at
// least its designed size.
TEST(PrintingQuery, IsSizedToItsText)
{
    TfPrintingQuery query;
    query.show();
    struct Case {
        int progress, max;
    };
    // The cases run from single digits to five-digit page numbers. Every part must get at least
    // its size hint and lie wholly inside the dialog.
    for (const Case c : {Case {2, 3}, Case {12, 345}, Case {9999, 10000}, Case {1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.progress << " van " << c.max);
        query.SetPageMax(c.max);
        query.SetProgress(c.progress);
        const QWidgetList parts {query.Label1, query.lProgress, query.Label3, query.lMax, query.CancelBtn};
        for (QWidget* part : parts) {
            SCOPED_TRACE(part->objectName().toStdString());
            EXPECT_GE(part->width(), part->sizeHint().width());
            EXPECT_GE(part->height(), part->sizeHint().height());
            EXPECT_TRUE(query.rect().contains(part->geometry()));
        }
        // The designed size is 198 x 79 pixels.
        EXPECT_GE(query.width(), 198);
        EXPECT_GE(query.height(), 79);
    }
}

TEST(PrintingQuery, ProgressLetsPendingEventsRun)
{
    TfPrintingQuery query;
    bool ran = false;
    // A zero-delay timer only fires when events are processed. SetProgress must run it before it
    // returns, which keeps a cancel click reachable during a print run.
    QTimer::singleShot(0, &query, [&] { ran = true; });
    query.SetProgress(1);
    EXPECT_TRUE(ran);
}

TEST(PrintingQuery, OtherWindowsAreDisabledWhileShown)
{
    QWidget mainWindow;
    // A window that was already disabled before the dialog appeared must not be enabled when the
    // dialog hides.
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
    // Destroying the dialog while it is shown re-enables the windows, just as hiding it does.
    EXPECT_TRUE(mainWindow.isEnabled()) << "disposing of the dialog enables them too";
}
