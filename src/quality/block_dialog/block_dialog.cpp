/*
 * Asks for the sector, reason, document number and observation of a block or a release, then
 * carries it out on the keys staged beforehand. The caller sets tipoOperacao and the V_ inputs
 * after construction and before exec, and FormShow words the dialog to match. A typed or picked
 * code goes through edtExit to ResolveFieldCode, which keeps the row's id on the edit.
 * B_BloquearClick resolves both codes again, gathers a BlockOperation, gets a signature if a
 * release needs one and executes it. The result is left in V_Resultado, and accept or reject tells
 * the caller whether it was done.
 */
#include "block_dialog.h"
#include "code_field_texts.h"

#include "block_execution.h"
#include "release_rules.h"
#include "signature_dialog.h"
#include "codefield.h"
#include "database.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "query.h"
#include "shared_search.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace quality {

namespace {

// A dynamic property of each code edit, holding the id behind the typed code; 0 means nothing
// resolved.
const char *const kIdProperty = "idInterno";

// Pick-lists: active rows only; the reasons of the dialog's own kind (a fixed 'B' or 'D').
const QString kSectorList = QStringLiteral(
    "SELECT codigo_setor \"Código\", descricao \"Descrição\" FROM velda_pcp.setor_industria "
    "WHERE ativo = 1 ORDER BY codigo_setor");
const QString kReasonList = QStringLiteral(
    "SELECT codigo_motivo_bloqueio \"Código\", descricao \"Descrição\" FROM velda_pcp.motivo_bloqueio "
    "WHERE ativo = 1 AND tipo = '%1' ORDER BY codigo_motivo_bloqueio");
// Lookups: an inactive code, or a reason of the other kind, is as good as missing.
const QStringList kDialogSectorLookup = {
    QStringLiteral("SELECT descricao DESCRICAO, id_setor_industria SEQUENCIAL FROM velda_pcp.setor_industria"),
    QStringLiteral(" WHERE ativo = 1 AND codigo_setor = :CHAVE")};
// ResolveFieldCode recognises this list by comparing it whole, to know that :TIPO needs a value.
const QStringList kDialogReasonLookup = {
    QStringLiteral("SELECT descricao DESCRICAO, id_motivo_bloqueio SEQUENCIAL FROM velda_pcp.motivo_bloqueio"),
    QStringLiteral(" WHERE ativo = 1 AND tipo = :TIPO AND codigo_motivo_bloqueio = :CHAVE")};

// The caption the dialog shows beside a code field ("Setor Responsável", "Motivo Bloqueio").
QString fieldCaption(const toolkit::NumEdit *edit)
{
    // Partners are found by name: the edit's stem with another prefix, so the edit of
    // MotivoBloqueio leads to lblMotivoBloqueio. The result is used unchecked, so each code field
    // needs its label, named with the same stem.
    return toolkit::findPartner<QLabel>(edit, QStringLiteral("lbl"))->text();
}

constexpr int kMaxDocumentNumber = 100;
constexpr int kMaxObservation = 2000;
// Counted after trimming, so blanks around a short opinion do not help it pass.
constexpr int kMinOpinion = 10;

} // namespace

// Builds everything in its blocking form, because the caller sets tipoOperacao only afterwards; a
// release is reworded in FormShow.
TF_BloqueioProducaoDetalhe::TF_BloqueioProducaoDetalhe(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), database_(database)
{
    setObjectName(QStringLiteral("F_BloqueioProducaoDetalhe"));
    setWindowTitle(tr("Bloquear Produção"));
    B_Bloquear = addToolButton(QStringLiteral("B_Bloquear"), tr("&Bloquear"), tr("Bloquear Produção"),
                               style()->standardIcon(QStyle::SP_DialogApplyButton));

    QWidget *client = clientArea();
    lblSetorResponsavel = new QLabel(tr("Setor Responsável"), client);
    lblSetorResponsavel->setObjectName(QStringLiteral("lblSetorResponsavel"));
    SetorResponsavel = new toolkit::CodeField(client, QStringLiteral("SetorResponsavel"), toolkit::EmptyCaption::Todos);
    lblMotivoBloqueio = new QLabel(tr("Motivo Bloqueio"), client);
    lblMotivoBloqueio->setObjectName(QStringLiteral("lblMotivoBloqueio"));
    MotivoBloqueio = new toolkit::CodeField(client, QStringLiteral("MotivoBloqueio"), toolkit::EmptyCaption::Todos);
    for (toolkit::CodeField *field : {SetorResponsavel, MotivoBloqueio}) {
        field->caption()->clear(); // the dialog shows nothing until a code resolves
        connect(field->button(), &QToolButton::clicked, this,
                toolkit::guarded([this, field] { btnClick(field->button()); }));
        connect(field->edit(), &toolkit::LineEdit::exited, this, toolkit::guarded([this, field] { edtExit(field->edit()); }));
        connect(field->edit(), &toolkit::LineEdit::keyDown, this,
                toolkit::guarded([this, field](QKeyEvent *event) { edtKeyDown(field->edit(), event); }));
    }
    Label1 = new QLabel(tr("Número Documento"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edt_NumeroDocumento = new QLineEdit(client);
    Edt_NumeroDocumento->setObjectName(QStringLiteral("Edt_NumeroDocumento"));
    Edt_NumeroDocumento->setMaxLength(kMaxDocumentNumber);
    Lbl_ObservacaoParecer = new QLabel(tr("Observação"), client);
    Lbl_ObservacaoParecer->setObjectName(QStringLiteral("Lbl_ObservacaoParecer"));
    Memo_Observacao = new QPlainTextEdit(client);
    Memo_Observacao->setObjectName(QStringLiteral("Memo_Observacao"));
    toolkit::limitLength(Memo_Observacao, kMaxObservation);

    auto *layout = new QGridLayout(client);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(lblSetorResponsavel, 0, 0);
    layout->addLayout(SetorResponsavel->createRowLayout(), 0, 1);
    layout->addWidget(lblMotivoBloqueio, 1, 0);
    layout->addLayout(MotivoBloqueio->createRowLayout(), 1, 1);
    layout->addWidget(Label1, 2, 0);
    layout->addWidget(Edt_NumeroDocumento, 2, 1);
    layout->addWidget(Lbl_ObservacaoParecer, 3, 0, Qt::AlignTop);
    layout->addWidget(Memo_Observacao, 3, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    resize(560, 340);

    connect(B_Bloquear, &QToolButton::clicked, this, toolkit::guarded([this] { B_BloquearClick(); }));
}

qint64 TF_BloqueioProducaoDetalhe::fieldId(const toolkit::NumEdit *edit)
{
    // A property never set reads as an invalid QVariant, which converts to 0, the same as an
    // unresolved code.
    return edit->property(kIdProperty).toLongLong();
}

void TF_BloqueioProducaoDetalhe::FormShow()
{
    const bool release = isRelease();
    setWindowTitle(release ? tr("Desbloquear Produção") : tr("Bloquear Produção"));
    B_Bloquear->setText(release ? tr("Des&bloquear") : tr("&Bloquear"));
    B_Bloquear->setToolTip(release ? tr("Desbloquear Produção") : tr("Bloquear Produção"));
    lblMotivoBloqueio->setText(release ? tr("Motivo Desbloqueio") : tr("Motivo Bloqueio"));
    Lbl_ObservacaoParecer->setText(release ? tr("Parecer") : tr("Observação"));
    // A release cannot change the number, but a caller may already have put one in to be shown,
    // and B_BloquearClick still passes it on.
    Edt_NumeroDocumento->setEnabled(!release);
    toolkit::paintEditable(Edt_NumeroDocumento, !release);
}

void TF_BloqueioProducaoDetalhe::btnClick(QToolButton *button)
{
    const QString statement = button == SetorResponsavel->button()
                                  ? kSectorList
                                  : kReasonList.arg(isRelease() ? QLatin1Char('D') : QLatin1Char('B'));
    OpenFieldSearch(button, statement);
}

// Looks a code up in the shared search dialog and fills the edit that goes with the button. A null
// choice leaves the typed code and its id as they were.
void TF_BloqueioProducaoDetalhe::OpenFieldSearch(QToolButton *button, const QString &statement)
{
    if (!button->isEnabled())
        return;
    auto *edit = toolkit::findPartner<toolkit::NumEdit>(button, QStringLiteral("edt"));
    edit->setFocus();
    const db::Value chosen =
        search::F_PesquisaGlobal5().Open(statement, 1, 2, search::opContendo, search::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    edit->setText(chosen.toText());
    // Setting the text does not leave the field, so the exit check is called by hand to fetch the
    // caption and id.
    edtExit(edit);
}

// The flag validou serves both fields and tells about the last one checked, so read it right after
// the call.
void TF_BloqueioProducaoDetalhe::edtExit(toolkit::NumEdit *edit)
{
    validou = ResolveFieldCode(edit, edit == SetorResponsavel->edit() ? kDialogSectorLookup : kDialogReasonLookup);
}

// Turns a typed code into its caption and id. Empty or 0 clears both and returns false without a
// message; a code not found clears them too, but warns and aborts the whole action; a hit returns
// true. For example, code 7 whose row has id 31 shows that row's DESCRICAO and stores 31.
bool TF_BloqueioProducaoDetalhe::ResolveFieldCode(toolkit::NumEdit *edit, const QStringList &statement)
{
    toolkit::CodeField *field = toolkit::CodeField::of(edit);
    const QString text = edit->plainText().trimmed();
    if (text.isEmpty() || text == u"0") {
        field->caption()->clear();
        edit->setProperty(kIdProperty, 0);
        // Lets the cleared caption repaint before the caller goes on, perhaps to a modal warning.
        QCoreApplication::processEvents();
        return false;
    }
    db::Query query(database_);
    query.setSql(statement);
    query.setParam(QStringLiteral("CHAVE"), edit->value());
    if (statement == kDialogReasonLookup)
        query.setParam(QStringLiteral("TIPO"), isRelease() ? QStringLiteral("D") : QStringLiteral("B"));
    query.open();
    if (query.recordCount() == 0) {
        toolkit::warning(codeNotFoundText(toolkit::fieldStem(edit), fieldCaption(edit)));
        field->caption()->clear();
        edit->setProperty(kIdProperty, 0);
        QCoreApplication::processEvents();
        toolkit::silentAbort();
    }
    field->caption()->setText(query.field(QStringLiteral("DESCRICAO")).toText());
    const int id = query.fieldIndex(QStringLiteral("SEQUENCIAL"));
    // A statement without a SEQUENCIAL column would make the code serve as its own id; both
    // lookups of this dialog select one.
    edit->setProperty(kIdProperty, id < 0 ? edit->value() : query.value(0, id).toInt());
    QCoreApplication::processEvents();
    return true;
}

void TF_BloqueioProducaoDetalhe::edtKeyDown(toolkit::NumEdit *edit, QKeyEvent *event)
{
    if (!isF3(event))
        return;
    event->accept();
    try {
        // Goes through the button's click, so F3 and the mouse share one path and a disabled
        // button does nothing.
        toolkit::findPartner<QToolButton>(edit, QStringLiteral("btn"))->click();
    } catch (...) {
        toolkit::error(fieldSearchFailedText(toolkit::fieldStem(edit), fieldCaption(edit)));
    }
}

// Checks in screen order and stops at the first failure. Both codes are resolved again instead of
// relying on an earlier exit, so a code whose row was deactivated since is caught. An unknown code
// aborts from inside edtExit, and the two code warnings here cover an empty field or 0.
bool TF_BloqueioProducaoDetalhe::ValidateOperationFields()
{
    edtExit(SetorResponsavel->edit());
    if (!validou) {
        toolkit::warning(
            tr("OPERAÇÃO NÃO PERMITIDA! É necessário informar um Setor Responsável Válido. Por favor verifique."));
        return false;
    }
    edtExit(MotivoBloqueio->edit());
    if (!validou) {
        toolkit::warning(tr("OPERAÇÃO NÃO PERMITIDA! É necessário informar um Motivo Válido. Por favor verifique."));
        return false;
    }
    if (!isRelease() && Edt_NumeroDocumento->text().trimmed().isEmpty()) {
        toolkit::warning(tr("OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo \"Número Documento\"."));
        return false;
    }
    if (isRelease()) {
        const QString opinion = Memo_Observacao->toPlainText().trimmed();
        if (opinion.isEmpty()) {
            toolkit::warning(tr("OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!."));
            return false;
        }
        if (opinion.size() < kMinOpinion) {
            toolkit::warning(tr("OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar "
                                "o Parecer com valor maior que 10 caracteres!."));
            return false;
        }
    }
    return true;
}

void TF_BloqueioProducaoDetalhe::B_BloquearClick()
{
    if (!ValidateOperationFields())
        return;
    BlockOperation operation;
    operation.idSetorIndustria = fieldId(SetorResponsavel->edit());
    operation.idMotivoBloqueio = fieldId(MotivoBloqueio->edit());
    operation.tipoOperacao = tipoOperacao;
    operation.numeroDocumento = Edt_NumeroDocumento->text();
    operation.observacaoParecer = Memo_Observacao->toPlainText();
    operation.codigoEmpresa = qint64(V_CodigoEmpresa);
    operation.tipoOperacaoDocumento = V_TipoOperacaoDocumento;
    operation.onlyInStock = V_SomenteEmEstoque;
    operation.documentPerCompany = V_DocumentoPorEmpresa;
    if (isRelease()) {
        // Signing comes before the operation runs, and the kind names the staged list the
        // signature covers. Without leave to proceed, the dialog stays open with its fields
        // intact.
        const SigningOutcome signing = signReleaseIfRequired(
            database_, this,
            {V_TipoOperacaoDocumento == 0 ? ReleaseTarget::Kind::StagedLabels : ReleaseTarget::Kind::StagedDocuments});
        if (!signing.proceed)
            return;
        operation.signature = signing.signature;
    }
    // Filled by the lambda through a reference, so it is declared outside the try and can be read
    // after it.
    WriteOutcome outcome;
    try {
        database_.runOperation(isRelease() ? tr("Desbloqueando os produtos...") : tr("Bloqueando os produtos..."),
                               [&] { outcome = executeBlockOperation(database_, operation); });
    } catch (const ReleaseRefused &refused) {
        // A refusal shows its own words as a warning, without the failure text put before other
        // exceptions. Both paths close the dialog as rejected, so a caller waiting for Accepted
        // takes the operation as not done.
        toolkit::warning(refused.message());
        reject();
        return;
    } catch (const std::exception &e) {
        const QString failure = isRelease() ? tr("Falha ao Desbloquear os Produtos da Produção!")
                                            : tr("Falha ao Bloquear os Produtos da Produção!");
        toolkit::error(failure + u'\n' + QString::fromUtf8(e.what()));
        reject();
        return;
    }
    // What someone else changed meanwhile is said after the commit; the screen searches again
    // either way, so the user sees what holds now.
    const WriteKind kind = isRelease()         ? WriteKind::Release
                           : V_SomenteEmEstoque ? WriteKind::BlockInStock
                                                : WriteKind::Block;
    if (const QString notice = leftAloneNotice(outcome, kind); !notice.isEmpty())
        toolkit::warning(notice);
    V_Resultado = std::move(outcome);
    accept();
}

} // namespace quality
