#pragma once

#include "base_forms.h"
#include "grid_selection.h"
#include "label_search.h"
#include "pick_buttons.h"
#include "screen_tab.h"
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

class DocumentsTab;
class ReturnsTab;

// The quality-control screen: a company strip over three tabs (labels, blocked documents,
// returns). Controls and handlers carry the screen's names, also as Qt object names, so the
// generic handlers find a field's partners by swapping the name prefix (edtCamara, btnCamara,
// txtCamara). The documents and returns tabs are classes of their own (ScreenTab) that the
// frame reaches only through that interface; the labels tab still lives here: its layout in
// screen_layout.cpp, its filter fields in filter_fields.cpp and filter_switches.cpp, its
// statements in labels_filter_sql.h.
class TF_BloqueioProducao : public shell::TF_Single_Form5, private TabHost {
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

    // --- Toolbar ("&Sair" of the base form comes first)
    QToolButton *B_Localizar;
    QToolButton *B_Bloquear;
    QToolButton *B_Desbloquear;
    QToolButton *B_ConsultaEtiqueta;
    QToolButton *B_PainelBloqueios;
    QToolButton *B_LimparFiltro;

    // --- Company strip
    QFrame *pnlFiltroPrincipal;
    QLabel *lblEmp1;
    toolkit::NumEdit *edtEmpresa;
    QToolButton *btnEmpresa;
    QLabel *lblEmpresa;

    QTabWidget *PgC_ControleQualidade;
    QWidget *TbS_Etiquetas;
    DocumentsTab *TbS_DocumentosBloqueados;
    ReturnsTab *TbS_Devolucoes;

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

    // The context menu of the three grids; its one item shows the grid's filter row.
    QMenu *PopupMenuGrid;
    QAction *AtivarFiltrosDinamicos;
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
    // The dashboard of open blocks for the strip's company (every granted one when empty).
    void B_PainelBloqueiosClick();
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

    int ReturnBlockingEnabled(int company);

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

    // Handler wiring.
    void connectFrame();
    void setUpGridMenu();
    void connectFilterFields();
    void connectSwitches();
    void connectTab(ScreenTab *tab);
    void bindLink(toolkit::ClickLabel *link, void (TF_BloqueioProducao::*click)());

    void RefreshLabelSearch();
    void ClearAllFilters();
    void OpenFieldSearch(QToolButton *button, const QString &statement);
    void ResolveFieldCode(QLineEdit *field, const QString &statement);
    void paintLabelDates();
    void fillEmptyDatesWithServerDate(QCheckBox *box);

    // The label search and its grid (localizar.cpp, label_grid.cpp, block_actions.cpp).
    void searchLabels();
    void checkOriginMembership(QLineEdit *field, bool filled, const QString &keyColumn, const db::Value &key,
                               const QString &leadIn);
    void setUpLabelGrid();

    void connectBlockActions();
    bool currentLabelBlocked() const;
    // The tab the toolbar acts on; nullptr on the labels tab.
    ScreenTab *activeTab() const;
    toolkit::DataGrid *activeGrid() const;
    db::Query &activeList();

    // What the tabs are handed.
    qint64 company() const override;
    void requireCompany() override;
    int lookupCompany() const override;
    int returnBlocking() const override;
    void search() override;

    db::Database &database_;
    PickButtons pickButtons_;
    toolkit::SelectionGrid labelSelection_;
};

} // namespace quality
