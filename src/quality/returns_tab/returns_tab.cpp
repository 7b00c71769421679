// The returns tab: its list and grid, what the frame asks of it, and its filters.
#include "returns_tab.h"
#include "signature_text.h"
#include "returns_statements.h"

#include "code_fields.h"
#include "form_parts.h"
#include "grid_columns.h"
#include "statement_parts.h"
#include "list_filters.h"
#include "picking_list.h"
#include "release_window.h"
#include "return_block_detail.h"

#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "formats.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace quality {

namespace {

using toolkit::guarded;

// Every column below is built with this view name, so the selection column and the data columns
// all belong to the same view.
const QString kReturnsView = QStringLiteral("View_Devolucao");

// Each column names a field of the opened list query by its alias in ReturnList, except
// ASSINATURA, which setUpList adds to the statement. Renaming an alias there means changing it
// here too.
std::vector<toolkit::GridColumn> returnColumns()
{
    using namespace columns;
    using toolkit::Summary;
    std::vector<toolkit::GridColumn> list = {
        selection(kReturnsView),
        plain(kReturnsView, "CODIGO_SETOR", ReturnsTab::tr("Setor"), 60),
        plain(kReturnsView, "DESCRICAO_SETOR", ReturnsTab::tr("Descrição Setor"), 150),
        plain(kReturnsView, "CODIGO_MOTIVO_BLOQUEIO", ReturnsTab::tr("Motivo"), 60),
        plain(kReturnsView, "DESCRICAO_MOTIVO", ReturnsTab::tr("Descrição Motivo"), 150),
        plain(kReturnsView, "ID_BOLETIM_OCORRENCIA_DEV", ReturnsTab::tr("Boletim Ocorrência"), 110),
        plain(kReturnsView, "NUMERO_DOCUMENTO", ReturnsTab::tr("Documento"), 120),
        fixedWords(plain(kReturnsView, "SITUACAO_DESCRICAO", ReturnsTab::tr("Situação"), 130)),
        fixedWords(plain(kReturnsView, "RESULTADO", ReturnsTab::tr("Resultado"), 110)),
        plain(kReturnsView, "CODIGO_CLIENTE", ReturnsTab::tr("Cliente"), 70),
        plain(kReturnsView, "RAZAO_CLIENTE", ReturnsTab::tr("Razão Social"), 200),
        summed(plain(kReturnsView, "QTDE_ETIQUETAS", ReturnsTab::tr("Quantidade Etiquetas"), 100),
               Summary::Sum, ",0"),
        weight(kReturnsView, "PESO_ETIQUETAS", ReturnsTab::tr("Peso Etiquetas"), 100),
        plain(kReturnsView, "DATA_BLOQUEIO", ReturnsTab::tr("Data"), 130),
        plain(kReturnsView, "USUARIO_BLOQUEIO", ReturnsTab::tr("Usuário"), 100),
        memo(kReturnsView, "OBSERVACAO", ReturnsTab::tr("Observação"), 200),
        plain(kReturnsView, "NOTA_ENTRADA", ReturnsTab::tr("Nota Devolução"), 90),
        plain(kReturnsView, "ESPECIE", ReturnsTab::tr("Espécie"), 60),
        plain(kReturnsView, "SERIE", ReturnsTab::tr("Série"), 50),
        plain(kReturnsView, "SEQUENCIAL_PEDIDO", ReturnsTab::tr("Pedido"), 80),
        plain(kReturnsView, "ASSINATURA", ReturnsTab::tr("Assinatura"), 420),
        hidden(plain(kReturnsView, "ID_BLOQUEIO_LOTE_ENTRADA"), false),
    };
    return list;
}

// What a typed order or report comes to: a warning that refuses it, or its description.
// Resolves the order or the report field: `lookup` runs with both filters bound and `check`
// judges its rows.
void resolveFilterCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QStringList &lookup,
                       qint64 order, qint64 report, const std::function<CodeResolution(const db::Query &)> &check)
{
    db::Query query(database);
    // Both lookups go through this one helper. Of the two fields declared next, the report lookup
    // selects only GERA_RECEPCAO_FISICA and the order lookup only DATA_EMISSAO.
    query.setSql(lookup);
    query.declareFieldType(QStringLiteral("GERA_RECEPCAO_FISICA"), db::FieldType::Integer);
    query.declareFieldType(QStringLiteral("DATA_EMISSAO"), db::FieldType::DateTime);
    // The order lookup uses both numbers, the order to find its rows and the report to sort them.
    // The report lookup filters by the report alone, and its comparison with the order is made in
    // `check`.
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), order);
    query.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), report);
    resolveCodeField(field, caption, toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos), query, check);
}

} // namespace

// The order of the three calls matters. The widget pointers have no initial value, so buildLayout
// has to create the widgets before the other two use them, and setUpList has to fill selection_
// before connectHandlers passes it to the selection bar. From then on the query drives the tab:
// before opening it takes its parameters from the filter controls, and after opening, scrolling or
// closing it updates the grid and the buttons.
ReturnsTab::ReturnsTab(db::Database &database, TabHost &host, QWidget *parent)
    : BlockListTab(database, host, parent)
    , Qr_Bloqueio_Devolucao(database)
{
    setObjectName(QStringLiteral("TbS_Devolucoes"));
    buildLayout();
    setUpList();
    connectHandlers();
}

void ReturnsTab::setUpList()
{
    Grid_Devolucao->setColumns(returnColumns());
    Grid_Devolucao->setQuery(&Qr_Bloqueio_Devolucao);
    // Names the fields that mark, identify and measure a row, then the two labels for the selected
    // quantity and weight. The same structure serves the selection bar and the reset of the totals
    // after a close.
    selection_ = {Grid_Devolucao, QStringLiteral("SELECIONADO"), QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"),
                        QStringLiteral("QTDE_ETIQUETAS"), QStringLiteral("PESO_ETIQUETAS"),
                        Lbl_QtdeDevolucaoSelecionado, Lbl_PesoDevolucaoSelecionado};

    db::Query &list = Qr_Bloqueio_Devolucao;
    // With each block's signature, worded in the session's language.
    QStringList statement = sql::ReturnList;
    // Index 1 is right after "SELECT TMP.*,", so the signature becomes the second item of the
    // outer select. The trailing comma is needed because the CASE for SITUACAO_DESCRICAO follows.
    // The insertion works on a copy, as ReturnList is a shared constant; if its first line is ever
    // split in two, this index has to move.
    statement.insert(1, QStringLiteral("       %1 ASSINATURA,")
                            .arg(shell::sql::signatureOfDocument(QStringLiteral("TMP.ID_BLOQUEIO_LOTE_ENTRADA"))));
    list.setSql(statement);
    list.setReadsFromStandby(true);
    list.setActivity(tr("Localizando devoluções bloqueadas..."));
    // These are computed columns, such as the literal 0 of SELECIONADO and the CASE of SITUACAO,
    // so their types are declared here. The after-scroll handler reads SITUACAO and QTDE_ETIQUETAS
    // as integers.
    for (const char *count : {"SELECIONADO", "SITUACAO", "QTDE_ETIQUETAS", "QTDE_ETIQUETAS_DESBLOQUEADA",
                              "QTDE_ETIQUETAS_BLOQUEIO"})
        list.declareFieldType(QString::fromLatin1(count), db::FieldType::Integer);
    list.declareFieldType(QStringLiteral("PESO_ETIQUETAS"), db::FieldType::Decimal);
    for (const char *date : {"DATA_BLOQUEIO", "DATA_DESBLOQUEIO"})
        list.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    list.beforeOpen = [this](db::Query &) { Qr_Bloqueio_DevolucaoBeforeOpen(); };
    list.afterOpen = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterOpen(); };
    list.afterScroll = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterScroll(); };
    list.afterClose = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterClose(); };
}

void ReturnsTab::connectHandlers()
{
    // Needs selection_ already filled, which is why setUpList runs earlier.
    connectSelectionBar(this, selection_, SpeedButton7, SpeedButton8, SpeedButton9);
    connect(SpeedButton10, &QToolButton::clicked, this, guarded([this] { SpeedButton10Click(); }));
    connect(Spb_DetalhesDevolucaoBloqueio, &QToolButton::clicked, this,
            guarded([this] { Spb_DetalhesDevolucaoBloqueioClick(); }));

    connect(RdG_SituacaoDevolucao, &toolkit::RadioGroup::itemIndexChanged, this,
            guarded([this] { RdG_SituacaoDevolucaoClick(); }));
    connect(CkB_Periodo, &QCheckBox::toggled, this, guarded([this] { CkB_PeriodoClick(); }));
    connect(CkB_DocumentoDevolucao, &QCheckBox::toggled, this, guarded([this] { CkB_DocumentoDevolucaoClick(); }));
    // Leaving the document field can start a search, while leaving the order or report field only
    // checks the code and updates its caption.
    connect(Edt_DocumentoDevolucao, &toolkit::LineEdit::exited, this, guarded([this] { Edt_DocumentoDevolucaoExit(); }));
    connect(Edt_Pedido, &toolkit::LineEdit::exited, this, guarded([this] { Edt_PedidoExit(); }));
    connect(Edt_BO, &toolkit::LineEdit::exited, this, guarded([this] { Edt_BOExit(); }));
    connect(Edt_Pedido, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { Edt_PedidoKeyDown(event); }));
    connect(Edt_BO, &toolkit::LineEdit::keyDown, this, guarded([this](QKeyEvent *event) { Edt_BOKeyDown(event); }));
    // Binding the action to the button also gives F3 its target: the key handlers of the two
    // fields name the same buttons to pickButtons_.
    pickButtons_.bind(this, SpB_PedidoDevolucao, [this] { SpB_PedidoDevolucaoClick(); });
    pickButtons_.bind(this, SpB_BODevolucao, [this] { SpB_BODevolucaoClick(); });
    toolkit::linkCaption(Label10, CkB_Periodo);
    toolkit::linkCaption(Label16, CkB_DocumentoDevolucao);
}

// --- What the frame asks

void ReturnsTab::clearFilters()
{
    {
        // Without the blocker, setting the index would run RdG_SituacaoDevolucaoClick, which
        // closes the list and may search again while the other filters still hold their old
        // values. The inner braces end the blocking right after the change.
        const QSignalBlocker quiet(RdG_SituacaoDevolucao);
        // Index 0 lists the pending blocks, those without a release date.
        RdG_SituacaoDevolucao->setItemIndex(0);
    }
    // Qt emits toggled only when the state really changes, so a box that is already unchecked
    // would not reach its handler through the signal. The handler is therefore passed along.
    parts::setCheckedAndRun(CkB_Periodo, false, [this] { CkB_PeriodoClick(); });
    parts::setCheckedAndRun(CkB_DocumentoDevolucao, false, [this] { CkB_DocumentoDevolucaoClick(); });
    // The exit handlers are called directly so that the captions are resolved again for the
    // emptied fields. The order is handled while the report field still has its old value; the
    // report is handled once both are empty.
    Edt_Pedido->clear();
    Edt_PedidoExit();
    Edt_BO->clear();
    Edt_BOExit();
}

void ReturnsTab::prepareShow()
{
    for (QWidget *control : std::initializer_list<QWidget *>{Edt_PeriodoInicio, Edt_PeriodoFinal,
                                                             ComboOperadorDevolucao, Edt_DocumentoDevolucao})
        parts::paintByEnabled(control);
    // No row is current yet; the after-scroll handler enables the button when a row qualifies.
    Spb_DetalhesDevolucaoBloqueio->setEnabled(false);
}

// --- The list

void ReturnsTab::Qr_Bloqueio_DevolucaoBeforeOpen()
{
    db::Query &list = Qr_Bloqueio_Devolucao;
    // Comes before any binding, because the statement always restricts the rows to one company.
    host_.requireCompany();
    bindBlockPeriod(list, CkB_Periodo, Edt_PeriodoInicio, Edt_PeriodoFinal);
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), host_.company());
    // A 0 in the report or order field switches that condition off in the statement, so the two
    // filters can be used alone, together or not at all.
    list.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Edt_BO->value());
    list.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), Edt_Pedido->value());
    bindDocumentFilter(list, CkB_DocumentoDevolucao, ComboOperadorDevolucao, Edt_DocumentoDevolucao);
    // The item index goes into the statement as it is: 0 for pending, 1 for released, 2 for both.
    // The radio items must keep that order, since any other value would match no row.
    list.setParam(QStringLiteral("SITUACAO"), RdG_SituacaoDevolucao->itemIndex());
}

void ReturnsTab::Qr_Bloqueio_DevolucaoAfterOpen()
{
    Grid_Devolucao->refresh();
    emit labelInquiryEnabled(false);
    emit blockEnabled(false);
    // The release and detail buttons follow the current row (the after-scroll that comes next).
}

// A block is left to release while it is pending analysis or still holds labels; the rows
// below it may be.
void ReturnsTab::Qr_Bloqueio_DevolucaoAfterScroll()
{
    const db::Query &list = Qr_Bloqueio_Devolucao;
    // The record count is tested first, so no field is read from an empty list. A block with
    // SITUACAO 1 and 3 labels still counts as pending, one with SITUACAO 1 and 0 labels does not,
    // and one with SITUACAO 0 does whatever its labels.
    const bool pending = list.recordCount() > 0
                      && (list.field(QStringLiteral("SITUACAO")).toInt() == 0
                          || list.field(QStringLiteral("QTDE_ETIQUETAS")).toInt() > 0);
    emit releaseEnabled(pending);
    Spb_DetalhesDevolucaoBloqueio->setEnabled(pending);
}

void ReturnsTab::Qr_Bloqueio_DevolucaoAfterClose()
{
    Grid_Devolucao->refresh();
    emit labelInquiryEnabled(false);
    emit blockEnabled(false);
    // A closed list has no current row to decide by, so release and details are switched off here
    // instead of in the after-scroll handler.
    emit releaseEnabled(false);
    Spb_DetalhesDevolucaoBloqueio->setEnabled(false);
    // The rows behind the selected quantity and weight are gone, so their labels must not keep the
    // old figures.
    toolkit::resetSelectionTotals(selection_);
}

void ReturnsTab::SpeedButton10Click()
{
    host_.checkCompany();
    exportPickingGrid(Qr_Bloqueio_Devolucao, *Grid_Devolucao);
}

void ReturnsTab::Spb_DetalhesDevolucaoBloqueioClick()
{
    host_.checkCompany();
    TF_BloqueioProducaoDetalheDevolucao window(database_, this);
    // Works on the current row, not on the marked ones. The list is searched again only when the
    // release window reports success, so a cancelled window leaves the rows and the selection
    // alone.
    if (runReleaseWindow(window, Qr_Bloqueio_Devolucao.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"))))
        host_.search();
}

// --- Filters

void ReturnsTab::RdG_SituacaoDevolucaoClick()
{
    // Closing comes first so that rows of the former situation disappear even when no company is
    // chosen. In that case the search is skipped and the list stays closed.
    Qr_Bloqueio_Devolucao.close();
    if (host_.company() != 0)
        host_.search();
}

// Runs from the box's signal and also from clearFilters, so it has to cope with a box whose state
// did not change.
void ReturnsTab::CkB_PeriodoClick()
{
    switchBlockPeriod(database_, Qr_Bloqueio_Devolucao, CkB_Periodo, Edt_PeriodoInicio, Edt_PeriodoFinal);
}

void ReturnsTab::CkB_DocumentoDevolucaoClick()
{
    switchDocumentFilter(Qr_Bloqueio_Devolucao, CkB_DocumentoDevolucao, ComboOperadorDevolucao, Edt_DocumentoDevolucao);
}

void ReturnsTab::Edt_DocumentoDevolucaoExit()
{
    // Blank text starts no search, so emptying the field leaves the listed rows as they are until
    // the next one.
    if (!Edt_DocumentoDevolucao->text().trimmed().isEmpty())
        host_.search();
}

// Neither exit searches: a changed code counts at the next search.
void ReturnsTab::Edt_BOExit()
{
    resolveFilterCode(database_, Edt_BO, Lbl_DescricaoBO, sql::ReturnReportLookup, Edt_Pedido->value(), Edt_BO->value(),
                      [this](const db::Query &report) -> CodeResolution {
                          // The refusals go from the most basic to the most specific, and the
                          // first that applies is the one shown. A result with only a message
                          // refuses the code.
                          if (report.recordCount() == 0)
                              return {tr("Boletim de Ocorrência inválido ou não cadastrado.")};
                          // Put together by the lookup, for example "Pedido: 100 - Integral". It
                          // serves both as the caption and inside the warnings.
                          const QString description = report.field(QStringLiteral("DESCRICAO")).toText();
                          const db::Value order = report.field(QStringLiteral("SEQUENCIAL_PEDIDO"));
                          // Compared only when an order is typed. With order 100 typed, a report
                          // of order 250 is refused, and so is a report without an order; with 0
                          // the test is skipped.
                          if (Edt_Pedido->value() != 0 && (order.isNull() || order.toInt() != Edt_Pedido->value()))
                              return {tr("Boletim de Ocorrência %1 não pertence ao Pedido %2.")
                                          .arg(description, Edt_Pedido->text())};
                          if (report.field(QStringLiteral("GERA_RECEPCAO_FISICA")).toInt() == 0)
                              return {tr("Boletim de Ocorrência %1 não é do tipo de Devolução Física.").arg(description)};
                          // An empty message accepts the report, and the second value is its
                          // description.
                          return {QString(), description};
                      });
}

void ReturnsTab::Edt_PedidoExit()
{
    resolveFilterCode(
        database_, Edt_Pedido, Lbl_DescricaoPedido, sql::ReturnOrderLookup, Edt_Pedido->value(), Edt_BO->value(),
        [this](const db::Query &order) -> CodeResolution {
            // Only the first row is judged, which relies on the lookup sorting the typed report
            // first. Say order 100 has reports 7 and 9: with 9 typed, row 9 comes first and
            // passes; with 8 typed, row 7 comes first and is refused; with no report typed, row 7
            // is taken.
            if (order.recordCount() == 0)
                return {tr("Pedido inválido ou não cadastrado.")};
            const QString number = order.field(QStringLiteral("SEQUENCIAL_PEDIDO")).toText();
            const db::Value report = order.field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
            // The lookup's left join still gives one row for an order without reports, with a null
            // report id. That tells this case apart from an unknown order, which gives no row.
            if (report.toText().trimmed().isEmpty())
                return {tr("Pedido %1 não pertence a um Boletim de Ocorrência.").arg(number)};
            if (Edt_BO->value() != 0 && report.toInt() != Edt_BO->value())
                return {tr("Pedido %1 não pertence ao Boletim de Ocorrência %2.").arg(number, Edt_BO->text())};
            const QDateTime issued = order.field(QStringLiteral("DATA_EMISSAO")).toDateTime();
            return {QString(), tr("Data Emissão %1").arg(toolkit::formatDate(issued.date()))};
        });
}

void ReturnsTab::SpB_PedidoDevolucaoClick()
{
    // The typed report narrows the orders offered, and 0 offers them all. Passing the exit handler
    // puts a picked order through the same checks and caption as a typed one.
    pickCode(Edt_Pedido, sql::withNumbers(sql::ReturnOrderPickList, Edt_BO->value()), [this] { Edt_PedidoExit(); });
}

void ReturnsTab::SpB_BODevolucaoClick()
{
    // The mirror case: the typed order narrows the reports offered, which are already limited to
    // physical returns with returned lots.
    pickCode(Edt_BO, sql::withNumbers(sql::ReturnReportPickList, Edt_Pedido->value()), [this] { Edt_BOExit(); });
}

void ReturnsTab::Edt_PedidoKeyDown(QKeyEvent *event)
{
    // F3 in the field does what a click on its button does, through the action bound in
    // connectHandlers.
    pickButtons_.runOnF3(event, SpB_PedidoDevolucao);
}

void ReturnsTab::Edt_BOKeyDown(QKeyEvent *event)
{
    pickButtons_.runOnF3(event, SpB_BODevolucao);
}

} // namespace quality
