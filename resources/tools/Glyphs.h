#pragma once
// The 20 x 20 speed-button glyphs, drawn on the pixel grid so that they stay crisp.

#include <QImage>
#include <QString>

// name: new, open, save, preview, print, support, manual or explore.
QImage drawGlyph(const QString& name);
