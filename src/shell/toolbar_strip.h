#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QToolBar;
class QToolButton;
class QWidget;

namespace shell {

// The white toolbar strip across the top of the module's windows, its parts named as the
// screens name them.
struct ToolbarStrip {
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;
};

ToolbarStrip makeToolbarStrip(QWidget *owner);

// A toolbar button in the strip's style: flat, bold navy caption under its picture, never
// taking the focus from a field. Added at the right end of the bar.
QToolButton *addToolbarButton(QToolBar *bar, const QString &objectName, const QString &caption,
                              const QString &hint, const QIcon &icon = {});

} // namespace shell
