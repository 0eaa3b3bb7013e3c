#pragma once
// Small helpers the program's windows share: fonts and labels of the start and help windows,
// and the size and place of every window on its screen.

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QDialog;
class QLabel;
class QWidget;

namespace WindowStyle {

// The widget's font at a pixel size.
QFont pixelFont(const QWidget* widget, int pixels, bool bold = false, bool italic = false);

// A plain-text label (no rich-text guessing) with the given font, word-wrapped when asked.
QLabel* textLabel(const QString& name, const QString& text, const QFont& font, bool wrap, QWidget* parent);

// Fixes the window at its design client size, grown where its layout needs more room
// (larger fonts), so that nothing is clipped; smaller where the screen cannot hold the design
// size and the layout can do with less.
void fixClientSize(QDialog* window, const QSize& design);

// Room for a title bar and borders while the window system has not told the frame yet: most
// add it only once the window is shown.
inline constexpr QMargins EstimatedFrame {8, 40, 8, 8};

// The frame the window system puts around a window: its own once known, else EstimatedFrame.
QMargins frameMargins(const QWidget* window);

// The client rectangle of a window placed with its frame inside an available area: the wanted
// size where it fits, else as much as fits but never less than the minimum; centred, or at the
// frame position asked for, moved in as far as needed. A window larger than the area keeps its
// title bar inside it.
QRect fitWithin(const QRect& available, const QMargins& frame, const QSize& wanted, const QSize& minimum = {},
                std::optional<QPoint> framePosition = {});

// The client size a window can have on its screen (the primary one before it is shown).
QSize roomOnScreen(const QWidget* window);

// Gives a window the wanted client size, or as much of it as its screen's available area holds
// with the frame, and places it whole inside that area: centred, or at the frame position asked for.
void fitOnScreen(QWidget* window, const QSize& wanted, std::optional<QPoint> framePosition = {});

// Places a window whole in the middle of its screen's available area, as every window of the
// program opens; shrunk only where the screen cannot hold it.
void centerOnScreen(QWidget* window);

}  // namespace WindowStyle
