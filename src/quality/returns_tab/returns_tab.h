#pragma once

#include "block_list_tab.h"

#include "query.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace toolkit {
class ClickLabel;
class DateEdit;
class LineEdit;
class NumEdit;
class RadioGroup;
} // namespace toolkit

namespace quality {

// The returns tab: the blocks raised for customer returns, found by sales order, occurrence
// report, document number, block period and analysis situation; the grid with its selection,
// totals and export; releasing whole blocks and opening one block's detail window.
class ReturnsTab : public BlockListTab {
    Q_OBJECT
public:
    ReturnsTab(db::Database &database, TabHost &host, QWidget *parent = nullptr);

    void clearFilters() override;
    void prepareShow() override;
    db::Query &list() override { return Qr_Bloqueio_Devolucao; }
    toolkit::DataGrid *grid() const override { return Grid_Devolucao; }

    db::Query Qr_Bloqueio_Devolucao;

    toolkit::RadioGroup *RdG_SituacaoDevolucao;
    QCheckBox *CkB_Periodo;
    toolkit::ClickLabel *Label10;
    toolkit::DateEdit *Edt_PeriodoInicio;
    toolkit::DateEdit *Edt_PeriodoFinal;
    toolkit::NumEdit *Edt_Pedido;
    QToolButton *SpB_PedidoDevolucao;
    QLabel *Lbl_DescricaoPedido;
    toolkit::NumEdit *Edt_BO;
    QToolButton *SpB_BODevolucao;
    QLabel *Lbl_DescricaoBO;
    QCheckBox *CkB_DocumentoDevolucao;
    toolkit::ClickLabel *Label16;
    QComboBox *ComboOperadorDevolucao;
    toolkit::LineEdit *Edt_DocumentoDevolucao;
    toolkit::DataGrid *Grid_Devolucao;
    QToolButton *Spb_DetalhesDevolucaoBloqueio;
    QToolButton *SpeedButton7;
    QToolButton *SpeedButton8;
    QToolButton *SpeedButton9;
    QToolButton *SpeedButton10;
    QLabel *Lbl_QtdeDevolucaoSelecionado;
    QLabel *Lbl_PesoDevolucaoSelecionado;

    // --- The list
    void Qr_Bloqueio_DevolucaoBeforeOpen();
    void Qr_Bloqueio_DevolucaoAfterOpen();
    void Qr_Bloqueio_DevolucaoAfterScroll();
    void Qr_Bloqueio_DevolucaoAfterClose();
    void SpeedButton10Click();
    void Spb_DetalhesDevolucaoBloqueioClick();

    // --- Filters
    void RdG_SituacaoDevolucaoClick();
    void CkB_PeriodoClick();
    void CkB_DocumentoDevolucaoClick();
    void Edt_DocumentoDevolucaoExit();
    void Edt_PedidoExit();
    void Edt_BOExit();
    void Edt_PedidoKeyDown(QKeyEvent *event);
    void Edt_BOKeyDown(QKeyEvent *event);
    void SpB_PedidoDevolucaoClick();
    void SpB_BODevolucaoClick();

private:
    // Layout (returns_tab_layout.cpp).
    void buildLayout();
    void setUpList();
    void connectHandlers();
};

} // namespace quality
