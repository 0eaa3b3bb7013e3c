/*
 * Lays out the three report pages in twips on a TPreviewCanvas. ReportContentBox derives the
 * content box from the canvas's printable page size, and a grid of 280-twip rows and 333-twip
 * columns counted from the box's top left corner places most text through PlaceText. TReportLayout
 * binds canvas, data and page number; each Draw method sets its font and brush before drawing
 * because the canvas keeps those between calls. DrawReportPage picks the page: 1 is the cover, 2
 * the input page, 3 the results.
 */
#include "report/ReportLayout.h"

#include "generated/BuildSettings.h"
#include "model/Arith.h"
#include "model/Helpers.h"
#include "scenario/ProgramVersion.h"

#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// An A4 sheet in twips.
constexpr int A4Width = 11905;
constexpr int A4Height = 16837;
// Row r lies r × 280 twips below the box top and column c lies c × 333 twips right of its left
// edge.
constexpr int RowHeight = 280;
constexpr int ColumnWidth = 333;

QString Format(const char* pattern, double value)
{
    return QString::fromStdString(FormatFloat(pattern, value));
}

QString Cell(const QList<QStringList>& table, int row, int column)
{
    // Out-of-range rows or columns give empty text, so a short table row prints blank cells
    // instead of failing.
    if (row < 0 || row >= table.size() || column < 0 || column >= table[row].size())
        return {};
    return table[row][column];
}

// column is the grid column the right-aligned text ends on, attribute the index into a feed's
// values, and format the FormatFloat pattern for them.
struct TFeedColumn {
    int column;
    const char* heading;
    const char* unit;
    int attribute;
    const char* format;
};

constexpr std::array<TFeedColumn, 6> FeedColumns {{
    {10, "Yield", "(kg dm)", faIntake, "0.0"},
    {14, "DM", "(g/kg)", faDm, "0"},
    {18, "VEM", "(/kg dm)", faVem, "0"},
    {22, "Crude Protein", "(g/kg dm)", faCrudeProtein, "0"},
    {26, "VOS", "(g/kg dm)", faVos, "0"},
    {30, "VW", "(/kg dm)", faFillValue, "0.00"},
}};

// Indexed by feed − 1 in DrawInputPage.
constexpr std::array<const char*, 7> FeedNames {
    "Concentrates",  "Maize silage",        "Grass silage", "Pressed sugar beet pulp ",
    "Brewers grain", "Pressed potato pulp", "Other",
};

}  // namespace

QStringList DefaultReportCredits()
{
    return {QStringLiteral(MORVANE_CREDITS_LINE1), QStringLiteral(MORVANE_CREDITS_LINE2),
            QStringLiteral(MORVANE_CREDITS_LINE3)};
}

QString DefaultReportWebAddress()
{
    return QStringLiteral(MORVANE_WEB_ADDRESS);
}

// Margins follow the printable area: on a full A4 width of 11905, L = 1440 − 666 = 774 and R =
// 11131. With a printable width of 11005 the difference of 900 is halved, L = 1440 − 450 − 666 =
// 324 and R = 10681, so if the printable area is centred on the sheet the box stays at the same
// place on paper. Top and bottom work alike without the 666.
TContentBox ReportContentBox(int pageWidth, int pageHeight)
{
    TContentBox box;
    box.L = static_cast<int>(RoundEven(1440.0 - (A4Width - pageWidth) / 2.0)) - 666;
    box.R = pageWidth - box.L;
    box.T = static_cast<int>(RoundEven(1440.0 - (A4Height - pageHeight) / 2.0));
    box.B = pageHeight - box.T;
    return box;
}

int ReportRowY(const TContentBox& box, double row)
{
    // Fractional rows are allowed: row 5 gives T + 1400 and row 2.5 gives T + 700.
    return box.T + static_cast<int>(RoundEven(row * RowHeight));
}

int ReportColumnX(const TContentBox& box, double column)
{
    return box.L + static_cast<int>(RoundEven(column * ColumnWidth));
}

TTwipRect ProductLogoRect(QSize logo)
{
    TTwipRect rect;
    // Placed at fixed twips, not in the content box: 20 twips a picture pixel, centred in a span
    // 10300 wide starting at 454. A 260 × 169 logo gives left 3004, right 8204, bottom 4600 + 3380
    // = 7980.
    rect.Left = 454 + (10300 - 20 * logo.width()) / 2;
    rect.Top = 4600;
    rect.Right = rect.Left + 20 * logo.width();
    rect.Bottom = 4600 + 20 * logo.height();
    return rect;
}

TTwipRect ProjectLogoRect(const TContentBox& box, QSize logo, QSize farmLogo)
{
    // The scale comes from the farm logo's size, not from this logo: for 397 × 64 on the A4 box of
    // 10357 twips the smaller of 26.09 and 800 / 64 = 12.5 is 12.5, so a 107 × 30 logo is 1337.5
    // (rounded) wide and 375 tall, with its right edge on the box's and its top 800 above the box
    // bottom.
    const float scale = std::min(static_cast<float>(double(box.R - box.L) / farmLogo.width()),
                                 static_cast<float>(800.0 / farmLogo.height()));
    TTwipRect rect;
    // A farm size that yields no finite scale, such as 0 × 0, gives the default-constructed rect.
    if (!std::isfinite(scale))
        return rect;
    rect.Right = box.R;
    rect.Left = box.R - static_cast<int>(RoundEven(logo.width() * double(scale)));
    rect.Top = box.B - 800;
    rect.Bottom = box.B - 800 + static_cast<int>(RoundEven(logo.height() * double(scale)));
    return rect;
}

QString ReportFooterDate(const QDate& date)
{
    // Day and month without leading zeros and a two-digit year.
    return date.toString(QStringLiteral("d-M-yy"));
}

bool EnsurePortrait(QPrinter& printer)
{
    // Only a landscape layout is turned; then true tells the caller the printer changed, any other
    // orientation is left and false returned.
    if (printer.pageLayout().orientation() != QPageLayout::Landscape)
        return false;
    printer.setPageOrientation(QPageLayout::Portrait);
    return true;
}

void NameReportDocument(QPrinter& printer, const QString& scenarioFileName, const QString& subject)
{
    QString program = QStringLiteral(MORVANE_VERSION_STRING);
    QString creator = program;
    // If VersionText throws EVersionError both names keep the whole build version string.
    try {
        program = QString::fromStdString(VersionText("P"));
        creator = QString::fromStdString(VersionText("PV"));
    } catch (const EVersionError&) {
        // A version string out of shape names the document with the whole string.
    }
    const QString file = QFileInfo(scenarioFileName).fileName();
    // The document is named program, subject and, when a scenario file is known, " - " and its
    // name without folder.
    printer.setDocName(program + QStringLiteral(" ") + subject
                       + (file.isEmpty() ? QString() : QStringLiteral(" - ") + file));
    printer.setCreator(creator);
}

TReportLayout::TReportLayout(TPreviewCanvas& canvas, const ReportData& data, int pageNumber)
    : canvas_(canvas), data_(data), pageNumber_(pageNumber), box_(ReportContentBox(canvas.PageWidth, canvas.PageHeight))
{
}

void TReportLayout::SetFont(int size, bool bold, bool underline)
{
    // Every font attribute is set each time, so no italic, strike-out or colour from an earlier
    // font carries over.
    canvas_.Font.Name = QStringLiteral("Arial");
    canvas_.Font.Size = size;
    canvas_.Font.Bold = bold;
    canvas_.Font.Italic = false;
    canvas_.Font.Underline = underline;
    canvas_.Font.StrikeOut = false;
    canvas_.Font.Color = Qt::black;
}

void TReportLayout::PlaceText(TTextAlignment alignment, const QString& text, double row, double column)
{
    const int y = ReportRowY(box_, row);
    int x = ReportColumnX(box_, column);
    // x is the anchor: centred text spans half its width either side; right-aligned text ends on
    // it, so 600 twips of text at column 18 starts at L + 5394 and ends at L + 5994.
    if (alignment == TTextAlignment::Center)
        x -= canvas_.TextWidth(text) / 2;
    else if (alignment == TTextAlignment::Right)
        x -= canvas_.TextWidth(text);
    canvas_.TextOut(x, y, text);
}

void TReportLayout::DrawBand(int row, const QColor& color)
{
    canvas_.SetBrushColor(color);
    canvas_.SetBrushStyle(Qt::SolidPattern);
    canvas_.SetPenStyle(Qt::NoPen);
    // A band covers its row with 15 twips extra above and below: row 5 spans T + 1385 to T + 1695.
    canvas_.Rectangle(box_.L, box_.T + RowHeight * row - 15, box_.R, box_.T + RowHeight * (row + 1) + 15);
    canvas_.SetPenStyle(Qt::SolidLine);
    // White and then clear: text on the band gets no background of its own.
    canvas_.SetBrushColor(Qt::white);
    canvas_.SetBrushStyle(Qt::NoBrush);
    // Leaves a regular 10-point font, so callers set bold again after each band.
    SetFont(10, false);
}

void TReportLayout::DrawPageHeader()
{
    const QString fileName =
        data_.scenarioFileName.isEmpty() ? QString() : QFileInfo(data_.scenarioFileName).fileName();
    DrawPageHeader(QStringLiteral("Inputfile"), fileName);
}

void TReportLayout::DrawPageHeader(const QString& caption, const QString& text)
{
    canvas_.SetBrushColor(Qt::black);
    // A thin rule at fixed sheet coordinates, independent of the content box.
    canvas_.Rectangle(504, 1450, 10742, 1480);
    canvas_.SetBrushColor(Qt::white);
    canvas_.SetBrushStyle(Qt::SolidPattern);
    SetFont(10, true);
    // 5 twips a pixel; what lies beyond the printable area is clipped by the device.
    const QSize banner = data_.instituteBanner.size();
    canvas_.StretchDraw(TTwipRect {7954, 600, 7954 + 5 * banner.width(), 600 + 5 * banner.height()},
                        data_.instituteBanner);
    SetFont(25, true);
    // Row −2 puts the title 560 twips above the box top, in the header above the content.
    PlaceText(TTextAlignment::Left, QStringLiteral("Morvane"), -2, 0);
    SetFont(10, true);
    canvas_.TextOut(box_.L, box_.L + 1400, caption);
    SetFont(10, false);
    // Caption and text share one baseline; the text starts 1000 twips right of the caption.
    canvas_.TextOut(box_.L + 1000, box_.L + 1400, QStringLiteral(":  ") + text);
    SetFont(10, false);
}

void TReportLayout::DrawPageFooter()
{
    // The cover has no number.
    DrawPageFooter(pageNumber_ - 1);
}

void TReportLayout::DrawPageFooter(int shownNumber)
{
    // Every footer item sits on this one fixed baseline; the version text ends at the box's right
    // edge.
    constexpr int y = 454 + 15300;
    canvas_.SetBrushColor(Qt::white);
    canvas_.SetBrushStyle(Qt::SolidPattern);
    SetFont(9, false);
    canvas_.TextOut(454, y, ReportFooterDate(data_.today));
    const QString number = QString::number(shownNumber);
    const int centre = static_cast<int>(RoundEven((box_.R - box_.L) / 2.0));
    canvas_.TextOut(centre - static_cast<int>(RoundEven(canvas_.TextWidth(number) / 2.0)), y, number);
    const QString version = QStringLiteral("versie ") + data_.versie + QStringLiteral(" - ") + data_.datum;
    canvas_.TextOut(box_.R - canvas_.TextWidth(version), y, version);
}

void TReportLayout::DrawCover()
{
    canvas_.SetBrushColor(Qt::white);
    canvas_.SetBrushStyle(Qt::SolidPattern);
    canvas_.StretchDraw(ProductLogoRect(data_.productLogo.size()), data_.productLogo);
    SetFont(10, false);
    canvas_.SetBrushStyle(Qt::NoBrush);
    SetFont(40, true);
    // Column 15 is the centre line for the title and version text.
    PlaceText(TTextAlignment::Center, QStringLiteral("Report Morvane"), 2, 15);
    SetFont(20, true);
    PlaceText(TTextAlignment::Center, QStringLiteral("version ") + data_.versie, 7, 15);
    SetFont(9, false);
    // At most three credit lines, on rows 39 to 41; a shorter list prints fewer and extra lines
    // are ignored.
    for (int line = 0; line < std::min<qsizetype>(3, data_.credits.size()); ++line)
        PlaceText(TTextAlignment::Left, data_.credits[line], 39 + line, 0);
    SetFont(10, false, true);
    PlaceText(TTextAlignment::Left, data_.webAddress, 49, 0);
    // The project logo goes at the bottom right of the box, scaled as ProjectLogoRect works out.
    canvas_.StretchDraw(ProjectLogoRect(box_, data_.projectLogo.size(), data_.farmLogoSize), data_.projectLogo);
}

void TReportLayout::labelledValue(int row, const QString& label, const QString& value)
{
    PlaceText(TTextAlignment::Left, label, row, 0);
    // Every value is right-aligned to end on column 18, so values of different lengths share one
    // right edge.
    PlaceText(TTextAlignment::Right, value, row, 18);
}

void TReportLayout::DrawInputPage()
{
    const TMvInvoer& input = data_.input;
    DrawPageHeader();
    SetFont(10, false);
    canvas_.SetBrushStyle(Qt::NoBrush);

    DrawBand(5, ReportTitleBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Input Morvane"), 5, 0);

    DrawBand(7, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Herd data"), 7, 0);
    labelledValue(8, QStringLiteral("Number of cows (#)"), Format("0", input.Cows));
    labelledValue(9, QStringLiteral("Level of milkproduction (kg)"), Format("0", input.MilkLevel));
    // Index 1 is the heifers' share and index 2 the second-parity cows', as the labels say.
    labelledValue(10, QStringLiteral("Percentage of heifers (%)"), Format("0", input.ParityPct[1]));
    labelledValue(11, QStringLiteral("Percentage of 2nd parity cows (%)"), Format("0", input.ParityPct[2]));

    DrawBand(13, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Paddock data"), 13, 0);
    labelledValue(14, QStringLiteral("Grazingsystem"), data_.grazingSystem);
    labelledValue(15, QStringLiteral("Size of paddock (ha)"), Format("0.0", input.PaddockHa));
    labelledValue(16, QStringLiteral("Tiller density"), data_.tillerDensity);
    labelledValue(17, QStringLiteral("Good drainage"), data_.goodDrainage);
    labelledValue(18, QStringLiteral("Perennial ryegrass and white clover (%)"), data_.ryegrassShare);

    DrawBand(20, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Grazing data"), 20, 0);
    const QString firstDay =
        data_.firstGrazingDay > 0 ? QString::fromStdString(DayNumberText(data_.firstGrazingDay)) : QString();
    labelledValue(21, QStringLiteral("Date first grazing day"), firstDay);
    labelledValue(22, QStringLiteral("Normative grass allowance (yield)> 5cm (kg dm)"),
                  Format("0", input.GrassAllowance));
    labelledValue(23, QStringLiteral("Access time (hour/day)"), Format("0", input.GrazingHours));

    DrawBand(25, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Previous rotation"), 25, 0);
    labelledValue(26, QStringLiteral("Use previous rotation"), data_.previousUse);
    labelledValue(27, QStringLiteral("Topping applied"), data_.toppingApplied);
    labelledValue(28, QStringLiteral("No. of grazing days last rotation"),
                  Format("0.0", input.PrevRotation.PrevGrazingDays));
    labelledValue(29, QStringLiteral("Residual herbage mass after last grazing"),
                  Format("0.0", input.PrevRotation.PrevResidual));

    DrawBand(31, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Feeding data"), 31, 0);
    for (const TFeedColumn& column : FeedColumns) {
        PlaceText(TTextAlignment::Right, QString::fromLatin1(column.heading), 32, column.column);
        PlaceText(TTextAlignment::Right, QString::fromLatin1(column.unit), 33, column.column);
    }
    for (int feed = fdConcentrate; feed <= fdOther; ++feed) {
        // Feeds take rows below the headings at 32 and 33, one row per feed in enum order.
        const int row = 33 + feed;
        PlaceText(TTextAlignment::Left, QString::fromLatin1(FeedNames[static_cast<std::size_t>(feed - 1)]), row, 0);
        // A feed that is not fed shows its name alone.
        if (!(input.Feeds[feed][faIntake] > 0))
            continue;
        for (const TFeedColumn& column : FeedColumns)
            PlaceText(TTextAlignment::Right, Format(column.format, input.Feeds[feed][column.attribute]), row,
                      column.column);
    }
    DrawPageFooter();
}

void TReportLayout::DrawResultsPage()
{
    DrawPageHeader();
    SetFont(10, false);
    canvas_.SetBrushStyle(Qt::NoBrush);

    DrawBand(5, ReportTitleBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Left, QStringLiteral("Results Morvane"), 5, 0);
    PlaceText(TTextAlignment::Left, QStringLiteral("Alternative 1"), 7, 0);
    PlaceText(TTextAlignment::Left, data_.alternative1Kind, 7, 5);
    PlaceText(TTextAlignment::Left, data_.alternative1Value, 7, 13);
    PlaceText(TTextAlignment::Left, QStringLiteral("Alternative 2"), 8, 0);
    PlaceText(TTextAlignment::Left, data_.alternative2Kind, 8, 5);
    PlaceText(TTextAlignment::Left, data_.alternative2Value, 8, 13);

    DrawBand(10, ReportSectionBand);
    SetFont(10, true);
    PlaceText(TTextAlignment::Right, QStringLiteral("Ref"), 10, 22);
    PlaceText(TTextAlignment::Right, QStringLiteral("Alt 1"), 10, 26);
    PlaceText(TTextAlignment::Right, QStringLiteral("Alt 1+2"), 10, 30);

    const QList<QStringList>& table = data_.summaryTable;
    // Row 0 of the table is its header and is skipped; table row i prints on page row 11 + i, so
    // data starts on row 12 after the band on row 10.
    for (int i = 1; i < table.size(); ++i) {
        const int row = 11 + i;
        PlaceText(TTextAlignment::Left, Cell(table, i, 0), row, 0);
        PlaceText(TTextAlignment::Left, Cell(table, i, 1), row, 13);
        PlaceText(TTextAlignment::Right, Cell(table, i, 2), row, 22);
        PlaceText(TTextAlignment::Right, Cell(table, i, 3), row, 26);
        PlaceText(TTextAlignment::Right, Cell(table, i, 4), row, 30);
    }
    DrawPageFooter();
}

void DrawReportPage(TPreviewCanvas& canvas, int pageNumber, const ReportData& data)
{
    TReportLayout layout(canvas, data, pageNumber);
    // Page numbers other than 1, 2 and 3 draw nothing.
    switch (pageNumber) {
    case 1: layout.DrawCover(); break;
    case 2: layout.DrawInputPage(); break;
    case 3: layout.DrawResultsPage(); break;
    default: break;
    }
}
