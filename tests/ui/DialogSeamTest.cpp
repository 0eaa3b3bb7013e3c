// The message boxes the dialog seam shows, built as it builds them.

#include "ui/DialogSeam.h"

#include <QFontDatabase>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The window system elides a title that does not fit beside the title bar's icon and buttons.
TEST(MessageBoxes, AreWideEnoughForTheirWholeTitle)
{
    const struct {
        Dialogs::Kind kind;
        const char* title;
        const char* text;
        const char* shownTitle;
    } cases[] = {
        {Dialogs::Kind::Plain, "", "a is no valid value", "Morvane"},
        {Dialogs::Kind::Information, "", "Saved.", "Information"},
        {Dialogs::Kind::Error, "Tabellen exporteren", "x", "Tabellen exporteren"},
    };
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto box = Dialogs::MessageBoxFor(nullptr, {c.kind, c.title, c.text, Dialogs::Ok});
        box->show();
        EXPECT_EQ(box->windowTitle(), c.shownTitle);
        // The title beside an icon and three buttons, each a square twice the font's height.
        EXPECT_GE(box->width(), metrics.horizontalAdvance(box->windowTitle()) + 8 * metrics.height());
    }
}

}  // namespace
