// The printed comparison: which scenarios and rows go on which page, and what a page shows.

#include "report/ComparisonPage.h"
#include "RecordingDevice.h"
#include "ReportSample.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Five scenarios, the third unreadable: a page for the first with the second and third, one for
// the first with the fourth and fifth.
TComparison fiveScenarios()
{
    // The first scenario gets 4.0 grazing days and the others 4.5, so each page shows a difference
    // of +0.5, which is 0.5 / 4.0 = +12.5%.
    std::vector<TComparedScenario> scenarios(5);
    const char* const names[] = {"a.mvz", "b.mvz", "c.mvz", "d.mvz", "e.mvz"};
    for (std::size_t k = 0; k < scenarios.size(); ++k) {
        scenarios[k].Name = names[k];
        scenarios[k].Results.arsam[2][srGrazingDays] = k == 0 ? "4.0" : "4.5";
    }
    // The third scenario is replaced by an Unreadable one that carries only its read error
    // message.
    scenarios[2] = {"c.mvz", "c.mvz", TComparedScenario::Unreadable, {}, {}, {"Stream read error in c.mvz"}};
    return Compare(scenarios, siReference);
}

// The texts drawn on a page, one device pixel a twip.
QStringList drawnTexts(const TComparison& comparison, int pageNumber)
{
    TRecordingDevice device;
    QPainter painter(&device);
    TPreviewCanvas canvas;
    canvas.AttachCanvas(&painter);
    canvas.XScale = 1;
    canvas.YScale = 1;
    canvas.DrawPpi = 1440;
    canvas.PrinterPpi = 1440;
    // Page of 11520 by 16353 twips, at 1440 per inch 8 by about 11.36 inches.
    canvas.PageWidth = 11520;
    canvas.PageHeight = 16353;
    canvas.PageNumber = pageNumber;
    DrawComparisonPage(canvas, pageNumber, comparison, SampleReportData());
    painter.end();
    QStringList texts;
    // Only texts are collected; any lines or shapes drawn on the device are ignored.
    for (const TRecordedText& text : device.Texts())
        texts << text.text;
    return texts;
}

TEST(ComparisonPage, EachPageHoldsTheFirstScenarioAndTwoOthers)
{
    const TComparison comparison = fiveScenarios();
    ASSERT_EQ(ComparisonPageCount(comparison), 2);
    // Scenario 0 repeats on every page, followed by up to two others in order; a page past the
    // last has no scenarios.
    EXPECT_EQ(ComparisonPageScenarios(comparison, 1), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(ComparisonPageScenarios(comparison, 2), std::vector<int>({0, 3, 4}));
    EXPECT_EQ(ComparisonPageScenarios(comparison, 3), std::vector<int>());

    const QStringList first = drawnTexts(comparison, 1);
    const QStringList second = drawnTexts(comparison, 2);
    // The unreadable scenario shows its message after its name, on the page that holds that
    // scenario.
    for (const char* text : {"a.mvz", "b.mvz", "c.mvz: Stream read error in c.mvz", "Comparison Morvane", "Situation",
                             ":  Reference situation", "Number of grazing days", "(days)", "+0.5 (+12.5%)", "1"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(first.contains("d.mvz"));
    EXPECT_TRUE(second.contains("d.mvz"));
    EXPECT_TRUE(second.contains("e.mvz"));
    EXPECT_TRUE(second.contains("2"));
    EXPECT_FALSE(second.contains("c.mvz: Stream read error in c.mvz")) << "a message goes with its scenario";
    EXPECT_EQ(drawnTexts(comparison, 3), QStringList()) << "past the last page nothing is drawn";
}

TEST(ComparisonPage, RowsBeyondAPagesLengthGoOnTheNextPage)
{
    TComparison comparison = fiveScenarios();
    // Cutting the comparison to the first scenario leaves one column set, so the page count
    // depends only on the rows.
    comparison.Names.resize(1);
    for (TComparisonRow& row : comparison.Rows) {
        row.Cells.resize(1);
        row.Differences.resize(1);
        row.DiffersFromFirst.resize(1);
    }
    const std::size_t rows = comparison.Rows.size();
    for (int extra = 0; extra < 50; ++extra)
        comparison.Rows.push_back(
            {TComparisonRow::Input, "input " + std::to_string(extra), "(ha)", {"1.0"}, {std::nullopt}, {false}});
    const int pages = ComparisonPageCount(comparison);
    // 39 rows go on a page and the count rounds up: with 30 rows, (29 + 50 + 38) / 39 = 3 pages.
    EXPECT_EQ(pages, static_cast<int>((rows - 1 + 50 + 38) / 39));  // the message row is the only one left out
    QStringList all;
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(ComparisonPageScenarios(comparison, page), std::vector<int>({0}));
        all << drawnTexts(comparison, page);
    }
    // Each extra row is drawn exactly once across all pages, so none is lost or repeated at a page
    // break.
    for (int extra = 0; extra < 50; ++extra)
        EXPECT_EQ(all.count(QStringLiteral("input %1").arg(extra)), 1) << extra;
}

}  // namespace
