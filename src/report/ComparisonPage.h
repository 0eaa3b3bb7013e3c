#pragma once
// The printed comparison, in the report's style: its page header and footer, a title band and
// the comparison's rows. A page holds the first scenario and up to two others with their
// differences to it; more scenarios go on further pages, as do rows beyond a page's length.
// A scenario's message is a line of its own above the rows of the pages it is on.

#include "report/PreviewCanvas.h"
#include "report/ReportData.h"
#include "scenario/compare/Comparison.h"

int ComparisonPageCount(const TComparison& comparison);
// Page 1..ComparisonPageCount; others draw nothing. `identity` gives the banner, the date and
// the version (ReportIdentity()).
void DrawComparisonPage(TPreviewCanvas& canvas, int pageNumber, const TComparison& comparison,
                        const ReportData& identity);

// The scenarios on a page, by their index in the comparison.
std::vector<int> ComparisonPageScenarios(const TComparison& comparison, int pageNumber);
