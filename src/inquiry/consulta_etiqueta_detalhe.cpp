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
    setWindowTitle(QStringLiteral("Detalhes Rastreabilidade"));
    prepareTraceabilityQuery(Q_LoteEntradaDetalhe);
    cxGridPrincipal = readOnlyGrid(clientArea(), QStringLiteral("cxGridPrincipal"), Q_LoteEntradaDetalhe,
                                   {listColumn("DATA_ABATE", "Data Abate", 90), listColumn("LOTE_RECEPCAO", "Lote/Recepção", 90),
                                    listColumn("PROCEDENCIA", "Procedência", 380), listColumn("PESO", "Peso", 90, ",0.000")});
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(cxGridPrincipal);
    resize(720, 360);
}

void TF_ConsultaEtiquetaDetalhe::exibirDetalhes(const db::Value &idLoteEntrada, const QDate &dataAbate)
{
    openTraceability(Q_LoteEntradaDetalhe, idLoteEntrada, dataAbate);
    if (Q_LoteEntradaDetalhe.recordCount() > 0)
        exec();
    else
        toolkit::warning(QString::fromUtf8("Etiqueta informada não possui detalhes!"));
}

} // namespace inquiry
