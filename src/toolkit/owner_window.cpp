/*
 * Returns the active window and remembers it in a QPointer, which turns null by itself if that
 * window is destroyed; with no active window it falls back on the remembered one while visible,
 * then on the active modal widget.
 */
#include "owner_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace toolkit {

QWidget *ownerWindow()
{
    static QPointer<QWidget> lastOwner;
    if (QWidget *active = QApplication::activeWindow())
        lastOwner = active;
    else if (!lastOwner || !lastOwner->isVisible())
        lastOwner = QApplication::activeModalWidget();
    return lastOwner;
}

} // namespace toolkit
