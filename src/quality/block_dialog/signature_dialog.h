#pragma once

#include "release_signing.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
}

namespace quality {

// "Assinatura Eletrônica": the session's login (not editable), the password, the meaning of
// the signature and the operation it signs. Accepted once the password checked; a third
// wrong password in a row records the attempt and rejects. The password leaves the dialog only
// to be checked, and is wiped then.
class TF_AssinaturaEletronica : public QDialog {
    Q_OBJECT
public:
    explicit TF_AssinaturaEletronica(db::Database &database, QWidget *parent = nullptr);

    void setOperation(const QString &operation);

    QLineEdit *edtUsuario;
    QLineEdit *edtSenha;
    QLabel *lblSignificado;
    QLabel *lblOperacao;
    QPushButton *btnAssinar;
    QPushButton *btnCancelar;

    void btnAssinarClick();

    static constexpr int kAttempts = 3;

private:
    db::Database &database_;
    QString operation_;
    int failures_ = 0;
};

// What a release's window does next, after asking for the signature when the release needs one.
struct SigningOutcome {
    bool proceed = false;              // false: cancelled or refused; nothing to write
    std::optional<QString> signature;  // the operation signed, when it was
};

// Asks for the signature when a company of the release's labels wants one.
SigningOutcome signReleaseIfRequired(db::Database &database, QWidget *parent, const ReleaseTarget &target);

} // namespace quality
