#pragma once
// What a page layout needs to know of the printer, in device pixels.

class QPrinter;

struct TPrinterMetrics {
    int PhysWidth = 0;  // whole sheet
    int PhysHeight = 0;
    int PrintWidth = 0;  // printable area
    int PrintHeight = 0;
    int PpiX = 0;
    int PpiY = 0;

    static TPrinterMetrics Read(const QPrinter& printer);
    // The printable area in twips.
    int PageWidthTwips() const;
    int PageHeightTwips() const;
    bool operator==(const TPrinterMetrics&) const = default;
};
