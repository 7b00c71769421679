// The returns tab: the blocks raised for customer returns, found by sales order, occurrence
// report, document number, block period and analysis situation; the grid with its selection,
// totals and export. Releasing whole blocks is the screen's release action (block_actions.cpp);
// the detail button opens one block (block_detail_opening.cpp).
#include "bloqueio_producao.h"
#include "code_fields.h"
#include "document_filter_sql.h"
#include "grid_columns.h"
#include "labels_filter_sql.h"

#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "formats.h"
#include "grid_export.h"
#include "grid_sheet.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace quality {

namespace {

using toolkit::guarded;

// The return blocks of a company: only blocks whose occurrence report has a sales order and a
// customer. A filter of 0 means no filter. The counts read the block's own history: its
// labels, those with a release row, and the weight of its block rows.
const QStringList kReturnListSql = QStringList{
    QStringLiteral("SELECT TMP.*,"),
    QStringLiteral("       CASE TMP.SITUACAO WHEN 0 THEN 'Pendente de análise' ELSE 'Analisado' END SITUACAO_DESCRICAO,"),
    QStringLiteral("       CASE WHEN TMP.QTDE_ETIQUETAS_DESBLOQUEADA = 0 THEN 'Não liberado'"),
    QStringLiteral("            WHEN TMP.QTDE_ETIQUETAS_DESBLOQUEADA <> TMP.QTDE_ETIQUETAS THEN 'Liberado parcial'"),
    QStringLiteral("            ELSE 'Liberado Integral' END RESULTADO"),
    QStringLiteral("  FROM ("),
    QStringLiteral("SELECT 0 SELECIONADO, B.ID_BLOQUEIO_LOTE_ENTRADA, B.CODIGO_EMPRESA,"),
    QStringLiteral("       B.ID_SETOR_INDUSTRIA, SETOR.CODIGO_SETOR, SETOR.DESCRICAO DESCRICAO_SETOR,"),
    QStringLiteral("       B.ID_MOTIVO_BLOQUEIO, MOTIVO.CODIGO_MOTIVO_BLOQUEIO, MOTIVO.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("       B.ID_BOLETIM_OCORRENCIA_DEV, B.NUMERO_DOCUMENTO, B.OBSERVACAO, B.USUARIO_BLOQUEIO,"),
    QStringLiteral("       B.DATA_BLOQUEIO, B.PARECER_DESBLOQUEIO, B.USUARIO_DESBLOQUEIO, B.DATA_DESBLOQUEIO,"),
    QStringLiteral("       CASE WHEN B.DATA_DESBLOQUEIO IS NULL THEN 0 ELSE 1 END SITUACAO,"),
    QStringLiteral("       (SELECT COUNT(DISTINCT HIST.ID_LOTE_ENTRADA) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("         WHERE HIST.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA) QTDE_ETIQUETAS,"),
    QStringLiteral("       (SELECT COUNT(DISTINCT HIST.ID_LOTE_ENTRADA) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("         WHERE HIST.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("           AND HIST.BLOQUEADO = 0) QTDE_ETIQUETAS_DESBLOQUEADA,"),
    QStringLiteral("       (SELECT SUM(LE.PESO) FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA HIST"),
    QStringLiteral("          JOIN VELDA_PCP.LOTE_ENTRADA LE ON HIST.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA"),
    QStringLiteral("         WHERE HIST.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("           AND HIST.BLOQUEADO = 1) PESO_ETIQUETAS,"),
    QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_CLIENTE, C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,"),
    QStringLiteral("       BO_DEV.SEQUENCIAL_PEDIDO, BO_DEV.SEQUENCIAL_NOTA_ENTRADA, NT.NOTA_ENTRADA, NT.SERIE, NT.ESPECIE,"),
    QStringLiteral("       BO_DEV.SEQUENCIAL_NOTA_SAIDA, BO_DEV.ID_ARMAZEM_EXPORTACAO, BO_DEV.ID_REMESSA_ARMAZENAGEM"),
    QStringLiteral("  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B"),
    QStringLiteral("  JOIN VELDA_PCP.MOTIVO_BLOQUEIO MOTIVO ON B.ID_MOTIVO_BLOQUEIO = MOTIVO.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("  JOIN VELDA_PCP.SETOR_INDUSTRIA SETOR ON B.ID_SETOR_INDUSTRIA = SETOR.ID_SETOR_INDUSTRIA"),
    QStringLiteral("  JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO_DEV"),
    QStringLiteral("    ON B.ID_BOLETIM_OCORRENCIA_DEV = BO_DEV.ID_BOLETIM_OCORRENCIA_DEV"),
    QStringLiteral("  JOIN VELDA_FIN.CLIENTE C ON BO_DEV.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.NOTA_ENTRADA NT ON BO_DEV.SEQUENCIAL_NOTA_ENTRADA = NT.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" WHERE BO_DEV.SEQUENCIAL_PEDIDO IS NOT NULL"),
    QStringLiteral("   AND (COALESCE(:SEQUENCIAL_PEDIDO, 0) = 0 OR BO_DEV.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"),
    QStringLiteral("   AND (COALESCE(:ID_BOLETIM_OCORRENCIA_DEV, 0) = 0"),
    QStringLiteral("        OR B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)"),
    QStringLiteral("   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
} + sql::DocumentNumberCondition + sql::BlockPeriodCondition + QStringList{
    QStringLiteral(") TMP"),
    // 2 lists released and pending blocks alike.
    QStringLiteral(" WHERE (TMP.SITUACAO = :SITUACAO OR :SITUACAO = 2)"),
    // The id only makes the order of blocks of the same second stable.
    QStringLiteral(" ORDER BY TMP.DATA_BLOQUEIO, TMP.CODIGO_EMPRESA, TMP.ID_BLOQUEIO_LOTE_ENTRADA"),
};

// The occurrence report typed in "B.O.".
const QStringList kReportLookup = {
    QStringLiteral("SELECT BO.SEQUENCIAL_PEDIDO, BO.OPERACAO, BO.CODIGO_CLIENTE, BO.GERA_RECEPCAO_FISICA,"),
    QStringLiteral("       'Pedido: ' || COALESCE(CAST(BO.SEQUENCIAL_PEDIDO AS VARCHAR(20)), '') || ' - '"),
    QStringLiteral("       || CASE BO.OPERACAO WHEN 'I' THEN 'Integral' ELSE 'Parcial' END DESCRICAO"),
    QStringLiteral("  FROM VELDA_VEN.BOLETIM_OCORRENCIA_DEV BO"),
    QStringLiteral(" WHERE BO.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"),
};

// The sales order typed in "Pedido", one row per report of the order. The report typed in
// "B.O." comes first, so an order with several reports is checked against the right one.
const QStringList kOrderLookup = {
    QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, O.ID_BOLETIM_OCORRENCIA_DEV, P.DATA_EMISSAO"),
    QStringLiteral("  FROM VELDA_VEN.PEDIDO P"),
    QStringLiteral("  JOIN VELDA_FIN.CLIENTE C ON P.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    QStringLiteral("  LEFT JOIN VELDA_VEN.BOLETIM_OCORRENCIA_DEV O ON O.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    QStringLiteral(" ORDER BY CASE WHEN O.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV THEN 0 ELSE 1 END,"),
    QStringLiteral("          O.ID_BOLETIM_OCORRENCIA_DEV"),
};

// Physical returns that have returned lots; %1: the order filter, 0 lets every order through.
const QString kReportPickList = QStringLiteral(
    "select o.id_boletim_ocorrencia_dev as \"Número\", o.data as \"Data\", o.sequencial_pedido as \"Pedido\",\n"
    "       o.codigo_cliente as \"Cliente\", c.razao_social as \"Razão Social\", c.nome_fantazia as \"Fantasia\"\n"
    "  from velda_ven.boletim_ocorrencia_dev o\n"
    "  join velda_fin.cliente c on o.codigo_cliente = c.codigo_cliente\n"
    " where o.gera_recepcao_fisica = 1\n"
    "   and o.sequencial_pedido is not null and (%1 = 0 or o.sequencial_pedido = %1)\n"
    "   and exists (select 1 from velda_ven.lote_devolucao l\n"
    "                where l.id_boletim_ocorrencia_dev = o.id_boletim_ocorrencia_dev)\n"
    " order by o.data desc, o.id_boletim_ocorrencia_dev");

// Orders that have a report, once per report; %1: the report filter, 0 lets every report through.
const QString kOrderPickList = QStringLiteral(
    "select p.sequencial_pedido as \"Pedido\", p.codigo_cliente as \"Cliente\", c.razao_social as \"Razão Social\",\n"
    "       c.nome_fantazia as \"Fantasia\"\n"
    "  from velda_ven.pedido p\n"
    "  join velda_fin.cliente c on p.codigo_cliente = c.codigo_cliente\n"
    "  left join velda_ven.boletim_ocorrencia_dev o on o.sequencial_pedido = p.sequencial_pedido\n"
    " where o.id_boletim_ocorrencia_dev is not null and (%1 = 0 or o.id_boletim_ocorrencia_dev = %1)\n"
    " order by p.data_emissao desc, p.sequencial_pedido");

const QString kView = QStringLiteral("View_Devolucao");

// The field names have to match the columns selected by kReturnListSql. The wording of
// SITUACAO_DESCRICAO and RESULTADO comes from the statement, so the grid translates nothing. For a
// block of 10 labels, RESULTADO reads 'Não liberado' with 0 released, 'Liberado parcial' with 4
// and 'Liberado Integral' with 10.
std::vector<toolkit::GridColumn> returnColumns()
{
    using namespace columns;
    using toolkit::Summary;
    return {
        selection(kView),
        plain(kView, "CODIGO_SETOR", "Setor", 60),
        plain(kView, "DESCRICAO_SETOR", "Descrição Setor", 150),
        plain(kView, "CODIGO_MOTIVO_BLOQUEIO", "Motivo", 60),
        plain(kView, "DESCRICAO_MOTIVO", "Descrição Motivo", 150),
        plain(kView, "ID_BOLETIM_OCORRENCIA_DEV", "Boletim Ocorrência", 110),
        plain(kView, "NUMERO_DOCUMENTO", "Documento", 120),
        plain(kView, "SITUACAO_DESCRICAO", "Situação", 130),
        plain(kView, "RESULTADO", "Resultado", 110),
        plain(kView, "CODIGO_CLIENTE", "Cliente", 70),
        plain(kView, "RAZAO_CLIENTE", "Razão Social", 200),
        summed(plain(kView, "QTDE_ETIQUETAS", "Quantidade Etiquetas", 100), Summary::Sum, ",0"),
        weight(kView, "PESO_ETIQUETAS", "Peso Etiquetas", 100),
        plain(kView, "DATA_BLOQUEIO", "Data", 130),
        plain(kView, "USUARIO_BLOQUEIO", "Usuário", 100),
        memo(kView, "OBSERVACAO", "Observação", 200),
        plain(kView, "NOTA_ENTRADA", "Nota Devolução", 90),
        plain(kView, "ESPECIE", "Espécie", 60),
        plain(kView, "SERIE", "Série", 50),
        plain(kView, "SEQUENCIAL_PEDIDO", "Pedido", 80),
        hidden(plain(kView, "ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
    };
}

// What a typed order or report comes to: a warning that refuses it, or its description.
// Resolves the order or the report field: `lookup` runs with both filters bound and `check`
// judges its rows.
void resolveFilterCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QStringList &lookup,
                       qint64 order, qint64 report, const std::function<CodeResolution(const db::Query &)> &check)
{
    db::Query query(database);
    query.setSql(lookup);
    // One setup serves both lookups, so it names more than either of them uses: kReportLookup has
    // no DATA_EMISSAO and no order parameter, and kOrderLookup has no GERA_RECEPCAO_FISICA.
    query.declareFieldType(QStringLiteral("GERA_RECEPCAO_FISICA"), db::FieldType::Integer);
    query.declareFieldType(QStringLiteral("DATA_EMISSAO"), db::FieldType::DateTime);
    query.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), order);
    query.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), report);
    resolveCodeField(field, caption, toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos), query, check);
}

} // namespace

// Prepares the grid, the selection, the query and the signals of the tab, without opening the
// list. The widgets used here must already exist. The query's hooks have to be in place before the
// first open, because the before-open hook is what binds the parameters.
void TF_BloqueioProducao::setUpReturnsTab()
{
    Grid_Devolucao->setColumns(returnColumns());
    Grid_Devolucao->setQuery(&Qr_Bloqueio_Devolucao);
    // The members are filled by position: grid, tick field, key field, the two fields that are
    // totalled, then the labels showing those totals. Swapping the count with the weight, or one
    // label with the other, would still compile and show each total in the wrong place.
    returnSelection_ = {Grid_Devolucao, QStringLiteral("SELECIONADO"), QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"),
                        QStringLiteral("QTDE_ETIQUETAS"), QStringLiteral("PESO_ETIQUETAS"),
                        Lbl_QtdeDevolucaoSelecionado, Lbl_PesoDevolucaoSelecionado};

    db::Query &list = Qr_Bloqueio_Devolucao;
    list.setSql(kReturnListSql);
    // These four come out of the statement as a literal, a CASE and two counts instead of table
    // columns, so their type is stated here. The after-scroll handler compares the two counts as
    // integers.
    for (const char *count : {"SELECIONADO", "SITUACAO", "QTDE_ETIQUETAS", "QTDE_ETIQUETAS_DESBLOQUEADA"})
        list.declareFieldType(QString::fromLatin1(count), db::FieldType::Integer);
    // The weight is a SUM over the block rows of the history. SQL gives null, not zero, for a SUM
    // without rows, so a block with no such row has an empty weight.
    list.declareFieldType(QStringLiteral("PESO_ETIQUETAS"), db::FieldType::Decimal);
    for (const char *date : {"DATA_BLOQUEIO", "DATA_DESBLOQUEIO"})
        list.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    // Whoever opens the list gets the filters as the widgets stand at that moment, so a caller
    // needs no binding of its own.
    list.beforeOpen = [this](db::Query &) { Qr_Bloqueio_DevolucaoBeforeOpen(); };
    list.afterOpen = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterOpen(); };
    list.afterScroll = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterScroll(); };
    list.afterClose = [this](db::Query &) { Qr_Bloqueio_DevolucaoAfterClose(); };

    // Ticking a row by hand changes the selection without going through the three selection
    // buttons, so the totals are worked out again here.
    connect(Grid_Devolucao, &toolkit::DataGrid::checkChanged, this,
            guarded([this] { toolkit::recalcSelectionTotals(returnSelection_); }));
    // 1 ticks the rows and 0 clears them. The statement returns 0 in SELECIONADO, so a newly read
    // list starts with nothing ticked.
    connect(SpeedButton7, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(returnSelection_, 1); }));
    connect(SpeedButton8, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(returnSelection_, 0); }));
    connect(SpeedButton9, &QToolButton::clicked, this, guarded([this] { toolkit::invertSelection(returnSelection_); }));
    connect(SpeedButton10, &QToolButton::clicked, this, guarded([this] { SpeedButton10Click(); }));
    connect(Spb_DetalhesDevolucaoBloqueio, &QToolButton::clicked, this,
            guarded([this] { Spb_DetalhesDevolucaoBloqueioClick(); }));

    connect(RdG_SituacaoDevolucao, &toolkit::RadioGroup::itemIndexChanged, this,
            guarded([this] { RdG_SituacaoDevolucaoClick(); }));
    // A check box emits toggled when code changes it as well as on a click, so the handler runs
    // however the box changes.
    connect(CkB_Periodo, &QCheckBox::toggled, this, guarded([this] { CkB_PeriodoClick(); }));
    connect(CkB_DocumentoDevolucao, &QCheckBox::toggled, this, guarded([this] { CkB_DocumentoDevolucaoClick(); }));
    connect(Edt_DocumentoDevolucao, &toolkit::LineEdit::exited, this, guarded([this] { Edt_DocumentoDevolucaoExit(); }));
    // The typed codes are checked when the focus leaves the field, not at each keystroke, which
    // would look up half-typed numbers.
    connect(Edt_Pedido, &toolkit::LineEdit::exited, this, guarded([this] { Edt_PedidoExit(); }));
    connect(Edt_BO, &toolkit::LineEdit::exited, this, guarded([this] { Edt_BOExit(); }));
    connect(Edt_Pedido, &toolkit::LineEdit::keyDown, this,
            guarded([this](QKeyEvent *event) { Edt_PedidoKeyDown(event); }));
    connect(Edt_BO, &toolkit::LineEdit::keyDown, this, guarded([this](QKeyEvent *event) { Edt_BOKeyDown(event); }));
    bindButton(SpB_PedidoDevolucao, [this] { SpB_PedidoDevolucaoClick(); });
    bindButton(SpB_BODevolucao, [this] { SpB_BODevolucaoClick(); });
    toolkit::linkCaption(Label10, CkB_Periodo);
    toolkit::linkCaption(Label16, CkB_DocumentoDevolucao);
}

// --- The list

void TF_BloqueioProducao::Qr_Bloqueio_DevolucaoBeforeOpen()
{
    db::Query &list = Qr_Bloqueio_Devolucao;
    // The company is compared directly in the statement, without the "0 means no filter" escape
    // that the order and the report have. No return follows, so it is refuse itself that has to
    // break off the open.
    if (edtEmpresa->value() == 0)
        toolkit::refuse(edtEmpresa, QStringLiteral("Atenção! Informe o campo Empresa!"));
    // Fills the parameters of sql::BlockPeriodCondition, which is joined into kReturnListSql;
    // bindDocumentFilter below does the same for sql::DocumentNumberCondition. A change to either
    // condition has to be matched in its binding.
    bindBlockPeriod(list, CkB_Periodo, Edt_PeriodoInicio, Edt_PeriodoFinal);
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), edtEmpresa->value());
    // A 0 goes through as it is and switches the filter off in the statement. With report 512 and
    // order 0, the list holds the blocks of report 512 whatever their order.
    list.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), Edt_BO->value());
    list.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), Edt_Pedido->value());
    bindDocumentFilter(list, CkB_DocumentoDevolucao, ComboOperadorDevolucao, Edt_DocumentoDevolucao);
    // The index of the chosen option is the value compared in the statement: 0 lists pending
    // blocks, 1 analysed ones and 2 both. The options of the radio group must therefore keep that
    // order.
    list.setParam(QStringLiteral("SITUACAO"), RdG_SituacaoDevolucao->itemIndex());
}

void TF_BloqueioProducao::Qr_Bloqueio_DevolucaoAfterOpen()
{
    Grid_Devolucao->refresh();
    // Label inquiry and blocking stay off for this list whether it is open or closed: the
    // after-close handler disables them too, and the after-scroll handler leaves them alone.
    B_ConsultaEtiqueta->setEnabled(false);
    B_Bloquear->setEnabled(false);
    // The release and detail buttons follow the current row (the after-scroll that comes next).
}

// A block whose labels are all released has nothing left to release; the rows below it may.
void TF_BloqueioProducao::Qr_Bloqueio_DevolucaoAfterScroll()
{
    const db::Query &list = Qr_Bloqueio_Devolucao;
    // The record count is tested first, so no field is read from an empty list. With 10 labels and
    // 4 released the block is pending; with 10 of 10 it is not. A block without labels compares 0
    // with 0 and is not pending either.
    const bool pending = list.recordCount() > 0
                      && list.field(QStringLiteral("QTDE_ETIQUETAS_DESBLOQUEADA")).toInt()
                             != list.field(QStringLiteral("QTDE_ETIQUETAS")).toInt();
    B_Desbloquear->setEnabled(pending);
    // The detail button follows the same test, so on a fully released block it is disabled
    // together with the release.
    Spb_DetalhesDevolucaoBloqueio->setEnabled(pending);
}

void TF_BloqueioProducao::Qr_Bloqueio_DevolucaoAfterClose()
{
    Grid_Devolucao->refresh();
    // Without a list there is no current block to act on. The release and detail buttons come back
    // with the next scroll onto a pending block.
    for (QToolButton *button : {B_ConsultaEtiqueta, B_Bloquear, B_Desbloquear, Spb_DetalhesDevolucaoBloqueio})
        button->setEnabled(false);
    // The totals describe ticked rows that are gone once the list closes; left alone, the labels
    // would go on showing them.
    toolkit::resetSelectionTotals(returnSelection_);
}

void TF_BloqueioProducao::SpeedButton10Click()
{
    // An empty or closed list ends here, before any export starts.
    if (Qr_Bloqueio_Devolucao.recordCount() == 0)
        return;
    // The tick column is screen state and stays out of the sheet while this object lives. It needs
    // a name and has to come before the export: an unnamed temporary would be destroyed at the end
    // of its own statement, before the grid is written.
    toolkit::HiddenColumn selection(*Grid_Devolucao, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*Grid_Devolucao);
}

void TF_BloqueioProducao::Spb_DetalhesDevolucaoBloqueioClick()
{
    // Takes the id from the current record, not from the ticked rows, so one block opens however
    // many are selected. The after-scroll handler enables the button just when there is a record
    // to read.
    openReturnBlockDetail(Qr_Bloqueio_Devolucao.field(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA")));
}

// --- Filters

void TF_BloqueioProducao::RdG_SituacaoDevolucaoClick()
{
    // The list is closed first, so rows found under the previous option never stay below the new
    // one. Without a company the search is skipped, because the before-open handler would refuse
    // it and the user has merely changed an option.
    Qr_Bloqueio_Devolucao.close();
    if (edtEmpresa->value() != 0)
        B_LocalizarClick();
}

void TF_BloqueioProducao::CkB_PeriodoClick()
{
    // These are the same check box and dates that the before-open handler passes to
    // bindBlockPeriod, so what is switched here is what the next search reads.
    switchBlockPeriod(Qr_Bloqueio_Devolucao, CkB_Periodo, Edt_PeriodoInicio, Edt_PeriodoFinal);
}

void TF_BloqueioProducao::CkB_DocumentoDevolucaoClick()
{
    // Takes the same four controls that bindDocumentFilter reads at the next open; the two calls
    // have to name the same ones.
    switchDocumentFilter(Qr_Bloqueio_Devolucao, CkB_DocumentoDevolucao, ComboOperadorDevolucao, Edt_DocumentoDevolucao);
}

void TF_BloqueioProducao::Edt_DocumentoDevolucaoExit()
{
    // Unlike the order and report fields, leaving this one starts a search, provided it holds more
    // than blanks. Passing through it empty leaves the list as it is.
    if (!Edt_DocumentoDevolucao->text().trimmed().isEmpty())
        B_LocalizarClick();
}

// Neither exit searches: a changed code counts at the next search.
void TF_BloqueioProducao::Edt_BOExit()
{
    // The report is judged in three steps, and the first one that fails gives the warning: it must
    // exist, belong to the order typed in "Pedido", and be a physical return.
    resolveFilterCode(database_, Edt_BO, Lbl_DescricaoBO, kReportLookup, Edt_Pedido->value(), Edt_BO->value(),
                      [this](const db::Query &report) -> CodeResolution {
                          if (report.recordCount() == 0)
                              return {QStringLiteral("Boletim de Ocorrência inválido ou não cadastrado.")};
                          const QString description = report.field(QStringLiteral("DESCRICAO")).toText();
                          const QString named = QStringLiteral("Boletim de Ocorrência ") + description;
                          const db::Value order = report.field(QStringLiteral("SEQUENCIAL_PEDIDO"));
                          // With no order typed the test is skipped. With order 700 typed, a
                          // report of order 650 is refused, and so is a report without an order;
                          // the null test comes first so that a missing order is never compared as
                          // a number.
                          if (Edt_Pedido->value() != 0 && (order.isNull() || order.toInt() != Edt_Pedido->value()))
                              return {named + QStringLiteral(" não pertence ao Pedido ") + Edt_Pedido->text() + u'.'};
                          // The pick list asks for the same flag with gera_recepcao_fisica = 1, so
                          // a typed report is held to this rule as well as a picked one.
                          if (report.field(QStringLiteral("GERA_RECEPCAO_FISICA")).toInt() == 0)
                              return {named + QStringLiteral(" não é do tipo de Devolução Física.")};
                          // The first member is the warning; left empty, it accepts the code, and
                          // the second one is the description, such as "Pedido: 650 - Parcial".
                          return {QString(), description};
                      });
}

void TF_BloqueioProducao::Edt_PedidoExit()
{
    // The first row alone is judged, which relies on the order of kOrderLookup. Say order 700 has
    // reports 31 and 45: with 45 typed in "B.O.", its row comes first and the order is accepted;
    // with 50 typed, 31 comes first and the order is refused.
    resolveFilterCode(
        database_, Edt_Pedido, Lbl_DescricaoPedido, kOrderLookup, Edt_Pedido->value(), Edt_BO->value(),
        [this](const db::Query &order) -> CodeResolution {
            if (order.recordCount() == 0)
                return {QStringLiteral("Pedido inválido ou não cadastrado.")};
            const QString named = QStringLiteral("Pedido ") + order.field(QStringLiteral("SEQUENCIAL_PEDIDO")).toText();
            const db::Value report = order.field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
            // The left join keeps an order without a report as one row with a null report, which
            // gives this warning instead of the one for an unknown order.
            if (report.toText().trimmed().isEmpty())
                return {named + QStringLiteral(" não pertence a um Boletim de Ocorrência.")};
            // A report of 0 means none was typed, and then an order with any report will do.
            if (Edt_BO->value() != 0 && report.toInt() != Edt_BO->value())
                return {named + QStringLiteral(" não pertence ao Boletim de Ocorrência ") + Edt_BO->text() + u'.'};
            // The issue date is read with its time, but the description shows just the day.
            const QDateTime issued = order.field(QStringLiteral("DATA_EMISSAO")).toDateTime();
            return {QString(), QStringLiteral("Data Emissão ") + toolkit::formatDate(issued.date())};
        });
}

void TF_BloqueioProducao::SpB_PedidoDevolucaoClick()
{
    // The report typed in "B.O." narrows the orders offered, and 0 offers those of all reports.
    // The exit handler is passed along so that a picked order goes through the same check as a
    // typed one.
    pickCode(Edt_Pedido, sql::withNumbers(kOrderPickList, Edt_BO->value()), [this] { Edt_PedidoExit(); });
}

void TF_BloqueioProducao::SpB_BODevolucaoClick()
{
    // The mirror of the order list: with 700 in "Pedido" the condition reads (700 = 0 or
    // o.sequencial_pedido = 700), and with 0 its first half is true for all rows. Both numbers
    // come from numeric fields, so they can be placed in the text of the statement.
    pickCode(Edt_BO, sql::withNumbers(kReportPickList, Edt_Pedido->value()), [this] { Edt_BOExit(); });
}

void TF_BloqueioProducao::Edt_PedidoKeyDown(QKeyEvent *event)
{
    // The button is handed over instead of its handler, so the key and the click share one way to
    // the pick list. The report field below does the same with its own button.
    pickOnF3(event, SpB_PedidoDevolucao);
}

void TF_BloqueioProducao::Edt_BOKeyDown(QKeyEvent *event)
{
    pickOnF3(event, SpB_BODevolucao);
}

} // namespace quality
