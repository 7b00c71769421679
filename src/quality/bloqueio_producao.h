#pragma once

#include "base_forms.h"
#include "grid_selection.h"
#include "label_search.h"
#include "query.h"

#include <QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QMenu;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class ClickLabel;
class DataGrid;
class DateEdit;
class LineEdit;
class NumEdit;
class RadioGroup;
} // namespace toolkit

namespace quality {

// The quality-control screen: a company strip over three tabs (labels, blocked documents,
// returns). Controls and handlers carry the screen's names, also as Qt object names, so the
// generic handlers find a field's partners by swapping the name prefix (edtCamara, btnCamara,
// txtCamara). The frame and the toolbar live in bloqueio_producao.cpp, the layout in
// screen_layout.cpp and other_tabs.cpp, the filter fields in filter_fields.cpp and
// filter_switches.cpp, the statements in labels_filter_sql.h.
class TF_BloqueioProducao : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    // Every statement runs on `database`, which must outlive the screen.
    explicit TF_BloqueioProducao(db::Database &database, QWidget *parent = nullptr);
    ~TF_BloqueioProducao() override;

    // --- Form state
    int empresaCorrente = 0;          // company of the first active line (Q_Linha); 0 = no restriction
    bool vExecutandoOnExit = false;   // the label field's exit is running its own search
    int V_AtivaBloqueioDevolucao = 0; // returns-blocking switch of the current company

    // --- Datasets
    db::Query Q_Linha;
    db::Query Q_LoteEntrada;
    db::Query Qr_Bloqueio_Lote_Entrada;
    db::Query Qr_Bloqueio_Devolucao;

    // --- Toolbar ("&Sair" of the base form comes first)
    QToolButton *B_Localizar;
    QToolButton *B_Bloquear;
    QToolButton *B_Desbloquear;
    QToolButton *B_ConsultaEtiqueta;
    QToolButton *B_LimparFiltro;

    // --- Company strip
    QFrame *pnlFiltroPrincipal;
    QLabel *lblEmp1;
    toolkit::NumEdit *edtEmpresa;
    QToolButton *btnEmpresa;
    QLabel *lblEmpresa;

    QTabWidget *PgC_ControleQualidade;
    QWidget *TbS_Etiquetas;
    QWidget *TbS_DocumentosBloqueados;
    QWidget *TbS_Devolucoes;

    // --- Labels tab, band Panel4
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

    // --- Labels tab, main filter band pnlFiltros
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

    // --- Labels tab, extra filters pnlFiltros2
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

    // --- Labels tab, origin-trace filters pnlFiltrosRastreioOrigem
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

    // --- Labels tab, grid and selection bar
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

    // --- Documents tab
    QFrame *Pnl_DadosDocumento;
    QCheckBox *CkB_DataBloqueio;
    toolkit::ClickLabel *Label4;
    toolkit::DateEdit *Edt_DataBloqueioInicio;
    toolkit::DateEdit *Edt_DataBloqueioFinal;
    toolkit::NumEdit *edtSetorResponsavel;
    QToolButton *btnSetorResponsavel;
    QLabel *Lbl_SetorResponsavel;
    toolkit::NumEdit *edtMotivoBloqueio;
    QToolButton *btnMotivoBloqueio;
    QLabel *Lbl_MotivoBloqueio;
    QCheckBox *CkB_Documentos;
    toolkit::ClickLabel *Label13;
    QComboBox *ComboOperador;
    toolkit::LineEdit *Edt_Documento;
    toolkit::DataGrid *Grid_DocumentosBloqueados;
    QToolButton *Spb_DetalhesDocumentosBloqueio;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton4;
    QLabel *Lbl_QtdeDocumentoSelecionado;
    QLabel *Lbl_PesoDocumentoSelecionado;

    // --- Returns tab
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
    // The context menu of the three grids; its one item shows the grid's filter row.
    QMenu *PopupMenuGrid;
    QAction *AtivarFiltrosDinamicos;
    QToolButton *Spb_DetalhesDevolucaoBloqueio;
    QToolButton *SpeedButton7;
    QToolButton *SpeedButton8;
    QToolButton *SpeedButton9;
    QToolButton *SpeedButton10;
    QLabel *Lbl_QtdeDevolucaoSelecionado;
    QLabel *Lbl_PesoDevolucaoSelecionado;

    // --- Frame handlers (bloqueio_producao.cpp)
    void FormCreate();
    void FormShow() override;
    void Q_LinhaAfterScroll();
    void PgC_ControleQualidadeChange(int index);
    void RdG_SituacaoClick();
    void RdG_SituacaoEtiquetasClick();
    void B_LimparFiltroClick();
    // The one search entry point of every tab (localizar.cpp).
    void B_LocalizarClick();

    // --- Label grid (label_grid.cpp)
    void Q_LoteEntradaAfterOpen();
    void Q_LoteEntradaAfterScroll();
    void Q_LoteEntradaAfterClose();
    void Spb_ExportaExcelClick();
    void B_ConsultaEtiquetaClick();
    void Spb_DetalhesBloqueioClick();

    // --- Block and release (block_actions.cpp)
    void B_BloquearClick();
    void B_DesbloquearClick();
    int CountSelectedRows() const;
    // Refuses, with its warning, a label selection that does not fit the operation ("B" or "D").
    void CheckLabelSelection(const QString &operation);
    bool StageSelectedKeys(const QString &operation);

    // --- Filter fields (filter_fields.cpp)
    void btnEmpresaClick();
    void edtEmpresaExit();
    void edtEmpresaKeyDown(QKeyEvent *event);
    void btnAlmoxarifadoClick();
    void edtAlmoxarifadoExit();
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

    // --- Switches and panels (filter_switches.cpp)
    void ckbDataClick(QCheckBox *sender);
    void lblDataClick(toolkit::ClickLabel *sender);
    void ckbEtiquetaClick();
    // True when it ran a search of its own, completed or refused.
    bool edtEtiquetaExit();
    void ckbxListarSomenteProdSemLinhaClick();
    void lblMostrarMenosMaisClick();
    void lblMostrarRastreioOrigemClick();

    // --- Hooks of the documents and returns tabs called by the frame (documents_tab.cpp,
    // returns_tab.cpp)
    void CkB_DataBloqueioClick();
    void CkB_DocumentosClick();
    void edtSetorResponsavelExit();
    void edtMotivoBloqueioExit();
    void RdG_SituacaoDevolucaoClick();
    void CkB_PeriodoClick();
    void CkB_DocumentoDevolucaoClick();
    void Edt_PedidoExit();
    void Edt_BOExit();

    int ReturnBlockingEnabled(int company);

    // --- Documents tab (documents_tab.cpp)
    void Qr_Bloqueio_Lote_EntradaBeforeOpen();
    void Qr_Bloqueio_Lote_EntradaAfterOpen();
    void Qr_Bloqueio_Lote_EntradaAfterClose();
    void Spb_DetalhesDocumentosBloqueioClick();
    void Edt_DocumentoExit();
    void edtSetorResponsavelKeyDown(QKeyEvent *event);
    void btnSetorResponsavelClick();
    void edtMotivoBloqueioKeyDown(QKeyEvent *event);
    void btnMotivoBloqueioClick();
    void SpeedButton4Click();

    // --- Returns tab (returns_tab.cpp)
    void Qr_Bloqueio_DevolucaoBeforeOpen();
    void Qr_Bloqueio_DevolucaoAfterOpen();
    void Qr_Bloqueio_DevolucaoAfterScroll();
    void Qr_Bloqueio_DevolucaoAfterClose();
    void Edt_DocumentoDevolucaoExit();
    void Edt_PedidoKeyDown(QKeyEvent *event);
    void SpB_PedidoDevolucaoClick();
    void Edt_BOKeyDown(QKeyEvent *event);
    void SpB_BODevolucaoClick();
    void SpeedButton10Click();
    void Spb_DetalhesDevolucaoBloqueioClick();

private:
    // Layout (screen_layout.cpp, other_tabs.cpp).
    void buildToolbar();
    void buildCompanyStrip(QWidget *parent);
    void buildLabelsTab();
    void buildPanel4();
    void buildFilterBand();
    void buildExtraFilters();
    void buildOriginFilters();
    void buildGridPanels();
    void buildDocumentsTab();
    void buildReturnsTab();

    // Handler wiring.
    void connectFrame();
    void setUpGridMenu();
    void connectFilterFields();
    void connectSwitches();
    void connectOtherTabs();
    // A button whose click runs `handler` inside the guard; F3 runs the same handler directly.
    void bindButton(QToolButton *button, std::function<void()> handler);
    void runButtonHandler(QToolButton *button);
    void bindLink(toolkit::ClickLabel *link, void (TF_BloqueioProducao::*click)());

    void RefreshLabelSearch();
    void ClearAllFilters();
    void OpenFieldSearch(QToolButton *button, const QString &statement);
    void ResolveFieldCode(QLineEdit *field, const QString &statement);
    // Window background while enabled, button face while disabled.
    static void paintByEnabled(QWidget *control);
    void paintLabelDates();
    // Sets a check box without its signal and runs its handler when the state changed, so
    // a failure inside the handler reaches the caller as the handler's own would.
    static void setCheckedAndRun(QCheckBox *box, bool checked, const std::function<void()> &handler);
    void fillEmptyDatesWithServerDate(QCheckBox *box);

    // The label search and its grid (localizar.cpp, label_grid.cpp, block_actions.cpp).
    void searchLabels();
    void checkOriginMembership(QLineEdit *field, bool filled, const QString &keyColumn, const db::Value &key,
                               const QString &leadIn);
    void setUpLabelGrid();
    void setUpDocumentsTab();
    void setUpReturnsTab();
    // The return block detail dialog for one block; searches again after an OK.
    void openReturnBlockDetail(const db::Value &idBloqueioLoteEntrada);

    // Filters the documents and returns tabs share (document_filters.cpp): the switches close
    // `list` and set up their fields; the binds refuse, with the warning, what cannot search.
    void switchBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end);
    static void switchDocumentFilter(db::Query &list, QCheckBox *box, QComboBox *operators,
                                     toolkit::LineEdit *document);
    static void bindBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end);
    static void bindDocumentFilter(db::Query &list, const QCheckBox *box, const QComboBox *operators,
                                   const toolkit::LineEdit *document);
    // F3 in a code field runs its pick button's handler.
    void pickOnF3(QKeyEvent *event, QToolButton *button);
    // The dates of a checked range, or a refusal naming the missing or inverted end.
    static std::optional<DateRange> checkedRange(QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end,
                                                 const QString &name);
    void connectBlockActions();
    bool currentLabelBlocked() const;
    toolkit::DataGrid *activeGrid() const;
    db::Query &activeList();

    db::Database &database_;
    QHash<QToolButton *, std::function<void()>> buttonHandlers_;
    toolkit::SelectionGrid labelSelection_;
    toolkit::SelectionGrid documentSelection_;
    toolkit::SelectionGrid returnSelection_;
};

} // namespace quality
