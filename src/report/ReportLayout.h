#pragma once
// The three pages of the printed report: cover, inputs and results. Pure drawing from a
// ReportData on a TPreviewCanvas, positions in twips on a grid of 280 x 333 twips inside a
// content box that keeps the margins of an A4 sheet whatever the printer's margins are.

#include "report/PreviewCanvas.h"
#include "report/ReportData.h"

#include <QColor>

class QPrinter;

// The bands behind a page's title and behind its sections' headings.
inline const QColor ReportTitleBand(153, 221, 255);
inline const QColor ReportSectionBand(233, 248, 255);

struct TContentBox {
    int L = 0;
    int R = 0;
    int T = 0;
    int B = 0;
    bool operator==(const TContentBox&) const = default;
};

// From the printable area, in twips.
TContentBox ReportContentBox(int pageWidth, int pageHeight);
// Grid rows are 280 twips, columns 333; both may be negative or fractional.
int ReportRowY(const TContentBox& box, double row);
int ReportColumnX(const TContentBox& box, double column);
// The product logo on the cover, 20 twips a pixel, centred between 454 and 10754.
TTwipRect ProductLogoRect(QSize logo);
// The project logo at the cover's bottom right, scaled to the farm logo's frame.
TTwipRect ProjectLogoRect(const TContentBox& box, QSize logo, QSize farmLogo);
// "d-m-yy".
QString ReportFooterDate(const QDate& date);

// Draws page 1, 2 or 3; other numbers draw nothing.
void DrawReportPage(TPreviewCanvas& canvas, int pageNumber, const ReportData& data);

// The report is portrait: turns a landscape printer. True when it had to; the caller then
// shows LandscapeWarning.
bool EnsurePortrait(QPrinter& printer);
inline constexpr char LandscapeWarning[] = "Printer orientation was landscape, \n\nbut will be changed to Portrait";

// Names the printed document (a PDF's title, a print queue's job) after the report and the
// scenario's file, when it has one, and the program and its version as its creator. `subject`
// is what is printed: "report", or "comparison" for scenarios side by side.
void NameReportDocument(QPrinter& printer, const QString& scenarioFileName,
                        const QString& subject = QStringLiteral("report"));

enum class TTextAlignment { Left, Center, Right };

// The drawing routines of one page.
class TReportLayout {
public:
    TReportLayout(TPreviewCanvas& canvas, const ReportData& data, int pageNumber);

    const TContentBox& Box() const { return box_; }

    void PlaceText(TTextAlignment alignment, const QString& text, double row, double column);
    void DrawBand(int row, const QColor& color);
    void SetFont(int size, bool bold, bool underline = false);
    // The banner, the program's name and a line "Inputfile : <the scenario file's name>".
    void DrawPageHeader();
    // The same with another caption and text on that line.
    void DrawPageHeader(const QString& caption, const QString& text);
    // The date, the page's number (the cover not counted) and the version.
    void DrawPageFooter();
    void DrawPageFooter(int shownNumber);

    void DrawCover();
    void DrawInputPage();
    void DrawResultsPage();

private:
    void labelledValue(int row, const QString& label, const QString& value);

    TPreviewCanvas& canvas_;
    const ReportData& data_;
    int pageNumber_;
    TContentBox box_;
};
