// The print component with its preview window and its print runs to PDF files.

#include "report/PrintComponent.h"
#include "model/Errors.h"
#include "report/PreviewWindow.h"
#include "report/PrinterMetrics.h"
#include "report/PrintingProgress.h"
#include "report/ReportLayout.h"
#include "support/ScriptedSeam.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Counts page objects by matching "/Type /Page" in the file's raw bytes. The negative lookahead
// skips "/Type /Pages", the page tree node, so a three-page file gives 3 rather than 4. An
// unreadable file gives -1, which no expected count equals.
int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps every byte to one character, so binary stream data decodes without loss or
    // failure and the regex can scan the whole file.
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// Returns the first visible TfPrintingQuery among the top-level widgets, or nullptr. Page handlers
// call it to reach the progress dialog while a print run is showing it.
TfPrintingQuery* VisibleProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* query = qobject_cast<TfPrintingQuery*>(widget); query && query->isVisible())
            return query;
    }
    return nullptr;
}

// Each test gets a fresh temporary directory, a TNxPreview with three pages, and a paint handler
// that records every page drawn before passing it on to the test's own onPage.
class NxPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("out.pdf");
        preview.SetPageCount(3);
        // The page and canvas are recorded before onPage runs, so a handler that throws still
        // leaves its page in the list. AFailingPageHandlerPrintsNothing relies on this when it
        // expects {1, 2}.
        preview.SetOnPaint([this](TPreviewCanvas& canvas, int page) {
            pages.append(page);
            canvases.append(canvas);
            // The stored copy keeps the canvas fields the tests compare (scales, offsets, page
            // size, page number) and is attached to no canvas. onPage still draws on the live
            // canvas it is handed.
            canvases.last().AttachCanvas(nullptr);
            if (onPage)
                onPage(canvas, page);
        });
    }

    // The print dialog's answer: the range chosen, printed to the test's PDF file.
    void AnswerPrintDialog(bool allPages, int from = 1, int to = 1)
    {
        // Each call queues one scripted reply for the next print dialog. Returning true accepts
        // the dialog. The range values are captured by copy, so the defaults hold even after the
        // call returns.
        scope.seam.printAnswers.push_back([=, this](QPrinter& printer, Dialogs::PrintRange& range) {
            printer.setOutputFileName(pdf);
            range.allPages = allPages;
            range.fromPage = from;
            range.toPage = to;
            return true;
        });
    }

    // Paper path: leave preview mode, let BeginDoc put up the print dialog the seam answers, run
    // the pages, then close the job. If BeginDoc fails, EndDoc is skipped. Execute's own result is
    // ignored here, and the return value comes from EndDoc.
    bool Print()
    {
        preview.SetPreviewMode(false);
        if (!preview.BeginDoc())
            return false;
        preview.Execute();
        return preview.EndDoc();
    }

    // EXPECT rather than ASSERT is used because a function returning a reference cannot use
    // ASSERT's early return.
    TPrintPreview& StartPreview()
    {
        preview.SetPreviewMode(true);
        EXPECT_TRUE(preview.BeginDoc());
        return *preview.PreviewWindow();
    }

    // The scripted dialog seam: tests queue print answers on it and read back the print requests
    // and the messages it was asked to show.
    SeamScope scope;
    QTemporaryDir dir;
    QString pdf;
    TNxPreview preview;
    QList<int> pages;
    QList<TPreviewCanvas> canvases;
    // Empty by default, so the fixture handler then only records.
    std::function<void(TPreviewCanvas&, int)> onPage;
};

}  // namespace

TEST_F(NxPreviewTest, PreviewShowsTheWholeSheetWithThePrintableAreaInPlace)
{
    TPrintPreview& window = StartPreview();
    const TPrinterMetrics metrics = TPrinterMetrics::Read(preview.printer());
    TPreviewCanvas& canvas = window.Canvas();
    EXPECT_EQ(window.cbZoom->currentText(), "50%");
    // 50 % of a 96 ppi screen gives 48 pixels per inch.
    EXPECT_EQ(canvas.DrawPpi, 48);
    EXPECT_EQ(canvas.PrinterPpi, metrics.PpiX);
    // Half the unprintable width in printer pixels, converted to twips (1440 per inch). For
    // example, 400 spare pixels at 1200 ppi give 200 pixels per side, and 200 * 1440 / 1200 = 240
    // twips. The halving comes before the multiply, matching integer division.
    EXPECT_EQ(canvas.OffsetX, (metrics.PhysWidth - metrics.PrintWidth) / 2 * 1440 / metrics.PpiX);
    EXPECT_EQ(canvas.OffsetY, (metrics.PhysHeight - metrics.PrintHeight) / 2 * 1440 / metrics.PpiY);
    EXPECT_EQ(canvas.PageWidth, metrics.PrintWidth * 1440 / metrics.PpiX);
    EXPECT_EQ(canvas.PageHeight, metrics.PrintHeight * 1440 / metrics.PpiY);
    EXPECT_GT(canvas.OffsetX, 0);

    // A4 at 100 %: about 794 x 1123 pixels; at 25 % about 198 x 281.
    struct Zoom {
        int index;
        int width, height;
    };
    // Indices 0 and 3 are the 100 % and 25 % zooms. A4 is 8.27 x 11.69 inches, which at 96 ppi is
    // 794 x 1123 pixels. A quarter of that is 198.4 x 280.7, within one pixel of 198 x 281.
    for (const Zoom& zoom : {Zoom {0, 794, 1123}, Zoom {3, 198, 281}}) {
        window.cbZoom->setCurrentIndex(zoom.index);
        EXPECT_NEAR(canvas.ImageWidth, zoom.width, 1);
        EXPECT_NEAR(canvas.ImageHeight, zoom.height, 1);
        EXPECT_EQ(window.PageImage().size(), QSize(canvas.ImageWidth, canvas.ImageHeight));
        // The shown image widget must follow the page image size on every zoom change.
        EXPECT_EQ(window.Image1->size(), window.PageImage().size());
    }

    // An inch square at the printable area's corner lands where the printer puts it.
    window.cbZoom->setCurrentIndex(0);
    // A black square of 1440 x 1440 twips, one inch, at the origin of the printable area.
    onPage = [](TPreviewCanvas& canvas, int) {
        canvas.SetBrushColor(Qt::black);
        canvas.Rectangle(0, 0, 1440, 1440);
    };
    const QImage image = window.RenderPage();
    const int left = canvas.ScaleX(0);
    const int top = canvas.ScaleY(0);
    // At 100 % one inch is 96 pixels, so the twip offset scales by 96 / 1440 before rounding.
    EXPECT_EQ(left, qRound(canvas.OffsetX * 96 / 1440.0));
    // Masking with 0xffffff drops the alpha byte. At 96 pixels per inch the square covers columns
    // left to left + 95. Column left + 96 and column left - 1, in the margin, must stay white.
    EXPECT_EQ(image.pixel(left, top) & 0xffffff, 0x000000u);
    EXPECT_EQ(image.pixel(left + 95, top + 95) & 0xffffff, 0x000000u);
    EXPECT_EQ(image.pixel(left + 96, top + 50) & 0xffffff, 0xffffffu);
    EXPECT_EQ(image.pixel(left - 1, top + 50) & 0xffffff, 0xffffffu);
    ASSERT_FALSE(canvases.isEmpty());
    EXPECT_TRUE(canvases.last().IsPreview);
    EXPECT_EQ(pages.last(), 1);
}

// With no preview, the canvas draws in printer pixels. The scale is 600 / 1440 pixels per twip,
// and there is no offset because the printer's origin is already the printable corner.
TEST_F(NxPreviewTest, PaperIsDrawnInThePrintersOwnPixels)
{
    preview.printer().setResolution(600);
    AnswerPrintDialog(true);
    ASSERT_TRUE(Print());
    // An all-pages answer prints all three pages, so three canvases are recorded.
    ASSERT_EQ(canvases.size(), 3);
    const TPreviewCanvas& paper = canvases[0];
    EXPECT_FALSE(paper.IsPreview);
    EXPECT_EQ(paper.OffsetX, 0);
    EXPECT_EQ(paper.OffsetY, 0);
    EXPECT_FLOAT_EQ(paper.XScale, 600.0f / 1440.0f);
    EXPECT_EQ(paper.DrawPpi, 600);
    EXPECT_EQ(paper.PrinterPpi, 600);
    const TPrinterMetrics metrics = TPrinterMetrics::Read(preview.printer());
    EXPECT_EQ(paper.PageWidth, metrics.PrintWidth * 1440 / 600);
    // 10 points on a 600 ppi printer: about 83 pixels high.
    TPreviewCanvas text = paper;
    text.Font.Size = 10;
    // 10 points is 10 / 72 inch, and at 600 ppi that is 83.3 pixels, rounded to 83.
    EXPECT_EQ(text.DrawFont().pixelSize(), 83);
}

TEST_F(NxPreviewTest, PageRangeOfThePrintDialog)
{
    struct Case {
        bool allPages;
        int from, to;
        QList<int> printed;
    };
    const Case cases[] = {
        {true, 0, 0, {1, 2, 3}}, {false, 2, 3, {2, 3}},  // page 2 on the first sheet, page 3 on the second
        {false, 0, 2, {1, 2}},                           // a first page of 0 is page 1
        {false, 2, 9, {2, 3}},                           // a last page beyond the count is the last page
        {false, 3, 3, {3}},
    };
    // Each case clears the record and deletes the output first, so the page list and the PDF page
    // count reflect only that run.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allPages << " " << c.from << "-" << c.to);
        pages.clear();
        QFile::remove(pdf);
        AnswerPrintDialog(c.allPages, c.from, c.to);
        ASSERT_TRUE(Print());
        EXPECT_EQ(pages, c.printed);
        EXPECT_EQ(preview.FromPage(), c.printed.first());
        EXPECT_EQ(preview.ToPage(), c.printed.last());
        EXPECT_EQ(PdfPageCount(pdf), c.printed.size());
    }
    // The dialog offered pages 1 to PageCount.
    const Dialogs::PrintRange asked = scope.seam.printRequests.first();
    EXPECT_EQ(asked.minPage, 1);
    EXPECT_EQ(asked.maxPage, 3);
    EXPECT_EQ(asked.fromPage, 1);
    EXPECT_EQ(asked.toPage, 3);
}

TEST_F(NxPreviewTest, CancelBetweenPagesAbortsTheJob)
{
    // A file already at the output path shows whether a cancelled job touched it: its bytes must
    // be unchanged afterwards.
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier report");
    old.close();

    onPage = [](TPreviewCanvas&, int page) {
        TfPrintingQuery* query = VisibleProgressDialog();
        ASSERT_TRUE(query);
        // Cancel is clicked while page 1 is still being drawn. The test expects Print to report
        // success, so cancelling counts as a finished job rather than a failure.
        if (page == 1)
            query->CancelBtn->click();
    };
    AnswerPrintDialog(true);
    EXPECT_TRUE(Print());
    EXPECT_EQ(pages, QList<int> {1}) << "the page being drawn is finished, no further page started";
    EXPECT_TRUE(preview.Cancelled());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier report") << "nothing of the job is written";
}

TEST_F(NxPreviewTest, ProgressDialogHoldsTheOtherWindowsWhilePrinting)
{
    QWidget mainWindow;
    mainWindow.show();
    QStringList progress;
    // Each page reads the dialog's "current/last" labels and checks that other windows are
    // disabled while the dialog itself stays usable.
    onPage = [&](TPreviewCanvas&, int) {
        TfPrintingQuery* query = VisibleProgressDialog();
        ASSERT_TRUE(query);
        progress << query->lProgress->text() + "/" + query->lMax->text();
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_TRUE(query->isEnabled());
    };
    AnswerPrintDialog(false, 2, 3);
    ASSERT_TRUE(Print());
    // Printing pages 2 to 3 shows 2/3 and then 3/3. Afterwards the main window is enabled again
    // and no progress dialog is visible.
    EXPECT_EQ(progress, (QStringList {"2/3", "3/3"}));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_FALSE(VisibleProgressDialog());
}

// Without BeginDoc, Execute refuses and puts up exactly one error box.
TEST_F(NxPreviewTest, ExecuteNeedsBeginDoc)
{
    EXPECT_FALSE(preview.Execute());
    ASSERT_EQ(scope.seam.messages.size(), 1);
    EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
    EXPECT_EQ(scope.seam.messages[0].text, "Gebruik BeginDoc voor de printer setup");

    // A cancelled print dialog starts nothing either.
    scope.seam.messages.clear();
    // No print answer is queued here, which the test treats as a cancelled print dialog. Execute
    // then fails with the same single message, and no page is drawn.
    preview.SetPreviewMode(false);
    EXPECT_FALSE(preview.BeginDoc());
    EXPECT_FALSE(preview.Execute());
    EXPECT_EQ(scope.seam.messageTexts(), QStringList {"Gebruik BeginDoc voor de printer setup"});
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(NxPreviewTest, NoPrinterAndNoFileIsNotPrinted)
{
    // The reply accepts the dialog but names no file. On a machine without printers the job then
    // has nowhere to go, so BeginDoc fails with an error pointing to the PDF option.
    ASSERT_EQ(preview.printer().outputFormat(), QPrinter::PdfFormat) << "this test needs a machine without printers";
    scope.seam.printAnswers.push_back([](QPrinter&, Dialogs::PrintRange&) { return true; });
    preview.SetPreviewMode(false);
    EXPECT_FALSE(preview.BeginDoc());
    ASSERT_EQ(scope.seam.messages.size(), 1);
    EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
    EXPECT_TRUE(scope.seam.messages[0].text.contains("Print to File (PDF)"));
}

TEST_F(NxPreviewTest, NothingIsPrintedWithoutAPageHandler)
{
    // With no page handler the run reports success but writes no file at all.
    preview.SetOnPaint({});
    AnswerPrintDialog(true);
    EXPECT_TRUE(Print());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(NxPreviewTest, AFailingPageHandlerPrintsNothing)
{
    QWidget mainWindow;
    mainWindow.show();
    // A handler exception at page 2 ends the run. Execute returns false and the exception's text
    // is shown. The main window is enabled again, and EndDoc still succeeds without leaving a
    // partial PDF.
    onPage = [](TPreviewCanvas&, int page) {
        if (page == 2)
            throw EOverflow();
    };
    AnswerPrintDialog(true);
    preview.SetPreviewMode(false);
    ASSERT_TRUE(preview.BeginDoc());
    EXPECT_FALSE(preview.Execute());
    EXPECT_EQ(pages, (QList<int> {1, 2}));
    EXPECT_EQ(scope.seam.messageTexts(), QStringList {"Floating point overflow"});
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(preview.EndDoc());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(NxPreviewTest, UnwritableFileIsReported)
{
    // The subdirectory does not exist, so the file cannot be created. The single error must name
    // that path.
    const QString target = dir.filePath("missing/out.pdf");
    scope.seam.printAnswers.push_back([&](QPrinter& printer, Dialogs::PrintRange&) {
        printer.setOutputFileName(target);
        return true;
    });
    EXPECT_FALSE(Print());
    ASSERT_EQ(scope.seam.messages.size(), 1);
    EXPECT_EQ(scope.seam.messages[0].kind, Dialogs::Kind::Error);
    EXPECT_TRUE(scope.seam.messages[0].text.contains(target));
}

TEST_F(NxPreviewTest, PreviewIsModalAndEndsWithPrintOrClose)
{
    struct Case {
        const char* button;
        bool result;
    };
    for (const Case& c : {Case {"bPrint", true}, Case {"bQuit", false}}) {
        TPrintPreview& window = StartPreview();
        bool modal = false;
        // A zero-delay timer fires inside Execute's modal loop. There it records whether the
        // preview is the active modal widget and then presses the button. bPrint makes Execute
        // return true and bQuit returns false.
        QTimer::singleShot(0, &window, [&] {
            modal = QApplication::activeModalWidget() == &window;
            window.findChild<QPushButton*>(c.button)->click();
        });
        EXPECT_EQ(preview.Execute(), c.result) << c.button;
        EXPECT_TRUE(modal) << c.button;
        preview.EndDoc();
        // After EndDoc the window is gone and no document is open.
        EXPECT_FALSE(preview.PreviewWindow());
        EXPECT_FALSE(preview.DocStarted());
    }
}

TEST_F(NxPreviewTest, EachPreviewStartsAtPageOneAndHalfSize)
{
    TPrintPreview& window = StartPreview();
    window.BtnNext->click();
    window.cbZoom->setCurrentIndex(0);
    ASSERT_EQ(window.Canvas().PageNumber, 2);

    // The window of an unfinished preview is used again, from the start.
    TPrintPreview& again = StartPreview();
    EXPECT_EQ(&again, &window);
    EXPECT_EQ(again.Canvas().PageNumber, 1);
    EXPECT_EQ(again.cbZoom->currentText(), "50%");
    EXPECT_EQ(again.Canvas().DrawPpi, 48);
    EXPECT_FALSE(again.BtnPrevious->isEnabled());
    preview.EndDoc();
}

TEST_F(NxPreviewTest, NextAndPreviousFollowThePage)
{
    // With one page both buttons stay disabled. With three, Next turns off on page 3 and Previous
    // turns off on page 1.
    preview.SetPageCount(1);
    TPrintPreview& single = StartPreview();
    EXPECT_FALSE(single.BtnNext->isEnabled());
    EXPECT_FALSE(single.BtnPrevious->isEnabled());
    EXPECT_EQ(single.LblPage->text(), "Voorbeeld: Pagina 1 van 1");
    preview.EndDoc();

    preview.SetPageCount(3);
    TPrintPreview& window = StartPreview();
    struct Step {
        QPushButton* button;
        int page;
        bool next, previous;
    };
    EXPECT_TRUE(window.BtnNext->isEnabled());
    EXPECT_FALSE(window.BtnPrevious->isEnabled());
    const Step steps[] = {
        {window.BtnNext, 2, true, true},
        {window.BtnNext, 3, false, true},
        {window.BtnPrevious, 2, true, true},
        {window.BtnPrevious, 1, true, false},
    };
    for (const Step& step : steps) {
        step.button->click();
        EXPECT_EQ(window.Canvas().PageNumber, step.page);
        EXPECT_EQ(window.BtnNext->isEnabled(), step.next) << step.page;
        EXPECT_EQ(window.BtnPrevious->isEnabled(), step.previous) << step.page;
        EXPECT_EQ(window.LblPage->text(), QString("Voorbeeld: Pagina %1 van 3").arg(step.page));
    }
}

TEST_F(NxPreviewTest, EveryRepaintDrawsThePageAgain)
{
    TPrintPreview& window = StartPreview();
    // grab() forces a paint. Each paint calls the handler again, so two paints of page 1 record
    // {1, 1}, and there is no cached page image.
    for (int repaint = 0; repaint < 2; ++repaint) {
        window.Image1->grab();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pages, (QList<int> {1, 1}));
    window.BtnNext->click();
    window.Image1->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages.last(), 2);
    EXPECT_EQ(canvases.last().PageNumber, 2);
}

// A page handler that shows a message box (the report warns about a landscape printer) does
// so with the window painted: the page area shows a white page behind the box, and the
// finished page after it.
TEST_F(NxPreviewTest, ThePageAreaIsPaintedWhileTheHandlerShowsABox)
{
    // Runs whileShown just before the scripted reply to a message box, that is, at the moment the
    // box would be on screen.
    class GrabbingSeam : public ScriptedSeam {
    public:
        std::function<void()> whileShown;
        Dialogs::Button message(QWidget* parent, const Dialogs::Message& message) override
        {
            if (whileShown)
                whileShown();
            return ScriptedSeam::message(parent, message);
        }
    } seam;
    Dialogs::setSeam(&seam);
    // Puts the fixture's seam back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([this] { Dialogs::setSeam(&scope.seam); });

    preview.SetViewWidth(640);
    preview.SetViewHeight(480);
    TPrintPreview& window = StartPreview();
    // What the screen shows of the page area.
    const auto pageArea = [&] {
        const QRect area(window.Image1->mapTo(&window, QPoint(0, 0)),
                         window.Image1->size().boundedTo(window.ScrollBox1->viewport()->size()));
        return window.screen()->grabWindow(window.winId()).toImage().copy(area);
    };
    QImage behind;
    seam.whileShown = [&] { behind = pageArea(); };
    onPage = [&](TPreviewCanvas& canvas, int) {
        // pages already holds the current page when onPage runs, so a size of 1 means the first
        // paint. The box is shown only then.
        if (pages.size() == 1)
            Dialogs::showWarning(QString::fromLatin1(LandscapeWarning), &window);
        canvas.SetBrushColor(Qt::black);
        canvas.Rectangle(0, 0, 1440, 1440);
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seam.messages.isEmpty(); }));
    EXPECT_EQ(seam.messages.size(), 1);

    ASSERT_FALSE(behind.isNull()) << "nothing of the window had reached the screen";
    // Every pixel grabbed while the box is up must be white: the blank page and nothing else.
    int white = 0;
    for (int y = 0; y < behind.height(); ++y)
        for (int x = 0; x < behind.width(); ++x)
            white += (behind.pixel(x, y) & 0xffffff) == 0xffffff;
    EXPECT_EQ(white, behind.width() * behind.height());

    // Then the finished page: the inch square at the printable area's corner.
    const QPoint corner(window.Canvas().ScaleX(0) + 10, window.Canvas().ScaleY(0) + 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return (pageArea().pixel(corner) & 0xffffff) == 0; }));
    preview.EndDoc();
}

TEST_F(NxPreviewTest, MarginFrameOnlyWhenAskedFor)
{
    for (bool margins : {false, true}) {
        preview.SetDrawMargins(margins);
        TPrintPreview& window = StartPreview();
        const QImage image = window.RenderPage();
        const TPreviewCanvas& canvas = window.Canvas();
        int grey = 0;
        // Scans the column at the printable area's left edge, between the top and bottom margins,
        // for the 0x808080 frame grey. It must be found only when margins are asked for.
        for (int y = canvas.ScaleY(0); y < canvas.ImageHeight - canvas.ScaleY(0); ++y)
            grey += (image.pixel(canvas.ScaleX(0), y) & 0xffffff) == 0x808080;
        EXPECT_EQ(grey > 0, margins);
        preview.EndDoc();
    }
}

TEST_F(NxPreviewTest, ViewPropertiesSizeTheWindow)
{
    // Negative sizes and positions read back as 0. A zero size makes the window fill the screen's
    // available area minus the frame estimate.
    preview.SetViewWidth(-5);
    preview.SetViewHeight(-1);
    preview.SetViewLeft(-3);
    EXPECT_EQ(preview.ViewWidth(), 0);
    EXPECT_EQ(preview.ViewHeight(), 0);
    EXPECT_EQ(preview.ViewLeft(), 0);
    TPrintPreview& full = StartPreview();
    // All the room the screen has, a title bar and borders allowed for.
    const QRect area = full.screen()->availableGeometry();
    const QSize room = area.size().shrunkBy(WindowStyle::EstimatedFrame);
    EXPECT_EQ(full.size(), room);
    preview.EndDoc();

    preview.SetViewWidth(640);
    preview.SetViewHeight(480);
    // The test expects this negative width to leave the earlier 640 in place.
    preview.SetViewWidth(-5);
    preview.SetViewLeft(100);
    preview.SetViewTop(50);
    TPrintPreview& sized = StartPreview();
    EXPECT_EQ(sized.size(), QSize(640, 480));
    EXPECT_EQ(sized.pos(), QPoint(100, 50));
    preview.EndDoc();

    // Larger than the screen, or placed beyond it: whole on the screen all the same.
    preview.SetViewWidth(5000);
    preview.SetViewHeight(4000);
    preview.SetViewLeft(3000);
    TPrintPreview& large = StartPreview();
    EXPECT_EQ(large.size(), room);
    EXPECT_TRUE(area.contains(QRect(large.pos(), large.size().grownBy(WindowStyle::EstimatedFrame))));
    preview.EndDoc();
}

TEST_F(NxPreviewTest, PropertiesReachAnOpenPreviewWindow)
{
    // Setters reach an already open window: the new page count, the preview flag on its canvas,
    // and a replaced paint handler that RenderPage calls.
    TPrintPreview& window = StartPreview();
    preview.SetPageCount(5);
    EXPECT_EQ(window.PageCount(), 5);
    preview.SetPreviewMode(false);
    EXPECT_FALSE(window.Canvas().IsPreview);
    int other = 0;
    preview.SetOnPaint([&](TPreviewCanvas&, int) { ++other; });
    window.RenderPage();
    EXPECT_EQ(other, 1);
    preview.SetPreviewMode(true);
    preview.EndDoc();
}

TEST_F(NxPreviewTest, LandscapePrinterIsTurnedAndThePageLaidOutAgain)
{
    int warnings = 0;
    // EnsurePortrait reports true when it had to turn the printer, and each such turn is counted
    // as one warning.
    onPage = [&](TPreviewCanvas&, int) {
        if (EnsurePortrait(preview.printer()))
            ++warnings;
    };
    preview.printer().setPageOrientation(QPageLayout::Landscape);
    TPrintPreview& window = StartPreview();
    EXPECT_GT(window.Canvas().ImageWidth, window.Canvas().ImageHeight);
    window.RenderPage();
    EXPECT_EQ(warnings, 1);
    // The first render in landscape turns the printer inside the handler, so page 1 is drawn again
    // on a portrait sheet and the image is rebuilt to portrait size. A later render neither warns
    // nor redraws twice.
    ASSERT_EQ(pages, (QList<int> {1, 1})) << "drawn again for the portrait sheet";
    EXPECT_GT(canvases[0].PageWidth, canvases[0].PageHeight);
    EXPECT_LT(canvases[1].PageWidth, canvases[1].PageHeight);
    EXPECT_LT(window.Canvas().ImageWidth, window.Canvas().ImageHeight);
    EXPECT_EQ(window.PageImage().width(), window.Canvas().ImageWidth);
    window.RenderPage();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(pages.size(), 3);
    preview.EndDoc();

    // On paper the first sheet is drawn again too, before anything is printed.
    pages.clear();
    canvases.clear();
    warnings = 0;
    preview.printer().setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(preview.PrintToFile(pdf));
    EXPECT_EQ(warnings, 1);
    // On paper the first sheet is also drawn twice, landscape then portrait, before pages 2 and 3.
    // The PDF still holds only three pages.
    EXPECT_EQ(pages, (QList<int> {1, 1, 2, 3}));
    EXPECT_LT(canvases[1].PageWidth, canvases[1].PageHeight);
    EXPECT_EQ(PdfPageCount(pdf), 3);
}

TEST_F(NxPreviewTest, PreviewErrorIsShownOnceAfterThePaint)
{
    onPage = [](TPreviewCanvas&, int) { throw Exception("Simulation failed"); };
    TPrintPreview& window = StartPreview();
    window.RenderPage();
    // The error is not shown from inside the paint but after it, once events run. A second failing
    // render does not add a second box.
    EXPECT_TRUE(scope.seam.messages.isEmpty()) << "not from inside the paint";
    QCoreApplication::processEvents();
    window.RenderPage();
    QCoreApplication::processEvents();
    EXPECT_EQ(scope.seam.messageTexts(), QStringList {"Simulation failed"});
    preview.EndDoc();
}

TEST_F(NxPreviewTest, PrintToFileWithoutDialogs)
{
    // PrintToFile asks nothing through the dialogs and restores the printer's own output file
    // name. It reports failures through FailureMessage instead of message boxes.
    const QString before = preview.printer().outputFileName();
    ASSERT_TRUE(preview.PrintToFile(pdf)) << preview.FailureMessage().toStdString();
    EXPECT_EQ(pages, (QList<int> {1, 2, 3}));
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_TRUE(scope.seam.messages.isEmpty());
    EXPECT_TRUE(scope.seam.printRequests.isEmpty());
    EXPECT_EQ(preview.printer().outputFileName(), before);
    EXPECT_FALSE(preview.DocStarted());

    const QString unwritable = dir.filePath("missing/report.pdf");
    EXPECT_FALSE(preview.PrintToFile(unwritable));
    EXPECT_TRUE(preview.FailureMessage().contains(unwritable)) << preview.FailureMessage().toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    // A handler failing on page 3 fails the whole job, leaves no file, and its exception text
    // becomes the failure message.
    onPage = [](TPreviewCanvas&, int page) {
        if (page == 3)
            throw EZeroDivide();
    };
    QFile::remove(pdf);
    EXPECT_FALSE(preview.PrintToFile(pdf));
    EXPECT_EQ(preview.FailureMessage(), "Floating point division by zero");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(scope.seam.messages.isEmpty());

    preview.SetOnPaint({});
    // Unlike Print, which succeeds without a page handler, PrintToFile reports a missing handler
    // as a failure.
    EXPECT_FALSE(preview.PrintToFile(pdf));
    EXPECT_FALSE(preview.FailureMessage().isEmpty());
}
