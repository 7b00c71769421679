#pragma once

#include "filter_field_table.h"
#include "pick_buttons.h"
#include "statement_parts.h"
#include "screen_tab.h"

#include "grid_selection.h"
#include "query.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

namespace toolkit {
class ClickLabel;
class DataGrid;
class DateEdit;
class LineEdit;
class NumEdit;
class RadioGroup;
} // namespace toolkit

namespace quality {

// The labels tab: the produced boxes found by warehouse, situation, dates, label number and
// every code filter; the label grid with its selection, totals, export, block details and the
// label inquiry; staging the ticked labels for a block or release. Controls and handlers
// carry the screen's names, also as Qt object names, so the generic handlers find a field's
// partners by swapping the name prefix (edtCamara, btnCamara, txtCamara).
class LabelsTab : public ScreenTab {
    Q_OBJECT
public:
    LabelsTab(db::Database &database, TabHost &host, QWidget *parent = nullptr);

    void search() override;
    void clearFilters() override;
    void prepareShow() override;
    void pageChanged(bool current) override;
    Staging staging() const override { return Staging::Labels; }
    db::Query &list() override { return Q_LoteEntrada; }
    toolkit::DataGrid *grid() const override { return cxGridLoteEntrada; }
    int countSelectedRows() const override;
    void checkSelection(const QString &operation) override;
    std::vector<qint64> selectedKeys(const QString &operation) override;
    void inquireCurrentLabel() override { B_ConsultaEtiquetaClick(); }
    QList<QAction *> gridMenuActions() const override { return {RecolhimentoProduto}; }

    bool vExecutandoOnExit = false; // the label field's exit is running its own search

    db::Query Q_LoteEntrada;

    // --- Band Panel4
    QFrame *Panel4;
    QLabel *Label2;
    toolkit::RadioGroup *RdG_Situacao;
    toolkit::RadioGroup *RdG_SituacaoEtiquetas;
    QLabel *lblAlm1;
    toolkit::NumEdit *edtAlmoxarifado;
    QToolButton *btnAlmoxarifado;
    QLabel *lblAlmoxarifado;
    QLabel *lblLin1;
    toolkit::NumEdit *edtLinhaProd;
    QToolButton *btnLinhaProd;
    QLabel *lblLinhaProd;
    QCheckBox *ckbxListarSomenteProdSemLinha;
    QLabel *lblProduto;
    toolkit::NumEdit *edtProduto;
    QToolButton *btnProduto;
    QLabel *txtProduto;
    QLabel *lblOrdemProducao;
    toolkit::NumEdit *edtOrdemProducao;
    QToolButton *btnOrdemProducao;
    QLabel *txtOrdemProducao;
    QCheckBox *ckbDataBloqueio;
    toolkit::ClickLabel *lblDataBloqueio;
    toolkit::DateEdit *edtDataBloqueioIni;
    toolkit::DateEdit *edtDataBloqueioFim;

    // --- Main filter band pnlFiltros
    QFrame *pnlFiltros;
    QCheckBox *ckbDataProducao;
    toolkit::ClickLabel *lblDataProducao;
    toolkit::DateEdit *edtDataProducaoIni;
    toolkit::DateEdit *edtDataProducaoFim;
    QCheckBox *ckbDataAbate;
    toolkit::ClickLabel *lblDataAbate;
    toolkit::DateEdit *edtDataAbateIni;
    toolkit::DateEdit *edtDataAbateFim;
    QCheckBox *ckbEtiqueta;
    QLabel *Label1;
    toolkit::LineEdit *edtEtiqueta;
    QFrame *Panel1;
    toolkit::ClickLabel *lblMostrarMenosMais;
    toolkit::ClickLabel *lblMostrarRastreioOrigem;

    // --- Extra filters pnlFiltros2
    QFrame *pnlFiltros2;
    QLabel *lblCamara;
    toolkit::NumEdit *edtCamara;
    QToolButton *btnCamara;
    QLabel *txtCamara;
    QLabel *Label3;
    toolkit::NumEdit *edtPallet;
    QToolButton *btnPallet;
    QLabel *txtPallet;
    QLabel *lblEndereco;
    toolkit::NumEdit *edtEndereco;
    QToolButton *btnEndereco;
    QLabel *txtEndereco;
    QLabel *lblOrdemVenda;
    toolkit::NumEdit *edtOrdemVenda;
    QToolButton *btnOrdemVenda;
    QLabel *txtOrdemVenda;
    QLabel *lblDestino;
    toolkit::NumEdit *edtDestino;
    QToolButton *btnDestino;
    QLabel *txtDestino;
    QLabel *lblRastreabilidade;
    toolkit::LineEdit *edtRastreabilidade;
    QLabel *lblSIF;
    toolkit::LineEdit *edtSIF;
    QLabel *lblRecepcao;
    toolkit::NumEdit *edtRecepcao;
    QToolButton *btnRecepcao;
    QLabel *txtRecepcao;
    QLabel *lblBO;
    toolkit::NumEdit *edtBO;
    QToolButton *btnBO;
    QLabel *txtBO;

    // --- Origin-trace filters pnlFiltrosRastreioOrigem
    QFrame *pnlFiltrosRastreioOrigem;
    QLabel *lbOrdemRecebimento;
    toolkit::NumEdit *edtOrdemRecebimento;
    QToolButton *btnOrdemRecebimento;
    QLabel *txtOrdemRecebimento;
    QLabel *lbDocumento;
    toolkit::LineEdit *edtDocumento;
    QToolButton *btnDocumento;
    QLabel *txtDocumento;
    QLabel *lbRastreioOrigem;
    toolkit::NumEdit *edtRastreioOrigem;
    QToolButton *btnRastreioOrigem;
    QLabel *txtRastreioOrigem;
    QLabel *lbSIFOrigem;
    toolkit::NumEdit *edtSIFOrigem;
    QToolButton *btnSIFOrigem;
    QLabel *txtSIFOrigem;
    QLabel *lbLoteOrigem;
    toolkit::LineEdit *edtLoteOrigem;
    QToolButton *btnLoteOrigem;
    QLabel *txtLoteOrigem;

    // --- Grid and selection bar
    QFrame *pnlLoteEntrada;
    toolkit::DataGrid *cxGridLoteEntrada;
    QFrame *Panel6;
    QToolButton *Spb_DetalhesBloqueio;
    QFrame *pnlSelecaoGrid;
    QToolButton *b_SelecionarTodos;
    QToolButton *b_DesmarcarTodos;
    QToolButton *b_InverterSelecao;
    QToolButton *Spb_ExportaExcel;
    QFrame *Panel9;
    QLabel *Label5;
    QLabel *Lbl_QtdeSelecionado;
    QLabel *Label6;
    QLabel *Lbl_PesoSelecionado;
    // The grid's pop-up item that starts a product recall from the current label.
    QAction *RecolhimentoProduto;

    // --- Situation (labels_tab.cpp)
    void RdG_SituacaoClick();
    void RdG_SituacaoEtiquetasClick();

    // --- Label grid (label_grid.cpp)
    void Q_LoteEntradaAfterOpen();
    void Q_LoteEntradaAfterScroll();
    void Q_LoteEntradaAfterClose();
    void Spb_ExportaExcelClick();
    void B_ConsultaEtiquetaClick();
    void Spb_DetalhesBloqueioClick();
    void RecolhimentoProdutoClick();

    // --- Filter fields (label_filter_fields.cpp)
    void btnAlmoxarifadoClick();
    // False when the typed warehouse is not one of the company's (warned, the focus back in it).
    bool edtAlmoxarifadoExit();
    void edtAlmoxarifadoKeyDown(QKeyEvent *event);
    void btnLinhaProdClick();
    void edtLinhaProdExit();
    void edtLinhaProdKeyDown(QKeyEvent *event);
    void btnOrdemProducaoClick();
    void edtOrdemProducaoExit();
    // Generic handlers of the fields of the filter-field table.
    void btnClick(QToolButton *sender);
    void edtExit(QLineEdit *sender);
    void edtKeyDown(QLineEdit *sender, QKeyEvent *event);
    void edtRastreioOrigemExit();
    void edtSIFOrigemExit();
    void edtDocumentoExit();
    void edtLoteOrigemExit();

    // --- Switches and panels (label_filter_switches.cpp)
    void ckbDataClick(QCheckBox *sender);
    void lblDataClick(toolkit::ClickLabel *sender);
    void ckbEtiquetaClick();
    // True when it ran a search of its own, completed or refused.
    bool edtEtiquetaExit();
    void ckbxListarSomenteProdSemLinhaClick();
    void lblMostrarMenosMaisClick();
    void lblMostrarRastreioOrigemClick();

private:
    // Layout (labels_tab_layout.cpp).
    void buildLayout();
    void buildPanel4();
    void buildFilterBand();
    void buildExtraFilters();
    void buildOriginFilters();
    void buildGridPanels();

    // Handler wiring.
    void connectSituation();
    void connectFilterFields();
    void connectSwitches();
    void setUpLabelGrid();
    void bindLink(toolkit::ClickLabel *link, void (LabelsTab::*click)());
    // Shows or hides the extra filter band and captions its link to match.
    void showMoreFilters(bool show);

    // What the filter-field table's statements depend on besides the typed code.
    FilterContext filterContext() const;
    void RefreshLabelSearch();
    // Shows the description `lookup` finds for the field's code; a code that finds none warns,
    // keeps the focus in the field and gives false.
    bool describeCode(toolkit::NumEdit *field, QLabel *caption, toolkit::EmptyCaption empty,
                      const sql::Lookup &lookup, const QString &condition, const QString &warning);
    void OpenFieldSearch(QToolButton *button, const QString &statement);
    void ResolveFieldCode(QLineEdit *field, const QString &statement);
    void paintLabelDates();
    void fillEmptyDatesWithServerDate(QCheckBox *box);

    // The label search (labels_tab_search.cpp).
    // `warning`: %1 the field's text, %2 the receiving order's.
    void checkOriginMembership(QLineEdit *field, bool filled, const QString &keyColumn, const db::Value &key,
                               const QString &warning);
    bool currentLabelBlocked() const;

    // What the two links show; kept here, as their captions are translated.
    bool moreFiltersShown_ = false;
    bool originFiltersShown_ = false;

    db::Database &database_;
    TabHost &host_;
    PickButtons pickButtons_;
    toolkit::SelectionGrid selection_;
};

} // namespace quality
