#pragma once

#include "base_forms.h"
#include "query.h"

namespace toolkit {
class DataGrid;
}

namespace inquiry {

// The storage movements of one label. The inquiry screen binds and opens the list.
class TF_ConsultaEtiquetaEnderecamento : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiquetaEnderecamento(db::Database &database, QWidget *parent = nullptr);

    db::Query Q_Enderecamento;
    toolkit::DataGrid *cxGrid1;
};

} // namespace inquiry
