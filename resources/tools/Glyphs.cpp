/*
 * Paints the small toolbar glyphs into 20 by 20 transparent ARGB images with QPainter, using the
 * Palette colours and a few local ones. drawGlyph looks the name up in a map of painter functions
 * that is built once, then hands the matching function an antialiased painter. Each function draws
 * its picture directly in pixel coordinates. Outline coordinates sit on half pixels, so a
 * one-pixel line covers exactly one row or column of pixels. Filled shapes come first and the
 * details laid over them after.
 */
#include "Glyphs.h"

#include "Scenery.h"

#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <map>

namespace {

const QColor Line(0x33, 0x42, 0x2e);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Straw(0xe8, 0xc9, 0x6a);
const QColor StrawDark(0xc9, 0xa2, 0x3f);
const QColor Metal(0xc8, 0xd0, 0xc4);

// Square caps and mitre joins keep the corners of rectangles and polygons sharp rather than
// rounded; callers change only the colour or the width.
QPen linePen(const QColor& colour = Line, qreal width = 1.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Draws a sheet whose top-right corner is cut off by fold units, then fills that corner as a
// triangle to show the turned-down flap. With fold 4, right 15.5 and top 1.5, the cut runs from
// (11.5, 1.5) down to (15.5, 5.5).
void drawPage(QPainter& p, qreal left, qreal top, qreal right, qreal bottom, qreal fold)
{
    QPolygonF page;
    page << QPointF(left, top) << QPointF(right - fold, top) << QPointF(right, top + fold) << QPointF(right, bottom)
         << QPointF(left, bottom);
    p.setPen(linePen());
    p.setBrush(Paper);
    p.drawPolygon(page);
    QPolygonF corner;
    corner << QPointF(right - fold, top) << QPointF(right - fold, top + fold) << QPointF(right, top + fold);
    p.setBrush(Palette::Meadow);
    p.drawPolygon(corner);
}

void drawNew(QPainter& p)
{
    drawPage(p, 3.5, 1.5, 15.5, 18.5, 4);
    // A green badge with a plus on the page's corner.
    p.setPen(linePen(Palette::Ink));
    p.setBrush(Palette::Grass);
    p.drawEllipse(QPointF(14.5, 14.5), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    // Drawn without a pen, the two white bars of 2 by 6 and 6 by 2 both centre on (14.5, 14.5),
    // the badge's centre, so they cross exactly there.
    p.drawRect(QRectF(13.5, 11.5, 2, 6));
    p.drawRect(QRectF(11.5, 13.5, 6, 2));
}

void drawOpen(QPainter& p)
{
    p.setPen(linePen());
    p.setBrush(StrawDark);
    QPolygonF back;
    back << QPointF(1.5, 4.5) << QPointF(7.5, 4.5) << QPointF(9.5, 6.5) << QPointF(16.5, 6.5) << QPointF(16.5, 16.5)
         << QPointF(1.5, 16.5);
    p.drawPolygon(back);
    p.setBrush(Paper);
    // The sheet sits between the folder's back and its slanted front flap, which starts one pixel
    // lower, so only the sheet's top strip shows.
    p.drawRect(QRectF(4.5, 8.5, 10, 6));
    p.setBrush(Straw);
    QPolygonF front;
    front << QPointF(4.5, 9.5) << QPointF(19.0, 9.5) << QPointF(16.5, 16.5) << QPointF(1.5, 16.5);
    p.drawPolygon(front);
}

void drawSave(QPainter& p)
{
    p.setPen(linePen());
    p.setBrush(Palette::GrassDark);
    QPolygonF disk;
    disk << QPointF(2.5, 2.5) << QPointF(15.5, 2.5) << QPointF(17.5, 4.5) << QPointF(17.5, 17.5) << QPointF(2.5, 17.5);
    p.drawPolygon(disk);
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    // The shutter's hole is painted in the disk colour without a pen, so it has no outline of its
    // own.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::GrassDark);
    p.drawRect(QRectF(11, 3.5, 2, 4));
    p.setPen(linePen());
    p.setBrush(Metal);
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
}

void drawPreview(QPainter& p)
{
    drawPage(p, 2.5, 1.5, 13.5, 17.5, 3);
    p.setPen(linePen(Palette::GrassLight));
    for (qreal y : {6.5, 9.5, 12.5})
        p.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    // Magnifier over the page's corner.
    p.setPen(QPen(Line, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first, with round caps and a thicker pen, so the lens drawn after it
    // covers its inner end. The lens fill has alpha 235, so the page shows faintly through it.
    p.drawLine(QPointF(15.2, 15.2), QPointF(18.5, 18.5));
    p.setPen(linePen(Line, 1.4));
    p.setBrush(QColor(0xdf, 0xf1, 0xd0, 235));
    p.drawEllipse(QPointF(12.5, 12.5), 4.0, 4.0);
}

void drawPrint(QPainter& p)
{
    p.setPen(linePen());
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 11.5, 9, 7));
    p.setPen(linePen(Palette::GrassLight));
    p.drawLine(QPointF(7.5, 14.5), QPointF(12.5, 14.5));
    p.drawLine(QPointF(7.5, 16.5), QPointF(11.5, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Grass);
    p.drawRect(QRectF(15, 9, 2, 2));
}

void drawSupport(QPainter& p)
{
    p.setPen(linePen(Palette::Ink));
    p.setBrush(Palette::Grass);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(10, 5.6), 1.6, 1.6);
    p.drawRect(QRectF(8.6, 8.4, 2.8, 7.2));
    p.drawRect(QRectF(7.6, 8.4, 1.4, 1.4));
    p.drawRect(QRectF(7.6, 14.2, 4.8, 1.4));
}

void drawManual(QPainter& p)
{
    p.setPen(linePen());
    p.setBrush(Palette::GrassDark);
    QPolygonF cover;
    cover << QPointF(0.5, 4.5) << QPointF(9.5, 5.5) << QPointF(10.5, 5.5) << QPointF(19.5, 4.5) << QPointF(19.5, 17.5)
          << QPointF(10.5, 18.5) << QPointF(9.5, 18.5) << QPointF(0.5, 17.5);
    p.drawPolygon(cover);
    p.setBrush(Paper);
    QPolygonF left;
    left << QPointF(2.5, 2.5) << QPointF(10, 4.5) << QPointF(10, 16.5) << QPointF(2.5, 15.5);
    p.drawPolygon(left);
    QPolygonF right;
    right << QPointF(17.5, 2.5) << QPointF(10, 4.5) << QPointF(10, 16.5) << QPointF(17.5, 15.5);
    p.drawPolygon(right);
    p.setPen(linePen(Palette::GrassLight));
    // Each text line on the left page slopes down toward the spine by one unit, and its mirror on
    // the right page slopes up away from the spine, following the tilt of the open pages.
    for (qreal y : {7.0, 9.5, 12.0}) {
        p.drawLine(QPointF(4, y - 0.5), QPointF(8.5, y + 0.5));
        p.drawLine(QPointF(11.5, y + 0.5), QPointF(16, y - 0.5));
    }
}

void drawExplore(QPainter& p)
{
    // A chart: two axes, a curve rising and levelling off, and a dashed line where it is read.
    p.setPen(linePen(Line, 1.0));
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
    p.setPen(linePen(Palette::Ink, 1.0));
    p.drawLine(QPointF(4.5, 3.5), QPointF(4.5, 15.5));
    p.drawLine(QPointF(4.5, 15.5), QPointF(16.5, 15.5));
    QPen dashed(StrawDark, 1.0, Qt::DashLine, Qt::FlatCap);
    dashed.setDashPattern({1.5, 1.5});
    p.setPen(dashed);
    // The dashed reading line is drawn before the curve, so the curve passes over it.
    p.drawLine(QPointF(11.5, 4.0), QPointF(11.5, 15.0));
    QPainterPath curve;
    curve.moveTo(5, 14);
    curve.cubicTo(8, 6, 11, 5, 16.5, 4.5);
    p.setPen(QPen(Palette::Grass, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::GrassDark);
    // The dot sits on the dashed line, near the top of the chart, and is drawn last so it covers
    // both the line and the curve.
    p.drawEllipse(QPointF(11.5, 5.6), 1.6, 1.6);
}

} // namespace

QImage drawGlyph(const QString& name)
{
    // Built on the first call and kept for later calls. std::map orders QString keys with
    // QString's operator<, so lookups are case-sensitive.
    static const std::map<QString, std::function<void(QPainter&)>> painters = {
        {QStringLiteral("new"), drawNew},       {QStringLiteral("open"), drawOpen},
        {QStringLiteral("save"), drawSave},     {QStringLiteral("preview"), drawPreview},
        {QStringLiteral("print"), drawPrint},   {QStringLiteral("support"), drawSupport},
        {QStringLiteral("manual"), drawManual}, {QStringLiteral("explore"), drawExplore},
    };
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto found = painters.find(name);
    // An unknown name gives the fully transparent image rather than an error, so callers get a 20
    // by 20 image in every case.
    if (found == painters.end())
        return image;
    QPainter painter(&image);
    // Antialiasing is set here, before the painter function runs, so every glyph gets it without
    // setting it itself.
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    return image;
}
