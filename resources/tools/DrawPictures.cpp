// Paints the program's pictures and writes them as PNG (and the application icon as SVG)
// into the resources folder given on the command line:
//     morvane_drawpictures <path to resources> [<contact sheet.png>]
// The results are committed; run it again only after changing a drawing. The optional contact
// sheet shows the glyphs and small icons enlarged, for looking at them.

#include "Glyphs.h"
#include "Scenery.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// ARGB32 keeps an alpha channel, so the default transparent fill leaves every unpainted pixel
// see-through in the saved PNG; the logos pass an opaque colour instead.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The largest bold font up to maxPixels in which text fits the width.
QFont fittingFont(const QString& text, qreal width, int maxPixels, bool bold = true)
{
    // Steps down one pixel at a time from maxPixels. If nothing from maxPixels down to 7 fits,
    // size 6 is returned even though the text may still be wider than width.
    for (int pixels = maxPixels; pixels > 6; --pixels) {
        const QFont font = pictureFont(pixels, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return pictureFont(6, bold);
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              Qt::Alignment alignment = Qt::AlignCenter)
{
    // save and restore give the caller back its own font and pen.
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, alignment, text);
    painter.restore();
}

// The leaf-and-blade mark of the project.
void drawMark(QPainter& painter, const QRectF& box)
{
    // The save and restore also undo the translate and scale below, so callers keep their own
    // coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Grass);
    painter.drawRoundedRect(box, box.width() * 0.22, box.width() * 0.22);
    // The mark is drawn in a 26-unit design square: the banner's 88-pixel box gives s = 88 / 26,
    // about 3.4, and the project logo's 26-pixel box gives s = 1. The corner radius above is still
    // in pixels, 22% of the width.
    const qreal s = box.width() / 26;
    painter.translate(box.topLeft());
    painter.scale(s, s);
    painter.setBrush(Palette::Cream);
    QPainterPath hill;
    hill.moveTo(2, 20);
    hill.cubicTo(8, 14, 18, 14, 24, 19);
    hill.lineTo(24, 24);
    hill.lineTo(2, 24);
    hill.closeSubpath();
    painter.drawPath(hill);
    // Three blades of grass bending outwards.
    painter.setPen(Qt::NoPen);
    QPainterPath blades;
    blades.moveTo(12, 17);
    blades.quadTo(11.5, 9, 13.5, 3);
    blades.quadTo(14, 10, 14.5, 17);
    blades.moveTo(11, 17);
    blades.quadTo(9, 11, 4.5, 8);
    blades.quadTo(10, 10, 13, 17);
    blades.moveTo(13.5, 17);
    blades.quadTo(16, 10, 21.5, 9);
    blades.quadTo(17.5, 12, 15.5, 17);
    painter.drawPath(blades);
    painter.restore();
}

QImage productLogo()
{
    // Landscape in the top 124 pixels, a 3-pixel dark strip at 124 to 127, and the name in the
    // remaining 42 pixels (127 + 42 = 169).
    QImage image = canvas(260, 169, Palette::Cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath scene;
    scene.addRect(0, 0, 260, 124);
    drawLandscape(p, scene, 0.5, true);
    drawGrassTufts(p, 4, 256, 121, 6, 22);
    drawCow(p, QPointF(78, 112), 92, true, false);
    drawCow(p, QPointF(190, 116), 78, false, true);
    p.fillRect(QRectF(0, 124, 260, 3), Palette::GrassDark);
    drawText(p, QRectF(0, 127, 260, 42), QStringLiteral("Morvane"), pictureFont(31), Palette::Ink);
    return image;
}

QImage projectLogo()
{
    // The mark fills the left 28 pixels and the text starts at x = 31. Both lines use the font
    // fitted to the longer first line, so they share one size. The width of 74 leaves 2 pixels of
    // the 76-pixel box free.
    QImage image = canvas(107, 30, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(2, 2, 26, 26));
    const QString first = QStringLiteral("the Morvane");
    const QString second = QStringLiteral("project");
    const QFont font = fittingFont(first, 74, 13);
    drawText(p, QRectF(31, 1, 76, 15), first, font, Palette::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(31, 14, 76, 15), second, font, Palette::GrassDark, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage instituteBanner()
{
    // The transparent canvas is fully covered by the gradient, so the banner comes out opaque.
    QImage image = canvas(1083, 162);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 1083, 0);
    band.setColorAt(0, Palette::GrassDark);
    band.setColorAt(1, Palette::Grass);
    p.fillRect(image.rect(), band);
    // Rolling grass along the bottom edge.
    QPainterPath wave;
    // A closed region from the bottom edge up to a curve between y = 112 and y = 138, filled in
    // the lighter green over the gradient.
    wave.moveTo(0, 162);
    wave.lineTo(0, 138);
    wave.cubicTo(250, 118, 500, 150, 760, 128);
    wave.cubicTo(900, 116, 1000, 120, 1083, 112);
    wave.lineTo(1083, 162);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::GrassLight);
    p.drawPath(wave);
    // The report's page header puts the banner at a place where only its left 700 or so
    // pixels fit on an A4 sheet: the mark and the name stay inside them.
    drawMark(p, QRectF(24, 30, 88, 88));
    // The name's box ends at x = 674, and fitting it to 530 of its 540 pixels keeps 10 pixels to
    // spare.
    drawText(p, QRectF(134, 14, 540, 100), QStringLiteral("the Morvane project"), fittingFont(QStringLiteral("the Morvane project"), 530, 62),
             Palette::Cream, Qt::AlignLeft | Qt::AlignVCenter);
    // Both cows stand right of x = 700, outside the part that the existing comment says fits on
    // the page.
    drawCow(p, QPointF(845, 126), 112, true, false);
    drawCow(p, QPointF(1012, 118), 100, false, true);
    return image;
}

QImage farmLogo()
{
    // A 10-pixel ground band at 54 to 64, a barn outline peaking at (36, 12), a silo whose radius
    // of 7 rounds both ends of its 14-pixel width fully, and a door crossed by two diagonals.
    QImage image = canvas(397, 64, Palette::Cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 54, 397, 10), Palette::GrassLight);
    // Barn with its silo.
    p.setBrush(Palette::GrassDark);
    QPolygonF barn;
    barn << QPointF(14, 54) << QPointF(14, 28) << QPointF(36, 12) << QPointF(58, 28) << QPointF(58, 54);
    p.drawPolygon(barn);
    p.drawRoundedRect(QRectF(62, 10, 14, 44), 7, 7);
    p.setBrush(Palette::Cream);
    p.drawRect(QRectF(29, 36, 14, 18));
    p.setPen(QPen(Palette::GrassDark, 1.5));
    p.drawLine(QPointF(29, 36), QPointF(43, 54));
    p.drawLine(QPointF(43, 36), QPointF(29, 54));
    // Back to no pen once the door's cross is drawn, as the silo and barn were filled without one.
    p.setPen(Qt::NoPen);
    drawCow(p, QPointF(112, 56), 44, true, true);
    drawText(p, QRectF(150, 4, 240, 50), QStringLiteral("Morvane"), pictureFont(38), Palette::Ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage informationLogo()
{
    // The gradient fades from meadow at the left to cream at the right, with a 6-pixel grass strip
    // at 40 to 46 and the name starting right of the cow.
    QImage image = canvas(300, 46, Palette::Cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(0, 0, 300, 0);
    field.setColorAt(0, Palette::Meadow);
    field.setColorAt(1, Palette::Cream);
    p.fillRect(image.rect(), field);
    p.fillRect(QRectF(0, 40, 300, 6), Palette::Grass);
    drawCow(p, QPointF(34, 41), 50, true, false);
    drawText(p, QRectF(82, 0, 214, 40), QStringLiteral("Morvane"), pictureFont(30), Palette::Ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

// The application icon on a square of the given size (used for PNG and SVG alike).
void paintIcon(QPainter& p, qreal size)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 3% on each side: at size 64 the box runs from 1.92 to 62.08 pixels, with a corner
    // radius of 12.8.
    const QRectF box(size * 0.03, size * 0.03, size * 0.94, size * 0.94);
    QPainterPath frame;
    frame.addRoundedRect(box, size * 0.2, size * 0.2);
    drawLandscape(p, frame, 0.52, false);
    drawCow(p, QPointF(size * 0.44, size * 0.8), size * 0.64, true, false);
    // The outline is drawn last, over the landscape and the cow. Its width is size / 40, and never
    // less than 1: 6.4 at 256 and 1.2 at 48.
    p.setPen(QPen(Palette::GrassDark, qMax<qreal>(1.0, size / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

QImage appIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    paintIcon(p, size);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    // The format is forced to PNG whatever the suffix, which includes the contact sheet path given
    // by the user.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

bool saveSvgIcon(const QString& path)
{
    // Size and view box are both 256, the size passed to paintIcon, so the SVG's coordinates equal
    // the pixels of the 256-pixel PNG.
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(256, 256));
    generator.setViewBox(QRect(0, 0, 256, 256));
    generator.setTitle(QStringLiteral("Morvane"));
    QPainter p;
    // If the generator cannot be begun, false is returned and nothing is printed.
    if (!p.begin(&generator))
        return false;
    paintIcon(p, 256);
    p.end();
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Glyphs and icons side by side: enlarged four times without smoothing, and at their size on grey.
QImage contactSheet(const QList<QImage>& images)
{
    // An 8-pixel margin plus, for each image, four times its width and an 8-pixel gap: the
    // 107-pixel project logo alone would give 8 + 428 + 8 = 444.
    int width = 8;
    for (const QImage& image : images)
        width += 4 * image.width() + 8;
    // The upper band fits images enlarged from up to 64 pixels high. The grey band below is 80
    // pixels, with the images at their own size 8 pixels into it.
    const int top = 4 * 64 + 16;
    QImage sheet = canvas(width, top + 64 + 16, Qt::white);
    QPainter p(&sheet);
    p.fillRect(QRect(0, top, width, 64 + 16), QColor(0xd4, 0xd0, 0xc8));
    int x = 8;
    for (const QImage& image : images) {
        // FastTransformation takes the nearest pixel, so each pixel stays a sharp 4 x 4 square.
        p.drawImage(x, 8, image.scaled(image.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation));
        p.drawImage(x, top + 8, image);
        x += 4 * image.width() + 8;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 is for wrong usage, apart from the 1 for a failed write.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <resources folder> [<contact sheet.png>]\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates the root folder when it is missing, and it accepts folders that already
    // exist.
    root.mkpath(QStringLiteral("images"));
    root.mkpath(QStringLiteral("icons"));
    root.mkpath(QStringLiteral("desktop"));

    // The && chain stops at the first failed save, so the pictures after it are not written and ok
    // stays false.
    bool ok = save(productLogo(), root.filePath(QStringLiteral("images/product-logo.png")))
        && save(projectLogo(), root.filePath(QStringLiteral("images/project-logo.png")))
        && save(instituteBanner(), root.filePath(QStringLiteral("images/institute-banner.png")))
        && save(farmLogo(), root.filePath(QStringLiteral("images/farm-logo.png")))
        && save(informationLogo(), root.filePath(QStringLiteral("images/information-logo.png")));
    QList<QImage> small;
    // drawGlyph still runs after a failure, and only the saving is skipped; the names give the
    // files that Pictures' icon paths point at.
    for (const char* name : {"new", "open", "save", "preview", "print", "support", "manual", "explore"}) {
        small << drawGlyph(QString::fromLatin1(name));
        ok = ok && save(small.last(), root.filePath(QStringLiteral("icons/%1.png").arg(QLatin1String(name))));
    }
    // The contact sheet gets the glyphs, the icon at 48 and 64, and the project logo; the 64-pixel
    // icon saved below is painted again as a separate image.
    small << appIcon(48) << appIcon(64) << projectLogo();
    ok = ok && save(appIcon(64), root.filePath(QStringLiteral("icons/morvane.png")))
        && save(appIcon(256), root.filePath(QStringLiteral("desktop/morvane-256.png")))
        && save(appIcon(48), root.filePath(QStringLiteral("desktop/morvane-48.png")))
        && saveSvgIcon(root.filePath(QStringLiteral("desktop/morvane.svg")));
    // The sheet is made only when every file was written, and ok then reflects the sheet's own
    // save.
    if (ok && argc == 3) {
        // The SVG icon read back, to see that it matches the PNG one.
        QSvgRenderer svg(root.filePath(QStringLiteral("desktop/morvane.svg")));
        // The 256-unit SVG is rendered scaled into a 64-pixel transparent canvas, to sit beside
        // the 64-pixel PNG.
        QImage fromSvg = canvas(64, 64);
        QPainter p(&fromSvg);
        svg.render(&p, QRectF(0, 0, 64, 64));
        // The painter is ended before the image is added to the list, so the rendering into it is
        // finished.
        p.end();
        small << fromSvg;
        ok = save(contactSheet(small), QString::fromLocal8Bit(argv[2]));
    }
    // 0 when every file was written, 1 after any failed write.
    return ok ? 0 : 1;
}
