#pragma once
// A window's caption as the window system shows it: the toolkit's "[*]" becomes "*" while the
// window is marked modified and disappears otherwise.

#include <QString>
#include <QWidget>

inline QString ShownCaption(const QWidget& window)
{
    QString caption = window.windowTitle();
    return caption.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}
