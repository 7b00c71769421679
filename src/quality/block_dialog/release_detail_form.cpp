/*
 * Common part of the forms that show a block with its labels and release it. A derived form passes
 * in its header query and wording, arranges the widgets created here, and decides through
 * prepareRelease and releaseScope what is released. loadBlock opens the header; FormShow then
 * opens the labels, which take their document id from that header row, so the header has to be
 * loaded first. Pressing the release button checks the inputs, obtains a signature where one is
 * required and hands the write to releaseBlockDocument. V_TipoOperacao steers the form: "B" hides
 * the release button, and only "D" loads the labels.
 */
#include "release_detail_form.h"
#include "code_field_texts.h"

#include "label_columns.h"
#include "release_rules.h"
#include "signature_dialog.h"
#include "signature_text.h"
#include "label_search.h"
#include "sector_reason_fields.h"

#include "data_grid.h"
#include "database.h"
#include "formats.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>


namespace quality {

namespace {

using toolkit::guarded;

constexpr int kReleaseMaxDocumentNumber = 100;
constexpr int kMaxMemo = 2000;
// Compared with the length of the opinion after trimming, so spaces around it do not help to reach
// it.
constexpr int kReleaseMinOpinion = 10;

const QString kGridView = QStringLiteral("View_LoteEntrada");

// Creates a text box whose content is limited to kMaxMemo characters; the block's observation and
// the release opinion both use it.
QPlainTextEdit *memo(const QString &name, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    toolkit::limitLength(edit, kMaxMemo);
    return edit;
}

} // namespace

// Creates the widgets and queries but leaves the arrangement to the derived form. The header query
// is wrapped in an outer SELECT that adds the signature by document id, so any headerSql must
// return ID_BLOQUEIO_LOTE_ENTRADA. It must also return the columns showHeader reads, under the
// same names. labelsPicked goes to both the labels query and the grid columns, which have to
// agree.
ReleaseDetailForm::ReleaseDetailForm(db::Database &database, const QStringList &headerSql, bool labelsPicked,
                                     ReleaseWording wording, QWidget *parent)
    : shell::TF_Single_Form5(parent),
      Qr_HistBloqueioLoteEntrada(database),
      Qr_Lote_Entrada(database),
      database_(database),
      wording_(std::move(wording))
{
    setWindowTitle(tr("Detalhes Bloqueio"));
    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), QString(),
                           style()->standardIcon(QStyle::SP_FileIcon));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), tr("&Grava"), QString(),
                            style()->standardIcon(QStyle::SP_DialogSaveButton));
    B_Desbloqueio = addToolButton(QStringLiteral("B_Desbloqueio"), tr("&Desbloquear"), QString(),
                                  style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_Novo->setEnabled(false);
    placeExitLast();

    // The block's header with the signature of its release, worded in the session's language.
    Qr_HistBloqueioLoteEntrada.setSql(
        QStringList{QStringLiteral("SELECT HEADER.*, %1 ASSINATURA FROM (")
                        .arg(shell::sql::signatureOfDocument(QStringLiteral("HEADER.ID_BLOQUEIO_LOTE_ENTRADA")))}
        + headerSql + QStringList{QStringLiteral(") HEADER")});
    // headerText chooses its format by the type of the value, so this declaration is what gets the
    // block date shown through formatDateTime.
    Qr_HistBloqueioLoteEntrada.declareFieldType(QStringLiteral("DATA_BLOQUEIO"), db::FieldType::DateTime);
    prepareBlockLabels(Qr_Lote_Entrada, labelsPicked);
    // The document id is bound at each opening rather than once, so the labels follow whichever
    // block the header holds at that moment.
    Qr_Lote_Entrada.beforeOpen = [this](db::Query &) { Qr_Lote_EntradaBeforeOpen(); };
    Qr_Lote_Entrada.afterOpen = [this](db::Query &) { Qr_Lote_EntradaAfterOpen(); };

    QWidget *client = clientArea();
    GroupBoxBloqueio = new QGroupBox(tr("  Bloqueio  "), client);
    GroupBoxBloqueio->setObjectName(QStringLiteral("GroupBoxBloqueio"));
    DBText5 = valueLabel(QStringLiteral("DBText5"), GroupBoxBloqueio);
    DBText1 = valueLabel(QStringLiteral("DBText1"), GroupBoxBloqueio);
    DBText4 = valueLabel(QStringLiteral("DBText4"), GroupBoxBloqueio);
    DBText6 = valueLabel(QStringLiteral("DBText6"), GroupBoxBloqueio);
    Edt_NumeroDocumento = new QLineEdit(GroupBoxBloqueio);
    Edt_NumeroDocumento->setObjectName(QStringLiteral("Edt_NumeroDocumento"));
    Edt_NumeroDocumento->setMaxLength(kReleaseMaxDocumentNumber);
    Edt_NumeroDocumento->setReadOnly(true);
    DBMemo1 = memo(QStringLiteral("DBMemo1"), GroupBoxBloqueio);
    DBMemo1->setReadOnly(true);

    // Builds one code field with its pick button and description, and stores them in the members
    // passed by reference. The lambda captures only the form area, not this, so valueLabel has to
    // remain a static method.
    const auto codeField = [client](const QString &stem, toolkit::NumEdit *&edit, QToolButton *&button, QLabel *&caption) {
        edit = new toolkit::NumEdit(client);
        edit->setObjectName(QStringLiteral("Edt_") + stem);
        edit->setMaximumWidth(90);
        button = new QToolButton(client);
        button->setObjectName(QStringLiteral("btn") + stem);
        button->setText(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus); // F3 opens the pick list; Enter goes on to the next field
        caption = valueLabel(QStringLiteral("Lbl_") + stem, client);
    };
    codeField(QStringLiteral("SetorResponsavel"), Edt_SetorResponsavel, btnSetorResponsavel, Lbl_SetorResponsavel);
    codeField(QStringLiteral("MotivoBloqueio"), Edt_MotivoBloqueio, btnMotivoBloqueio, Lbl_MotivoBloqueio);
    DBMemo2 = memo(QStringLiteral("DBMemo2"), client);
    DBTextAssinatura = valueLabel(QStringLiteral("DBTextAssinatura"), client);

    Grid_LoteEntrada = new toolkit::DataGrid(client);
    Grid_LoteEntrada->setObjectName(QStringLiteral("Grid_LoteEntrada"));
    Grid_LoteEntrada->setColumns(blockLabelColumns(kGridView, labelsPicked));
    Grid_LoteEntrada->setQuery(&Qr_Lote_Entrada);

    connect(Edt_SetorResponsavel, &toolkit::LineEdit::exited, this, guarded([this] { Edt_SetorResponsavelExit(); }));
    connect(Edt_MotivoBloqueio, &toolkit::LineEdit::exited, this, guarded([this] { Edt_MotivoBloqueioExit(); }));
    // After a pick the same exit handler runs as when the user leaves the field, so a picked code
    // and a typed one are resolved in the same way.
    connect(btnSetorResponsavel, &QToolButton::clicked, this, guarded([this] {
                pickSectorCode(Edt_SetorResponsavel, [this] { Edt_SetorResponsavelExit(); });
            }));
    connect(btnMotivoBloqueio, &QToolButton::clicked, this, guarded([this] {
                pickReasonCode(Edt_MotivoBloqueio, V_TipoOperacao == u"B" ? ReasonKind::Block : ReasonKind::Release,
                               [this] { Edt_MotivoBloqueioExit(); });
            }));
    for (toolkit::NumEdit *edit : {Edt_SetorResponsavel, Edt_MotivoBloqueio}) {
        QToolButton *button = edit == Edt_SetorResponsavel ? btnSetorResponsavel : btnMotivoBloqueio;
        // F3 goes through the button instead of repeating its action, and since click does nothing
        // on a disabled button, the key is inert whenever the button is. The button is captured by
        // value because the loop variable is gone by the time a key arrives.
        connect(edit, &toolkit::LineEdit::keyDown, this, guarded([button](QKeyEvent *event) {
                    if (!isF3(event))
                        return;
                    event->accept();
                    button->click();
                }));
    }
    connect(B_Desbloqueio, &QToolButton::clicked, this, guarded([this] { B_DesbloqueioClick(); }));
}

// Puts the caption in the given column and the value in the next one: column 2 gives a caption in
// 2 and a value in 3. The caption takes the parent of the value, so the value needs its parent
// before the call.
void ReleaseDetailForm::addCaptioned(QGridLayout *layout, int row, int column, const QString &caption, QWidget *value,
                                     int columnSpan)
{
    layout->addWidget(new QLabel(caption, value->parentWidget()), row, column, Qt::AlignTop);
    layout->addWidget(value, row, column + 1, 1, columnSpan);
}

QLabel *ReleaseDetailForm::valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Lets the user mark and copy the value, which a plain label does not allow.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Lays out the sector, reason, opinion and signature rows. With reasonFirst the reason takes row 0
// and the sector row 1; otherwise it is the other way round. The layout returned has no parent, so
// the caller must add it to the layout of the form area, which then owns it.
QGridLayout *ReleaseDetailForm::releaseInputsLayout(bool reasonFirst)
{
    QWidget *client = clientArea();
    auto *inputs = new QGridLayout;
    const auto codeRow = [&](int row, const QString &caption, QWidget *edit, QWidget *button, QWidget *description) {
        inputs->addWidget(new QLabel(caption, client), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(button);
        line->addWidget(description, 1);
        inputs->addLayout(line, row, 1);
    };
    codeRow(reasonFirst ? 1 : 0, tr("Setor Responsável"), Edt_SetorResponsavel, btnSetorResponsavel,
            Lbl_SetorResponsavel);
    codeRow(reasonFirst ? 0 : 1, tr("Motivo Desbloqueio"), Edt_MotivoBloqueio, btnMotivoBloqueio, Lbl_MotivoBloqueio);
    inputs->addWidget(new QLabel(tr("Parecer"), client), 2, 0, Qt::AlignTop);
    inputs->addWidget(DBMemo2, 2, 1);
    // Created here and not in the constructor, which is why showHeader tests the pointer before
    // using it.
    lblAssinatura_ = new QLabel(tr("Assinatura"), client);
    inputs->addWidget(lblAssinatura_, 3, 0);
    inputs->addWidget(DBTextAssinatura, 3, 1);
    inputs->setColumnStretch(1, 1);
    DBMemo2->setMaximumHeight(70);
    return inputs;
}

QString ReleaseDetailForm::headerText(const char *field) const
{
    const db::Value &value = Qr_HistBloqueioLoteEntrada.field(QString::fromLatin1(field));
    return value.type() == db::FieldType::DateTime ? toolkit::formatDateTime(value.toDateTime()) : value.toText();
}

// Loads the header of one block and makes its fields inert. It leaves the labels alone: FormShow,
// or a later opening of their query, fetches them with the id loaded here.
void ReleaseDetailForm::loadBlock(const db::Value &idBloqueioLoteEntrada)
{
    Qr_HistBloqueioLoteEntrada.close();
    Qr_HistBloqueioLoteEntrada.setParam(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), idBloqueioLoteEntrada);
    Qr_HistBloqueioLoteEntrada.open();
    Edt_NumeroDocumento->setEnabled(false);
    toolkit::paintEditable(Edt_NumeroDocumento, false);
    toolkit::paintEditable(DBMemo1, false);
    B_Grava->setEnabled(false);
    showHeader();
}

// Copies the header row into the widgets. The opinion box the user types into is filled as well,
// so another call replaces what was typed with the stored opinion.
void ReleaseDetailForm::showHeader()
{
    DBText5->setText(headerText("USUARIO_BLOQUEIO"));
    DBText1->setText(headerText("DATA_BLOQUEIO"));
    DBText4->setText(headerText("DESCRICAO_SETOR_BLOQUEADOR"));
    DBText6->setText(headerText("DESCRICAO_MOTIVO_BLOQUEADOR"));
    Edt_NumeroDocumento->setText(headerText("NUMERO_DOCUMENTO"));
    DBMemo1->setPlainText(headerText("OBSERVACAO"));
    DBMemo2->setPlainText(headerText("PARECER_DESBLOQUEIO"));
    DBTextAssinatura->setText(headerText("ASSINATURA"));
    // The signature row appears only when the block carries a signature text, so an unsigned block
    // shows no empty line.
    const bool signedRelease = !DBTextAssinatura->text().isEmpty();
    DBTextAssinatura->setVisible(signedRelease);
    if (lblAssinatura_)
        lblAssinatura_->setVisible(signedRelease);
}

// Adapts the form to V_TipoOperacao, which must be set before the form is shown. The labels are
// closed first, so those of an earlier showing do not stay in the grid when the type is not "D".
void ReleaseDetailForm::FormShow()
{
    B_Desbloqueio->setVisible(V_TipoOperacao != u"B");
    Qr_Lote_Entrada.close();
    if (V_TipoOperacao == u"D")
        Qr_Lote_Entrada.open();
}

void ReleaseDetailForm::Qr_Lote_EntradaBeforeOpen()
{
    Qr_Lote_Entrada.setParam(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"),
                             Qr_HistBloqueioLoteEntrada.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA")));
}

void ReleaseDetailForm::Qr_Lote_EntradaAfterOpen()
{
    Grid_LoteEntrada->refresh(); // the weight column carries its ",0.000" display format
}

// Resolves the typed code, shows its description and returns the internal id. checkReleaseInputs
// calls it again for that id, so the value written comes from a fresh check and not from the last
// time the field was left.
qint64 ReleaseDetailForm::Edt_SetorResponsavelExit()
{
    return resolveSectorCode(database_, Edt_SetorResponsavel, Lbl_SetorResponsavel, QString());
}

// Like the sector, but the kind of reason looked up depends on the operation: block reasons for
// "B", release reasons for the rest.
qint64 ReleaseDetailForm::Edt_MotivoBloqueioExit()
{
    return resolveReasonCode(database_, Edt_MotivoBloqueio, Lbl_MotivoBloqueio, QString(),
                      V_TipoOperacao == u"B" ? ReasonKind::Block : ReasonKind::Release);
}

// Checks the fields from top to bottom and returns the internal ids for the write. No refusal is
// followed by a return, so the method counts on refuse not coming back to it.
ReleaseDetailForm::ReleaseInputs ReleaseDetailForm::checkReleaseInputs()
{
    const QString missingField = wording_.prefix + tr("É necessário informar o campo \"%1\".");
    if (Edt_SetorResponsavel->value() == 0)
        toolkit::refuse(Edt_SetorResponsavel, missingField.arg(tr("Setor Responsável")));
    if (Edt_MotivoBloqueio->value() == 0)
        toolkit::refuse(Edt_MotivoBloqueio, missingField.arg(tr("Motivo Desbloqueio")));
    // A code typed and never left was never checked: an inactive sector or a reason of the
    // wrong kind must not release. The checks give the internal ids the release writes.
    ReleaseInputs inputs;
    inputs.idSetorIndustria = Edt_SetorResponsavelExit();
    inputs.idMotivoBloqueio = Edt_MotivoBloqueioExit();
    const QString opinion = DBMemo2->toPlainText().trimmed();
    if (opinion.isEmpty())
        toolkit::refuse(DBMemo2, wording_.prefix + wording_.missingOpinion);
    // Nine characters between spaces are refused, however long the untrimmed text is.
    if (opinion.size() < kReleaseMinOpinion)
        toolkit::refuse(DBMemo2, wording_.prefix
                                     + tr("Para realizar o Desbloqueio, é necessário informar o Parecer com valor "
                                          "maior que 10 caracteres!."));
    return inputs;
}

// Releases the block in a fixed order: inputs, prepareRelease, signature, write. The inputs come
// first so that a refused field stops the release before the derived form prepares anything. Once
// prepareRelease has agreed, afterRelease is called when the signing does not proceed, when the
// write fails and when it succeeds, in each case before a message is shown or the form ends.
void ReleaseDetailForm::B_DesbloqueioClick()
{
    const ReleaseInputs inputs = checkReleaseInputs();
    if (!prepareRelease())
        return;
    const qint64 document = Qr_HistBloqueioLoteEntrada.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA")).toInt();
    // The signature must cover the same labels the write will free, so the target is derived from
    // the same releaseScope: picked labels for StagedLabelsOfBlock, otherwise the open document.
    const SigningOutcome signing = signReleaseIfRequired(
        database_, this,
        {releaseScope() == ReleaseScope::StagedLabelsOfBlock ? ReleaseTarget::Kind::PickedLabelsOfBlock
                                                             : ReleaseTarget::Kind::OpenDocument,
         document});
    // Ends without accept or reject, unlike a failed write, so the user can go on from the inputs
    // as typed.
    if (!signing.proceed) {
        afterRelease();
        return;
    }
    // Declared outside the try block because the notice after a successful write still reads it.
    WriteOutcome outcome;
    try {
        DocumentRelease release;
        release.idBloqueioLoteEntrada = document;
        release.signature = signing.signature;
        release.idSetorIndustria = inputs.idSetorIndustria;
        release.idMotivoBloqueio = inputs.idMotivoBloqueio;
        // Stored as typed; trimming served only the length check.
        release.parecerDesbloqueio = DBMemo2->toPlainText();
        // The lambda uses outcome and release by reference, so it must have finished by the time
        // this call returns.
        database_.runOperation(tr("Desbloqueando os produtos..."),
                               [&] { outcome = releaseBlockDocument(database_, releaseScope(), release); });
    } catch (const ReleaseRefused &refused) {
        afterRelease();
        // A refusal by the companies' release rules is shown as a warning in its own words, while
        // other exceptions are reported below as a failed write.
        toolkit::warning(refused.message());
        reject();
        return;
    } catch (const std::exception &e) {
        afterRelease();
        toolkit::error(tr("Falha ao gravar dados do Bloqueio!") + u'\n' + QString::fromUtf8(e.what()));
        reject();
        return;
    }
    afterRelease();
    // Labels or documents left alone do not make the release a failure: the rest is already
    // committed, so the user is told what was skipped and the form is still accepted.
    if (const QString notice = leftAloneNotice(outcome, WriteKind::Release); !notice.isEmpty())
        toolkit::warning(notice);
    accept();
}

} // namespace quality
