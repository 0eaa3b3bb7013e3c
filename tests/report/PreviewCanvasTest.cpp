// The page canvas: twips to pixels, fonts, text extents and the drawing operations.

#include "report/PreviewCanvas.h"
#include "RecordingDevice.h"
#include "model/Errors.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A preview canvas on an image, as the preview window sets one up for zoom z.
struct ImageCanvas {
    // A white RGB32 image gives a known background, and a scale of zoom / 1440 maps twips to
    // pixels at zoom pixels per inch, e.g. 1440 twips at zoom 96 is 96 pixels.
    ImageCanvas(int width, int height, int zoom) : image(width, height, QImage::Format_RGB32), painter(&image)
    {
        image.fill(Qt::white);
        canvas.AttachCanvas(&painter);
        canvas.IsPreview = true;
        canvas.XScale = canvas.YScale = static_cast<float>(zoom) / 1440.0f;
        canvas.DrawPpi = zoom;
        canvas.PrinterPpi = 600;
        canvas.ImageWidth = width;
        canvas.ImageHeight = height;
    }
    QRgb Pixel(int x, int y)
    {
        // The painter is ended so the image holds everything drawn, then begun again so the canvas
        // can keep drawing; the alpha byte is masked off.
        painter.end();
        const QRgb rgb = image.pixel(x, y) & 0xffffff;
        painter.begin(&image);
        return rgb;
    }

    QImage image;
    QPainter painter;
    TPreviewCanvas canvas;
};

constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;

}  // namespace

TEST(PreviewCanvasScale, RoundsHalvesToEven)
{
    struct Case {
        float scale;
        int offset;
        int twips;
        int pixels;
    };
    // Pixels are scale x (twips + offset), rounded half to even: 0.5 x 5 = 2.5 gives 2, 0.5 x 7 =
    // 3.5 gives 4, 0.75 x 14 = 10.5 gives 10, 0.25 x 206 = 51.5 gives 52.
    const Case cases[] = {
        {0.5f, 0, 1, 0},   {0.5f, 0, 3, 2},     {0.5f, 0, 5, 2},     {0.5f, 0, 7, 4},     {0.5f, 0, -1, 0},
        {0.5f, 0, -3, -2}, {0.5f, 1, 2, 2},     {0.5f, 1, 4, 2},     {0.75f, 0, 2, 2},    {0.75f, 0, 14, 10},
        {0.75f, 6, 8, 10}, {0.25f, 200, 0, 50}, {0.25f, 202, 0, 50}, {0.25f, 206, 0, 52},
    };
    for (const Case& c : cases) {
        TPreviewCanvas canvas;
        canvas.XScale = canvas.YScale = c.scale;
        canvas.OffsetX = canvas.OffsetY = c.offset;
        EXPECT_EQ(canvas.ScaleX(c.twips), c.pixels) << c.scale << " x (" << c.twips << " + " << c.offset << ")";
        EXPECT_EQ(canvas.ScaleY(c.twips), c.pixels) << c.scale << " x (" << c.twips << " + " << c.offset << ")";
    }
    // Each axis keeps its own scale and offset.
    TPreviewCanvas canvas;
    canvas.XScale = 1;
    canvas.YScale = 2;
    canvas.OffsetX = 10;
    canvas.OffsetY = 20;
    // 1 x (5 + 10) = 15 and 2 x (5 + 20) = 50.
    EXPECT_EQ(canvas.ScaleX(5), 15);
    EXPECT_EQ(canvas.ScaleY(5), 50);
}

TEST(PreviewCanvasScale, CoordinateBeyond32BitsIsAnError)
{
    TPreviewCanvas canvas;
    canvas.XScale = canvas.YScale = 4;
    // 4 x 500 million is 2e9, still below 2^31 - 1; 4 x 600 million is not, in either sign.
    EXPECT_EQ(canvas.ScaleX(500'000'000), 2'000'000'000);
    EXPECT_THROW(canvas.ScaleX(600'000'000), ERangeError);
    EXPECT_THROW(canvas.ScaleY(-600'000'000), ERangeError);
    // The offset is added before scaling: 2e9 alone would fit at 0.75, with the offset not.
    canvas.XScale = 0.75f;
    // 0.75 x 2e9 = 1.5e9 fits, while 0.75 x 2.9e9 = 2.175e9 does not.
    EXPECT_NO_THROW(canvas.TextOut(2'000'000'000, 0, "x"));
    canvas.OffsetX = 900'000'000;
    EXPECT_THROW(canvas.TextOut(2'000'000'000, 0, "x"), ERangeError);
}

TEST(PreviewCanvasText, FontsAreRealisedAtTheDrawingResolution)
{
    struct Case {
        int ppi;
        int pixels;
    };
    // Size x ppi / 72: 10 points at 50 % zoom is about 6.7 pixels, on a 600 ppi printer 83.
    const Case cases[] = {{48, 7}, {600, 83}, {96, 13}, {24, 3}, {1200, 167}};
    for (const Case& c : cases) {
        TRecordingDevice device;
        QPainter painter(&device);
        TPreviewCanvas canvas;
        canvas.AttachCanvas(&painter);
        canvas.XScale = canvas.YScale = 1;
        canvas.DrawPpi = c.ppi;
        canvas.PrinterPpi = 600;
        canvas.Font.Name = "Arial";
        canvas.Font.Size = 10;
        canvas.Font.Bold = true;
        canvas.TextOut(100, 200, "Hg");
        painter.end();
        // Exactly one text reaches the paint engine for the single TextOut.
        ASSERT_EQ(device.engine.texts.size(), 1) << c.ppi;
        const TRecordedText& text = device.engine.texts[0];
        EXPECT_EQ(text.font.pixelSize(), c.pixels) << c.ppi;
        EXPECT_TRUE(text.font.bold());
        EXPECT_EQ(QPoint(text.left, text.top), QPoint(100, 200)) << "the top-left corner of the text";
    }
}

TEST(PreviewCanvasText, ExtentsAreThoseOnPaperAtEveryZoom)
{
    TPreviewCanvas paper;
    paper.DrawPpi = paper.PrinterPpi = 600;
    paper.Font.Name = "Arial";
    paper.Font.Size = 40;
    paper.Font.Bold = true;
    const QString title = "Report Morvane";
    // The width on paper at 600 ppi is the reference; in preview the canvas must report the same
    // twips whatever DrawPpi is.
    const int onPaper = paper.TextWidth(title);
    // Liberation Sans Bold: 7.61 em of 40 points, about 6090 twips.
    EXPECT_NEAR(onPaper, 6090, 60);
    const int height = paper.TextHeight(title);
    // 1.15 line heights of 40 points at 20 twips a point: 920 twips.
    EXPECT_NEAR(height, 1.15 * 40 * 20, 40);
    for (int zoom : {96, 72, 48, 24}) {
        TPreviewCanvas preview = paper;
        preview.IsPreview = true;
        preview.DrawPpi = zoom;
        EXPECT_EQ(preview.TextWidth(title), onPaper) << zoom;
        EXPECT_EQ(preview.TextHeight(title), height) << zoom;
    }
    // A printer of another resolution differs only by the rounding of font sizes and glyph metrics.
    TPreviewCanvas fine = paper;
    fine.DrawPpi = fine.PrinterPpi = 1200;
    EXPECT_NEAR(fine.TextWidth(title), onPaper, 20);  // 333 against 666.7 pixel fonts
}

TEST(PreviewCanvasText, SolidBrushFillsTheTextCellAndClearBrushDoesNot)
{
    for (bool solid : {true, false}) {
        // At zoom 96, 150 twips is 10 pixels, so pixel 11 lies in the leading blanks where only
        // the brush can paint, and pixel 5 lies outside the cell.
        ImageCanvas target(200, 60, 96);
        target.canvas.Font.Name = "Arial";
        target.canvas.Font.Size = 10;
        target.canvas.SetBrushColor(QColor(255, 255, 0));
        if (!solid)
            target.canvas.SetBrushStyle(Qt::NoBrush);
        target.canvas.TextOut(150, 150, "   H");  // cell from pixel 10, blanks first
        EXPECT_EQ(target.Pixel(11, 11), solid ? QRgb(0xffff00) : White) << solid;
        EXPECT_EQ(target.Pixel(5, 5), White);
    }
}

TEST(PreviewCanvasShapes, RectangleUsesPenAndBrush)
{
    // Filled, no outline: covers left .. right - 1.
    ImageCanvas filled(40, 40, 1440);
    filled.canvas.SetBrushColor(QColor(255, 0, 0));
    filled.canvas.SetPenStyle(Qt::NoPen);
    filled.canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(filled.Pixel(10, 10), QRgb(0xff0000));
    EXPECT_EQ(filled.Pixel(19, 19), QRgb(0xff0000));
    EXPECT_EQ(filled.Pixel(20, 20), White);
    EXPECT_EQ(filled.Pixel(9, 9), White);

    // Outline only: a clear brush leaves the inside as it was.
    ImageCanvas outlined(40, 40, 1440);
    outlined.canvas.SetBrushStyle(Qt::NoBrush);
    outlined.canvas.SetPenColor(Qt::black);
    outlined.canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(outlined.Pixel(10, 10), Black);
    // Pixel 19 is the right outline and pixel 20 lies outside, so the outline also stops at right
    // - 1.
    EXPECT_EQ(outlined.Pixel(19, 15), Black);
    EXPECT_EQ(outlined.Pixel(20, 15), White);
    EXPECT_EQ(outlined.Pixel(15, 15), White);

    // Giving a clear brush a colour makes it solid again.
    TPreviewCanvas canvas;
    canvas.SetBrushStyle(Qt::NoBrush);
    canvas.SetBrushColor(Qt::white);
    EXPECT_EQ(canvas.Brush().style(), Qt::SolidPattern);
}

TEST(PreviewCanvasShapes, NewPageAndMarginFrame)
{
    ImageCanvas target(100, 100, 96);
    target.canvas.OffsetX = target.canvas.OffsetY = 150;  // 10 pixels
    target.canvas.SetBrushColor(QColor(0, 0, 255));
    target.canvas.SetPenStyle(Qt::NoPen);
    // (300 + 150) x 96 / 1440 = 30, so the fill covers pixels 10 to 29.
    target.canvas.Rectangle(0, 0, 300, 300);
    ASSERT_EQ(target.Pixel(12, 12), QRgb(0x0000ff));

    target.canvas.NewPage();
    // In preview, NewPage clears the image to white but keeps the brush.
    EXPECT_EQ(target.Pixel(12, 12), White);
    EXPECT_EQ(target.canvas.Brush().color(), QColor(0, 0, 255)) << "the brush stays as it was";

    target.canvas.SetPenColor(QColor(200, 0, 0));
    // The frame is drawn grey and dashed whatever the pen, and afterwards the pen is back to solid
    // dark red.
    target.canvas.DrawMarginFrame();
    EXPECT_EQ(target.Pixel(10, 10), QRgb(0x808080));
    EXPECT_EQ(target.Pixel(89, 10), QRgb(0x808080));  // right edge at ImageWidth - ScaleX(0), exclusive
    EXPECT_EQ(target.Pixel(90, 10), White);
    EXPECT_EQ(target.Pixel(50, 50), White);
    // Counts grey pixels along the top edge: more than 20 shows a line, fewer than 79 shows gaps.
    int grey = 0;
    for (int x = 10; x < 90; ++x)
        grey += target.Pixel(x, 10) == 0x808080;
    EXPECT_GT(grey, 20);
    EXPECT_LT(grey, 79) << "dashed";
    EXPECT_EQ(target.canvas.Pen().style(), Qt::SolidLine);
    EXPECT_EQ(target.canvas.Pen().color(), QColor(200, 0, 0));
}

TEST(PreviewCanvasShapes, NewPageOnPaperStartsTheNextSheet)
{
    TPreviewCanvas canvas;
    int sheets = 0;
    // On paper NewPage calls OnNewSheet; in preview it does not.
    canvas.OnNewSheet = [&] { ++sheets; };
    canvas.NewPage();
    EXPECT_EQ(sheets, 1);
    canvas.IsPreview = true;
    canvas.NewPage();
    EXPECT_EQ(sheets, 1);
}
