#pragma once

#include <functional>
#include <optional>

#include "base_forms.h"
#include "case_mass_balance.h"
#include "query.h"

class QLabel;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
}

namespace quality::recall {

// "Balanço de Massa": where every box of a recall's key is now, by line, with the percentages
// accounted for, and the boxes with no record of where they went. Shows a balance computed by
// its opener (a traced recall, a saved case).
class TF_BalancoMassa : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BalancoMassa(db::Database &database, QWidget *parent = nullptr);
    ~TF_BalancoMassa() override;

    // `chave` says whose balance it is ("Mesmo lote de produção: L-A - id 1").
    void mostrar(const QString &chave, const MassBalance &balance);

    // Balances under the busy cursor and shows the result over `parent`; false, showing
    // nothing, when `balance` gives none.
    static bool exibir(db::Database &database, QWidget *parent, const QString &chave,
                       const std::function<std::optional<MassBalance>()> &balance);

    db::Query Q_Balanco;
    db::Query Q_SemDestino;
    QLabel *lblChave;
    QLabel *lblContabilizadas;
    toolkit::DataGrid *cxGridBalanco;
    QLabel *lblSemDestino;
    toolkit::DataGrid *cxGridSemDestino;
};

} // namespace quality::recall
