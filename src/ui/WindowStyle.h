#pragma once
// Small helpers the start and help windows share.

#include <QFont>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace WindowStyle {

// The widget's font at a pixel size.
QFont pixelFont(const QWidget* widget, int pixels, bool bold = false, bool italic = false);

// A plain-text label (no rich-text guessing) with the given font, word-wrapped when asked.
QLabel* textLabel(const QString& name, const QString& text, const QFont& font, bool wrap, QWidget* parent);

// Fixes the window at its design client size, grown where its layout needs more room
// (larger fonts), so that nothing is clipped.
void fixClientSize(QDialog* window, const QSize& design);

// Places a window in the middle of the screen it is on (the primary one before it is shown),
// as every window of the program opens.
void centerOnScreen(QWidget* window);

}  // namespace WindowStyle
