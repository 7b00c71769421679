#pragma once

#include "base_forms.h"
#include "case_follow_up.h"
#include "query.h"

class QLabel;
class QPagedPaintDevice;
class QTabWidget;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
}

namespace quality::recall {

// One saved case, reopened: what was saved and why, each customer's follow-up (notified,
// located, disposition, each written once with who and when), the boxes as saved and beside
// them as they are now, a mock recall's times, closing and the printed report.
class TF_RecolhimentoCaso : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_RecolhimentoCaso(db::Database &database, qint64 caseId, QWidget *parent = nullptr);
    ~TF_RecolhimentoCaso() override;

    // Reads the case again, keeping the current customer.
    void recarregar();
    // The step of the current customer, through its dialog.
    void registrarEtapa(Step step);
    void B_EncerrarClick();
    void B_BalancoMassaClick();
    void B_ImprimirClick();
    void printReport(QPagedPaintDevice &device);

    const CaseRecord &caso() const { return record_; }
    // Makes the customer current; false when the case has no such customer.
    bool escolherCliente(qint64 codigoCliente);

    db::Query Q_Clientes;
    db::Query Q_Caixas;
    QToolButton *B_Notificado;
    QToolButton *B_Localizado;
    QToolButton *B_Destino;
    QToolButton *B_Encerrar;
    QToolButton *B_BalancoMassa;
    QToolButton *B_Imprimir;
    QLabel *lblCaso;
    QLabel *lblChave;
    QLabel *lblMotivo;
    QLabel *lblSituacao;
    QLabel *lblTempo;
    QTabWidget *PgC_Caso;
    toolkit::DataGrid *cxGridClientes;
    toolkit::DataGrid *cxGridCaixas;

private:
    void buildLayout();
    void showHeader();
    void fillCustomers();
    void updateButtons();
    const CaseCustomer *currentCustomer() const;

    db::Database &database_;
    qint64 caseId_;
    CaseRecord record_;
};

} // namespace quality::recall
