/*
 * A fake paint device for tests that reports a square page of 20000 pixels at 1440 dots per inch,
 * so one device pixel is one twip. Its engine records drawing instead of rendering it. The engine
 * keeps the brush and pen from state updates and stores each rectangle with them. It stores each
 * image with its target rectangle and size, and each text with its font, x, top and baseline.
 * TextsAt and Find then search the recorded texts.
 */
#include "RecordingDevice.h"

#include <QFontMetrics>
#include <QTextItem>

TRecordingEngine::TRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures)
{
}

// Only the parts flagged dirty are copied, because an update may carry just one of them and the
// other must keep its last value.
void TRecordingEngine::updateState(const QPaintEngineState& state)
{
    if (state.state() & DirtyBrush)
        brush_ = state.brush();
    if (state.state() & DirtyPen)
        pen_ = state.pen();
}

void TRecordingEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF&, Qt::ImageConversionFlags)
{
    images.append({rect.toRect(), image.size()});
}

void TRecordingEngine::drawTextItem(const QPointF& origin, const QTextItem& item)
{
    // Top is the baseline minus the font ascent. A baseline of 1000 with an ascent of 200 gives a
    // top of 800, which is the value TextsAt matches.
    const int baseline = qRound(origin.y());
    texts.append(
        {item.text(), item.font(), qRound(origin.x()), baseline - QFontMetrics(item.font()).ascent(), baseline});
}

void TRecordingEngine::drawRects(const QRectF* list, int count)
{
    for (int i = 0; i < count; ++i)
        rects.append({list[i].toRect(), brush_, pen_});
}

void TRecordingEngine::drawRects(const QRect* list, int count)
{
    for (int i = 0; i < count; ++i)
        rects.append({list[i], brush_, pen_});
}

QStringList TRecordingDevice::TextsAt(int top) const
{
    QStringList found;
    for (const TRecordedText& text : engine.texts) {
        if (text.top == top)
            found << text.text;
    }
    return found;
}

const TRecordedText* TRecordingDevice::Find(const QString& text) const
{
    for (const TRecordedText& recorded : engine.texts) {
        if (recorded.text == text)
            return &recorded;
    }
    return nullptr;
}

// 20000 pixels at 1440 per inch is 13.89 inches, which is 352.8 mm and is reported as 353. Metrics
// not listed fall through to 0.
int TRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return 20000;
    case PdmHeight: return 20000;
    case PdmWidthMM:
    case PdmHeightMM: return 353;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 1440;
    case PdmNumColors: return 16777216;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
