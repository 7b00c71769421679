/*
 * Keeps one handler per button, so that a mouse click and the F3 key reach the same action by two
 * routes.
 */
#include "pick_buttons.h"
#include "code_field_texts.h"

#include "guard.h"

#include <QKeyEvent>
#include <QToolButton>

#include <stdexcept>

namespace quality {

void PickButtons::bind(QObject *context, QToolButton *button, std::function<void()> handler)
{
    handlers_.insert(button, handler);
    QObject::connect(button, &QToolButton::clicked, context, toolkit::guarded([handler] { handler(); }));
}

void PickButtons::run(QToolButton *button) const
{
    const auto handler = handlers_.constFind(button);
    if (handler == handlers_.cend())
        throw std::logic_error("O botão não tem ação.");
    (*handler)();
}

void PickButtons::runOnF3(QKeyEvent *event, QToolButton *button) const
{
    if (!isF3(event))
        return;
    // Accepted before the handler runs, so the key counts as handled even when the handler throws.
    event->accept();
    run(button);
}

} // namespace quality
