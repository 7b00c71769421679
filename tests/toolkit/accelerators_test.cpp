#include "accelerators.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window with a toolbar ("&Localizar", "&Bloquear", "&Limpar Filtros") over a field, a check box
// "&Ativo", a button "&Aplicar" and a button "&Localizar agora", in that tab order. The toolbar's
// buttons are made last, so they come last in the focus chain. Every click is written down by the
// button's name.
struct Window {
    QDialog dialog;
    QToolBar *bar = new QToolBar(&dialog);
    QLineEdit *field = new QLineEdit(&dialog);
    QStringList clicked;

    Window()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(bar);
        layout->addWidget(field);
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
                 new QCheckBox(QStringLiteral("&Ativo"), &dialog), new QPushButton(QStringLiteral("&Aplicar"), &dialog),
                 new QPushButton(QStringLiteral("&Localizar agora"), &dialog)}) {
            layout->addWidget(button);
            track(button);
        }
        for (const char *caption : {"&Localizar", "&Bloquear", "&Limpar Filtros"}) {
            auto *button = new QToolButton(bar);
            button->setText(QString::fromUtf8(caption));
            button->setFocusPolicy(Qt::NoFocus);
            bar->addWidget(button);
            track(button);
        }
        toolkit::orderAccelerators(&dialog);
    }

    void track(QAbstractButton *button)
    {
        button->setObjectName(button->text());
        QObject::connect(button, &QAbstractButton::clicked, [this, button] { clicked << button->objectName(); });
    }

    QAbstractButton *button(const char *caption) { return dialog.findChild<QAbstractButton *>(QString::fromUtf8(caption)); }
};

TEST(Accelerators, AnAcceleratorCarriedTwiceClicksItsFirstLiveCarrier)
{
    const struct {
        const char *why;
        Qt::Key key;
        std::function<void(Window &)> arrange;
        const char *clicked;
    } cases[] = {
        {"the toolbar comes first, left to right, though made last", Qt::Key_L, {}, "&Localizar"},
        {"a disabled carrier is skipped", Qt::Key_L, [](Window &w) { w.button("&Localizar")->setEnabled(false); },
         "&Limpar Filtros"},
        {"a hidden carrier is skipped", Qt::Key_L, [](Window &w) { w.bar->actions().at(0)->setVisible(false); },
         "&Limpar Filtros"},
        {"outside the toolbar, the first in tab order", Qt::Key_A, {}, "&Ativo"},
        {"the tab order, not the order of creation", Qt::Key_A,
         [](Window &w) { QWidget::setTabOrder(w.button("&Aplicar"), w.button("&Ativo")); }, "&Aplicar"},
        {"a letter carried once works as before", Qt::Key_B, {}, "&Bloquear"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Window w;
        if (c.arrange)
            c.arrange(w);
        w.dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dialog));
        w.field->setFocus();
        QTest::keyClick(w.field, c.key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.clicked.isEmpty(); }, 1000));
        QTest::qWait(150); // a second carrier would have been clicked by now
        EXPECT_EQ(w.clicked, QStringList{QString::fromUtf8(c.clicked)});
        EXPECT_EQ(w.field->text(), QString()) << "the letter is no typing";
    }
}

// A dialog opened from a window has the keys as soon as it is shown, but Qt matches accelerators
// only in the window it holds for the active one, which is still the window it was opened from:
// Alt and a letter pressed then must still work as the accelerator, never be typed.
TEST(Accelerators, AKeyPressedBeforeQtTakesTheDialogForActiveIsNoTyping)
{
    Window owner;
    owner.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner.dialog));
    const struct {
        const char *why;
        Qt::Key key;
        const char *clicked;   // the button clicked, or
        const char *focused;   // the field that takes the focus
    } cases[] = {
        {"a button", Qt::Key_C, "&Confirmar", nullptr},
        {"a caption's field", Qt::Key_M, nullptr, "line"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        QDialog dialog(&owner.dialog);
        auto *memo = new QPlainTextEdit(&dialog);
        auto *caption = new QLabel(QStringLiteral("&Motivo"), &dialog);
        auto *line = new QLineEdit(&dialog);
        line->setObjectName(QStringLiteral("line"));
        caption->setBuddy(line);
        auto *confirm = new QPushButton(QStringLiteral("&Confirmar"), &dialog);
        QStringList clicked;
        QObject::connect(confirm, &QPushButton::clicked, [&] { clicked << confirm->text(); });
        auto *layout = new QVBoxLayout(&dialog);
        for (QWidget *w : std::initializer_list<QWidget *>{memo, caption, line, confirm})
            layout->addWidget(w);
        memo->setFocus();
        toolkit::orderAccelerators(&dialog);
        dialog.show();
        ASSERT_NE(QApplication::activeWindow(), &dialog); // what the key meets
        QTest::keyClick(memo, c.key, Qt::AltModifier);
        QTest::qWait(150);
        EXPECT_EQ(memo->toPlainText(), QString()) << "the letter is no typing";
        EXPECT_EQ(clicked, c.clicked ? QStringList{QString::fromUtf8(c.clicked)} : QStringList());
        if (c.focused)
            EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromUtf8(c.focused));
    }
}

} // namespace
