/*
 * Implements the twip canvas: coordinates go through ToDevice to device pixels, and fonts are
 * realised in pixels only for each draw or measure. Drawing calls do nothing without an attached
 * QPainter. Text is drawn with a font realised at DrawPpi but measured unhinted at PrinterPpi, so
 * text extents in the preview equal those on paper. NewPage hands off to OnNewSheet for paper and
 * clears the page image in preview.
 */
#include "report/PreviewCanvas.h"

#include "model/Arith.h"
#include "model/Errors.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <limits>

namespace {

int ToDevice(int twips, int offset, float scale)
{
    // Exact in double for any coordinate a page can hold, so ties are real ties.
    const std::int64_t rounded = RoundEven((static_cast<double>(twips) + offset) * static_cast<double>(scale));
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        throw ERangeError();
    return static_cast<int>(rounded);
}

}  // namespace

QFont TCanvasFont::Realised(int ppi) const
{
    QFont font(Name);
    // For example, 8 points at 48 ppi is 5.33, so 5 pixels. The floor of 1 keeps very small sizes
    // drawable.
    font.setPixelSize(std::max(1, qRound(Size * ppi / 72.0)));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

TCanvasFont TCanvasFont::FromQFont(const QFont& font, const QColor& color)
{
    TCanvasFont result;
    result.Name = font.family();
    // The point size is taken first. A pixel-sized font is converted as if at 96 ppi, so 16 px
    // gives 12 points. With neither size set, Size stays 8.
    if (font.pointSize() > 0)
        result.Size = font.pointSize();
    else if (font.pixelSize() > 0)
        result.Size = qRound(font.pixelSize() * 72.0 / 96.0);
    result.Bold = font.bold();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    result.Color = color;
    return result;
}

// Starts with a solid white brush, so text cells are filled until a handler clears the brush.
TPreviewCanvas::TPreviewCanvas() : brush_(Qt::white, Qt::SolidPattern), pen_(Qt::black, 1, Qt::SolidLine)
{
    Font.Name = QGuiApplication::font().family();
}

void TPreviewCanvas::AttachCanvas(QPainter* surface)
{
    surface_ = surface;
}

void TPreviewCanvas::SetBrushColor(const QColor& color)
{
    brush_.setColor(color);
    if (brush_.style() == Qt::NoBrush)
        brush_.setStyle(Qt::SolidPattern);
}

int TPreviewCanvas::ScaleX(int x) const
{
    return ToDevice(x, OffsetX, XScale);
}

int TPreviewCanvas::ScaleY(int y) const
{
    return ToDevice(y, OffsetY, YScale);
}

QFont TPreviewCanvas::DrawFont() const
{
    if (DrawPpi != 0)
        return Font.Realised(DrawPpi);
    // Without DrawPpi, the attached device's vertical resolution is used, or 96 when nothing is
    // attached.
    const int ppi = surface_ && surface_->device() ? surface_->device()->logicalDpiY() : 96;
    return Font.Realised(ppi);
}

int TPreviewCanvas::measurePpi() const
{
    // Printer resolution comes first, so measurements in preview match paper; 96 is used only when
    // neither resolution is set.
    return PrinterPpi > 0 ? PrinterPpi : (DrawPpi > 0 ? DrawPpi : 96);
}

QFont TPreviewCanvas::measureFont() const
{
    // Unhinted, so that the extent does not depend on the device or the platform's hinting.
    QFont font = Font.Realised(measurePpi());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TPreviewCanvas::TextOut(int x, int y, const QString& text)
{
    // Scaling happens before the surface check, so an out-of-range coordinate raises even with
    // nothing attached.
    const int left = ScaleX(x);
    const int top = ScaleY(y);
    if (!surface_ || text.isEmpty())
        return;
    const QFont font = DrawFont();
    const QFontMetrics metrics(font);
    surface_->setFont(font);
    // The filled cell spans the text's advance across and the font's full height down from the
    // top.
    if (brush_.style() != Qt::NoBrush)
        surface_->fillRect(QRect(left, top, metrics.horizontalAdvance(text), metrics.height()), brush_);
    surface_->setPen(QPen(Font.Color));
    surface_->drawText(QPoint(left, top + metrics.ascent()), text);
}

int TPreviewCanvas::TextWidth(const QString& text) const
{
    const int pixels = QFontMetrics(measureFont()).horizontalAdvance(text);
    // Converts pixels back to twips at the measuring resolution, in 64 bits: 300 px at 600 ppi
    // gives 720. The division truncates.
    return static_cast<int>(static_cast<std::int64_t>(pixels) * 1440 / measurePpi());
}

int TPreviewCanvas::TextHeight(const QString&) const
{
    // The text is ignored; the result is the font's line height.
    const int pixels = QFontMetrics(measureFont()).height();
    return static_cast<int>(static_cast<std::int64_t>(pixels) * 1440 / measurePpi());
}

void TPreviewCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const int left = ScaleX(x1);
    const int top = ScaleY(y1);
    const int right = ScaleX(x2);
    const int bottom = ScaleY(y2);
    if (!surface_ || right <= left || bottom <= top)
        return;
    // The rectangle covers left .. right - 1, outline included.
    if (pen_.style() == Qt::NoPen) {
        if (brush_.style() != Qt::NoBrush)
            surface_->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
        return;
    }
    surface_->setPen(pen_);
    surface_->setBrush(brush_);
    // With a pen, drawRect covers one pixel more than its width and height, hence the −1.
    surface_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TPreviewCanvas::StretchDraw(const TTwipRect& rect, const QImage& picture)
{
    const int left = ScaleX(rect.Left);
    const int top = ScaleY(rect.Top);
    const int right = ScaleX(rect.Right);
    const int bottom = ScaleY(rect.Bottom);
    if (!surface_ || picture.isNull() || right <= left || bottom <= top)
        return;
    // save and restore keep the smoothing hint from reaching later drawing.
    surface_->save();
    surface_->setRenderHint(QPainter::SmoothPixmapTransform);
    surface_->drawImage(QRect(left, top, right - left, bottom - top), picture);
    surface_->restore();
}

void TPreviewCanvas::NewPage()
{
    // On paper the canvas draws nothing itself here.
    if (!IsPreview) {
        if (OnNewSheet)
            OnNewSheet();
        return;
    }
    if (surface_)
        surface_->fillRect(QRect(0, 0, ImageWidth, ImageHeight), Qt::white);
}

void TPreviewCanvas::DrawMarginFrame()
{
    if (!surface_)
        return;
    const int left = ScaleX(0);
    const int top = ScaleY(0);
    // The right and bottom edges mirror the left and top offsets, as for a printable area centred
    // on the sheet.
    const int right = ImageWidth - left;
    const int bottom = ImageHeight - top;
    if (right <= left || bottom <= top)
        return;
    surface_->setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    surface_->setBrush(Qt::NoBrush);
    surface_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    // Only the surface gets the grey dashed pen; the canvas's own pen is set back to solid.
    pen_.setStyle(Qt::SolidLine);
}
