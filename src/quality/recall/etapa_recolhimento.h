#pragma once

#include "case_follow_up.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace quality::recall {

// One step of a customer's follow-up as the user states it: when it happened and, by step, how
// the customer was told and whom, the boxes and kg located, or what was done with them and the
// document. "Confirmar" writes it through `write`; a refusal is said and the dialog stays open
// with what was typed.
class TF_EtapaRecolhimento : public QDialog {
    Q_OBJECT
public:
    using Write = std::function<StepOutcome(const StepRecord &)>;

    TF_EtapaRecolhimento(Step step, const CaseCustomer &customer, const QDateTime &now, Write write,
                         QWidget *parent = nullptr);

    StepRecord etapa() const;
    void B_ConfirmarClick();
    // After "Confirmar": what the database holds, written by this dialog or by someone else.
    const StepOutcome &resultado() const { return outcome_; }

    QLabel *lblCliente;
    QDateTimeEdit *edtData;
    QComboBox *cbMeio = nullptr, *cbDestino = nullptr;
    QLineEdit *edtContato = nullptr, *edtEndereco = nullptr, *edtDocumento = nullptr;
    QSpinBox *edtCaixas = nullptr;
    QDoubleSpinBox *edtPeso = nullptr;
    QPlainTextEdit *Memo_Observacao;
    QToolButton *B_Confirmar;
    QToolButton *B_Cancelar;

private:
    Step step_;
    Write write_;
    StepOutcome outcome_;
};

} // namespace quality::recall
