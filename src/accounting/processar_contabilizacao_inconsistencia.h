#pragma once

#include "base_forms.h"
#include "error_dialog.h"
#include "inconsistency_report.h"
#include "query.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
}

namespace accounting {

// The list of the accounting inconsistencies the suite recorded for the last failed operation,
// with its printed report. Opened only by the error dialog.
class TF_ProcessarContabilizacaoInconsistencia : public shell::TF_Single_Form5, public shell::InconsistencyList {
    Q_OBJECT
public:
    // Every column of the recorded rows plus DESCRICAO, the description cut at 250 characters.
    static const QStringList InconsistenciaSql;

    // Opens the list query on `database` (which must outlive the form); a failure propagates.
    explicit TF_ProcessarContabilizacaoInconsistencia(db::Database &database, QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    bool reopen() override;
    void showModal() override;

    // Prints the report of the query's rows on the device (a printer or a PDF writer).
    void printReport(QPagedPaintDevice &device);

    QToolButton *B_Imprime;
    toolkit::DataGrid *cxGrid1;
    db::Query Q_Inconsistencia;
    InconsistencyReport Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Prints to the default printer; with no printer installed, into a PDF file the user names.
    void B_ImprimeClick();

private:
    void FormCreate();
    void RelatorioBeforePrint();

    db::Database &database_;
};

// The factory the error dialog creates the list with.
shell::TF_Erro::ListFactory inconsistencyListFactory(db::Database &database);

} // namespace accounting
