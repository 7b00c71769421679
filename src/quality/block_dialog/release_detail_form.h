#pragma once

#include "base_forms.h"
#include "block_execution.h"
#include "query.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
class NumEdit;
} // namespace toolkit

namespace quality {

// What the two release windows of a block say when a release input is missing.
struct ReleaseWording {
    QString prefix;         // starts every warning
    QString missingOpinion; // after the prefix, when no opinion was typed
};

// A window that shows one block document with the labels it still covers and releases it:
// the block as it was made, the release sector, reason and opinion, and the label grid. The
// concrete windows lay the controls out, choose the header statement and which labels the
// release frees. Accepted means committed.
class ReleaseDetailForm : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    // Loads the block's header and puts the window in release mode: the block's own fields
    // read-only, the save button off. Its labels are listed when the window is shown.
    void loadBlock(const db::Value &idBloqueioLoteEntrada);

    QString V_TipoOperacao = QStringLiteral("D");

    db::Query Qr_HistBloqueioLoteEntrada;
    db::Query Qr_Lote_Entrada;

    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Desbloqueio;

    QGroupBox *GroupBoxBloqueio;
    QLabel *DBText5; // USUARIO_BLOQUEIO
    QLabel *DBText1; // DATA_BLOQUEIO
    QLabel *DBText4; // DESCRICAO_SETOR_BLOQUEADOR
    QLabel *DBText6; // DESCRICAO_MOTIVO_BLOQUEADOR
    QLineEdit *Edt_NumeroDocumento;
    QPlainTextEdit *DBMemo1; // OBSERVACAO

    toolkit::NumEdit *Edt_SetorResponsavel;
    QToolButton *btnSetorResponsavel;
    QLabel *Lbl_SetorResponsavel;
    toolkit::NumEdit *Edt_MotivoBloqueio;
    QToolButton *btnMotivoBloqueio;
    QLabel *Lbl_MotivoBloqueio;
    QPlainTextEdit *DBMemo2; // PARECER_DESBLOQUEIO
    QLabel *DBTextAssinatura; // ASSINATURA: the signature of the block's release, shown when signed

    toolkit::DataGrid *Grid_LoteEntrada;

    void B_DesbloqueioClick();
    // Both return the internal id of the code they resolved (0 for none).
    qint64 Edt_SetorResponsavelExit();
    qint64 Edt_MotivoBloqueioExit();

protected:
    ReleaseDetailForm(db::Database &database, const QStringList &headerSql, bool labelsPicked,
                      ReleaseWording wording, QWidget *parent);

    // A caption and a value side by side, for the read-only groups.
    static void addCaptioned(QGridLayout *layout, int row, int column, const QString &caption, QWidget *value,
                             int columnSpan = 1);
    // The sector, reason and opinion rows, in the window's order.
    QGridLayout *releaseInputsLayout(bool reasonFirst);
    // A read-only value of the header, selectable for copying.
    static QLabel *valueLabel(const QString &name, QWidget *parent);
    // The header's value of `field` as display text.
    QString headerText(const char *field) const;
    // Fills the read-only fields from the header; the concrete windows add their own.
    virtual void showHeader();
    // Stages what the release acts on and asks; false stops with nothing written.
    virtual bool prepareRelease() = 0;
    // Runs after the release was tried, whatever came of it.
    virtual void afterRelease() {}
    virtual ReleaseScope releaseScope() const = 0;

    db::Database &database_;

private:
    void FormShow() override;
    void Qr_Lote_EntradaBeforeOpen();
    void Qr_Lote_EntradaAfterOpen();
    struct ReleaseInputs {
        qint64 idSetorIndustria = 0;
        qint64 idMotivoBloqueio = 0;
    };
    // The missing-input checks, then the same checks as leaving the code fields.
    ReleaseInputs checkReleaseInputs();

    ReleaseWording wording_;
    QLabel *lblAssinatura_ = nullptr;
};

} // namespace quality
