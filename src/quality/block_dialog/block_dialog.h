#pragma once

#include "base_forms.h"
#include "block_execution.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class CodeField;
class NumEdit;
} // namespace toolkit

namespace quality {

// The block and release dialog: the responsible sector, the reason, the document number and
// an observation (block) or opinion (release); its button runs the operation on the keys the
// screen staged. Accepted means committed.
class TF_BloqueioProducaoDetalhe : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BloqueioProducaoDetalhe(db::Database &database, QWidget *parent = nullptr);

    bool validou = false;                      // result of the last code lookup
    QString tipoOperacao = QStringLiteral("B"); // "B" block, "D" release
    double V_CodigoEmpresa = 0;
    int V_TipoOperacaoDocumento = 0;           // 0 label ids staged (list 1), 1 block documents (list 9)
    bool V_SomenteEmEstoque = false;           // block only labels still in stock (a recall)
    bool V_DocumentoPorEmpresa = false;        // one document per company of the labels (a recall)
    WriteOutcome V_Resultado;                  // what the last accepted run wrote and left alone

    QLabel *lblSetorResponsavel;
    toolkit::CodeField *SetorResponsavel; // edtSetorResponsavel, btnSetorResponsavel, txtSetorResponsavel
    QLabel *lblMotivoBloqueio;
    toolkit::CodeField *MotivoBloqueio;
    QLabel *Label1;
    QLineEdit *Edt_NumeroDocumento;
    QLabel *Lbl_ObservacaoParecer;
    QPlainTextEdit *Memo_Observacao;
    QToolButton *B_Bloquear;

    // The internal id the last lookup of the field found; 0 when none.
    static qint64 fieldId(const toolkit::NumEdit *edit);

    void B_BloquearClick();
    bool ValidateOperationFields();

private:
    void FormShow() override;
    void btnClick(QToolButton *button);
    void edtExit(toolkit::NumEdit *edit);
    void edtKeyDown(toolkit::NumEdit *edit, QKeyEvent *event);
    void OpenFieldSearch(QToolButton *button, const QString &statement);
    bool ResolveFieldCode(toolkit::NumEdit *edit, const QStringList &statement);
    bool isRelease() const { return tipoOperacao != u"B"; }

    db::Database &database_;
};

} // namespace quality
