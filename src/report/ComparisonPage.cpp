/*
 * Lays out a scenario comparison on report pages and draws one of them. pagesOf splits the
 * comparison into groups of scenario 0 plus up to two others, and cuts each group's lines (its
 * scenarios' messages, then every non-message row) into runs of 39. Each of the three public
 * functions rebuilds that list and indexes it by a 1-based page number. TComparisonPage draws one
 * such page through TReportLayout, placing text in grid columns of 333 twips and shortening with
 * an ellipsis any text that would overrun its column.
 */
#include "report/ComparisonPage.h"

#include "report/ReportLayout.h"

#include <algorithm>

namespace {

// Each page shows scenario 0 plus at most this many others, and each of the others gets a value
// column and a difference column.
constexpr int OthersPerPage = 2;
constexpr int NamesRow = 8;
constexpr int FirstLineRow = 10;
constexpr int LinesPerPage = 39;  // down to the row above the footer
// Width of one grid column in twips, so a width of 3 columns allows 999 twips of text.
constexpr int TwipsPerColumn = 333;

// Grid columns: the label, the unit, the first scenario's value (its right edge), and for each
// other scenario on the page its value and its difference (their right edges).
constexpr double LabelColumn = 0;
constexpr double UnitColumn = 10.2;
constexpr double FirstValueEnd = 18;
// Each other scenario takes 6.5 columns: its value (3 wide), then its difference. valueEnd and
// differenceEnd derive the right edges from these.
constexpr double OtherWidth = 6.5;
constexpr double ValueWidth = 3;

// Colours for a difference whose Direction is positive (Higher) or negative (Lower); a zero
// Direction draws in black.
const QColor Higher(0, 70, 160);
const QColor Lower(175, 60, 0);
const QColor MessageText(175, 0, 0);

// A row of the comparison, or of its message row the message of one of the page's scenarios.
struct TLine {
    // Row points into the comparison's Rows. MessageOf is the scenario index for a message line
    // and -1 for an ordinary row.
    const TComparisonRow* Row = nullptr;
    int MessageOf = -1;
};

struct TPage {
    // Indices into the comparison's Names; pagesOf always puts 0 first.
    std::vector<int> Scenarios;
    std::vector<TLine> Lines;
};

// Pages come grouped by scenarios, then by rows. With 4 scenarios the groups are {0,1,2} and
// {0,3}. A group of 50 lines fills two pages of 39 and 11 lines, so {0,1,2} takes pages 1 and 2
// and {0,3} follows. One scenario gives the single group {0}, and none gives no pages.
std::vector<TPage> pagesOf(const TComparison& comparison)
{
    const int count = static_cast<int>(comparison.Names.size());
    // Only the first Message row is used, and the row loop below drops every Message row, so any
    // further Message row is never shown.
    const auto messages = std::find_if(comparison.Rows.begin(), comparison.Rows.end(),
                                       [](const TComparisonRow& row) { return row.Kind == TComparisonRow::Message; });
    std::vector<TPage> pages;
    // The first == 1 test makes the first group even when count is 1, where first < count already
    // fails.
    for (int first = 1; first == 1 || first < count; first += OthersPerPage) {
        if (count == 0)
            break;
        std::vector<int> scenarios = {0};
        for (int k = first; k < std::min(count, first + OthersPerPage); ++k)
            scenarios.push_back(k);
        std::vector<TLine> lines;
        // A message line is added only for this group's scenarios whose message cell is non-empty,
        // so line counts and page breaks can differ between groups.
        if (messages != comparison.Rows.end())
            for (int k : scenarios)
                if (!messages->Cells[static_cast<std::size_t>(k)].empty())
                    lines.push_back({&*messages, k});
        for (const TComparisonRow& row : comparison.Rows)
            if (row.Kind != TComparisonRow::Message)
                lines.push_back({&row, -1});
        // at == 0 keeps one page for a group with no lines. Each chunk holds at most LinesPerPage
        // lines and repeats the group's scenarios.
        for (std::size_t at = 0; at == 0 || at < lines.size(); at += LinesPerPage) {
            const auto end = lines.begin() + static_cast<long>(std::min(lines.size(), at + LinesPerPage));
            pages.push_back({scenarios, std::vector<TLine>(lines.begin() + static_cast<long>(at), end)});
        }
    }
    return pages;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The text cut to a width in twips, marked where it was cut.
QString fitted(const TPreviewCanvas& canvas, QString value, double columns)
{
    const int width = static_cast<int>(columns * TwipsPerColumn);
    if (canvas.TextWidth(value) <= width)
        return value;
    const QString mark = QStringLiteral("\u2026");
    // Chops one character at a time until the text plus the ellipsis fits. If nothing fits, only
    // the ellipsis is returned.
    while (!value.isEmpty() && canvas.TextWidth(value + mark) > width)
        value.chop(1);
    return value + mark;
}

// Draws one page. It keeps references to the canvas and the comparison, so both must outlive it,
// as they do for the temporary in DrawComparisonPage.
class TComparisonPage {
public:
    TComparisonPage(TPreviewCanvas& canvas, const TComparison& comparison, const ReportData& identity, int pageNumber)
        : canvas_(canvas), comparison_(comparison), layout_(canvas, identity, pageNumber), pageNumber_(pageNumber)
    {
    }

    void Draw(const TPage& page)
    {
        layout_.DrawPageHeader(QStringLiteral("Situation"), text(SituationTitle(comparison_.Situation)));
        canvas_.SetBrushStyle(Qt::NoBrush);
        layout_.DrawBand(5, ReportTitleBand);
        layout_.SetFont(10, true);
        layout_.PlaceText(TTextAlignment::Left, QStringLiteral("Comparison Morvane"), 5, 0);
        layout_.SetFont(9, false);
        // Names.front() is reached only when Names is non-empty: pagesOf makes no pages for an
        // empty comparison, and DrawComparisonPage then returns first.
        layout_.PlaceText(TTextAlignment::Left,
                          QStringLiteral("%1 scenarios; the differences are to %2. %3 inputs differ, %4 are equal.")
                              .arg(comparison_.Names.size())
                              .arg(text(comparison_.Names.front()))
                              .arg(comparison_.DifferingInputs)
                              .arg(comparison_.EqualInputs),
                          6.3, 0);
        drawTitles(page.Scenarios);
        // Lines start below the names (row 8) and the Difference captions (row 9).
        int row = FirstLineRow;
        for (const TLine& line : page.Lines) {
            if (line.MessageOf >= 0)
                drawMessage(*line.Row, line.MessageOf, row);
            else
                drawRow(*line.Row, page.Scenarios, row);
            ++row;
        }
        layout_.DrawPageFooter(pageNumber_);
    }

private:
    // Right edge, in columns, of a slot's value: slot 0 ends at 18, slot 1 at 21 (18 + 6.5 − 3 −
    // 0.5), and slot 2 at 27.5.
    static double valueEnd(std::size_t slot)
    {
        return slot == 0 ? FirstValueEnd : FirstValueEnd + OtherWidth * static_cast<double>(slot) - ValueWidth - 0.5;
    }
    // Right edge of a slot's difference, which is also where the next slot begins: 24.5 for slot 1
    // and 31 for slot 2. Slot 0 gives 18, the first value's edge.
    static double differenceEnd(std::size_t slot) { return FirstValueEnd + OtherWidth * static_cast<double>(slot); }

    void drawTitles(const std::vector<int>& scenarios)
    {
        layout_.DrawBand(NamesRow, ReportSectionBand);
        layout_.SetFont(8, true);
        for (std::size_t slot = 0; slot < scenarios.size(); ++slot) {
            const QString name = text(comparison_.Names[static_cast<std::size_t>(scenarios[slot])]);
            // The first name is right-aligned over its value and may use the 7.8 columns after the
            // unit column. Each other name starts 0.3 columns into its slot and gets 6.2.
            if (slot == 0)
                layout_.PlaceText(TTextAlignment::Right, fitted(canvas_, name, FirstValueEnd - UnitColumn), NamesRow,
                                  FirstValueEnd);
            else
                layout_.PlaceText(TTextAlignment::Left, fitted(canvas_, name, OtherWidth - 0.3), NamesRow,
                                  differenceEnd(slot - 1) + 0.3);
        }
        layout_.SetFont(8, false);
        // Only the other scenarios have a difference column, so slot 0 gets no caption.
        for (std::size_t slot = 1; slot < scenarios.size(); ++slot)
            layout_.PlaceText(TTextAlignment::Right, QStringLiteral("Difference"), NamesRow + 1, differenceEnd(slot));
    }

    // scenario indexes both Names and the message row's Cells. The text may span the full width,
    // up to column 31.
    void drawMessage(const TComparisonRow& messages, int scenario, int row)
    {
        layout_.SetFont(8, false);
        canvas_.Font.Color = MessageText;
        const auto k = static_cast<std::size_t>(scenario);
        const std::string& message = messages.Cells[k];
        layout_.PlaceText(TTextAlignment::Left,
                          fitted(canvas_, text(comparison_.Names[k] + ": " + message), differenceEnd(OthersPerPage)),
                          row, LabelColumn);
    }

    void drawRow(const TComparisonRow& line, const std::vector<int>& scenarios, int row)
    {
        // A heading is a band with its bold label across all columns and no values.
        if (line.Kind == TComparisonRow::Heading) {
            layout_.DrawBand(row, ReportSectionBand);
            layout_.SetFont(8, true);
            layout_.PlaceText(TTextAlignment::Left, fitted(canvas_, text(line.Label), differenceEnd(OthersPerPage)),
                              row, LabelColumn);
            return;
        }
        layout_.SetFont(8, false);
        layout_.PlaceText(TTextAlignment::Left, fitted(canvas_, text(line.Label), UnitColumn - LabelColumn - 0.2), row,
                          LabelColumn);
        layout_.PlaceText(TTextAlignment::Left,
                          fitted(canvas_, text(line.Unit), FirstValueEnd - ValueWidth - UnitColumn), row, UnitColumn);
        for (std::size_t slot = 0; slot < scenarios.size(); ++slot) {
            const auto k = static_cast<std::size_t>(scenarios[slot]);
            // A value is bold where it differs from scenario 0's value.
            layout_.SetFont(8, line.DiffersFromFirst[k]);
            layout_.PlaceText(TTextAlignment::Right, fitted(canvas_, text(line.Cells[k]), ValueWidth), row,
                              valueEnd(slot));
            const std::optional<TDifference>& difference = line.Differences[k];
            // Scenario 0 is the reference, so it never shows a difference; the others show one
            // only when it is present.
            if (slot == 0 || !difference)
                continue;
            layout_.SetFont(8, false);
            canvas_.Font.Color = difference->Direction > 0 ? Higher : difference->Direction < 0 ? Lower : Qt::black;
            // Absolute alone, or for example "+2 (5%)" when a percentage is given, fitted to 3.3
            // columns.
            const std::string shown = difference->Percent.empty()
                                          ? difference->Absolute
                                          : difference->Absolute + " (" + difference->Percent + "%)";
            layout_.PlaceText(TTextAlignment::Right, fitted(canvas_, text(shown), OtherWidth - ValueWidth - 0.2), row,
                              differenceEnd(slot));
        }
    }

    TPreviewCanvas& canvas_;
    const TComparison& comparison_;
    TReportLayout layout_;
    int pageNumber_;
};

}  // namespace

int ComparisonPageCount(const TComparison& comparison)
{
    return static_cast<int>(pagesOf(comparison).size());
}

std::vector<int> ComparisonPageScenarios(const TComparison& comparison, int pageNumber)
{
    const std::vector<TPage> pages = pagesOf(comparison);
    if (pageNumber < 1 || pageNumber > static_cast<int>(pages.size()))
        return {};
    return pages[static_cast<std::size_t>(pageNumber - 1)].Scenarios;
}

void DrawComparisonPage(TPreviewCanvas& canvas, int pageNumber, const TComparison& comparison,
                        const ReportData& identity)
{
    const std::vector<TPage> pages = pagesOf(comparison);
    if (pageNumber < 1 || pageNumber > static_cast<int>(pages.size()))
        return;
    TComparisonPage(canvas, comparison, identity, pageNumber).Draw(pages[static_cast<std::size_t>(pageNumber - 1)]);
}
