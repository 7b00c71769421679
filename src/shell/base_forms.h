#pragma once

#include <QDialog>

class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace shell {

// The frame every screen shares: a white toolbar strip across the top and a client area
// below it for the screen's own controls. Layout only.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    QToolBar *toolBar() const { return ToolBar1; }
    // Where a derived form puts its controls.
    QWidget *clientArea() const { return clientArea_; }

protected:
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

private:
    QWidget *clientArea_;
};

// Adds the exit button "&Sair" (Esc does what it does) and Enter moving to the next field.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    // A toolbar button in the frame's style, added to the right of the last one.
    QToolButton *addToolButton(const QString &objectName, const QString &caption, const QString &hint,
                               const QIcon &icon = {});
    // Moves "&Sair" after the buttons added since.
    void placeExitLast();

    QToolButton *B_Sair;

protected:
    // The form's show step, once per opening: restoring a minimized window is the window system
    // showing it again, not a new opening.
    virtual void FormShow() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QMenu *PopupMenu3;
    QAction *Sair1;

private:
    void B_SairClick();
    void Sair1Click();
    void FormCreate();
    // Enter in the focused control; true when the key was swallowed.
    bool FormKeyPress(QWidget *focused);
};

} // namespace shell
