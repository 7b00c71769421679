#include "encerrar_recolhimento.h"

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
    lblPendentes->setTextFormat(Qt::PlainText);
    lblPendentes->setWordWrap(true);
    auto *caption = new QLabel(tr("&Justificativa do encerramento"), this);
    Memo_Justificativa = new QPlainTextEdit(this);
    Memo_Justificativa->setObjectName(QStringLiteral("Memo_Justificativa"));
    Memo_Justificativa->setTabChangesFocus(true);
    caption->setBuddy(Memo_Justificativa);
    B_Confirmar = new QToolButton(this);
    B_Confirmar->setObjectName(QStringLiteral("B_Confirmar"));
    B_Confirmar->setText(tr("&Confirmar"));
    B_Cancelar = new QToolButton(this);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    B_Cancelar->setText(tr("C&ancelar"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Confirmar);
    buttons->addWidget(B_Cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPendentes);
    layout->addWidget(caption);
    layout->addWidget(Memo_Justificativa, 1);
    layout->addLayout(buttons);
    resize(520, 280);
    Memo_Justificativa->setFocus();
    toolkit::orderAccelerators(this);

    connect(B_Confirmar, &QToolButton::clicked, this, toolkit::guarded([this] { B_ConfirmarClick(); }));
    connect(B_Cancelar, &QToolButton::clicked, this, &QDialog::reject);
}

QString TF_EncerrarRecolhimento::justificativa() const
{
    return Memo_Justificativa->toPlainText().trimmed();
}

void TF_EncerrarRecolhimento::B_ConfirmarClick()
{
    if (justificativa().isEmpty()) {
        toolkit::warning(tr("ATENÇÃO! Informe a justificativa: há clientes sem destino."));
        Memo_Justificativa->setFocus();
        return;
    }
    accept();
}

} // namespace quality::recall
