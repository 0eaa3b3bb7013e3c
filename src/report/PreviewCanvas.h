#pragma once
// A drawing surface in twips (1/1440 inch) from the top-left corner of the printer's printable
// area. The same page handler draws on the preview's page image and on paper through it.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <functional>

class QImage;
class QPainter;

// The canvas's current font: what a page handler sets. Realised in pixels only when drawn or
// measured, at the resolution the canvas asks for.
struct TCanvasFont {
    QString Name;
    int Size = 8;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;

    // Pixel size = point size x ppi / 72.
    QFont Realised(int ppi) const;
    static TCanvasFont FromQFont(const QFont& font, const QColor& color = Qt::black);
};

// Left, top, right and bottom in twips; right and bottom lie just outside.
struct TTwipRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TTwipRect&) const = default;
};

class TPreviewCanvas {
public:
    TPreviewCanvas();

    float XScale = 0;  // device pixels per twip
    float YScale = 0;
    int ImageWidth = 0;  // preview page image, pixels
    int ImageHeight = 0;
    TCanvasFont Font;
    int DrawPpi = 0;     // resolution fonts are realised at when drawn
    int PrinterPpi = 0;  // resolution text is measured at
    int OffsetX = 0;     // twips added before scaling: the sheet's non-printable margin in preview
    int OffsetY = 0;
    bool IsPreview = false;
    int PageNumber = 0;
    int PageWidth = 0;  // printable area, twips
    int PageHeight = 0;

    // Paper only: called by NewPage to start the next sheet (which attaches its own surface).
    std::function<void()> OnNewSheet;

    // The surface drawn on; not owned. nullptr detaches.
    void AttachCanvas(QPainter* surface);
    QPainter* Surface() const { return surface_; }
    void AssignFont(const TCanvasFont& font) { Font = font; }
    void AssignFont(const QFont& font) { Font = TCanvasFont::FromQFont(font, Font.Color); }

    // Brush and pen of the surface. As on the classic canvas, giving a clear brush a colour
    // makes it solid.
    const QBrush& Brush() const { return brush_; }
    void SetBrush(const QBrush& brush) { brush_ = brush; }
    void SetBrushColor(const QColor& color);
    void SetBrushStyle(Qt::BrushStyle style) { brush_.setStyle(style); }
    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen) { pen_ = pen; }
    void SetPenColor(const QColor& color) { pen_.setColor(color); }
    void SetPenStyle(Qt::PenStyle style) { pen_.setStyle(style); }

    // Twips to device pixels, halves to even. Raises ERangeError beyond 32 bits.
    int ScaleX(int x) const;
    int ScaleY(int y) const;

    // The current font as drawn: realised at DrawPpi (at the surface's own resolution when 0).
    QFont DrawFont() const;

    // Draws text with its top-left corner at (x, y); a brush that is not clear fills its cell.
    void TextOut(int x, int y, const QString& text);
    // Extents in twips as the text has them on paper, in preview too.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void Rectangle(int x1, int y1, int x2, int y2);
    void StretchDraw(const TTwipRect& rect, const QImage& picture);
    // Paper: the next sheet. Preview: a white page image; the brush stays as it was.
    void NewPage();
    // Preview: the printable area's edge, grey and dashed.
    void DrawMarginFrame();

private:
    QFont measureFont() const;
    int measurePpi() const;

    QPainter* surface_ = nullptr;
    QBrush brush_;
    QPen pen_;
};

// The page handler: draws page PageNumber (1-based) on the canvas.
using TDrawPPEvent = std::function<void(TPreviewCanvas& canvas, int pageNumber)>;
