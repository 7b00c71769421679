#pragma once

#include "base_forms.h"
#include "query.h"
#include "recall_case.h"
#include "recall_trace.h"

#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QRadioButton;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
}

namespace quality::recall {

// The product recall: from one box, every box of the same key (traceability code, production
// lot, production order, origin trace, or slaughter date and SIF) in the companies granted to
// the user, where each one is now, a summary by status and by customer, the block of what is
// still in stock in one step, the export of the grid and the printed report.
class TF_RecolhimentoProduto : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_RecolhimentoProduto(db::Database &database, QWidget *parent = nullptr);
    ~TF_RecolhimentoProduto() override;

    // Starts from a label, or from a typed or scanned code decoded as the label inquiry does;
    // false (after saying why) when there is no box to start from or its company is not granted.
    bool iniciarPorEtiqueta(qint64 idLoteEntrada);
    bool iniciarPorCodigo(const QString &codigo);

    // Traces the siblings of the chosen key; says so when the box has none.
    void Rastrear();
    void B_BloquearEstoqueClick();
    // Records the traced recall as a case, with the documents blocked from here; once saved,
    // a later block from here is linked to the case as soon as it is written.
    void B_SalvarRecolhimentoClick();
    // Shows where every box of the traced key is now, and which went nowhere on record.
    void B_BalancoMassaClick();
    void B_ExportarClick();
    // Writes the recall's list of boxes (lot, product, quantity, place or customer, dispatch,
    // invoice) to an XLSX file the user names.
    void B_ListaCaixasClick();
    void B_ImprimirClick();
    // The saved cases, this recall's among them once saved.
    void B_RecolhimentosClick();
    void printReport(QPagedPaintDevice &device);

    RecallKey chave() const;
    void escolherChave(RecallKey key);
    const RecallSummary &resumo() const { return summary_; }
    const std::optional<StartLabel> &caixaInicial() const { return start_; }
    const std::optional<SavedCase> &recolhimentoGravado() const { return case_; }

    db::Query Q_Rastreio;

    QToolButton *B_Rastrear;
    QToolButton *B_BloquearEstoque;
    QToolButton *B_SalvarRecolhimento;
    QToolButton *B_BalancoMassa;
    QToolButton *B_Exportar;
    QToolButton *B_ListaCaixas;
    QToolButton *B_Imprimir;
    QToolButton *B_Recolhimentos;
    QLineEdit *edtCodBar;
    QLabel *lblCaixa;
    QGroupBox *GrB_Chave;
    QButtonGroup *RdG_Chave;
    QLabel *lblResumoSituacao;
    QLabel *lblResumoClientes;
    QLabel *lblTempo;
    QLabel *lblDocumentos; // the block documents the last block wrote, one per company
    QLabel *lblRecolhimento; // the case saved from the trace
    toolkit::DataGrid *cxGridRastreio;

private:
    void buildLayout();
    bool start(std::optional<StartLabel> label, const QString &shownCode);
    void showStart();
    void showSummary();
    void updateButtons();
    void edtCodBarExit();
    bool typedAnotherBox() const;
    // The name the PDF dialog offers: the key, its value and the day of the trace.
    QString pdfFileName() const;

    db::Database &database_;
    db::Query layout_;
    std::optional<StartLabel> start_;
    RecallSummary summary_;
    double seconds_ = 0;
    QDateTime tracedAt_;
    // The recall the documents and the case below belong to: the start box and the key traced.
    std::optional<std::pair<qint64, RecallKey>> recall_;
    std::vector<qint64> documents_;
    std::optional<SavedCase> case_;
};

} // namespace quality::recall
