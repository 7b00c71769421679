#pragma once

#include "grid_selection.h"
#include "release_detail_form.h"

namespace quality {

// One return block: its header, analysis situation and return document, and the labels still
// blocked under it. Releasing frees the picked labels and marks the block analysed.
class TF_BloqueioProducaoDetalheDevolucao : public ReleaseDetailForm {
    Q_OBJECT
public:
    explicit TF_BloqueioProducaoDetalheDevolucao(db::Database &database, QWidget *parent = nullptr);

    QLabel *DBTextResultado;
    QLabel *DBTextSituacao;
    QLabel *DBTextBO;
    QLabel *DBTextPedido;
    QLabel *DBTextNotaEntrada;
    QLabel *DBTextEspecie;
    QLabel *DBTextSerie;

    QToolButton *SpeedButton7; // select all
    QToolButton *SpeedButton8; // deselect all
    QToolButton *SpeedButton9; // invert
    QToolButton *SpeedButton10; // export
    QLabel *Lbl_QtdeDevolucaoSelecionado;
    QLabel *Lbl_PesoDevolucaoSelecionado;

    // Puts the picked labels' ids in key list 10; how many.
    int StageReturnLabels();

protected:
    void showHeader() override;
    bool prepareRelease() override;
    void afterRelease() override;
    ReleaseScope releaseScope() const override { return ReleaseScope::StagedLabelsOfBlock; }

private:
    void SetReturnLabelSelection(int mode);
    void SpeedButton10Click();

    toolkit::SelectionGrid selection_;
};

} // namespace quality
