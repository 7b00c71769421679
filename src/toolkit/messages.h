#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Message boxes behind one replaceable service. Screens call warning/confirm/error/information;
// tests install a ScriptedMessages so no box ever waits for a person.
namespace toolkit {

enum class MessageKind { Warning, Confirmation, Error, Information };
enum class Answer { Ok, Yes, No };

// Title of a box of the kind: "Atenção", "Confirmação", "Erro", "Informação".
QString messageCaption(MessageKind kind);

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows one box and returns the button chosen: Ok for the one-button kinds,
    // Yes or No for a confirmation.
    virtual Answer show(MessageKind kind, const QString &text) = 0;
};

// The service in use: the installed one, else QMessageBox.
MessageService &messageService();
// Installs a service (not owned); nullptr goes back to QMessageBox. Returns the previous one.
MessageService *setMessageService(MessageService *service);

void warning(const QString &text);
bool confirm(const QString &text); // true on Yes
void error(const QString &text);
void information(const QString &text);

// Gives `control` the focus when it can take it (visible and enabled).
void focusIfPossible(QWidget *control);
// A warning that leaves the user at `focus` and ends the running handler silently.
[[noreturn]] void refuse(QWidget *focus, const QString &warning);

// The QMessageBox implementation: Portuguese buttons, kind's caption and icon, over the
// active window. A confirmation starts on "&Sim"; Esc answers "&Não".
class QtMessageService : public MessageService {
public:
    Answer show(MessageKind kind, const QString &text) override;
};

// Test double: records every box and answers confirmations from a script. Installs itself for
// its lifetime and puts the previous service back when destroyed.
class ScriptedMessages : public MessageService {
public:
    struct Shown {
        MessageKind kind;
        QString text;
        bool operator==(const Shown &) const = default;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    // Answers for the next confirmations, in order; when none is left, the default answer.
    void answerNext(Answer answer) { script_.append(answer); }
    void setDefaultConfirmAnswer(Answer answer) { defaultAnswer_ = answer; }
    // Runs while a box is "open", e.g. to look at the focus or the screen behind it.
    void setOnShow(std::function<void(const Shown &)> hook) { onShow_ = std::move(hook); }

    const QList<Shown> &shown() const { return shown_; }
    QStringList texts() const;
    // Texts of the boxes shown so far, "Kind: text" one per line, for readable assertions.
    QString transcript() const;
    void clear() { shown_.clear(); }

    Answer show(MessageKind kind, const QString &text) override;

private:
    MessageService *previous_;
    QList<Shown> shown_;
    QList<Answer> script_;
    Answer defaultAnswer_ = Answer::No;
    std::function<void(const Shown &)> onShow_;
};

QString kindName(MessageKind kind); // "Warning", "Confirmation", ... (for test output)

} // namespace toolkit
