/*
 * Builds a dialog around one read-only grid of a label's storage movements, with the time in, the
 * time out, the chamber, the address and the user. The constructor prepares the query and ties the
 * grid to it but opens nothing, so the caller has to open Q_Enderecamento before it shows the
 * dialog.
 */
#include "consulta_etiqueta_enderecamento.h"

#include "data_grid.h"
#include "read_only_grid.h"
#include "view_statements.h"

#include <QVBoxLayout>

namespace inquiry {

TF_ConsultaEtiquetaEnderecamento::TF_ConsultaEtiquetaEnderecamento(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Enderecamento(database)
{
    setObjectName(QStringLiteral("F_ConsultaEtiquetaEnderecamento"));
    setWindowTitle(tr("Movimentação de Endereçamento"));
    prepareAddressingQuery(Q_Enderecamento);
    cxGrid1 = readOnlyGrid(clientArea(), QStringLiteral("grdEnderecamento"), Q_Enderecamento,
                           {listColumn("DATA_ENTRADA", tr("Data Entrada"), 140),
                            listColumn("DATA_SAIDA", tr("Data Saída"), 140),
                            listColumn("DESCRICAO_CAMARA", tr("Câmara"), 160),
                            listColumn("DESCRICAO_ENDERECO", tr("Endereço"), 160),
                            listColumn("USUARIO", tr("Usuário"), 110)});
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(cxGrid1);
    resize(760, 320);
}

} // namespace inquiry
