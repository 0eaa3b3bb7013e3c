// The report's geometry and what each page shows where.

#include "report/ReportLayout.h"
#include "RecordingDevice.h"
#include "ReportSample.h"

#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// A canvas on which one device pixel is one twip, texts realised and measured alike.
class RecordedPage {
public:
    // The painter is begun on the recording device, so every draw the canvas makes lands in the
    // recording engine. Scales of 1 and both resolutions at 1440 make one device pixel one twip.
    // The content box is computed from the same page size the canvas gets, so Row and Column use
    // the layout's own box.
    RecordedPage(int pageWidth, int pageHeight)
    {
        painter.begin(&device);
        canvas.AttachCanvas(&painter);
        canvas.XScale = 1;
        canvas.YScale = 1;
        canvas.DrawPpi = 1440;
        canvas.PrinterPpi = 1440;
        canvas.PageWidth = pageWidth;
        canvas.PageHeight = pageHeight;
        box = ReportContentBox(pageWidth, pageHeight);
    }

    // The page number is set on the canvas before drawing, and the painter is ended afterwards. A
    // RecordedPage therefore records one page, and tests that draw several pages make a new
    // RecordedPage for each.
    void Draw(int page, const ReportData& data)
    {
        canvas.PageNumber = page;
        DrawReportPage(canvas, page, data);
        painter.end();
    }

    // Rows and columns go through the layout's own grid functions, so expected positions carry the
    // layout's rounding and are not computed by hand.
    int Row(double row) const { return ReportRowY(box, row); }
    int Column(double column) const { return ReportColumnX(box, column); }
    // Width of a drawn text in its own font, measured as the layout measures it.
    static int WidthOf(const TRecordedText& text)
    {
        // A fresh canvas at 1440 printer pixels per inch measures in twips. The recorded pixel
        // size is also in twips, and there are 20 twips to a point, so 200 becomes size 10.
        // Integer division drops any remainder of a size that is not a multiple of 20.
        TPreviewCanvas measure;
        measure.PrinterPpi = 1440;
        measure.Font.Name = text.font.family();
        measure.Font.Size = text.font.pixelSize() / 20;
        measure.Font.Bold = text.font.bold();
        return measure.TextWidth(text.text);
    }
    // The left edge plus the measured width gives the right edge. Right-aligned texts are checked
    // with it to end exactly on a column.
    static int RightOf(const TRecordedText& text) { return text.left + WidthOf(text); }

    // The device is declared before the painter, so the painter is destroyed first and never
    // outlives the device it paints on.
    TRecordingDevice device;
    QPainter painter;
    TPreviewCanvas canvas;
    TContentBox box;
};

constexpr int PrintableWidth = 11520;  // 4800 x 6814 pixels at 600 pixels per inch
// 6814 pixels at 600 per inch is 16353.6 twips, kept as the whole 16353.
constexpr int PrintableHeight = 16353;

}  // namespace

TEST(ReportGeometry, ContentBoxKeepsTheA4Margins)
{
    struct Case {
        int width, height;
        TContentBox expected;
    };
    // Each expected box reads L, R, T, B, the fields the later tests use. In every case R is the
    // width less L, for example 11520 - 582 = 10938, so the left and right margins are equal.
    const Case cases[] = {
        {11520, 16353, {582, 10938, 1198, 15155}},  // 1247.5 rounds to the even 1248
        {11905, 16837, {774, 11131, 1440, 15397}},  // the whole sheet
        {11499, 16438, {571, 10928, 1240, 15198}},  // the PDF printer's 10-point margins; 1240.5 to even
    };
    // The size is streamed with each failure so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(ReportContentBox(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

// The expected values show rows 280 twips apart (-2 gives -560) and columns 333 apart (18 gives
// 5994). Half-twip results go to the even neighbour: 0.5 x 333 = 166.5 becomes 166, and 1.5 x 333
// = 499.5 becomes 500. Negative rows and columns reach above and left of the box.
TEST(ReportGeometry, GridRoundsHalvesToEven)
{
    const TContentBox box = ReportContentBox(PrintableWidth, PrintableHeight);
    EXPECT_EQ(ReportRowY(box, -2), 1198 - 560);
    EXPECT_EQ(ReportRowY(box, 49), 1198 + 13720);
    EXPECT_EQ(ReportColumnX(box, 0.5), 582 + 166);  // 166.5
    EXPECT_EQ(ReportColumnX(box, 1.5), 582 + 500);  // 499.5
    EXPECT_EQ(ReportColumnX(box, 18), 582 + 5994);
    EXPECT_EQ(ReportColumnX(box, -1), 582 - 333);
}

TEST(ReportGeometry, Logos)
{
    // The product logo depends only on the picture size. 260 x 169 pixels becomes 5200 x 3380
    // twips, which is 20 twips a pixel, whatever the box.
    EXPECT_EQ(ProductLogoRect(QSize(260, 169)), (TTwipRect {3004, 4600, 8204, 7980}));
    const TContentBox box = ReportContentBox(PrintableWidth, PrintableHeight);
    // Scale 12.5 (800 / 64): 1337.5 rounds to the even 1338.
    const TTwipRect project = ProjectLogoRect(box, QSize(107, 30), QSize(397, 64));
    EXPECT_EQ(project.Right - project.Left, 1338);
    EXPECT_EQ(project.Bottom - project.Top, 375);
    // The logo sits against the box's right edge, with its top 800 twips above B. That matches the
    // frame height: 64 x 12.5 = 800.
    EXPECT_EQ(project.Right, box.R);
    EXPECT_EQ(project.Top, box.B - 800);
    // A narrow frame scales by the width instead: (R - L) / 1000.
    const TTwipRect narrow = ProjectLogoRect(box, QSize(100, 10), QSize(1000, 10));
    // A frame of 1000 x 10 gives 10.356 twips a pixel by the width and 80 by the height. The
    // smaller width scale is the one expected.
    EXPECT_EQ(narrow.Right - narrow.Left, 1036);  // 10356 / 1000 x 100 = 1035.6
}

TEST(ReportGeometry, FooterDateHasNoLeadingZeros)
{
    // The year keeps its leading zero ("09"), while day and month lose theirs.
    EXPECT_EQ(ReportFooterDate(QDate(2011, 9, 6)), "6-9-11");
    EXPECT_EQ(ReportFooterDate(QDate(2009, 12, 25)), "25-12-09");
}

TEST(ReportCover, TitleLogosCreditsAndNoFooter)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(1, data);

    // Find must match whole texts: "Report Morvane" is drawn on this page, yet Find("Morvane") is
    // expected to fail further on.
    const TRecordedText* title = page.device.Find("Report Morvane");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->top, page.Row(2));
    EXPECT_EQ(title->font.pixelSize(), 800);  // 40 points at 1440 pixels per inch
    EXPECT_TRUE(title->font.bold());
    // The middle of the title, its left edge plus half its measured width, lies within one twip of
    // column 15. The tolerance absorbs the half twip of an odd width.
    EXPECT_NEAR(title->left + RecordedPage::WidthOf(*title) / 2.0, page.Column(15), 1);
    const TRecordedText* version = page.device.Find("version 2011.00");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->top, page.Row(7));
    // 400 twips is a 20-point font.
    EXPECT_EQ(version->font.pixelSize(), 400);

    // The three credit lines sit on rows 39 to 41 in a regular 9-point font (180 twips), flush
    // with the box's left edge.
    for (int line = 0; line < 3; ++line) {
        const TRecordedText* credit = page.device.Find(data.credits[line]);
        ASSERT_TRUE(credit) << line;
        EXPECT_EQ(credit->left, page.box.L);
        EXPECT_EQ(credit->top, page.Row(39 + line));
        EXPECT_EQ(credit->font.pixelSize(), 180);
        EXPECT_FALSE(credit->font.bold());
    }
    const TRecordedText* web = page.device.Find(data.webAddress);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->top, page.Row(49));

    const QList<TRecordedImage>& images = page.device.engine.images;
    ASSERT_EQ(images.size(), 2);
    // A QRect built from two corners includes both of them. The twip rectangle that ends at 8204
    // therefore has a QRect right of 8203, hence the minus ones.
    EXPECT_EQ(images[0].rect, QRect(QPoint(3004, 4600), QPoint(8204 - 1, 7980 - 1)));
    const TTwipRect project = ProjectLogoRect(page.box, QSize(107, 30), QSize(397, 64));
    EXPECT_EQ(images[1].rect, QRect(QPoint(project.Left, project.Top), QPoint(project.Right - 1, project.Bottom - 1)));

    // No header, no footer.
    EXPECT_FALSE(page.device.Find("Morvane"));
    // 15754 is where pages 2 and 3 put their footer row, so an empty list there shows that the
    // cover draws no footer.
    EXPECT_TRUE(page.device.TextsAt(15754).isEmpty());
}

// A page is numbered one less than the page drawn: page 2 prints "1" and page 3 prints "2". The
// footer texts come in drawing order: date, number, version.
TEST(ReportHeaderAndFooter, NumberedFromTheInputPage)
{
    const ReportData data = SampleReportData();
    for (int number : {2, 3}) {
        // A new RecordedPage is made on each pass, because Draw ends its painter.
        RecordedPage page(PrintableWidth, PrintableHeight);
        page.Draw(number, data);
        SCOPED_TRACE(number);

        const QStringList footer = page.device.TextsAt(15754);
        ASSERT_EQ(footer.size(), 3);
        EXPECT_EQ(footer[0], "6-9-11");
        EXPECT_EQ(footer[1], QString::number(number - 1));
        EXPECT_EQ(footer[2], "versie 2011.00 - 16 augustus 2011");
        const TRecordedText* version = page.device.Find(footer[2]);
        // The version text is right-aligned on the box's right edge. The date starts at 454, left
        // of the box's L of 582.
        EXPECT_EQ(page.RightOf(*version), page.box.R);
        EXPECT_EQ(page.device.Find("6-9-11")->left, 454);
        EXPECT_EQ(version->font.pixelSize(), 180);

        const TRecordedText* name = page.device.Find("Morvane");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->left, page.box.L);
        // The header name sits 560 twips, two rows, above the box's top, in a 25-point font (500
        // twips).
        EXPECT_EQ(name->top, page.box.T - 560);
        EXPECT_EQ(name->font.pixelSize(), 500);
        // Both lines of the file name use L for their y as well.
        const TRecordedText* label = page.device.Find("Inputfile");
        ASSERT_TRUE(label);
        EXPECT_EQ(QPoint(label->left, label->top), QPoint(page.box.L, page.box.L + 1400));
        const TRecordedText* file = page.device.Find(":  spring.mvz");
        ASSERT_TRUE(file);
        // The file name starts 1000 twips right of its label. The sample's full path is reduced to
        // its base name after the colon and two spaces.
        EXPECT_EQ(QPoint(file->left, file->top), QPoint(page.box.L + 1000, page.box.L + 1400));

        // The banner, 5 twips a pixel, and the black bar under the header.
        ASSERT_EQ(page.device.engine.images.size(), 1);
        EXPECT_EQ(page.device.engine.images[0].rect, QRect(7954, 600, 5 * 1083, 5 * 162));
        bool bar = false;
        for (const TRecordedRect& rect : page.device.engine.rects)
            bar = bar || (rect.rect.top() == 1450 && rect.rect.left() == 504 && rect.brush.color() == Qt::black);
        EXPECT_TRUE(bar);
    }
}

TEST(ReportHeaderAndFooter, NewScenarioShowsTheColonAlone)
{
    ReportData data = SampleReportData();
    data.scenarioFileName.clear();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(2, data);
    // With no scenario file the colon and its two spaces are still drawn as one text, with nothing
    // after them.
    EXPECT_TRUE(page.device.Find(":  "));
}

TEST(ReportInputPage, LabelsLeftValuesRightAligned)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(2, data);

    struct Row {
        int row;
        const char* label;
        const char* value;
    };
    // The values come from the sample. A paddock of 2.25 shows as "2.3" and a share of 25.5 as
    // "26", so these halves go away from zero, unlike the grid's twips. Day 258 shows as "15 09".
    const Row rows[] = {
        {8, "Number of cows (#)", "80"},
        {9, "Level of milkproduction (kg)", "8500"},
        {11, "Percentage of 2nd parity cows (%)", "26"},  // 25.5 rounds away from zero
        {14, "Grazingsystem", "Rotational grazing"},
        {15, "Size of paddock (ha)", "2.3"},
        {18, "Perennial ryegrass and white clover (%)", "> 50"},
        {21, "Date first grazing day", "15 09"},
        {22, "Normative grass allowance (yield)> 5cm (kg dm)", "1300"},
        {23, "Access time (hour/day)", "20"},
        {27, "Topping applied", "No"},
        {28, "No. of grazing days last rotation", "2.5"},
        {29, "Residual herbage mass after last grazing", "1700.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Each listed row holds exactly its label and its value, in that order, and nothing else.
        EXPECT_EQ(page.device.TextsAt(page.Row(row.row)), (QStringList {row.label, row.value}));
        const TRecordedText* label = page.device.Find(row.label);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->left, page.box.L);
        EXPECT_TRUE(label->font.bold());
        EXPECT_EQ(label->font.pixelSize(), 200);
        const QList<TRecordedText> texts = page.device.Texts();
        for (const TRecordedText& text : texts) {
            // The value is matched by row as well as by text, so the same text elsewhere on the
            // page is not held to column 18.
            if (text.top == page.Row(row.row) && text.text == row.value) {
                EXPECT_EQ(page.RightOf(text), page.Column(18));
            }
        }
    }
    EXPECT_EQ(page.device.TextsAt(page.Row(5)), QStringList {"Input Morvane"});
    // The title row and each section heading row hold a single text.
    for (int row : {7, 13, 20, 25, 31})
        EXPECT_EQ(page.device.TextsAt(page.Row(row)).size(), 1) << row;
}

TEST(ReportInputPage, BandsSitBehindTheirRows)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(2, data);
    QList<QPair<int, QColor>> bands;
    for (const TRecordedRect& rect : page.device.engine.rects) {
        // A band spans the box's full width. QRect's right is inclusive, so the twip edge R reads
        // as R - 1. Narrower rectangles, such as the header bar at 504, are not counted.
        if (rect.rect.left() == page.box.L && rect.rect.right() == page.box.R - 1)
            bands.append({rect.rect.top(), rect.brush.color()});
    }
    const QColor title(153, 221, 255);
    const QColor section(233, 248, 255);
    // The bands must come in drawing order, top to bottom. Each starts 15 twips above its row, one
    // title band in a stronger blue and then five section bands.
    const QList<QPair<int, QColor>> expected {{page.Row(5) - 15, title},    {page.Row(7) - 15, section},
                                              {page.Row(13) - 15, section}, {page.Row(20) - 15, section},
                                              {page.Row(25) - 15, section}, {page.Row(31) - 15, section}};
    EXPECT_EQ(bands, expected);
    // Band height: one row and 15 twips above and below.
    for (const TRecordedRect& rect : page.device.engine.rects) {
        if (rect.rect.left() == page.box.L && rect.rect.right() == page.box.R - 1) {
            EXPECT_EQ(rect.rect.height(), 280 + 30);
        }
    }
}

TEST(ReportInputPage, FeedsShowValuesOnlyWhenFed)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(2, data);

    EXPECT_EQ(page.device.TextsAt(page.Row(32)), (QStringList {"Yield", "DM", "VEM", "Crude Protein", "VOS", "VW"}));
    EXPECT_EQ(page.device.TextsAt(page.Row(33)),
              (QStringList {"(kg dm)", "(g/kg)", "(/kg dm)", "(g/kg dm)", "(g/kg dm)", "(/kg dm)"}));
    // Intake 0: the name alone. Intake 0.04: "0.0" and the other values, rough ash left out.
    EXPECT_EQ(page.device.TextsAt(page.Row(34)), QStringList {"Concentrates"});
    // The sample's fifth attribute (40 for maize, 100 for grass) is the one not shown. The last
    // value keeps two decimals, so 0.5 shows as "0.50", and the intake of 0.04 rounds to "0.0".
    EXPECT_EQ(page.device.TextsAt(page.Row(35)),
              (QStringList {"Maize silage", "0.0", "330", "940", "75", "700", "0.50"}));
    EXPECT_EQ(page.device.TextsAt(page.Row(36)),
              (QStringList {"Grass silage", "3.0", "450", "880", "170", "720", "1.04"}));
    // Feeds for which the sample sets nothing show their name alone. This name keeps its trailing
    // space.
    EXPECT_EQ(page.device.TextsAt(page.Row(37)), QStringList {"Pressed sugar beet pulp "});
    EXPECT_EQ(page.device.TextsAt(page.Row(40)), QStringList {"Other"});

    // Values and headings right-aligned on their columns.
    const int columns[] = {10, 14, 18, 22, 26, 30};
    for (int row : {32, 33, 35}) {
        QList<TRecordedText> cells;
        for (const TRecordedText& text : page.device.Texts()) {
            // Texts at the box's left edge, the feed names, are skipped, leaving the six value or
            // heading cells.
            if (text.top == page.Row(row) && text.left > page.box.L)
                cells.append(text);
        }
        ASSERT_EQ(cells.size(), 6) << row;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(page.RightOf(cells[i]), page.Column(columns[i])) << row << " " << cells[i].text.toStdString();
    }
}

// Every heading of the feeding table in the page's bold 10, "Crude Protein" too: it fits the
// four grid columns between its neighbour's right edge and its own.
TEST(ReportInputPage, FeedHeadingsInBoldTenWithoutOverlap)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(2, data);
    QList<TRecordedText> headings;
    for (const TRecordedText& text : page.device.Texts())
        if (text.top == page.Row(32))
            headings.append(text);
    ASSERT_EQ(headings.size(), 6);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        SCOPED_TRACE(headings[i].text.toStdString());
        EXPECT_TRUE(headings[i].font.bold());
        EXPECT_EQ(headings[i].font.pixelSize(), 200);  // 10 points at 1440 pixels per inch
        if (i > 0) {
            // Each heading must start right of the previous heading's measured right edge, so no
            // two headings overlap.
            EXPECT_GT(headings[i].left, page.RightOf(headings[i - 1]));
        }
    }
}

TEST(ReportResultsPage, AlternativesAndSummaryTable)
{
    const ReportData data = SampleReportData();
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(3, data);

    EXPECT_EQ(page.device.TextsAt(page.Row(5)), QStringList {"Results Morvane"});
    EXPECT_EQ(page.device.TextsAt(page.Row(7)), (QStringList {"Alternative 1", "Paddock size", "3.0"}));
    EXPECT_EQ(page.device.TextsAt(page.Row(8)), (QStringList {"Alternative 2", "Maize silage", "4.0"}));
    // The alternative's kind starts at column 5 and its value at column 13. Both are left-aligned,
    // unlike the column headers that end on column 30.
    EXPECT_EQ(page.device.Find("Paddock size")->left, page.Column(5));
    EXPECT_EQ(page.device.Find("4.0")->left, page.Column(13));
    EXPECT_EQ(page.device.TextsAt(page.Row(10)), (QStringList {"Ref", "Alt 1", "Alt 1+2"}));
    EXPECT_EQ(page.RightOf(*page.device.Find("Alt 1+2")), page.Column(30));

    // Table row i on report row 11 + i; the header row is not printed.
    EXPECT_FALSE(page.device.Find("   Reference situation"));
    EXPECT_EQ(page.device.TextsAt(page.Row(12)), QStringList {"GRASS ALLOWANCE"});
    // Table row i is drawn on report row 11 + i. The sample's values are "   " plus row x 10 +
    // column, then "." and the column, so row 2 gives 22.2, 23.3 and 24.4.
    EXPECT_EQ(page.device.TextsAt(page.Row(13)),
              (QStringList {"      Number of grazing days", "(days)", "   22.2", "   23.3", "   24.4"}));
    EXPECT_EQ(page.device.TextsAt(page.Row(40)),
              (QStringList {"      Decline milkyield", "(kg FPCM/cow/day)", "   292.2", "   293.3", "   294.4"}));
    // Table row 29 is the last one, on report row 40, so row 41 is empty.
    EXPECT_TRUE(page.device.TextsAt(page.Row(41)).isEmpty());
    const TRecordedText* unit = page.device.Find("(% grass without suppl.)");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->left, page.Column(13));
    // Reference values end on column 22 and the Alt 1+2 values on column 30. Units start at column
    // 13.
    EXPECT_EQ(page.RightOf(*page.device.Find("   292.2")), page.Column(22));
    EXPECT_EQ(page.RightOf(*page.device.Find("   294.4")), page.Column(30));
}

TEST(ReportResultsPage, ShortTableAndMissingCells)
{
    ReportData data = SampleReportData();
    // The header row comes first and is not printed. The only data row gives just a label and a
    // unit, so no value cells are drawn for it, and nothing follows it on row 13.
    data.summaryTable = {{"", "", "a", "b", "c"}, {"Only row", "(u)"}};
    RecordedPage page(PrintableWidth, PrintableHeight);
    page.Draw(3, data);
    EXPECT_EQ(page.device.TextsAt(page.Row(12)), (QStringList {"Only row", "(u)"}));
    EXPECT_TRUE(page.device.TextsAt(page.Row(13)).isEmpty());
}

TEST(ReportPortrait, LandscapePrinterIsTurnedOnce)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // EnsurePortrait returns true only when it had to turn the printer. Once the printer is
    // portrait, a second call leaves it alone and returns false.
    EXPECT_TRUE(EnsurePortrait(printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(EnsurePortrait(printer));
    EXPECT_EQ(QString(LandscapeWarning), "Printer orientation was landscape, \n\nbut will be changed to Portrait");
}
