/*
 * Shows one message in a modal box. showMessage sets the text and the buttons and blocks in
 * exec(); showing the window runs showEvent, which fits the box to its text, centres it and calls
 * SomErro. The box closes by accept through BitBtn1Click or by reject through SpeedButton3Click,
 * which Esc reaches through the action N1.
 */
#include "impressao_etiquetas_mensagem.h"

#include "accelerators.h"
#include "guard.h"
#include "settings.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>

namespace inquiry {

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    toolkit::orderAccelerators(this);
    // The form's own name is its title, the same in every language.
    setWindowTitle(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setMinimumSize(360, 70);
    QFont big = Panel1->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Panel1->setFont(big);

    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons in a QDialog are auto-default unless told otherwise, and the focused one would
        // take Enter. With this off, Enter stays with the default button set below.
        b->setAutoDefault(false);
        return b;
    };
    SpeedButton2 = button("SpeedButton2", tr("&Sim"));
    SpeedButton3 = button("SpeedButton3", tr("&Não"));
    SpeedButton1 = button("SpeedButton1", tr("&OK"));
    SpeedButton1->setDefault(true);

    N1 = new QAction(tr("&Não"), this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(Qt::Key_Escape);
    // The action sits in no menu; adding it to the dialog is what makes its shortcut work.
    addAction(N1);

    MediaPlayer1 = new QSoundEffect(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Panel1, 1);
    layout->addLayout(buttons);

    using toolkit::guarded;
    connect(SpeedButton1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
    connect(N1, &QAction::triggered, this, guarded([this] { SpeedButton3Click(); }));
}

void TF_ImpressaoEtiquetasMensagem::showMessage(const QString &text)
{
    Label1->clear();
    Panel1->setText(text);
    // The three buttons are set on each call, whatever an earlier showing left visible.
    SpeedButton1->show();
    SpeedButton2->hide();
    SpeedButton3->hide();
    exec();
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The size has to be settled before the move, because the centring subtracts half of the
    // current size from the middle of the screen's free area.
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    SomErro();
}

void TF_ImpressaoEtiquetasMensagem::SomErro()
{
    try {
        const QString file = suite::Settings::load().errorSound;
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            // The path is made absolute because fromLocalFile would turn a relative one into a
            // relative URL.
            MediaPlayer1->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
            MediaPlayer1->play();
        } else {
            QApplication::beep();
        }
    } catch (...) {
        // A sound is a courtesy: nothing about it may reach the user.
    }
}

void TF_ImpressaoEtiquetasMensagem::BitBtn1Click()
{
    accept();
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click()
{
    // Taking the focus away first lets a focused widget finish its focus-out handling before the
    // dialog closes. The pointer is null when no child holds the focus.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    reject();
}

} // namespace inquiry
