#include "base_forms.h"

#include "toolbar_strip.h"

#include "accelerators.h"
#include "guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

namespace {

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A record grid with one column per field: Enter walks its columns instead of leaving it.
// The screens' advanced grids mark themselves with the "advancedGrid" property.
QTableView *basicGrid(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *table = qobject_cast<QTableView *>(w))
            return table->property("advancedGrid").toBool() ? nullptr : table;
    return nullptr;
}

// Enter walks the fields. Buttons and tab bars are reached by their keys, the mouse and Tab.
bool isField(const QWidget *widget)
{
    return !qobject_cast<const QTabBar *>(widget) && !qobject_cast<const QPushButton *>(widget)
           && !qobject_cast<const QToolButton *>(widget);
}

// Keeps a window that opens whole on its screen, title bar included. A new window's frame is not
// known before the window manager draws it, and Qt then places the window itself where the
// frame should go (at a screen's top edge the title bar ends above it): the title bar of the
// window it opens from, and a border all round, stand in for the frame.
void keepOnScreen(QWidget *window)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const int title = owner && owner->isVisible() ? owner->geometry().top() - owner->frameGeometry().top() : 0;
    const QMargins frame(8, std::max(title, 32), 8, 8);
    const QRect available = window->screen()->availableGeometry();
    QRect framed = window->geometry().marginsAdded(frame);
    if (available.contains(framed))
        return;
    framed.setSize(framed.size().boundedTo(available.size()));
    framed.moveLeft(std::clamp(framed.left(), available.left(), available.right() + 1 - framed.width()));
    framed.moveTop(std::clamp(framed.top(), available.top(), available.bottom() + 1 - framed.height()));
    window->setGeometry(framed.marginsRemoved(frame));
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    Panel_TopToolBar = strip.Panel_TopToolBar;
    ToolBar1 = strip.ToolBar1;
    Panel_Separator_1 = strip.Panel_Separator_1;
    Bevel_Panel = strip.Bevel_Panel;

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(clientArea_, 1);
}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"),
                           style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // the short-cut works without the menu being shown
    connect(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    qApp->installEventFilter(this); // key preview: see every key before the focused control
    toolkit::orderAccelerators(this);
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5()
{
    qApp->removeEventFilter(this);
}

QToolButton *TF_Single_Form5::addToolButton(const QString &objectName, const QString &caption, const QString &hint,
                                            const QIcon &icon)
{
    return addToolbarButton(ToolBar1, objectName, caption, hint, icon);
}

void TF_Single_Form5::placeExitLast()
{
    for (QAction *action : ToolBar1->actions()) {
        if (ToolBar1->widgetForAction(action) == B_Sair) {
            ToolBar1->removeAction(action);
            ToolBar1->addAction(action);
            return;
        }
    }
}

void TF_Single_Form5::B_SairClick()
{
    reject();
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->click();
}

void TF_Single_Form5::FormCreate()
{
    QCoreApplication::processEvents();
}

bool TF_Single_Form5::FormKeyPress(QWidget *focused)
{
    if (QTableView *grid = basicGrid(focused)) {
        const QModelIndex current = grid->currentIndex();
        const int columns = grid->model() ? grid->model()->columnCount() : 0;
        if (current.isValid() && columns > 0)
            grid->setCurrentIndex(current.siblingAtColumn((current.column() + 1) % columns));
        return false; // the grid still gets the key
    }
    if (qobject_cast<QPlainTextEdit *>(focused) || qobject_cast<QTextEdit *>(focused))
        return false;
    // The field reached shows its focus mark as after Tab: a radio button or a check box draws
    // none for focus moved by the program.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget *firstSkipped = nullptr;
    for (;;) {
        focusNextChild();
        QWidget *now = QApplication::focusWidget();
        if (!now || now == focused || now == firstSkipped || isField(now))
            break;
        if (!firstSkipped)
            firstSkipped = now;
    }
    return true;
}

bool TF_Single_Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != this)
        return false;
    if (!isEnter(static_cast<QKeyEvent *>(event)))
        return false;
    return FormKeyPress(widget);
}

void TF_Single_Form5::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    // A spontaneous show comes from the window system: a minimized window restored.
    if (event->spontaneous())
        return;
    keepOnScreen(this);
    toolkit::runGuarded([this] { FormShow(); });
}

void TF_Single_Form5::keyPressEvent(QKeyEvent *event)
{
    // QDialog would take Enter for a default button and Esc for reject(); here Enter has
    // moved the focus already and Esc belongs to Sair1.
    if (isEnter(event) || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

} // namespace shell
