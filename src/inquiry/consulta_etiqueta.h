#pragma once

#include "base_forms.h"
#include "query.h"

#include <QHash>

#include <functional>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace toolkit {
class ClickLabel;
}

namespace inquiry {

class HistoryPanel;
class TF_ImpressaoEtiquetasMensagem;

// Everything known about one label: its data, its state as a coloured status, and every operation
// on its box, newest first. Opened in query mode on a label number; nothing is written.
class TF_ConsultaEtiqueta : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaEtiqueta(db::Database &database, QWidget *parent = nullptr);
    ~TF_ConsultaEtiqueta() override;

    // Shows the screen modally on the label number; an empty number does nothing.
    void AbrirFormModoConsulta(const QString &numeroEtiqueta);

    // Query mode's start, once the window is up: the code field read-only, decoding and loading of
    // the given number.
    void FormShow() override;
    void edtCodBarExit();
    void btnLocalizarClick();
    void lblEnderecoClick();
    void B_DetalhesEtiquetaClick();
    void B_RecolhimentoClick();

    // Opens a product recall from the shown label (its id); the screen that opens the inquiry
    // sets it, the inquiry itself knows nothing of recalls. Unset, "Recolhimento" stays off.
    std::function<void(qint64 idLoteEntrada)> abrirRecolhimento;

    // The field's shown text, by the label statement's field name (DESCRICAO, PESO_BRUTO, ...).
    QString shownField(const QString &field) const;

    db::Query Q_ParametoCodigoBarras;
    db::Query Q_LoteEntrada;
    db::Query Q_Operacoes;

    bool modoConsulta = false;

    QToolButton *btnLocalizar;
    QToolButton *B_DetalhesEtiqueta;
    QToolButton *B_Recolhimento;
    QCheckBox *cbCodBarManual;
    QLineEdit *edtCodBar;
    toolkit::ClickLabel *lblEndereco;
    QLabel *pnlStatus;
    HistoryPanel *ctrlgrdOperacao;
    TF_ImpressaoEtiquetasMensagem *messageBox;

private:
    void buildLayout();
    void startConsultation();
    void DecodeAndFindLabel();
    // The box number the plant's layout cuts out of the code; empty when it cannot.
    std::optional<QString> decodeBoxNumber();
    void openLabel(const QString &numeroCaixa);
    void showMessage(const QString &text);
    void Q_LoteEntradaAfterOpen();
    void Q_OperacoesAfterOpen();
    void showFields();
    void lblEnderecoMouseEnter();
    void lblEnderecoMouseLeave();

    db::Database &database_;
    QString DadosEntrada;
    QString numero_caixa;
    QHash<QString, QLabel *> fields_;
};

} // namespace inquiry
