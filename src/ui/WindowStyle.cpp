/*
 * Sizes and places windows within the screen's available area. fitOnScreen takes the frame from
 * frameMargins, which reports the measured frame once the window has been shown and EstimatedFrame
 * before that. fitWithin shrinks the client size to the area less the frame, grows it to the
 * window's minimum and clamps the framed rectangle into the area; fitOnScreen then resizes and
 * moves the window. fixClientSize fixes a dialog's size from its design size, the room on screen
 * and what its layout needs.
 */
#include "ui/WindowStyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <QDialog>
#include <QLabel>
#include <QLayout>

#include <algorithm>

namespace WindowStyle {

namespace {

const QScreen* screenOf(const QWidget* window)
{
    // Falls back to the primary screen for a window not yet on a screen; callers still check for
    // null.
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QSize lessFrame(const QSize& size, const QMargins& frame)
{
    return QSize(size.width() - frame.left() - frame.right(), size.height() - frame.top() - frame.bottom());
}

// One dimension: the wanted start where the length fits, moved in as far as needed; the
// area's start when it does not fit at all.
int placed(int wanted, int length, int areaStart, int areaLength)
{
    // Example: wanted 900, length 400, area 0 to 1000 gives min(900, 600) = 600; a length of 1200
    // gives max(0, -200) = 0, the area's start.
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

}  // namespace

QFont pixelFont(const QWidget* widget, int pixels, bool bold, bool italic)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* textLabel(const QString& name, const QString& text, const QFont& font, bool wrap, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so markup characters in the text show exactly as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

void fixClientSize(QDialog* window, const QSize& design)
{
    QLayout* layout = window->layout();
    // Activated first so that the minimum sizes read below reflect the current contents.
    layout->activate();
    const QSize room = roomOnScreen(window);
    // The design width, cut to the room on screen but never below the layout's minimum; the height
    // is then what the layout needs at that width, so wrapped labels get all their lines.
    const int width = std::max(std::min(design.width(), room.width()), layout->totalMinimumSize().width());
    const int needed =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    window->setFixedSize(width, std::max(std::min(design.height(), room.height()), needed));
}

QMargins frameMargins(const QWidget* window)
{
    // Most window systems tell the frame only once they have shown the window.
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    return EstimatedFrame;
}

QRect fitWithin(const QRect& available, const QMargins& frame, const QSize& wanted, const QSize& minimum,
                std::optional<QPoint> framePosition)
{
    // The minimum wins over the screen: a window larger than the area keeps its minimum size, and
    // placed pins it to the area's start.
    const QSize size = wanted.boundedTo(lessFrame(available.size(), frame)).expandedTo(minimum);
    const QSize framed = size.grownBy(frame);
    const QPoint centred(available.left() + (available.width() - framed.width()) / 2,
                         available.top() + (available.height() - framed.height()) / 2);
    const QPoint asked = framePosition.value_or(centred);
    const QPoint corner(placed(asked.x(), framed.width(), available.left(), available.width()),
                        placed(asked.y(), framed.height(), available.top(), available.height()));
    // The result is the client rectangle: the framed corner moved in by the left and top frame
    // widths.
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = screenOf(window);
    return screen ? lessFrame(screen->availableSize(), frameMargins(window)) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void fitOnScreen(QWidget* window, const QSize& wanted, std::optional<QPoint> framePosition)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QRect client = fitWithin(screen->availableGeometry(), frame, wanted, minimum, framePosition);
    // Resizes only when the size differs, so an unchanged window gets no resize.
    if (client.size() != window->size())
        window->resize(client.size());
    // A window's position is that of its frame.
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

void centerOnScreen(QWidget* window)
{
    // Keeps the current size where it fits and centres the window, because no position is passed.
    fitOnScreen(window, window->size());
}

}  // namespace WindowStyle
