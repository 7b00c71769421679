/*
 * Asks for the password behind the session's login before a release is written, and reports back
 * whether the caller may go on. signReleaseIfRequired previews the release and opens the dialog
 * only when that preview wants a signature; btnAssinarClick then checks the typed password and
 * turns each verdict into an accept, a retry or a reject. The operation text from the preview is
 * what the user sees, what a failed attempt is recorded under and what the caller gets back. The
 * release itself is left to the caller.
 */
#include "signature_dialog.h"

#include "signature_text.h"
#include "signing.h"

#include "accelerators.h"
#include "database.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "query.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quality {

namespace {

// Reads the login with the same db_user() that stamps the block and release rows, so the name
// shown is the one the release will carry. A SELECT without FROM yields one row, hence no check of
// the row count.
QString sessionLogin(db::Database &database)
{
    db::Query query(database);
    query.sql() << "SELECT db_user() USUARIO";
    query.open();
    return query.value(0, 0).toText();
}

} // namespace

TF_AssinaturaEletronica::TF_AssinaturaEletronica(db::Database &database, QWidget *parent)
    : QDialog(parent), database_(database)
{
    setObjectName(QStringLiteral("F_AssinaturaEletronica"));
    setWindowTitle(tr("Assinatura Eletrônica"));
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    // The login comes from the session, so the field takes neither typing nor focus, and Tab skips
    // it.
    edtUsuario->setReadOnly(true);
    edtUsuario->setFocusPolicy(Qt::NoFocus);
    toolkit::paintEditable(edtUsuario, false);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    lblSignificado = new QLabel(shell::sql::releaseMeaningText(), this);
    lblSignificado->setObjectName(QStringLiteral("lblSignificado"));
    lblOperacao = new QLabel(this);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    lblOperacao->setWordWrap(true);
    lblOperacao->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *fields = new QFormLayout;
    fields->addRow(tr("Usuário"), edtUsuario);
    auto *passwordCaption = new QLabel(tr("&Senha"), this);
    // A row added with its own label gets no buddy from the form layout; without this line Alt+S
    // would not reach the password field.
    passwordCaption->setBuddy(edtSenha);
    fields->addRow(passwordCaption, edtSenha);
    fields->addRow(tr("Significado"), lblSignificado);
    fields->addRow(tr("Operação"), lblOperacao);

    auto *buttons = new QDialogButtonBox(this);
    btnAssinar = buttons->addButton(tr("&Assinar"), QDialogButtonBox::AcceptRole);
    btnAssinar->setObjectName(QStringLiteral("btnAssinar"));
    btnAssinar->setDefault(true);
    btnCancelar = buttons->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    // The button box's accepted signal is left unconnected, so the accept role does not close the
    // dialog: only a Valid verdict in btnAssinarClick calls accept().
    connect(btnAssinar, &QPushButton::clicked, this, toolkit::guarded([this] { btnAssinarClick(); }));
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    edtUsuario->setText(sessionLogin(database_));
    edtSenha->setFocus();
    toolkit::orderAccelerators(this);
}

// Call this before exec(): the text is shown to the signer and also kept for recordFailedSigning.
void TF_AssinaturaEletronica::setOperation(const QString &operation)
{
    operation_ = operation;
    lblOperacao->setText(operation);
}

void TF_AssinaturaEletronica::btnAssinarClick()
{
    using suite::signing::Verdict;
    QString typed = edtSenha->text();
    // The field is emptied before the check, so whatever the verdict, a further try starts from a
    // blank field. The text is converted to UTF-8 before wipe() clears it.
    edtSenha->clear();
    QByteArray password = typed.toUtf8();
    suite::signing::wipe(typed);
    const suite::signing::CheckResult checked = suite::signing::checkPassword(database_.connection(), password);
    edtSenha->setFocus();
    switch (checked.verdict) {
    case Verdict::Valid:
        accept();
        return;
    case Verdict::Empty:
        toolkit::warning(tr("ATENÇÃO! Informe a senha para assinar."));
        return;
    case Verdict::Wrong:
        // The counter rises before the comparison: the first two wrong passwords give 1 and 2,
        // both below 3, and show "1 de 3" and "2 de 3"; the third gives 3 and falls through to the
        // recording. Empty input or a refused connection in between neither counts nor resets it.
        if (++failures_ < kAttempts) {
            toolkit::warning(tr("Senha incorreta. Tente novamente (tentativa %1 de %2).").arg(failures_).arg(kAttempts));
            return;
        }
        // Recorded ahead of the message box, so the entry does not wait for the user to dismiss
        // it.
        recordFailedSigning(database_, operation_);
        toolkit::warning(tr("Senha incorreta pela terceira vez. A assinatura foi cancelada e a tentativa foi "
                            "registrada. Nada foi desbloqueado."));
        reject();
        return;
    // Typing again would not help here, so the dialog closes; the remedy named in the message
    // depends on the database engine.
    case Verdict::NotVerifiable:
        toolkit::warning(database_.connection().engine() == db::Engine::Postgres
                             ? tr("A assinatura não pode ser verificada: o servidor deixa o login %1 entrar sem "
                                  "senha. Peça ao administrador que exija senha para este login (scram-sha-256 no "
                                  "pg_hba.conf). Nada foi desbloqueado.")
                                   .arg(edtUsuario->text())
                             : tr("O usuário %1 não tem senha de assinatura. Peça ao administrador que a cadastre "
                                  "com qc-suite --signer. Nada foi desbloqueado.")
                                   .arg(edtUsuario->text()));
        reject();
        return;
    // The password was not judged, so the dialog stays open for another try and failures_ is left
    // alone.
    case Verdict::ServerRefused:
        toolkit::warning(tr("O servidor recusou a conexão que verifica a senha (muitas conexões abertas ou outro "
                            "motivo). Nada foi desbloqueado; tente de novo em instantes.")
                         + (checked.detail.isEmpty() ? QString() : u'\n' + checked.detail));
        return;
    case Verdict::ConnectionLost:
        toolkit::warning(tr("A conexão com o banco de dados foi perdida durante a verificação da senha. Nada foi "
                            "desbloqueado. Feche a tela e entre novamente no sistema."));
        reject();
        return;
    }
}

// Gives {true, nullopt} when no signature is needed, {false, nullopt} when the dialog is cancelled
// or rejected, and {true, operation} once signed. A caller must test proceed first, since an empty
// signature occurs in both of the first two cases.
SigningOutcome signReleaseIfRequired(db::Database &database, QWidget *parent, const ReleaseTarget &target)
{
    const ReleasePreview preview = previewRelease(database, target);
    if (!preview.signatureRequired)
        return {true, std::nullopt};
    TF_AssinaturaEletronica dialog(database, parent);
    dialog.setOperation(preview.operation);
    if (dialog.exec() != QDialog::Accepted)
        return {false, std::nullopt};
    return {true, preview.operation};
}

} // namespace quality
