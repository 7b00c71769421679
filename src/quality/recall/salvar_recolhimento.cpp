/*
 * Builds a small dialog that collects the kind of a recall and the reason for it. Confirming
 * either warns and puts the focus back on the reason or accepts the dialog. The caller reads both
 * answers through getters that look at the widgets, so the dialog must still exist then.
 */
#include "salvar_recolhimento.h"

#include "form_parts.h"

#include "accelerators.h"
#include "guard.h"
#include "messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

TF_SalvarRecolhimento::TF_SalvarRecolhimento(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_SalvarRecolhimento"));
    setWindowTitle(tr("Salvar Recolhimento"));

    auto *kind = new QGroupBox(tr("  Tipo do Recolhimento  "), this);
    kind->setObjectName(QStringLiteral("GrB_Tipo"));
    RdB_Real = new QRadioButton(tr("&Real"), kind);
    RdB_Real->setObjectName(QStringLiteral("RdB_Real"));
    RdB_Simulado = new QRadioButton(tr("S&imulado (teste de rastreabilidade)"), kind);
    RdB_Simulado->setObjectName(QStringLiteral("RdB_Simulado"));
    RdB_Real->setChecked(true);
    auto *kinds = new QHBoxLayout(kind);
    kinds->addWidget(RdB_Real);
    kinds->addWidget(RdB_Simulado);
    kinds->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    Memo_Motivo = parts::captionedMemo(this, QStringLiteral("Memo_Motivo"), tr("&Motivo"), layout);
    // Sets the two button members, so it has to come before the connect that uses B_Confirmar.
    layout->addLayout(parts::confirmCancel(this, B_Confirmar, B_Cancelar));
    resize(520, 300);
    // The reason is what the user has to type; the kind stays real unless chosen.
    Memo_Motivo->setFocus();
    toolkit::orderAccelerators(this);

    connect(B_Confirmar, &QToolButton::clicked, this, toolkit::guarded([this] { B_ConfirmarClick(); }));
}

CaseKind TF_SalvarRecolhimento::tipo() const
{
    // Radio buttons of one parent exclude each other and Real starts checked, so testing one of
    // them is enough.
    return RdB_Simulado->isChecked() ? CaseKind::Mock : CaseKind::Real;
}

QString TF_SalvarRecolhimento::motivo() const
{
    // Trimming makes a reason of blanks or line breaks count as empty in B_ConfirmarClick.
    return Memo_Motivo->toPlainText().trimmed();
}

void TF_SalvarRecolhimento::B_ConfirmarClick()
{
    if (motivo().isEmpty()) {
        toolkit::warning(missingReasonText());
        Memo_Motivo->setFocus();
        return;
    }
    accept();
}

} // namespace quality::recall
