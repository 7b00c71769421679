#include "accelerators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcutEvent>
#include <QToolBar>

#include <optional>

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

// A caption of the window whose letter names a field: the field takes the focus.
QWidget *labelledField(QWidget *window, const QKeySequence &key)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->window() == window && label->isVisible() && label->buddy() && label->buddy()->isEnabled()
            && QKeySequence::mnemonic(label->text()) == key)
            return label->buddy();
    return nullptr;
}

// Alt and a letter as a key press, a shortcut Qt did not take: the window's accelerator.
std::optional<QKeySequence> typedAccelerator(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || event->key() < Qt::Key_0 || event->key() > Qt::Key_Z)
        return std::nullopt;
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
}

// Qt hands an ambiguous accelerator to one of its carriers at a time, flagged as ambiguous; the
// filter answers it by clicking the first carrier instead. Qt also matches accelerators only in
// the window it holds for the active one, which trails the window system: a dialog just shown
// can have the focus, and its field the keys, before Qt's active window is the dialog, and
// Alt+C then reaches the field as a typed "c". The filter takes such a key as the accelerator.
class AcceleratorOrder : public QObject {
public:
    explicit AcceleratorOrder(QWidget *window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *receiver = qobject_cast<QWidget *>(watched);
        if (!receiver || receiver->window() != window_)
            return false;
        if (event->type() == QEvent::KeyPress && receiver == window_->focusWidget())
            return typedKey(*static_cast<QKeyEvent *>(event));
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!shortcut->isAmbiguous())
            return false;
        QAbstractButton *first = firstCarrier(window_, shortcut->key());
        if (!first)
            return false;
        first->animateClick(); // what Qt does for an accelerator carried once
        return true;
    }

private:
    bool typedKey(const QKeyEvent &event)
    {
        const std::optional<QKeySequence> key = typedAccelerator(&event);
        if (!key)
            return false;
        if (QAbstractButton *first = firstCarrier(window_, *key)) {
            first->animateClick();
            return true;
        }
        if (QWidget *field = labelledField(window_, *key)) {
            field->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return false;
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
