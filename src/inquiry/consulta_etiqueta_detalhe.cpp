/*
 * Shows the traceability rows of one label in a modal grid. The constructor prepares the query and
 * binds the grid to it; exibirDetalhes then opens the query with the label's values and decides
 * from the row count whether the dialog appears.
 */
#include "consulta_etiqueta_detalhe.h"

#include "messages.h"
#include "data_grid.h"
#include "read_only_grid.h"
#include "view_statements.h"

#include <QVBoxLayout>

namespace inquiry {

TF_ConsultaEtiquetaDetalhe::TF_ConsultaEtiquetaDetalhe(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_LoteEntradaDetalhe(database)
{
    setObjectName(QStringLiteral("F_ConsultaEtiquetaDetalhe"));
    setWindowTitle(tr("Detalhes Rastreabilidade"));
    prepareTraceabilityQuery(Q_LoteEntradaDetalhe);
    cxGridPrincipal = readOnlyGrid(clientArea(), QStringLiteral("cxGridPrincipal"), Q_LoteEntradaDetalhe,
                                   {listColumn("DATA_ABATE", tr("Data Abate"), 90),
                                    listColumn("LOTE_RECEPCAO", tr("Lote/Recepção"), 90),
                                    listColumn("PROCEDENCIA", tr("Procedência"), 380),
                                    listColumn("PESO", tr("Peso"), 90, ",0.000")});
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(cxGridPrincipal);
    resize(720, 360);
}

void TF_ConsultaEtiquetaDetalhe::exibirDetalhes(const db::Value &idLoteEntrada, const QDate &dataAbate)
{
    openTraceability(Q_LoteEntradaDetalhe, idLoteEntrada, dataAbate);
    // The count is read after the open, so an empty result ends in the warning and the window does
    // not appear. With one row or more, exec() blocks the caller until the user closes the dialog.
    if (Q_LoteEntradaDetalhe.recordCount() > 0)
        exec();
    else
        toolkit::warning(tr("Etiqueta informada não possui detalhes!"));
}

} // namespace inquiry
