#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace quality::recall {

// Closing a case while some customer has no disposition: the customers are named and a written
// justification is asked for; "Confirmar" without one says so and keeps the dialog open.
class TF_EncerrarRecolhimento : public QDialog {
    Q_OBJECT
public:
    TF_EncerrarRecolhimento(qint64 numero, const QStringList &withoutDisposition, QWidget *parent = nullptr);

    QString justificativa() const;
    void B_ConfirmarClick();

    QLabel *lblPendentes;
    QPlainTextEdit *Memo_Justificativa;
    QToolButton *B_Confirmar;
    QToolButton *B_Cancelar;
};

} // namespace quality::recall
