/*
 * Tests for the message functions and for the guard that turns escaping exceptions into error
 * boxes. Most of them put a ScriptedMessages on the stack: while it lives, calls such as warning
 * and confirm go to it instead of opening a window, and the test then compares what it recorded.
 * Two tests drive a real QMessageBox through showAndClick, which queues a click before the modal
 * loop starts. The guard tests also replace the handler for unhandled errors, and that handler
 * must be put back before the next test relies on the box.
 */
#include "guard.h"
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "printers.h"
#include "marked_language.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace toolkit;

TEST(Messages, ScriptedServiceRecordsBoxesAndAnswersConfirmationsInOrder)
{
    ScriptedMessages boxes;
    // Queued answers are taken by confirmations alone: the Yes waits through the warning and goes
    // to "Primeira?", and the No passes over the error to "Segunda?".
    boxes.answerNext(Answer::Yes);
    boxes.answerNext(Answer::No);

    warning("Aviso");
    EXPECT_TRUE(confirm("Primeira?"));
    error("Falhou");
    EXPECT_FALSE(confirm("Segunda?"));
    information("Pronto");
    EXPECT_FALSE(confirm("Sem roteiro?")); // default answer: No

    EXPECT_EQ(boxes.transcript(), "Warning: Aviso\n"
                                  "Confirmation: Primeira?\n"
                                  "Error: Falhou\n"
                                  "Confirmation: Segunda?\n"
                                  "Information: Pronto\n"
                                  "Confirmation: Sem roteiro?");
}

TEST(Messages, ScriptedServiceRestoresThePreviousOneWhenDestroyed)
{
    ScriptedMessages outer;
    {
        // The inner service takes over for this block. If its destructor did not put the outer one
        // back, "fora" would not reach outer.
        ScriptedMessages inner;
        warning("dentro");
        EXPECT_EQ(inner.texts(), QStringList{"dentro"});
    }
    warning("fora");
    EXPECT_EQ(outer.texts(), QStringList{"fora"});
}

TEST(Messages, CaptionsArePortuguese)
{
    EXPECT_EQ(messageCaption(MessageKind::Warning), "Atenção");
    EXPECT_EQ(messageCaption(MessageKind::Confirmation), "Confirmação");
    EXPECT_EQ(messageCaption(MessageKind::Error), "Erro");
    EXPECT_EQ(messageCaption(MessageKind::Information), "Informação");
}

// The real QMessageBox, driven while its modal loop runs.
namespace {

// The values are copied while the box is open, so a test can check them after show has returned.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons; // sorted
    Answer answer = Answer::No;
};

// Shows a box through the Qt service and clicks its button captioned `click`.
SeenBox showAndClick(MessageKind kind, const QString &click)
{
    SeenBox seen;
    // The zero timer has to be queued before show, which blocks until the box closes. It fires
    // once the modal loop inside show processes events, when the box is the active modal widget.
    QTimer::singleShot(0, [&seen, &click] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            seen.buttons << b->text();
            if (b->text() == click)
                target = b;
        }
        // Button order depends on the platform's style, so the captions are compared in sorted
        // order.
        seen.buttons.sort();
        if (target) {
            // The click closes the box and ends the modal loop, which lets show return the answer.
            target->click();
        } else {
            ADD_FAILURE() << "no button " << click.toStdString();
            box->reject(); // the escape button: a missing caption must not leave the box open
        }
    });
    QtMessageService service;
    seen.answer = service.show(kind, "Texto da caixa");
    return seen;
}

} // namespace

TEST(Messages, QtServiceShowsPortugueseButtonsAndMapsTheAnswer)
{
    // The & before a letter marks the keyboard shortcut and is part of the button's text, so it
    // has to appear in the captions here.
    const struct {
        MessageKind kind;
        const char *click;
        Answer expected;
        QStringList buttons;
        const char *title;
    } cases[] = {
        {MessageKind::Confirmation, "&Sim", Answer::Yes, {"&Sim", "&Não"}, "Confirmação"},
        {MessageKind::Confirmation, "&Não", Answer::No, {"&Sim", "&Não"}, "Confirmação"},
        {MessageKind::Warning, "OK", Answer::Ok, {"OK"}, "Atenção"},
        {MessageKind::Error, "OK", Answer::Ok, {"OK"}, "Erro"},
        {MessageKind::Information, "OK", Answer::Ok, {"OK"}, "Informação"},
    };
    for (const auto &c : cases) {
        const SeenBox seen = showAndClick(c.kind, QString::fromUtf8(c.click));
        EXPECT_EQ(seen.answer, c.expected) << c.click;
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.text, "Texto da caixa");
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

TEST(Messages, QtServiceTakesTitleAndButtonsFromTheLanguageActiveWhenShown)
{
    using testing_support::MarkedLanguage;
    // The catalogue must outlive both boxes, because their texts are expected to be looked up when
    // each is shown.
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    const SeenBox confirmation =
        showAndClick(MessageKind::Confirmation, MarkedLanguage::markedWithContext("toolkit::Texts", "&Sim"));
    EXPECT_EQ(confirmation.answer, Answer::Yes);
    EXPECT_EQ(confirmation.title, MarkedLanguage::markedWithContext("toolkit::Texts", QString::fromUtf8("Confirmação")));
    // Written in sorted order, "&Não" before "&Sim", because showAndClick sorts what it collects.
    EXPECT_EQ(confirmation.buttons, (QStringList{MarkedLanguage::markedWithContext("toolkit::Texts", QString::fromUtf8("&Não")),
                                                 MarkedLanguage::markedWithContext("toolkit::Texts", "&Sim")}));
    EXPECT_EQ(confirmation.text, "Texto da caixa") << "the caller's text is the caller's to translate";
    const SeenBox warning = showAndClick(MessageKind::Warning, MarkedLanguage::markedWithContext("toolkit::Texts", "OK"));
    EXPECT_EQ(warning.title, MarkedLanguage::markedWithContext("toolkit::Texts", QString::fromUtf8("Atenção")));
}

TEST(Guard, AbortIsSilentAndOtherExceptionsShowAPlainErrorBox)
{
    ScriptedMessages boxes;
    bool after = false;
    // The abort adds no line to the transcript. The 42 is not a std::exception and has no text of
    // its own, so it gives "Erro desconhecido."; the last call shows that the earlier ones let
    // nothing out.
    runGuarded([] { silentAbort(); });
    runGuarded([] { throw std::runtime_error("Tabela não encontrada"); });
    runGuarded([] { throw 42; });
    runGuarded([&] { after = true; });

    EXPECT_TRUE(after);
    EXPECT_EQ(boxes.transcript(), "Error: Tabela não encontrada\n"
                                  "Error: Erro desconhecido.");
}

TEST(Guard, InstalledHandlerReceivesTheExceptionInsteadOfTheBox)
{
    ScriptedMessages boxes;
    QStringList handled;
    // The handler refers to a local list, so it has to be replaced before this test ends.
    setUnhandledErrorHandler([&](const std::exception_ptr &e) { handled << exceptionText(e); });
    runGuarded([] { throw std::logic_error("lógica"); });
    runGuarded([] { silentAbort(); });
    // A handler that throws itself must not let anything out either.
    setUnhandledErrorHandler([](const std::exception_ptr &) { throw std::runtime_error("again"); });
    runGuarded([] { throw std::runtime_error("x"); });
    // An empty handler brings the default box back. Only "padrão" comes after this line, so it is
    // the only text in boxes.
    setUnhandledErrorHandler({});
    runGuarded([] { throw std::runtime_error("padrão"); });

    EXPECT_EQ(handled, QStringList{"lógica"});
    EXPECT_EQ(boxes.texts(), QStringList{"padrão"});
}

TEST(Guard, GuardedSlotsTakeTheSignalArgumentsOrNone)
{
    ScriptedMessages boxes;
    QObject source;
    int received = -1;
    bool plainRan = false;
    // objectNameChanged(QString) stands in for any signal with an argument.
    QObject::connect(&source, &QObject::objectNameChanged,
                     guarded([&](const QString &name) { received = name.toInt(); }));
    // A slot without parameters may be connected to a signal that has one; guarded has to keep
    // that possible.
    QObject::connect(&source, &QObject::objectNameChanged, guarded([&] { plainRan = true; }));
    QObject::connect(&source, &QObject::objectNameChanged,
                     guarded([](const QString &name) { throw std::runtime_error(name.toStdString()); }));

    // Sender and slots share a thread, so the slots run inside this call and the results can be
    // checked right after it.
    source.setObjectName("7"); // the throwing slot must not break the emission
    EXPECT_EQ(received, 7);
    EXPECT_TRUE(plainRan);
    EXPECT_EQ(boxes.texts(), QStringList{"7"});
}
