#pragma once

#include "base_forms.h"
#include "query.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace toolkit {
class NumEdit;
}

namespace quality {

// The block data of one blocked label, as its history row holds it: who, when, sector,
// reason, document and observation. Nothing in it can be changed.
class TF_BloqueioProducaoDetalheEtiqueta : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BloqueioProducaoDetalheEtiqueta(db::Database &database, QWidget *parent = nullptr);

    db::Query Qr_HistBloqueioLoteEntrada;
    QString V_TipoOperacao;

    toolkit::NumEdit *Edt_SetorResponsavel;
    QToolButton *btnSetorResponsavel;
    QLabel *DBText2;
    toolkit::NumEdit *Edt_MotivoBloqueio;
    QToolButton *btnMotivoBloqueio;
    QLabel *DBText3;
    QLineEdit *Edt_NumeroDocumento;
    QPlainTextEdit *DBMemo1;
    QLabel *DBText1;
    QLabel *DBText5;
    QToolButton *B_Novo;
    QToolButton *B_Grava;

    // Opens the history row and makes every input inert, as the label grid's detail button does.
    void showHistoryRow(const db::Value &idHistBloqueioLoteEntrada);

private:
    void showFields();
};

} // namespace quality
