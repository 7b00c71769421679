/*
 * Finds the boxes that share a chosen key, such as the production lot, with one starting box, and
 * lets the user block, save, balance, export and print the result. A typed code or a label id
 * becomes start_; Rastrear then runs Q_Rastreio for start_ and the checked key and derives
 * summary_, seconds_ and tracedAt_, which the labels, buttons and report use. recall_ holds the
 * box and key of the last trace, and documents_ and case_ belong to that pair: they survive a
 * repeated trace and are dropped when the pair changes. Documents blocked before the save are
 * handed to saveCase; later ones are linked to the saved case.
 */
#include "recolhimento_produto.h"

#include "balanco_massa.h"
#include "case_export.h"
#include "recall_content.h"
#include "case_follow_up.h"
#include "recolhimentos.h"
#include "salvar_recolhimento.h"

#include "block_dialog.h"
#include "grid_columns.h"
#include "inquiry_statements.h"
#include "label_expressions.h"

#include "data_grid.h"
#include "formats.h"
#include "grid_export.h"
#include "guard.h"
#include "messages.h"
#include "report_output.h"
#include "picking_list.h"
#include "routines.h"
#include "services.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::recall {

namespace {

const QString kTraceView = QStringLiteral("cxGridRastreioDBTV");

// The captions of the trace grid.
struct RecallCaptions {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::TraceColumns)
};

// The count sits on the label number, so the grid totals boxes. The company has its own column
// because the boxes of one key can belong to several companies, a case that B_BloquearEstoqueClick
// handles too.
std::vector<toolkit::GridColumn> traceColumns()
{
    const auto column = [](const char *field, const QString &caption, int width = 90) {
        return columns::plain(kTraceView, field, caption, width);
    };
    return {
        columns::summed(column("NUMERO_CAIXA", RecallCaptions::tr("Etiqueta"), 100), toolkit::Summary::Count, ",0"),
        column("CODIGO_PRODUTO", RecallCaptions::tr("Código"), 55),
        column("DESCRICAO_PRODUTO", RecallCaptions::tr("Descrição Produto"), 170),
        columns::fixedWords(column("STATUS", RecallCaptions::tr("Status"), 100)),
        columns::weight(kTraceView, "PESO", label::weightCaption(), 85),
        column("ALMOXARIFADO", RecallCaptions::tr("Almoxarifado"), 150),
        column("DESCRICAO_CAMARA", RecallCaptions::tr("Câmara"), 130),
        column("DESCRICAO_ENDERECO", RecallCaptions::tr("Endereço")),
        column("ID_PALLET", RecallCaptions::tr("Pallet"), 55),
        columns::fixedWords(column("BLOQUEADA", RecallCaptions::tr("Bloqueada"), 65)),
        column("NUMERO_DOCUMENTO", RecallCaptions::tr("Documento Bloqueio"), 115),
        column("CLIENTE", RecallCaptions::tr("Cliente"), 180),
        column("SEQUENCIAL_PEDIDO", RecallCaptions::tr("Pedido"), 65),
        column("NUMERO_NOTA", RecallCaptions::tr("Nota Fiscal"), 75),
        column("DATA_NOTA", RecallCaptions::tr("Data Nota")),
        column("ID_BOLETIM_OCORRENCIA_DEV", RecallCaptions::tr("B.O."), 50),
        columns::fixedWords(column("SITUACAO_BO", RecallCaptions::tr("Situação B.O."), 120)),
        column("DATA_MOVIMENTO", RecallCaptions::tr("Data Movimento"), 120),
        column("USUARIO_MOVIMENTO", RecallCaptions::tr("Usuário Movimento"), 110),
        column("DATA_PRODUCAO", RecallCaptions::tr("Data Produção"), 120),
        column("DATA_ABATE", RecallCaptions::tr("Data Abate")),
        column("SIF", RecallCaptions::tr("SIF"), 50),
        column("CODIGO_EMPRESA", RecallCaptions::tr("Empresa"), 60),
        columns::hidden(columns::plain(kTraceView, "ID_LOTE_ENTRADA"), false),
    };
}

// A dialog the window opens hands the activation, when it closes, to whichever window the
// system picks (the main screen, the inquiry): the recall window takes it back.
class FocusBack {
public:
    // Meant to be the first local of a handler: locals are destroyed in reverse order, so the
    // dialogs declared after it are gone by the time it takes the activation back.
    explicit FocusBack(QWidget *window) : window_(window) {}
    // Being a destructor, it also covers the early returns of the handlers, for example after a
    // cancelled dialog or a warning.
    ~FocusBack()
    {
        // A window hidden in the meantime is left alone.
        if (window_->isVisible()) {
            window_->raise();
            window_->activateWindow();
        }
    }
    // A copy would raise the window a second time when it is destroyed.
    FocusBack(const FocusBack &) = delete;
    FocusBack &operator=(const FocusBack &) = delete;

private:
    // Not owned; the handlers pass this, which outlives their local FocusBack.
    QWidget *window_;
};

// One figure never wraps: a wrapped summary line would leave a unit alone on the next line.
QString totalsText(const Totals &totals)
{
    // The replacement runs on the finished text, so it covers the spaces of the translated pattern
    // as well as those inside the formatted figures.
    return TF_RecolhimentoProduto::tr("%1 cx / %2 kg")
        .arg(toolkit::formatThousands(totals.boxes), toolkit::formatWeight(totals.weight))
        .replace(u' ', QChar::Nbsp);
}

} // namespace

// The window opens without a start box. The buttons, grid and labels are built before the signals
// and hooks that use them are connected, and the closing updateButtons sets the state for an empty
// field and no trace.
TF_RecolhimentoProduto::TF_RecolhimentoProduto(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Rastreio(database), database_(database), layout_(database)
{
    setObjectName(QStringLiteral("F_RecolhimentoProduto"));
    setWindowTitle(tr("Recolhimento de Produto"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // iniciarPorCodigo passes this query to decodeBoxNumber to turn a scanned code into a box
    // number, so it is prepared before a code can be entered.
    inquiry::prepareBarcodeLayoutQuery(layout_);
    prepareTrace(Q_Rastreio);

    B_Rastrear = addToolButton(QStringLiteral("B_Rastrear"), tr("&Rastrear"), tr("Rastrear as caixas da chave"),
                               style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_BloquearEstoque = addToolButton(QStringLiteral("B_BloquearEstoque"), tr("Bloquear em &Estoque"),
                                      tr("Bloquear as caixas em estoque"),
                                      style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_SalvarRecolhimento = addToolButton(QStringLiteral("B_SalvarRecolhimento"), tr("Sal&var Recolhimento"),
                                         tr("Gravar o recolhimento com as caixas encontradas"),
                                         style()->standardIcon(QStyle::SP_DriveFDIcon));
    B_BalancoMassa = addToolButton(QStringLiteral("B_BalancoMassa"), tr("&Balanço de Massa"),
                                   tr("Onde está cada caixa da chave e quais não têm destino registrado"),
                                   style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_Exportar = addToolButton(QStringLiteral("B_Exportar"), tr("E&xportar"),
                               tr("Exportar para Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    B_ListaCaixas = addToolButton(QStringLiteral("B_ListaCaixas"), tr("&Lista de Caixas"),
                                  tr("Gravar a lista das caixas com o destino de cada uma (planilha XLSX)"),
                                  style()->standardIcon(QStyle::SP_FileDialogListView));
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), tr("&Imprimir"),
                               tr("Imprimir o relatório do recolhimento"), shell::printerIcon());
    B_Recolhimentos = addToolButton(QStringLiteral("B_Recolhimentos"), tr("Rec&olhimentos"), tr("Recolhimentos gravados"),
                                    style()->standardIcon(QStyle::SP_FileDialogListView));
    placeExitLast();
    buildLayout();
    resize(1100, 680);

    using toolkit::guarded;
    connect(B_Rastrear, &QToolButton::clicked, this, guarded([this] { Rastrear(); }));
    connect(B_BloquearEstoque, &QToolButton::clicked, this, guarded([this] { B_BloquearEstoqueClick(); }));
    connect(B_SalvarRecolhimento, &QToolButton::clicked, this, guarded([this] { B_SalvarRecolhimentoClick(); }));
    connect(B_BalancoMassa, &QToolButton::clicked, this, guarded([this] { B_BalancoMassaClick(); }));
    connect(B_Exportar, &QToolButton::clicked, this, guarded([this] { B_ExportarClick(); }));
    connect(B_ListaCaixas, &QToolButton::clicked, this, guarded([this] { B_ListaCaixasClick(); }));
    connect(B_Imprimir, &QToolButton::clicked, this, guarded([this] { B_ImprimirClick(); }));
    connect(B_Recolhimentos, &QToolButton::clicked, this, guarded([this] { B_RecolhimentosClick(); }));
    // Enter moves the focus on in these forms, so a typed or scanned box is taken when the field
    // is left, as well as by "Rastrear".
    connect(edtCodBar, &QLineEdit::editingFinished, this, guarded([this] { edtCodBarExit(); }));
    // Lets "Rastrear" become available while the user is still typing the first box. It also fires
    // when showStart writes the field.
    connect(edtCodBar, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    // idClicked reports clicks by the user, not setChecked. Clicking a key therefore traces at
    // once, while escolherChave merely moves the selection, and showStart can use it without
    // starting a trace.
    connect(RdG_Chave, &QButtonGroup::idClicked, this, guarded([this](int) { Rastrear(); }));
    Q_Rastreio.afterOpen = [this](db::Query &) { cxGridRastreio->refresh(); };
    // start closes the query when a new box is taken; without this hook the grid would go on
    // showing the rows of the previous box.
    Q_Rastreio.afterClose = [this](db::Query &) { cxGridRastreio->refresh(); };
    updateButtons();
}

TF_RecolhimentoProduto::~TF_RecolhimentoProduto()
{
    // The hooks capture this and use the grid. They are cleared so that the query, which is closed
    // and destroyed after this body, cannot reach into a window being taken down.
    Q_Rastreio.afterOpen = nullptr;
    Q_Rastreio.afterClose = nullptr;
}

void TF_RecolhimentoProduto::buildLayout()
{
    QWidget *client = clientArea();
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(tr("Etiqueta"), client), 0, 0);
    edtCodBar = new QLineEdit(client);
    edtCodBar->setObjectName(QStringLiteral("edtCodBar"));
    edtCodBar->setMaximumWidth(220);
    edtCodBar->setPlaceholderText(tr("Digite ou leia o código da caixa"));
    top->addWidget(edtCodBar, 0, 1);
    lblCaixa = new QLabel(client);
    lblCaixa->setObjectName(QStringLiteral("lblCaixa"));
    lblCaixa->setTextFormat(Qt::PlainText);
    top->addWidget(lblCaixa, 0, 2);
    top->setColumnStretch(2, 1);

    GrB_Chave = new QGroupBox(tr("  Chave do Recolhimento  "), client);
    GrB_Chave->setObjectName(QStringLiteral("GrB_Chave"));
    RdG_Chave = new QButtonGroup(this);
    auto *keys = new QVBoxLayout(GrB_Chave);
    keys->setSpacing(2);
    for (RecallKey key : kAllKeys) {
        auto *radio = new QRadioButton(keyCaption(key), GrB_Chave);
        radio->setObjectName(QStringLiteral("RdB_Chave%1").arg(int(key)));
        // The button's id is the key's number, which lets chave turn the checked id straight back
        // into a RecallKey.
        RdG_Chave->addButton(radio, int(key));
        keys->addWidget(radio);
    }
    // One key must be checked from the start: without a checked button, checkedId returns -1,
    // which chave would convert into a RecallKey that does not exist. The group is exclusive by
    // default, so from here on one stays checked.
    RdG_Chave->button(int(RecallKey::ProductionLot))->setChecked(true);
    // The form's black text holds in every state; a key the box lacks must look disabled.
    QPalette keyPalette = GrB_Chave->palette();
    const QPalette standard = style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        keyPalette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    // Set on the group box, from which the radio buttons inside it inherit their palette.
    GrB_Chave->setPalette(keyPalette);

    cxGridRastreio = new toolkit::DataGrid(client);
    cxGridRastreio->setObjectName(QStringLiteral("cxGridRastreio"));
    cxGridRastreio->setColumns(traceColumns());
    cxGridRastreio->setQuery(&Q_Rastreio);

    auto *band = new QGroupBox(tr("  Resumo  "), client);
    band->setObjectName(QStringLiteral("GrB_Resumo"));
    auto *bandLayout = new QVBoxLayout(band);
    lblResumoSituacao = new QLabel(band);
    lblResumoSituacao->setObjectName(QStringLiteral("lblResumoSituacao"));
    lblResumoClientes = new QLabel(band);
    lblResumoClientes->setObjectName(QStringLiteral("lblResumoClientes"));
    lblTempo = new QLabel(band);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    lblDocumentos = new QLabel(band);
    lblDocumentos->setObjectName(QStringLiteral("lblDocumentos"));
    lblRecolhimento = new QLabel(band);
    lblRecolhimento->setObjectName(QStringLiteral("lblRecolhimento"));
    for (QLabel *label : {lblResumoSituacao, lblResumoClientes, lblTempo, lblDocumentos, lblRecolhimento}) {
        // Customer and user names end up in these labels; as plain text they cannot be taken for
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bandLayout->addWidget(label);
    }
    // Room for two lines each: a wrapped label in a box layout does not ask for its height.
    for (QLabel *label : {lblResumoSituacao, lblResumoClientes})
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 2);

    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(GrB_Chave);
    // The grid takes the spare height; the key box and the summary band keep their own.
    layout->addWidget(cxGridRastreio, 1);
    layout->addWidget(band);
}

RecallKey TF_RecolhimentoProduto::chave() const
{
    return RecallKey(RdG_Chave->checkedId());
}

// Changes the selection without tracing; the rows shown stay those of the old key until Rastrear
// runs.
void TF_RecolhimentoProduto::escolherChave(RecallKey key)
{
    RdG_Chave->button(int(key))->setChecked(true);
}

// For callers that already know the label's id. As with iniciarPorCodigo, success sets the start
// box and empties the trace; the caller runs Rastrear for the rows.
bool TF_RecolhimentoProduto::iniciarPorEtiqueta(qint64 idLoteEntrada)
{
    return start(findStartLabel(database_, idLoteEntrada), QString::number(idLoteEntrada));
}

bool TF_RecolhimentoProduto::iniciarPorCodigo(const QString &codigo)
{
    const QString code = codigo.trimmed();
    // An empty code is refused without a message, unlike a code that matches no box.
    if (code.isEmpty())
        return false;
    const std::optional<QString> box = inquiry::decodeBoxNumber(database_, layout_, code);
    // A code that cannot be decoded and a box number without a label both arrive in start as an
    // empty optional and give the same warning, which quotes the code as entered.
    return start(box ? findStartLabelByBox(database_, *box) : std::nullopt, code);
}

// Compares the field with the start box, whose number showStart writes there. With box 1001 as the
// start, "1001" or an empty field means no change and "1002" means a new box; without a start, any
// text counts as new.
bool TF_RecolhimentoProduto::typedAnotherBox() const
{
    const QString code = edtCodBar->text().trimmed();
    return !code.isEmpty() && (!start_ || code != start_->numeroCaixa);
}

void TF_RecolhimentoProduto::edtCodBarExit()
{
    // Leaving the field with the start box still in it does not run the trace a second time.
    if (typedAnotherBox())
        Rastrear();
}

// Both refusals come before the first change of state, so after an unknown box or a company the
// user may not work with, the previous start, trace and summary are still in place.
bool TF_RecolhimentoProduto::start(std::optional<StartLabel> label, const QString &shownCode)
{
    if (!label) {
        toolkit::warning(tr("ATENÇÃO! O código \"%1\" não corresponde a nenhuma caixa. Por favor verifique.")
                             .arg(shownCode));
        return false;
    }
    if (!label->permitida) {
        toolkit::warning(tr("ATENÇÃO! O usuário não tem permissão na empresa %1 da caixa %2. O recolhimento "
                            "não pode ser feito.")
                             .arg(label->codigoEmpresa)
                             .arg(label->numeroCaixa));
        return false;
    }
    // The old rows go before start_ changes, so a trace is not shown beside a box it does not
    // belong to. recall_, documents_ and case_ are left for Rastrear to decide: starting the same
    // box with the same key again keeps its saved case.
    Q_Rastreio.close();
    start_ = std::move(label);
    // Resets the totals along with the rows they were computed from; showSummary and updateButtons
    // below then see a closed query and no figures.
    summary_ = {};
    lblDocumentos->clear();
    showStart();
    showSummary();
    updateButtons();
    return true;
}

// Needs start_ to be set. If the box has none of the keys, the selection stays as it was and
// Rastrear returns at its own hasKey test.
void TF_RecolhimentoProduto::showStart()
{
    edtCodBar->setText(start_->numeroCaixa);
    lblCaixa->setText(tr("Empresa %1 - %2").arg(start_->codigoEmpresa).arg(start_->empresa));
    for (RecallKey key : kAllKeys) {
        QAbstractButton *radio = RdG_Chave->button(int(key));
        radio->setText(keyCaption(key) + QStringLiteral(": ") + start_->keyValue(key));
        // A key without a value for this box cannot be chosen, as there would be nothing to match
        // other boxes by.
        radio->setEnabled(start_->hasKey(key));
    }
    // The chosen key stays when the box has it, else the first one it has.
    if (!start_->hasKey(chave()))
        for (RecallKey key : kAllKeys)
            if (start_->hasKey(key)) {
                escolherChave(key);
                break;
            }
}

// Serves the button, a click on a key, leaving the box field and the refresh after a block. The
// query is opened again each time it gets that far, so the rows reflect the database at that
// moment.
void TF_RecolhimentoProduto::Rastrear()
{
    const FocusBack back(this);
    // A box typed or scanned since the last trace is the new start; a code that names none
    // leaves the traced box in the field.
    if (typedAnotherBox() && !iniciarPorCodigo(edtCodBar->text())) {
        // Restoring the number also stops the rejected code from being tried again when the field
        // is left. Without a start box the field is emptied.
        edtCodBar->setText(start_ ? start_->numeroCaixa : QString());
        return;
    }
    // Reached without a message when there is no start box or when the box lacks the checked key.
    if (!start_ || !start_->hasKey(chave()))
        return;
    toolkit::BusyCursor busy;
    // The time covers binding and opening the query, not the summary or the warnings. It is kept
    // in seconds, so 2,500,000,000 ns becomes 2.5, and goes to the summary band and the report.
    QElapsedTimer timer;
    timer.start();
    bindTrace(Q_Rastreio, *start_, chave());
    openTrace(Q_Rastreio);
    seconds_ = double(timer.nsecsElapsed()) / 1e9;
    // Taken from the server, so the time on the report and the day in the PDF name do not depend
    // on the workstation's clock.
    tracedAt_ = shell::serverDateTime(database_);
    // Another box or key is another recall: what was blocked or saved for the last one stays with it.
    if (const std::pair<qint64, RecallKey> traced{start_->idLoteEntrada, chave()}; recall_ != traced) {
        // Repeating the trace for the same pair, as happens after blocking, does not enter this
        // block, so the pending documents and the saved case are kept. Switching from one key to
        // another for the same box does enter it.
        recall_ = traced;
        documents_.clear();
        case_.reset();
        lblDocumentos->clear();
        lblRecolhimento->clear();
    }
    // Computed from the rows just opened, and before the two calls below, which read summary_.
    summary_ = summarize(Q_Rastreio);
    showSummary();
    updateButtons();
    // The start box carries the key itself, so a single row means that no other box shares it. The
    // result stays on screen and can still be blocked or saved.
    if (Q_Rastreio.recordCount() <= 1)
        toolkit::warning(tr("ATENÇÃO! Nenhuma outra caixa tem a mesma chave da caixa %1 (%2).")
                             .arg(start_->numeroCaixa, keyCaption(chave())));
}

void TF_RecolhimentoProduto::showSummary()
{
    // With the trace closed, only the three labels derived from it are cleared. The document and
    // case labels have their own lifetime, handled in start and Rastrear.
    if (!Q_Rastreio.isActive()) {
        for (QLabel *label : {lblResumoSituacao, lblResumoClientes, lblTempo})
            label->clear();
        return;
    }
    QStringList statuses{tr("Total: %1").arg(totalsText(summary_.all))};
    for (const StatusTotals &s : summary_.byStatus)
        statuses << shell::fixedWordText(s.status) + QStringLiteral(": ") + totalsText(s.totals);
    lblResumoSituacao->setText(statuses.join(QStringLiteral("  |  ")));
    QStringList customers;
    for (const CustomerTotals &c : summary_.byCustomer) {
        // A part with no boxes is left out: a customer with 10 boxes shipped and none returned
        // shows just the "expedidas" figure, and one with both shows the two separated by a comma.
        QStringList held;
        if (c.shipped.boxes > 0)
            held << tr("expedidas %1").arg(totalsText(c.shipped));
        if (c.returned.boxes > 0)
            held << tr("devolvidas %1").arg(totalsText(c.returned));
        customers << c.cliente + QStringLiteral(": ") + held.join(QStringLiteral(", "));
    }
    lblResumoClientes->setText(customers.isEmpty() ? tr("Clientes: nenhum")
                                                   : tr("Clientes: %1").arg(customers.join(QStringLiteral("  |  "))));
    // inStockFree is the same total that updateButtons uses to enable the block button, so the
    // figure shown here and the button agree.
    lblTempo->setText(tr("Em estoque a bloquear: %1  |  %2")
                          .arg(totalsText(summary_.inStockFree), traceTimeText(seconds_)));
}

// Reads the query, summary_, start_, case_ and the box field, so it has to run after a change to
// one of them. B_Recolhimentos is not touched, because the list of saved recalls needs no trace.
void TF_RecolhimentoProduto::updateButtons()
{
    const bool traced = Q_Rastreio.isActive() && Q_Rastreio.recordCount() > 0;
    B_Rastrear->setEnabled(start_.has_value() || !edtCodBar->text().trimmed().isEmpty());
    B_BloquearEstoque->setEnabled(traced && summary_.inStockFree.boxes > 0);
    // Saving is possible once per box and key: case_ disables the button until Rastrear drops it
    // for another pair. Blocking stays possible after the save, since its documents can still be
    // linked.
    B_SalvarRecolhimento->setEnabled(traced && !case_);
    B_BalancoMassa->setEnabled(traced);
    B_Exportar->setEnabled(traced);
    B_ListaCaixas->setEnabled(traced);
    B_Imprimir->setEnabled(traced);
}

// Blocks the boxes that the trace found free in stock, in a separate dialog, then passes the
// written documents to the recall and traces again. Cancelling the question or the dialog changes
// neither documents_ nor the saved case.
void TF_RecolhimentoProduto::B_BloquearEstoqueClick()
{
    const FocusBack back(this);
    if (!start_ || !Q_Rastreio.isActive())
        return;
    // Taken from the rows on screen, so it is the state at the last trace that decides which boxes
    // are offered for blocking.
    const std::vector<qint64> ids = blockableLabels(Q_Rastreio);
    if (ids.empty()) {
        toolkit::warning(tr("ATENÇÃO! Nenhuma caixa em estoque a bloquear: todas já estão bloqueadas ou fora "
                            "do estoque."));
        return;
    }
    QString question = tr("Confirma o Bloqueio das %1 caixa(s) em estoque do recolhimento?").arg(ids.size());
    // The boxes can span companies: each company gets its own document.
    if (const std::vector<qint64> companies = blockableCompanies(Q_Rastreio); companies.size() > 1) {
        QStringList names;
        for (qint64 company : companies)
            names << QString::number(company);
        question += u' ' + tr("Será gravado um documento de bloqueio por empresa: empresas %1.")
                               .arg(names.join(QStringLiteral(", ")));
    }
    if (!toolkit::confirm(question))
        return;
    // The dialog is not given the ids as an argument; they are staged in the database under
    // kLabelKeyList, so this has to come before the dialog runs.
    shell::stageKeyList(database_, kLabelKeyList, ids);
    TF_BloqueioProducaoDetalhe dialog(database_, this);
    dialog.tipoOperacao = QStringLiteral("B");
    // The company of the start box, even when the boxes span several; the flag for one document
    // per company is set separately below.
    dialog.V_CodigoEmpresa = double(start_->codigoEmpresa);
    dialog.V_TipoOperacaoDocumento = 0;
    dialog.V_SomenteEmEstoque = true;
    dialog.V_DocumentoPorEmpresa = true;
    // Fills in a remark with the start box, the key and its value, so that a block document can be
    // traced back to its recall.
    dialog.Memo_Observacao->setPlainText(tr("Recolhimento a partir da caixa %1. %2: %3")
                                             .arg(start_->numeroCaixa, keyCaption(chave()), start_->keyValue(chave())));
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<qint64> blocked;
    for (const WrittenDocument &document : dialog.V_Resultado.documents)
        blocked.push_back(document.idBloqueioLoteEntrada);
    // With a saved case the documents are linked to it at once; otherwise they wait in documents_,
    // where several rounds of blocking add up until the save. This comes before Rastrear, which
    // empties both if the box or key has changed.
    if (case_)
        linkDocuments(database_, case_->id, blocked);
    else
        documents_.insert(documents_.end(), blocked.begin(), blocked.end());
    // Reads the boxes again, so the newly blocked ones are reflected in the rows, the totals and
    // the block button.
    Rastrear();
    QStringList written;
    for (const WrittenDocument &document : dialog.V_Resultado.documents)
        written << tr("empresa %1: documento %2 (%3 caixa(s))")
                       .arg(document.codigoEmpresa)
                       .arg(document.idBloqueioLoteEntrada)
                       .arg(document.labels);
    // Written after Rastrear, since that can clear this label. An accepted dialog that wrote no
    // document leaves it empty.
    lblDocumentos->setText(written.isEmpty() ? QString()
                                             : tr("Documentos de bloqueio gravados: %1").arg(written.join(QStringLiteral("; "))));
}

void TF_RecolhimentoProduto::B_SalvarRecolhimentoClick()
{
    const FocusBack back(this);
    // The button is already disabled in these states; the test also protects a direct call, where
    // a second save of the same trace would record the recall twice.
    if (!start_ || !Q_Rastreio.isActive() || Q_Rastreio.recordCount() == 0 || case_)
        return;
    TF_SalvarRecolhimento dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    toolkit::BusyCursor busy;
    // The traced rows are not passed, just the start box, key, kind, reason and documents. The
    // number of boxes in the message below therefore comes from the saved case and not from the
    // grid.
    case_ = saveCase(database_, {*start_, chave(), dialog.tipo(), dialog.motivo(), documents_});
    // Cleared after saveCase has returned: if it throws, the documents are still here for another
    // attempt. From now on case_ is set and further blocks are linked directly.
    documents_.clear();
    const QString kind = kindName(dialog.tipo());
    lblRecolhimento->setText(tr("Recolhimento %1 (%2) da empresa %3 gravado por %4 em %5: %6 caixa(s).")
                                 .arg(case_->numero)
                                 .arg(kind)
                                 .arg(case_->codigoEmpresa)
                                 .arg(case_->usuario, toolkit::formatDateTime(case_->data))
                                 .arg(case_->boxes));
    // case_ is now set, which turns the save button off.
    updateButtons();
}

void TF_RecolhimentoProduto::B_BalancoMassaClick()
{
    const FocusBack back(this);
    if (!start_ || !Q_Rastreio.isActive() || Q_Rastreio.recordCount() == 0)
        return;
    // The callback reads start_ and the key when it is called, so it works from the window's
    // current state. It has a balance in every case, which is why the result of exibir is not
    // tested here.
    TF_BalancoMassa::exibir(database_, this, keyCaption(chave()) + QStringLiteral(": ") + start_->keyValue(chave()),
                            [this] { return std::optional(massBalance(database_, *start_, chave())); });
}

// Has no condition on a trace or a start box: saved recalls can be opened from an empty window.
void TF_RecolhimentoProduto::B_RecolhimentosClick()
{
    const FocusBack back(this);
    TF_Recolhimentos cases(database_, this);
    cases.exec();
}

void TF_RecolhimentoProduto::B_ExportarClick()
{
    const FocusBack back(this);
    if (Q_Rastreio.isActive() && Q_Rastreio.recordCount() > 0)
        shell::exportGridToExcel(*cxGridRastreio);
}

// Unlike the Excel export, which takes the grid, this list is produced from the database by start
// box and key, so the number of rows reported is the one exportTracedList returns.
void TF_RecolhimentoProduto::B_ListaCaixasClick()
{
    const FocusBack back(this);
    if (!start_ || !Q_Rastreio.isActive() || Q_Rastreio.recordCount() == 0)
        return;
    toolkit::SaveFileRequest request;
    request.title = tr("Lista de Caixas do Recolhimento");
    request.filters = {tr("Excel XLSX (*.xlsx)")};
    const QString file = toolkit::askFileToWrite(request);
    // An empty name means the user gave up choosing a file, so nothing is written and no message
    // appears.
    if (file.isEmpty())
        return;
    int rows = 0;
    {
        // The inner block ends the busy cursor before the message opens; otherwise the user would
        // face the message with a wait cursor.
        toolkit::BusyCursor busy;
        rows = exportTracedList(database_, *start_, chave(), file);
    }
    // The file name is put in last, so a "%1" or "%2" in its path is not taken for a placeholder.
    toolkit::information(tr("Lista de %1 caixa(s) gravada em %2.").arg(rows).arg(file));
}

// Needs start_ and an open trace, which B_ImprimirClick checks. Time and duration are those of the
// trace, so printing later does not change them, and the user is the one of the session.
void TF_RecolhimentoProduto::printReport(QPagedPaintDevice &device)
{
    const RecallRun run{sessionUser(database_), tracedAt_, seconds_};
    recallReport(*start_, chave(), Q_Rastreio, summary_, run).print(device);
}

QString TF_RecolhimentoProduto::pdfFileName() const
{
    // The key and its value, then the day of the trace, in characters every file system takes.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.-]+"));
    // Taken as a copy because replace changes it in place. A run of other characters becomes one
    // underscore: "L 12 / 7" turns into "L_12_7". Accented letters are replaced as well.
    QString value = start_->keyValue(chave());
    return tr("Recolhimento_%1_%2_%3.pdf")
        .arg(keyName(chave()), value.replace(unsafe, QStringLiteral("_")), tracedAt_.toString(QStringLiteral("yyyy-MM-dd")));
}

void TF_RecolhimentoProduto::B_ImprimirClick()
{
    const FocusBack back(this);
    // printReport and pdfFileName both read through start_ without testing it, so this check has
    // to come before them.
    if (!start_ || !Q_Rastreio.isActive() || Q_Rastreio.recordCount() == 0)
        return;
    shell::printReport(windowTitle(), [this](QPagedPaintDevice &device) { printReport(device); }, pdfFileName());
}

} // namespace quality::recall
