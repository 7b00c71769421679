/*
 * Takes one step of a customer's follow-up from the user and hands it to the caller's write
 * function. The constructor creates the fields the step needs and leaves the other field pointers
 * null; etapa() relies on those nulls to fill just the matching parts of a StepRecord. Confirming
 * checks that record for a missing field, writes it and keeps the outcome for resultado(). The
 * dialog closes as accepted after a write that returned, and a refused one leaves it open.
 */
#include "etapa_recolhimento.h"

#include "form_parts.h"

#include "accelerators.h"
#include "error.h"
#include "formats.h"
#include "guard.h"
#include "messages.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

TF_EtapaRecolhimento::TF_EtapaRecolhimento(Step step, const CaseCustomer &customer, const QDateTime &now, Write write,
                                           QWidget *parent)
    : QDialog(parent), step_(step), write_(std::move(write))
{
    setObjectName(QStringLiteral("F_EtapaRecolhimento"));
    setWindowTitle(stepName(step));

    // Name, boxes and weight go in through a single arg call, so a customer name that contains
    // "%3" is printed as it is and not taken for the next placeholder.
    lblCliente = new QLabel(tr("Cliente %1 - %2: recebeu %3 caixa(s) / %4 kg")
                                .arg(customer.codigoCliente)
                                .arg(customer.cliente, toolkit::formatThousands(customer.boxes),
                                     toolkit::formatWeight(customer.weight)),
                            this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblCliente->setTextFormat(Qt::PlainText);

    auto *form = new QFormLayout;
    const auto add = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    edtData = new QDateTimeEdit(now, this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    edtData->setTimeSpec(Qt::UTC); // the server's wall clock, as every date of the module
    add(tr("&Data e hora"), edtData);
    // The step decides which fields exist: a notification has channel, contact and address; the
    // other steps have boxes and weight, and a disposition adds its destination and document. A
    // new field needs the same null check in etapa().
    if (step == Step::Notified) {
        cbMeio = new QComboBox(this);
        cbMeio->setObjectName(QStringLiteral("cbMeio"));
        // The row order is part of the data: etapa() casts the selected row index straight to
        // Channel, so each row must stand at its enumerator's value. Sorting or inserting rows
        // here alone would record the wrong channel.
        for (Channel channel : {Channel::Phone, Channel::Email, Channel::Visit, Channel::Other})
            cbMeio->addItem(channelName(channel));
        add(tr("&Meio"), cbMeio);
        edtContato = new QLineEdit(this);
        edtContato->setObjectName(QStringLiteral("edtContato"));
        edtContato->setMaxLength(100);
        add(tr("Con&tato"), edtContato);
        edtEndereco = new QLineEdit(this);
        edtEndereco->setObjectName(QStringLiteral("edtEndereco"));
        edtEndereco->setMaxLength(300);
        add(tr("&Endereço do cliente"), edtEndereco);
    } else {
        if (step == Step::Disposition) {
            cbDestino = new QComboBox(this);
            cbDestino->setObjectName(QStringLiteral("cbDestino"));
            // Same rule as for the channels: the row index is cast back to Disposition, so this
            // list and the enumerators must stay in the same order.
            for (Disposition d : {Disposition::Returned, Disposition::Destroyed, Disposition::Reprocessed, Disposition::Other})
                cbDestino->addItem(dispositionName(d));
            add(tr("Des&tino"), cbDestino);
        }
        // What the customer received, unless told otherwise.
        edtCaixas = new QSpinBox(this);
        edtCaixas->setObjectName(QStringLiteral("edtCaixas"));
        // The range comes before the value because a spin box clamps to its current range. With
        // Qt's default maximum of 99, a customer with 150 boxes would start at 99.
        edtCaixas->setRange(0, 9999999);
        edtCaixas->setValue(customer.boxes);
        add(tr("Cai&xas"), edtCaixas);
        edtPeso = new QDoubleSpinBox(this);
        edtPeso->setObjectName(QStringLiteral("edtPeso"));
        // Decimals and range are set before the value: at Qt's default of two decimals, 12.345 kg
        // would be rounded at once, and weights above 99.99 would be cut to that maximum.
        edtPeso->setDecimals(3);
        edtPeso->setRange(0, 99999999);
        edtPeso->setValue(customer.weight);
        add(tr("&Peso (kg)"), edtPeso);
        if (step == Step::Disposition) {
            edtDocumento = new QLineEdit(this);
            edtDocumento->setObjectName(QStringLiteral("edtDocumento"));
            edtDocumento->setMaxLength(60);
            add(tr("Doc&umento"), edtDocumento);
        }
    }
    Memo_Observacao = new QPlainTextEdit(this);
    Memo_Observacao->setObjectName(QStringLiteral("Memo_Observacao"));
    // Tab leaves the memo for the next field instead of being typed into the note.
    Memo_Observacao->setTabChangesFocus(true);
    add(tr("&Observação"), Memo_Observacao);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCliente);
    layout->addLayout(form, 1);
    // This call sets both button pointers, so the connect below has to come after it.
    layout->addLayout(parts::confirmCancel(this, B_Confirmar, B_Cancelar));
    resize(520, 340);
    toolkit::orderAccelerators(this);

    connect(B_Confirmar, &QToolButton::clicked, this, toolkit::guarded([this] { B_ConfirmarClick(); }));
}

StepRecord TF_EtapaRecolhimento::etapa() const
{
    StepRecord record;
    record.step = step_;
    // The date and time are taken as the digits on screen and labelled UTC without conversion:
    // 14:30 in the field is 14:30 in the record, whatever the workstation's time zone.
    const QDateTime shown = edtData->dateTime();
    record.when = QDateTime(shown.date(), shown.time(), Qt::UTC);
    if (cbMeio)
        record.channel = Channel(cbMeio->currentIndex());
    if (edtContato)
        record.contact = edtContato->text();
    if (edtEndereco)
        record.address = edtEndereco->text();
    if (edtCaixas)
        record.boxes = edtCaixas->value();
    if (edtPeso)
        record.weight = edtPeso->value();
    if (cbDestino)
        record.disposition = Disposition(cbDestino->currentIndex());
    if (edtDocumento)
        record.document = edtDocumento->text();
    record.note = Memo_Observacao->toPlainText();
    return record;
}

void TF_EtapaRecolhimento::B_ConfirmarClick()
{
    const StepRecord record = etapa();
    // Checked before the write, so an incomplete record never reaches it; the returned text is
    // itself the message for the user, and empty means nothing is missing.
    if (const QString missing = missingStepField(record); !missing.isEmpty()) {
        toolkit::warning(missing);
        return;
    }
    // Handlers are tried in order, so the two rethrows must stay ahead of db::Error. A lost
    // connection or a cancelled statement leaves this method; another database error is treated as
    // a refusal of the step.
    try {
        // Assigned only when the write returns, so after an exception resultado() still gives the
        // earlier value.
        outcome_ = write_(record);
    } catch (const db::ConnectionLost &) {
        throw; // the error dialog says it
    } catch (const db::Cancelled &) {
        throw;
    } catch (const db::Error &e) {
        toolkit::warning(e.message());
        return;
    }
    accept();
}

} // namespace quality::recall
