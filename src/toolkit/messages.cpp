/*
 * Routes message boxes through one replaceable service. The free functions fix the kind and call
 * show() on whatever messageService() returns at that moment: the installed service, or the
 * built-in Qt one when the pointer is null. QtMessageService opens a modal box and waits for a
 * button; ScriptedMessages records the text and answers at once. Since the service is looked up
 * per call, a replacement takes effect from the next box.
 */
#include "messages.h"

#include "accelerators.h"
#include "guard.h"
#include "owner_window.h"
#include "texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

MessageService *installed = nullptr;

} // namespace

QString messageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return toolkitText(text_id::CaptionWarning);
    case MessageKind::Confirmation: return toolkitText(text_id::CaptionConfirmation);
    case MessageKind::Error: return toolkitText(text_id::CaptionError);
    case MessageKind::Information: return toolkitText(text_id::CaptionInformation);
    }
    return {};
}

QString kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Warning");
    case MessageKind::Confirmation: return QStringLiteral("Confirmation");
    case MessageKind::Error: return QStringLiteral("Error");
    case MessageKind::Information: return QStringLiteral("Information");
    }
    return {};
}

MessageService &messageService()
{
    static QtMessageService qtService;
    return installed ? *installed : qtService;
}

MessageService *setMessageService(MessageService *service)
{
    MessageService *previous = installed;
    installed = service;
    return previous;
}

void warning(const QString &text)
{
    messageService().show(MessageKind::Warning, text);
}

void focusIfPossible(QWidget *control)
{
    if (control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

// The Abort thrown at the end unwinds the caller, so this belongs inside a guarded handler. The
// focus moves after the box has closed, because an open modal box holds it.
void refuse(QWidget *focus, const QString &warning)
{
    toolkit::warning(warning);
    focusIfPossible(focus);
    silentAbort();
}

bool confirm(const QString &text)
{
    return messageService().show(MessageKind::Confirmation, text) == Answer::Yes;
}

void error(const QString &text)
{
    messageService().show(MessageKind::Error, text);
}

void information(const QString &text)
{
    messageService().show(MessageKind::Information, text);
}

Answer QtMessageService::show(MessageKind kind, const QString &text)
{
    QMessageBox box(ownerWindow());
    orderAccelerators(&box);
    box.setWindowTitle(messageCaption(kind));
    box.setText(text);
    // Without this Qt guesses the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    switch (kind) {
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (kind != MessageKind::Confirmation) {
        QPushButton *ok = box.addButton(toolkitText(text_id::ButtonOk), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
    QPushButton *yes = box.addButton(toolkitText(text_id::ButtonYes), QMessageBox::YesRole);
    QPushButton *no = box.addButton(toolkitText(text_id::ButtonNo), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Closing the box without choosing counts as this button, so dismissing it answers No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

ScriptedMessages::ScriptedMessages()
    : previous_(setMessageService(this))
{
}

ScriptedMessages::~ScriptedMessages()
{
    // Nested instances must be destroyed in reverse order, as each destructor reinstalls the
    // service its constructor replaced.
    setMessageService(previous_);
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown &s : shown_)
        out << s.text;
    return out;
}

QString ScriptedMessages::transcript() const
{
    QStringList lines;
    for (const Shown &s : shown_)
        lines << kindName(s.kind) + QStringLiteral(": ") + s.text;
    return lines.join(QLatin1Char('\n'));
}

Answer ScriptedMessages::show(MessageKind kind, const QString &text)
{
    const Shown box{kind, text};
    shown_.append(box);
    // The hook runs after the box is recorded and before the answer is taken, so it can find this
    // box in transcript() or call answerNext() for it.
    if (onShow_)
        onShow_(box);
    if (kind != MessageKind::Confirmation)
        return Answer::Ok;
    // With one Yes queued and the default No, two confirmations return Yes and then No.
    return script_.isEmpty() ? defaultAnswer_ : script_.takeFirst();
}

} // namespace toolkit
