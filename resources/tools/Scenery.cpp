/*
 * Shared drawing helpers for the program's pictures, each taking a QPainter the caller has already
 * set up. drawLandscape fills a given outline with sky, two hills and a graded field, and
 * optionally a fence. drawGrassTufts adds strokes along a baseline. drawCow draws a cow defined in
 * a fixed 100-unit frame and scales it into place. Each drawing function saves the painter's state
 * on entry and restores it on exit, so the pen, brush, transform and clip it sets do not leak back
 * to the caller.
 */
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>

// Asks for the font by family name, and Qt substitutes another family if that one is missing. A
// pixel size rather than a point size keeps text the same size in images whatever the screen's
// resolution.
QFont pictureFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void drawLandscape(QPainter& painter, const QPainterPath& shape, qreal horizon, bool fence)
{
    // Every piece is cut to the shape as a path (not by clipping) so that the SVG icon,
    // whose writer knows no clipping, looks like the PNG one.
    const QRectF area = shape.boundingRect();
    painter.save();
    painter.setPen(Qt::NoPen);
    // Example: an area 200 high from y 0 with horizon 0.6 puts the ground at y 120. The sky takes
    // the rows above that line and the field the rows below.
    const qreal groundY = area.top() + area.height() * horizon;
    const qreal w = area.width();
    // Intersecting with shape trims each piece to the outline, so nothing spills past it, even
    // where a piece is a plain rectangle or a curve running to the area's edges.
    const auto fill = [&](const QPainterPath& piece, const QBrush& brush) {
        painter.setBrush(brush);
        painter.drawPath(shape.intersected(piece));
    };
    const auto rect = [](const QRectF& r) {
        QPainterPath path;
        path.addRect(r);
        return path;
    };

    QLinearGradient sky(area.topLeft(), QPointF(area.left(), groundY));
    sky.setColorAt(0, Palette::SkyTop);
    sky.setColorAt(1, Palette::SkyBottom);
    // The sky reaches one unit past the ground line, and the field drawn later covers that strip,
    // so the two overlap rather than merely touch.
    fill(rect(QRectF(area.left(), area.top(), w, groundY - area.top() + 1)), sky);

    // Two far hills, the lighter one behind.
    QPainterPath far;
    // Hill heights are fractions of the area's height above the ground line, so the hills scale
    // with the shape. The far hill spans the left 55% of the width.
    far.moveTo(area.left(), groundY);
    far.cubicTo(area.left() + w * 0.18, groundY - area.height() * 0.22, area.left() + w * 0.38,
                groundY - area.height() * 0.20, area.left() + w * 0.55, groundY);
    far.closeSubpath();
    fill(far, Palette::Meadow);
    QPainterPath near;
    // The near hill starts at 35% of the width and overlaps the far one. It ends at the right edge
    // 5% above the ground, where a straight line drops to the ground to close it.
    near.moveTo(area.left() + w * 0.35, groundY);
    near.cubicTo(area.left() + w * 0.6, groundY - area.height() * 0.16, area.left() + w * 0.85,
                 groundY - area.height() * 0.18, area.right(), groundY - area.height() * 0.05);
    near.lineTo(area.right(), groundY);
    near.closeSubpath();
    // lighter(115) makes the near hill a little lighter than the field's top colour.
    fill(near, Palette::GrassLight.lighter(115));

    QLinearGradient field(QPointF(area.left(), groundY), area.bottomLeft());
    field.setColorAt(0, Palette::GrassLight);
    field.setColorAt(1, Palette::Grass);
    fill(rect(QRectF(area.left(), groundY, w, area.bottom() - groundY)), field);

    if (fence) {
        // Here the shape is applied as a clip rather than by intersection, because the posts and
        // rails run across the whole area.
        painter.setClipPath(shape);
        // Posts are 13% of the height tall and stand 55% of that above the ground line. With w
        // 180, the post width is max(1.5, 1) = 1.5 and the posts start at x 7.2 and repeat every
        // 20, so nine fit before the right edge.
        const qreal postHeight = area.height() * 0.13;
        const qreal postWidth = qMax<qreal>(1.5, w / 180);
        const qreal top = groundY - postHeight * 0.55;
        painter.setBrush(Palette::Fence);
        for (qreal x = area.left() + w * 0.04; x < area.right(); x += w / 9)
            painter.drawRect(QRectF(x, top, postWidth, postHeight));
        painter.setPen(QPen(Palette::Fence, qMax<qreal>(1.0, postWidth * 0.45)));
        // The two rails run at 20% and 60% of the post height below the posts' tops, with a width
        // tied to the post width.
        painter.drawLine(QPointF(area.left(), top + postHeight * 0.2), QPointF(area.right(), top + postHeight * 0.2));
        painter.drawLine(QPointF(area.left(), top + postHeight * 0.6), QPointF(area.right(), top + postHeight * 0.6));
    }
    // Restoring also removes the fence's clip path.
    painter.restore();
}

void drawGrassTufts(QPainter& painter, qreal left, qreal right, qreal baseline, qreal height, int count)
{
    painter.save();
    painter.setPen(QPen(Palette::GrassDark, qMax<qreal>(1.0, height / 6), Qt::SolidLine, Qt::RoundCap));
    // Each tuft stands in the middle of its equal share of the span. A count of zero or less draws
    // nothing, because the loop never runs.
    const qreal step = (right - left) / count;
    for (int i = 0; i < count; ++i) {
        const qreal x = left + step * (i + 0.5);
        // (i * 7) % 3 runs 0, 1, 2, 0 and so on, so tuft heights cycle through 0.75, 0.875 and 1.0
        // times height, which varies them without any randomness.
        const qreal h = height * (0.75 + 0.25 * ((i * 7) % 3) / 2.0);
        // Three blades fan out from one root: two leaning out at 80% of the tuft height and one
        // upright at full height.
        painter.drawLine(QPointF(x, baseline), QPointF(x - h * 0.35, baseline - h * 0.8));
        painter.drawLine(QPointF(x, baseline), QPointF(x, baseline - h));
        painter.drawLine(QPointF(x, baseline), QPointF(x + h * 0.35, baseline - h * 0.8));
    }
    painter.restore();
}

namespace {

// The cow in a frame 100 units long, feet at y = 0, facing right.
QPainterPath bodyPath()
{
    QPainterPath body;
    // Negative y is above the feet, because Qt's y grows downward.
    body.moveTo(-40, -60);
    body.cubicTo(-20, -66, 10, -62, 34, -63);
    body.cubicTo(42, -63, 42, -44, 38, -34);
    body.cubicTo(30, -28, 0, -29, -30, -29);
    body.cubicTo(-42, -29, -46, -36, -46, -46);
    body.cubicTo(-46, -56, -44, -59, -40, -60);
    body.closeSubpath();
    return body;
}

QPainterPath headPath(bool grazing)
{
    QPainterPath head;
    // When grazing, the head runs from the shoulder down to about y -6, near the ground; otherwise
    // it rises to y -80, above the back.
    if (grazing) {
        head.moveTo(32, -60);
        head.cubicTo(44, -56, 52, -40, 56, -18);
        head.cubicTo(58, -10, 50, -6, 45, -10);
        head.cubicTo(40, -22, 34, -34, 30, -40);
        head.closeSubpath();
    } else {
        head.moveTo(30, -62);
        head.cubicTo(38, -72, 46, -80, 52, -80);
        head.cubicTo(58, -80, 66, -64, 64, -58);
        head.cubicTo(62, -54, 56, -55, 52, -58);
        head.cubicTo(46, -56, 40, -48, 36, -40);
        head.closeSubpath();
    }
    return head;
}

} // namespace

void drawCow(QPainter& painter, const QPointF& feet, qreal length, bool facingRight, bool grazing)
{
    painter.save();
    painter.translate(feet);
    // One cow unit becomes length/100 pixels, and a negative x factor mirrors the cow about its
    // feet. Example: length 50, feet (200, 300), facing left: the head's tip (52, -80) lands at
    // (174, 260). Pen widths are in cow units too, so outlines get thinner on smaller cows.
    painter.scale(facingRight ? length / 100 : -length / 100, length / 100);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(Palette::Hide, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Far legs first, a little darker.
    painter.setPen(outline);
    // darker(112) dims the coat colour a little, so the far legs read as being behind.
    painter.setBrush(Palette::Coat.darker(112));
    painter.drawRoundedRect(QRectF(-38, -34, 7, 34), 2, 2);
    painter.drawRoundedRect(QRectF(24, -34, 7, 34), 2, 2);

    // Tail.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::Hide, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tail;
    tail.moveTo(-44, -56);
    tail.cubicTo(-52, -50, -50, -34, -51, -24);
    painter.drawPath(tail);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Hide);
    painter.drawEllipse(QPointF(-51, -22), 3, 5);

    // Body with its patches.
    const QPainterPath body = bodyPath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Coat);
    painter.drawPath(body);
    painter.setBrush(Palette::Hide);
    // Each patch ellipse is intersected with the body, so spots that reach past the outline, such
    // as the one at the rear, are cut off at the body's edge.
    for (const QRectF& patch : {QRectF(-40, -67, 28, 22), QRectF(-6, -49, 24, 18), QRectF(20, -70, 20, 16),
                                QRectF(-50, -46, 12, 16)}) {
        QPainterPath spot;
        spot.addEllipse(patch);
        painter.drawPath(body.intersected(spot));
    }
    // The outline is stroked after the patches, so they cannot cover it.
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    // Udder.
    painter.setBrush(Palette::Muzzle);
    painter.drawEllipse(QRectF(-24, -33, 14, 9));

    // Near legs with hooves.
    painter.setBrush(Palette::Coat);
    painter.drawRoundedRect(QRectF(-30, -34, 7.5, 34), 2, 2);
    painter.drawRoundedRect(QRectF(30, -34, 7.5, 34), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Hide);
    for (qreal x : {-38.0, 24.0, -30.0, 30.0})
        painter.drawRect(QRectF(x, -4, x == -30.0 || x == 30.0 ? 7.5 : 7, 4));

    // Head: black with a white blaze, ear and pink muzzle.
    const QPainterPath head = headPath(grazing);
    painter.setPen(outline);
    painter.setBrush(Palette::Hide);
    painter.drawPath(head);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Coat);
    if (grazing) {
        painter.drawEllipse(QPointF(51, -22), 3, 8);
        painter.setBrush(Palette::Muzzle);
        painter.drawEllipse(QPointF(51, -10), 6, 4.5);
        painter.setBrush(Palette::Hide);
        painter.drawEllipse(QPointF(38, -56), 7, 3.5);
    } else {
        painter.drawEllipse(QPointF(57, -70), 3.5, 7);
        painter.setBrush(Palette::Muzzle);
        painter.drawEllipse(QPointF(60, -59), 6, 5);
        painter.setBrush(Palette::Hide);
        painter.drawEllipse(QPointF(43, -76), 8, 3.5);
        painter.setBrush(Palette::Coat);
        painter.drawEllipse(QPointF(51, -70), 1.6, 1.6);
    }
    painter.restore();
}
