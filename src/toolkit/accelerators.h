#pragma once

class QWidget;

namespace toolkit {

// Alt and a letter in `window` clicks the first enabled, visible button whose caption carries the
// letter: the toolbar's buttons from left to right first, then the other controls in tab order.
// Qt alone treats a letter carried twice as ambiguous and only moves the focus between the two.
// Alt and a letter that reaches a control as a typed key (before Qt took the window for the
// active one) works as the accelerator too: a button is clicked, a caption's field takes the focus.
void orderAccelerators(QWidget *window);

} // namespace toolkit
