#include "ui/WindowStyle.h"

#include <QGuiApplication>
#include <QScreen>

#include <QDialog>
#include <QLabel>
#include <QLayout>

namespace WindowStyle {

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
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

void fixClientSize(QDialog* window, const QSize& design)
{
    QLayout* layout = window->layout();
    layout->activate();
    const int width = qMax(design.width(), layout->totalMinimumSize().width());
    const int needed =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    window->setFixedSize(width, qMax(design.height(), needed));
}

}  // namespace WindowStyle

void WindowStyle::centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
