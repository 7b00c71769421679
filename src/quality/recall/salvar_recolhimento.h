#pragma once

#include "recall_case.h"

#include <QDialog>

class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace quality::recall {

// Asks what "Salvar Recolhimento" records besides the trace: real or mock, and why. Confirming
// without a reason says so and keeps the dialog open.
class TF_SalvarRecolhimento : public QDialog {
    Q_OBJECT
public:
    explicit TF_SalvarRecolhimento(QWidget *parent = nullptr);

    CaseKind tipo() const;
    QString motivo() const;
    void B_ConfirmarClick();

    QRadioButton *RdB_Real;
    QRadioButton *RdB_Simulado;
    QPlainTextEdit *Memo_Motivo;
    QToolButton *B_Confirmar;
    QToolButton *B_Cancelar;
};

} // namespace quality::recall
