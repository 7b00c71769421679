#pragma once

class QWidget;

namespace toolkit {

// The window a dialog about to open belongs to, which the window manager activates again when
// the dialog closes: the active window, remembered as the owner of the dialogs that follow.
// Just after another dialog closed, before the window system has handed activation back, the
// window that owned that one. Null when there is none.
QWidget *ownerWindow();

} // namespace toolkit
