#pragma once
// A paint device that records what is drawn on it: texts with their font and position, filled
// rectangles with their brush, and pictures with their target rectangle.

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRect>
#include <QString>

struct TRecordedText {
    QString text;
    QFont font;
    int left;
    int top;  // the text cell's top: baseline less the font's ascent
    int baseline;
};

struct TRecordedRect {
    QRect rect;
    QBrush brush;
    QPen pen;
};

struct TRecordedImage {
    QRect rect;
    QSize size;
};

class TRecordingEngine : public QPaintEngine {
public:
    TRecordingEngine();
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    Type type() const override { return User; }

    QList<TRecordedText> texts;
    QList<TRecordedRect> rects;
    QList<TRecordedImage> images;

private:
    QBrush brush_;
    QPen pen_;
};

// 1 pixel is 1 twip when the canvas drawing on it has scale 1 and DrawPpi 1440.
class TRecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TRecordingEngine engine;

    QList<TRecordedText> Texts() const { return engine.texts; }
    // The texts whose cell starts at y, in drawing order.
    QStringList TextsAt(int top) const;
    const TRecordedText* Find(const QString& text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;
};
