#pragma once
// Shared drawing for the program's pictures: the palette, a paddock and a cow.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace Palette {
inline const QColor Ink(0x24, 0x4f, 0x1c);        // dark green: texts and outlines
inline const QColor GrassDark(0x3d, 0x7a, 0x2a);
inline const QColor Grass(0x5f, 0x9e, 0x3a);
inline const QColor GrassLight(0x8c, 0xc1, 0x52);
inline const QColor Meadow(0xc4, 0xe3, 0x8f);
inline const QColor SkyTop(0xcf, 0xe9, 0xf5);
inline const QColor SkyBottom(0xf3, 0xfa, 0xec);
inline const QColor Cream(0xf7, 0xf5, 0xe6);
inline const QColor Hide(0x2a, 0x2a, 0x2a);        // black patches of the cows
inline const QColor Coat(0xfb, 0xfb, 0xf8);
inline const QColor Muzzle(0xe9, 0xb8, 0xab);
inline const QColor Fence(0x8a, 0x6a, 0x44);
} // namespace Palette

// A bold sans-serif font of the given pixel size, from the fonts installed here.
QFont pictureFont(int pixelSize, bool bold = true);

// Sky with soft hills and a paddock in front, filling the shape; the paddock starts at
// horizon (0..1 of the height), optionally behind a fence.
void drawLandscape(QPainter& painter, const QPainterPath& shape, qreal horizon, bool fence);

// A standing cow in side view: feet on the base line, 'length' from tail to nose.
// facingRight turns it around; grazing lowers the head to the grass.
void drawCow(QPainter& painter, const QPointF& feet, qreal length, bool facingRight, bool grazing);

// Tufts of grass along a base line.
void drawGrassTufts(QPainter& painter, qreal left, qreal right, qreal baseline, qreal height, int count);
