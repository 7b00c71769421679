#pragma once

#include "base_forms.h"
#include "query.h"

#include <QDate>

namespace toolkit {
class DataGrid;
}

namespace inquiry {

// Where the meat of one label came from: slaughter dates, lots or receptions, origins, weights.
class TF_ConsultaEtiquetaDetalhe : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiquetaDetalhe(db::Database &database, QWidget *parent = nullptr);

    // Loads the label's origins and shows them modally; with none, a warning instead.
    void exibirDetalhes(const db::Value &idLoteEntrada, const QDate &dataAbate);

    db::Query Q_LoteEntradaDetalhe;
    toolkit::DataGrid *cxGridPrincipal;
};

} // namespace inquiry
