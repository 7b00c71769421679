/*
 * Asks for the written reason needed to close a recall case while some customers have no
 * disposition. The constructor names those customers above the memo, and confirming runs
 * B_ConfirmarClick, which accepts the dialog once the trimmed text is not empty. Nothing is saved
 * here: the caller reads justificativa() after the dialog is accepted.
 */
#include "encerrar_recolhimento.h"

#include "form_parts.h"

#include "accelerators.h"
#include "guard.h"
#include "messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

TF_EncerrarRecolhimento::TF_EncerrarRecolhimento(qint64 numero, const QStringList &withoutDisposition, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_EncerrarRecolhimento"));
    setWindowTitle(tr("Encerrar Recolhimento %1").arg(numero));
    lblPendentes = new QLabel(tr("Clientes sem destino: %1").arg(withoutDisposition.join(QStringLiteral(", "))), this);
    lblPendentes->setObjectName(QStringLiteral("lblPendentes"));
    // Customer names are data, so the label must not guess that one holding markup is rich text.
    lblPendentes->setTextFormat(Qt::PlainText);
    lblPendentes->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPendentes);
    Memo_Justificativa = parts::captionedMemo(this, QStringLiteral("Memo_Justificativa"),
                                              tr("&Justificativa do encerramento"), layout);
    layout->addLayout(parts::confirmCancel(this, B_Confirmar, B_Cancelar));
    resize(520, 280);
    Memo_Justificativa->setFocus();
    toolkit::orderAccelerators(this);

    connect(B_Confirmar, &QToolButton::clicked, this, toolkit::guarded([this] { B_ConfirmarClick(); }));
}

QString TF_EncerrarRecolhimento::justificativa() const
{
    return Memo_Justificativa->toPlainText().trimmed();
}

void TF_EncerrarRecolhimento::B_ConfirmarClick()
{
    // The text is tested already trimmed, so spaces or line breaks alone count as no
    // justification.
    if (justificativa().isEmpty()) {
        toolkit::warning(tr("ATENÇÃO! Informe a justificativa: há clientes sem destino."));
        Memo_Justificativa->setFocus();
        return;
    }
    accept();
}

} // namespace quality::recall
