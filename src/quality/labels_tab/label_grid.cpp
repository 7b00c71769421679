// The label grid: its columns, the label list's events, selection, totals, export and details.
#include "labels_tab.h"

#include "choices.h"
#include "consulta_etiqueta.h"
#include "data_grid.h"
#include "picking_list.h"
#include "grid_selection.h"
#include "guard.h"
#include "label_block_detail.h"
#include "label_columns.h"
#include "label_search.h"
#include "open_recall.h"

#include <QAction>
#include <QToolButton>

namespace quality {

namespace {

const QString kLabelsView = QStringLiteral("cxGridLoteEntradaDBTV");

} // namespace

void LabelsTab::setUpLabelGrid()
{
    cxGridLoteEntrada->setColumns(labelColumns(kLabelsView));
    cxGridLoteEntrada->setQuery(&Q_LoteEntrada);
    // Ties the selection helpers to the grid, its columns and the two total labels. It is filled
    // before the selection bar gets it and before a close of the query resets the totals through
    // it.
    selection_ = {cxGridLoteEntrada, QStringLiteral("SELECIONADO"), QStringLiteral("ID_LOTE_ENTRADA"),
                       QStringLiteral("QUANTIDADE_ETIQUETA"), QStringLiteral("PESO"), Lbl_QtdeSelecionado,
                       Lbl_PesoSelecionado};
    prepareLabelSearch(Q_LoteEntrada);
    Q_LoteEntrada.setActivity(tr("Localizando etiquetas..."));
    // These events keep the actions in step with the query wherever it is opened or closed, for
    // instance by the switches of the date ranges.
    Q_LoteEntrada.afterOpen = [this](db::Query &) { Q_LoteEntradaAfterOpen(); };
    Q_LoteEntrada.afterScroll = [this](db::Query &) { Q_LoteEntradaAfterScroll(); };
    Q_LoteEntrada.afterClose = [this](db::Query &) { Q_LoteEntradaAfterClose(); };

    using toolkit::guarded;
    connectSelectionBar(this, selection_, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao);
    connect(cxGridLoteEntrada, &toolkit::DataGrid::recordDoubleClicked, this, guarded([this] { B_ConsultaEtiquetaClick(); }));
    connect(Spb_ExportaExcel, &QToolButton::clicked, this, guarded([this] { Spb_ExportaExcelClick(); }));
    connect(Spb_DetalhesBloqueio, &QToolButton::clicked, this, guarded([this] { Spb_DetalhesBloqueioClick(); }));
    // The after-events above use this action, so the query must not be opened or closed before it
    // has been created.
    RecolhimentoProduto = new QAction(tr("Recolhimento de Produto"), this);
    RecolhimentoProduto->setObjectName(QStringLiteral("RecolhimentoProduto"));
    RecolhimentoProduto->setEnabled(false);
    connect(RecolhimentoProduto, &QAction::triggered, this, guarded([this] { RecolhimentoProdutoClick(); }));
}

bool LabelsTab::currentLabelBlocked() const
{
    // The record count is tested first, so an empty list counts as not blocked and no field is
    // read without a record.
    return Q_LoteEntrada.recordCount() > 0 && Q_LoteEntrada.field(QStringLiteral("SITUACAO_BLOQUEIO")).toInt() == 1;
}

void LabelsTab::Q_LoteEntradaAfterOpen()
{
    cxGridLoteEntrada->refresh();
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    emit labelInquiryEnabled(rows);
    RecolhimentoProduto->setEnabled(rows);
    // With rows, exactly one of block and release is enabled, according to the current label;
    // without rows both are off.
    emit blockEnabled(rows && !currentLabelBlocked());
    emit releaseEnabled(currentLabelBlocked());
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

void LabelsTab::Q_LoteEntradaAfterScroll()
{
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    // With index 2 both actions are offered on any row, since the ticked labels may differ from
    // the current one; checkSelection() later refuses a mixed choice. With another index and a
    // blocked current label, block is off and release on.
    const bool all = RdG_Situacao->itemIndex() == 2;
    emit blockEnabled(rows && (all || !currentLabelBlocked()));
    emit releaseEnabled(rows && (all || currentLabelBlocked()));
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

void LabelsTab::Q_LoteEntradaAfterClose()
{
    cxGridLoteEntrada->refresh();
    emit labelInquiryEnabled(false);
    RecolhimentoProduto->setEnabled(false);
    emit blockEnabled(false);
    emit releaseEnabled(false);
    Spb_DetalhesBloqueio->setEnabled(false);
    // The ticked rows are gone with the result, so their count and weight must not stay on
    // display.
    toolkit::resetSelectionTotals(selection_);
}

void LabelsTab::Spb_ExportaExcelClick()
{
    host_.checkCompany();
    exportPickingGrid(Q_LoteEntrada, *cxGridLoteEntrada);
}

void LabelsTab::B_ConsultaEtiquetaClick()
{
    if (Q_LoteEntrada.recordCount() == 0)
        return;
    host_.checkCompany();
    inquiry::TF_ConsultaEtiqueta labelInquiry(database_, this);
    // The callback refers to the local dialog that holds it, so it is usable just as long as that
    // dialog lives. The recall gets the dialog as its parent, not the tab.
    labelInquiry.abrirRecolhimento = [this, &labelInquiry](qint64 idLoteEntrada) {
        recall::openRecall(&labelInquiry, database_, idLoteEntrada);
    };
    labelInquiry.AbrirFormModoConsulta(Q_LoteEntrada.field(QStringLiteral("NUMERO_CAIXA")).toText());
}

void LabelsTab::RecolhimentoProdutoClick()
{
    if (Q_LoteEntrada.recordCount() == 0)
        return;
    host_.checkCompany();
    recall::openRecall(this, database_, Q_LoteEntrada.field(QStringLiteral("ID_LOTE_ENTRADA")).toInt());
}

void LabelsTab::Spb_DetalhesBloqueioClick()
{
    host_.checkCompany();
    TF_BloqueioProducaoDetalheEtiqueta detail(database_, this);
    detail.showHistoryRow(Q_LoteEntrada.field(QStringLiteral("ID_HIST_BLOQUEIO_LOTE_ENTRADA")));
    // The list is searched again only if the dialog was accepted; otherwise it stays as it is,
    // ticks included.
    if (detail.exec() == QDialog::Accepted)
        host_.search();
}

} // namespace quality
