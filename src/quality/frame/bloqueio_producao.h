#pragma once

#include "base_forms.h"
#include "pick_buttons.h"
#include "screen_tab.h"
#include "query.h"

#include <array>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class NumEdit;
} // namespace toolkit

namespace quality {

class DocumentsTab;
class LabelsTab;
class ReturnsTab;

// The quality-control screen's frame: the toolbar, the company strip and the page control
// over three tabs (labels, blocked documents, returns). Each tab is a ScreenTab that owns its
// filters, list and grid; the frame reaches a tab only through that interface and hands it the
// company strip's values as its TabHost. Controls carry the screen's names, also as Qt object
// names.
class TF_BloqueioProducao : public shell::TF_Single_Form5, private TabHost {
    Q_OBJECT
public:
    // Every statement runs on `database`, which must outlive the screen.
    explicit TF_BloqueioProducao(db::Database &database, QWidget *parent = nullptr);
    ~TF_BloqueioProducao() override;

    // --- Form state
    int empresaCorrente = 0;          // company of the first active line (Q_Linha); 0 = no restriction
    int V_AtivaBloqueioDevolucao = 0; // returns-blocking switch of the current company

    db::Query Q_Linha;

    // --- Toolbar ("&Sair" of the base form comes first)
    QToolButton *B_Localizar;
    QToolButton *B_Bloquear;
    QToolButton *B_Desbloquear;
    QToolButton *B_ConsultaEtiqueta;
    QToolButton *B_PainelBloqueios;
    QToolButton *B_Recolhimentos;
    QToolButton *B_LimparFiltro;

    // --- Company strip
    QFrame *pnlFiltroPrincipal;
    QLabel *lblEmp1;
    toolkit::NumEdit *edtEmpresa;
    QToolButton *btnEmpresa;
    QLabel *lblEmpresa;
    QLabel *lblRegrasDesbloqueio; // the company's release rules, read-only; empty when it has none

    QTabWidget *PgC_ControleQualidade;
    LabelsTab *TbS_Etiquetas;
    DocumentsTab *TbS_DocumentosBloqueados;
    ReturnsTab *TbS_Devolucoes;

    // The context menu of the three grids; its one item shows the grid's filter row.
    QMenu *PopupMenuGrid;
    QAction *AtivarFiltrosDinamicos;

    // --- Frame handlers (bloqueio_producao.cpp)
    void FormCreate();
    void FormShow() override;
    void Q_LinhaAfterScroll();
    void PgC_ControleQualidadeChange(int index);
    void B_LimparFiltroClick();
    // The dashboard of open blocks for the strip's company, or every granted one.
    void B_PainelBloqueiosClick();
    void B_RecolhimentosClick();
    // The one search entry point: closes every list and asks the active tab to search.
    void B_LocalizarClick();
    int ReturnBlockingEnabled(int company);

    // --- Company strip (company_field.cpp)
    void btnEmpresaClick();
    void edtEmpresaExit();
    void showReleaseRules(); // the company's release rules, beside its name
    void edtEmpresaKeyDown(QKeyEvent *event);

    // --- Block and release of the active tab's selection (block_actions.cpp)
    void B_BloquearClick();
    void B_DesbloquearClick();
    bool StageSelectedKeys(const QString &operation);

private:
    // Layout (frame_layout.cpp).
    void buildToolbar();
    void buildCompanyStrip(QWidget *parent);

    // Handler wiring.
    void connectFrame();
    void connectCompanyField();
    void setUpGridMenu();
    void connectTab(ScreenTab *tab);
    void connectBlockActions();

    void ClearAllFilters();
    void closeLists();
    ScreenTab *activeTab() const;

    // What the tabs are handed.
    qint64 company() const override;
    void checkCompany() override;
    void requireCompany(const QString &warning) override;
    void setCompany(qint64 company) override;
    int lookupCompany() const override;
    int returnBlocking() const override;
    void search() override;

    db::Database &database_;
    PickButtons pickButtons_;
    std::array<ScreenTab *, 3> tabs_{};
};

} // namespace quality
