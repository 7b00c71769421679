#pragma once

#include <QHash>

#include <functional>

class QKeyEvent;
class QObject;
class QToolButton;

namespace quality {

// The pick buttons of a set of code fields: a click runs the button's handler inside the guard,
// and F3 in a field runs its button's handler directly, so a refusal reaches the key handler.
class PickButtons {
public:
    void bind(QObject *context, QToolButton *button, std::function<void()> handler);
    // Throws when the button was never bound.
    void run(QToolButton *button) const;
    // Runs `button`'s handler when the key is F3.
    void runOnF3(QKeyEvent *event, QToolButton *button) const;

private:
    QHash<QToolButton *, std::function<void()>> handlers_;
};

} // namespace quality
