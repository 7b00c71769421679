#include "accelerators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcutEvent>
#include <QToolBar>

namespace toolkit {

namespace {

// A window's own button, enabled and shown, whose caption carries the key (a window opened from
// this one is a child too, but not part of it).
QAbstractButton *carrier(QWidget *widget, const QWidget *window, const QKeySequence &key)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    return button && button->window() == window && button->isVisible() && button->isEnabled()
                   && QKeySequence::mnemonic(button->text()) == key
               ? button
               : nullptr;
}

QAbstractButton *firstCarrier(QWidget *window, const QKeySequence &key)
{
    for (const QToolBar *bar : window->findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (QAbstractButton *button = carrier(bar->widgetForAction(action), window, key))
                return button;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (QAbstractButton *button = carrier(w, window, key))
            return button;
    return nullptr;
}

// Qt hands an ambiguous accelerator to one of its carriers at a time, flagged as ambiguous; the
// filter answers it by clicking the first carrier instead.
class AcceleratorOrder : public QObject {
public:
    explicit AcceleratorOrder(QWidget *window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        const auto *receiver = qobject_cast<QWidget *>(watched);
        if (!shortcut->isAmbiguous() || !receiver || receiver->window() != window_)
            return false;
        QAbstractButton *first = firstCarrier(window_, shortcut->key());
        if (!first)
            return false;
        first->animateClick(); // what Qt does for an accelerator carried once
        return true;
    }

private:
    QWidget *window_;
};

} // namespace

void orderAccelerators(QWidget *window)
{
    new AcceleratorOrder(window);
}

} // namespace toolkit
