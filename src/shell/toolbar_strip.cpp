/*
 * Builds a white strip as a vertical stack: a thin white band, the tool bar and a sunken line,
 * with no gaps between them. The strip's panel belongs to the given owner and the other parts sit
 * inside it, so Qt deletes them together and the returned struct holds plain pointers that own
 * nothing. Buttons are added afterwards, one call each, and appear in the order of the calls, to
 * the right of the separator already in the bar.
 */
#include "toolbar_strip.h"

#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// A height of 0 or less leaves the height to the layout. Auto-fill is what makes Qt paint the
// palette's Window colour behind the panel.
QFrame *whitePanel(const QString &name, QWidget *parent, int height)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    if (height > 0)
        panel->setFixedHeight(height);
    return panel;
}

} // namespace

ToolbarStrip makeToolbarStrip(QWidget *owner)
{
    ToolbarStrip strip{};
    // 37 pixels at least; taller when the font needs it, so no caption under its picture is cut.
    strip.Panel_ToolBar = whitePanel(QStringLiteral("Panel_ToolBar"), owner, 0);
    strip.Panel_ToolBar->setMinimumHeight(37);
    // Fixed vertically, the panel gets the height its inner layout asks for and takes no spare
    // height from the window.
    strip.Panel_ToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    strip.Panel_TopToolBar = whitePanel(QStringLiteral("Panel_TopToolBar"), strip.Panel_ToolBar, 5);
    strip.ToolBar1 = new QToolBar(strip.Panel_ToolBar);
    strip.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    strip.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 0px; }"));
    strip.ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    strip.ToolBar1->setIconSize(QSize(16, 16));
    strip.Panel_Separator_1 = whitePanel(QStringLiteral("Panel_Separator_1"), strip.ToolBar1, 0);
    strip.Panel_Separator_1->setFixedWidth(1);
    strip.ToolBar1->addWidget(strip.Panel_Separator_1);
    strip.Bevel_Panel = new QFrame(strip.Panel_ToolBar);
    strip.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    strip.Bevel_Panel->setFrameShape(QFrame::HLine);
    strip.Bevel_Panel->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(strip.Panel_ToolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip.Panel_TopToolBar);
    layout->addWidget(strip.ToolBar1, 1);
    layout->addWidget(strip.Bevel_Panel);
    return strip;
}

QToolButton *addToolbarButton(QToolBar *bar, const QString &objectName, const QString &caption, const QString &hint,
                              const QIcon &icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Set on the button itself, because the bar's own style reaches only the buttons it makes from
    // actions.
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(70, 26);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(palette);
    bar->addWidget(button);
    return button;
}

} // namespace shell
