// The label grid: its columns, the label list's events, selection, totals, export and details.
#include "bloqueio_producao.h"

#include "choices.h"
#include "consulta_etiqueta.h"
#include "data_grid.h"
#include "grid_export.h"
#include "grid_selection.h"
#include "grid_sheet.h"
#include "guard.h"
#include "label_block_detail.h"
#include "label_columns.h"
#include "label_search.h"
#include "open_recall.h"

#include <QToolButton>

namespace quality {

namespace {

const QString kView = QStringLiteral("cxGridLoteEntradaDBTV");

} // namespace

// Ties the grid, the label query and the selection totals together. The query's callbacks are set
// here, before a search opens it, so the buttons follow its state from the first result on.
void TF_BloqueioProducao::setUpLabelGrid()
{
    cxGridLoteEntrada->setColumns(labelColumns(kView));
    cxGridLoteEntrada->setQuery(&Q_LoteEntrada);
    // Filled by position: grid, tick field, key field, quantity field, weight field, then the two
    // total labels. Swapping two of the strings would still compile but sum or tick the wrong
    // field.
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

// The row count is tested first, so an empty list answers false without reading a field; the
// button rules below rely on that.
bool TF_BloqueioProducao::currentLabelBlocked() const
{
    return Q_LoteEntrada.recordCount() > 0 && Q_LoteEntrada.field(QStringLiteral("SITUACAO_BLOQUEIO")).toInt() == 1;
}

// An empty result disables all four buttons, since currentLabelBlocked is false without rows.
// Otherwise the current label decides: a blocked one enables release and details, a free one
// enables block.
void TF_BloqueioProducao::Q_LoteEntradaAfterOpen()
{
    cxGridLoteEntrada->refresh();
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    B_ConsultaEtiqueta->setEnabled(rows);
    B_Bloquear->setEnabled(rows && !currentLabelBlocked());
    B_Desbloquear->setEnabled(currentLabelBlocked());
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

// With option index 2 chosen, block and release are both enabled on any row, as the list may mix
// blocked and free labels. With another option only the action that fits the current label is
// enabled. Details still need a blocked label in either case.
void TF_BloqueioProducao::Q_LoteEntradaAfterScroll()
{
    const bool rows = Q_LoteEntrada.recordCount() > 0;
    const bool all = RdG_Situacao->itemIndex() == 2;
    B_Bloquear->setEnabled(rows && (all || !currentLabelBlocked()));
    B_Desbloquear->setEnabled(rows && (all || currentLabelBlocked()));
    Spb_DetalhesBloqueio->setEnabled(currentLabelBlocked());
}

// Without an open list there is no current label to act on, so the buttons go off and the selected
// quantity and weight are reset with them.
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
    // Declared before the export and in scope until it returns, so the tick column is kept out of
    // the sheet.
    toolkit::HiddenColumn selection(*cxGridLoteEntrada, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(*cxGridLoteEntrada);
}

// Reached from the toolbar and from a double click on the grid, so it checks for rows itself
// instead of relying on the button being disabled.
void TF_BloqueioProducao::B_ConsultaEtiquetaClick()
{
    if (Q_LoteEntrada.recordCount() == 0)
        return;
    inquiry::TF_ConsultaEtiqueta labelInquiry(database_, this);
    // Set before the form opens so it can be used from there. The callback holds a reference to
    // the form that stores it, so it must not be copied to anything that lives longer.
    labelInquiry.abrirRecolhimento = [this, &labelInquiry](qint64 idLoteEntrada) {
        recall::openRecall(&labelInquiry, database_, idLoteEntrada);
    };
    labelInquiry.AbrirFormModoConsulta(Q_LoteEntrada.field(QStringLiteral("NUMERO_CAIXA")).toText());
}

void TF_BloqueioProducao::Spb_DetalhesBloqueioClick()
{
    TF_BloqueioProducaoDetalheEtiqueta detail(database_, this);
    // This key is read from the query itself; labelColumns has no column for it, so the label
    // statement must keep selecting it.
    detail.showHistoryRow(Q_LoteEntrada.field(QStringLiteral("ID_HIST_BLOQUEIO_LOTE_ENTRADA")));
    // Only an accepted dialog repeats the search, which closes the lists and so drops the current
    // selection; a cancelled one leaves the list as it was.
    if (detail.exec() == QDialog::Accepted)
        B_LocalizarClick();
}

} // namespace quality
