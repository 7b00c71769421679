// The label grid: its columns, the label list's events, selection, totals, export and details.
#include "bloqueio_producao.h"

#include "choices.h"
#include "data_grid.h"
#include "grid_columns.h"
#include "grid_export.h"
#include "grid_selection.h"
#include "grid_sheet.h"
#include "guard.h"
#include "label_block_detail.h"
#include "label_search.h"

#include <QToolButton>

namespace quality {

namespace {

using toolkit::GridColumn;
using toolkit::Summary;

const QString kView = QStringLiteral("cxGridLoteEntradaDBTV");

GridColumn column(const char *field, const char *caption, int width = 90)
{
    return columns::plain(kView, field, caption, width);
}

std::vector<GridColumn> labelColumns()
{
    GridColumn weight = columns::summed(column("PESO", "Peso", 80), Summary::Sum, ",0.000");
    weight.displayFormat = QStringLiteral(",0.000");
    return {
        columns::selection(kView),
        column("CODIGO_PRODUTO", "Código", 60),
        column("DESCRICAO_PRODUTO", "Descrição Produto", 200),
        column("NUMERO_CAIXA", "Etiqueta", 110),
        columns::summed(column("QUANTIDADE_ETIQUETA", "Quantidade", 75), Summary::Count, ",0"),
        weight,
        column("NUMERO_DOCUMENTO", "Número Documento", 120),
        column("STATUS", "Status", 110),
        column("DESCRICAO_ENDERECO", "Endereço"),
        column("DESCRICAO_CAMARA", "Câmara"),
        column("ID_RECEPCAO_ORIGEM", "Ordem Recebimento"),
        column("ID_RASTREIO_ORIGEM", "ID Rastreio"),
        column("LOTE_ORIGEM", "Lote Origem"),
        column("DOCUMENTO_ORIGEM", "Documento Origem"),
        column("SIF_ORIGEM", "SIF Origem"),
        column("ID_PALLET", "Pallet", 60),
        column("ID_TABELA_PCP", "Ordem Produção"),
        column("ID_ORDEM_VENDA", "Ordem Venda"),
        column("MERCADO_DESTINO", "Mercado Destino"),
        column("DATA_PRODUCAO", "Data Produção", 110),
        column("DATA_ABATE", "Data Abate"),
        column("CODIGO_RASTREABILIDADE", "Rastreabilidade", 130),
        column("SIF", "SIF", 60),
        column("DATA_BLOQUEIO", "Data Bloqueio", 130),
        column("USUARIO_BLOQUEIO", "Usuário Bloqueio"),
        column("DESCRICAO_SETOR_INDUSTRIA", "Setor Bloqueio", 120),
        column("DESCRICAO_MOTIVO_BLOQUEIO", "Motivo Bloqueio", 120),
        columns::hidden(column("ID_LOTE_ENTRADA", "")),
        column("ID_RECEPCAO_PRODUTO", "Recepção"),
        column("ID_BOLETIM_OCORRENCIA_DEV", "B.O."),
        column("DS_LINHA_PRODUCAO", "Linha de Produção", 160),
        columns::hidden(column("SITUACAO_BLOQUEIO", "")),
        columns::hidden(column("ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
    };
}

} // namespace

void TF_BloqueioProducao::setUpLabelGrid()
{
    cxGridLoteEntrada->setColumns(labelColumns());
    cxGridLoteEntrada->setQuery(&Q_LoteEntrada);
    labelSelection_ = {cxGridLoteEntrada, QStringLiteral("SELECIONADO"), QStringLiteral("ID_LOTE_ENTRADA"),
                       QStringLiteral("QUANTIDADE_ETIQUETA"), QStringLiteral("PESO"), Lbl_QtdeSelecionado,
                       Lbl_PesoSelecionado};
    prepareLabelSearch(Q_LoteEntrada);
    Q_LoteEntrada.afterOpen = [this](db::Query &) { Q_LoteEntradaAfterOpen(); };
    Q_LoteEntrada.afterScroll = [this](db::Query &) { Q_LoteEntradaAfterScroll(); };
    Q_LoteEntrada.afterClose = [this](db::Query &) { Q_LoteEntradaAfterClose(); };

    using toolkit::guarded;
    connect(cxGridLoteEntrada, &toolkit::DataGrid::checkChanged, this,
            guarded([this] { toolkit::recalcSelectionTotals(labelSelection_); }));
    connect(cxGridLoteEntrada, &toolkit::DataGrid::recordDoubleClicked, this, guarded([this] { B_ConsultaEtiquetaClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(labelSelection_, 1); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, guarded([this] { toolkit::setSelection(labelSelection_, 0); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, guarded([this] { toolkit::invertSelection(labelSelection_); }));
    connect(Spb_ExportaExcel, &QToolButton::clicked, this, guarded([this] { Spb_ExportaExcelClick(); }));
    connect(Spb_DetalhesBloqueio, &QToolButton::clicked, this, guarded([this] { Spb_DetalhesBloqueioClick(); }));
    connect(B_ConsultaEtiqueta, &QToolButton::clicked, this, guarded([this] { B_ConsultaEtiquetaClick(); }));
}

bool TF_BloqueioProducao::currentLabelBlocked() const
{
    return Q_LoteEntrada.recordCount() > 0 && Q_LoteEntrada.field(QStringLiteral("SITUACAO_BLOQUEIO")).toInt() == 1;
}

void TF_BloqueioProducao::Q_LoteEntradaAfterOpen()
{
    cxGridLoteEntrada->refresh();
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    B_ConsultaEtiqueta->setEnabled(rows);
    B_Bloquear->setEnabled(rows && !currentLabelBlocked());
    B_Desbloquear->setEnabled(currentLabelBlocked());
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

void TF_BloqueioProducao::Q_LoteEntradaAfterScroll()
{
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    const bool all = RdG_Situacao->itemIndex() == 2;
    B_Bloquear->setEnabled(rows && (all || !currentLabelBlocked()));
    B_Desbloquear->setEnabled(rows && (all || currentLabelBlocked()));
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

void TF_BloqueioProducao::Q_LoteEntradaAfterClose()
{
    cxGridLoteEntrada->refresh();
    for (QToolButton *button : {B_ConsultaEtiqueta, B_Bloquear, B_Desbloquear, Spb_DetalhesBloqueio})
        button->setEnabled(false);
    toolkit::resetSelectionTotals(labelSelection_);
}

void TF_BloqueioProducao::Spb_ExportaExcelClick()
{
    if (Q_LoteEntrada.recordCount() == 0)
        return;
    toolkit::HiddenColumn selection(*cxGridLoteEntrada, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*cxGridLoteEntrada);
}

void TF_BloqueioProducao::B_ConsultaEtiquetaClick()
{
    // The label inquiry screen is not part of the module yet: the command opens nothing.
}

void TF_BloqueioProducao::Spb_DetalhesBloqueioClick()
{
    TF_BloqueioProducaoDetalheEtiqueta detail(database_, this);
    detail.showHistoryRow(Q_LoteEntrada.field(QStringLiteral("ID_HIST_BLOQUEIO_LOTE_ENTRADA")));
    if (detail.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

} // namespace quality
