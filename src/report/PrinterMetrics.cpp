/*
 * Reads the sheet and its printable area in device pixels at the printer's resolution, and gives
 * the printable area in twips, 1440 per inch.
 */
#include "report/PrinterMetrics.h"

#include <QPageLayout>
#include <QPrinter>

TPrinterMetrics TPrinterMetrics::Read(const QPrinter& printer)
{
    TPrinterMetrics metrics;
    const int resolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    metrics.PhysWidth = full.width();
    metrics.PhysHeight = full.height();
    metrics.PrintWidth = printable.width();
    metrics.PrintHeight = printable.height();
    metrics.PpiX = printer.logicalDpiX();
    metrics.PpiY = printer.logicalDpiY();
    return metrics;
}

int TPrinterMetrics::PageWidthTwips() const
{
    // E.g. 4800 pixels at 600 ppi: 4800 × 1440 / 600 = 11520 twips; the long long product keeps
    // large pixel counts from overflowing int, and a ppi of 0 gives 0.
    return PpiX > 0 ? static_cast<int>(static_cast<long long>(PrintWidth) * 1440 / PpiX) : 0;
}

int TPrinterMetrics::PageHeightTwips() const
{
    return PpiY > 0 ? static_cast<int>(static_cast<long long>(PrintHeight) * 1440 / PpiY) : 0;
}
