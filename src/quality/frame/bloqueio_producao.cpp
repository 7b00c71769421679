// The screen's frame: construction, creation and show, the tab change, the one search entry
// point and clearing the filters.
#include "bloqueio_producao.h"

#include "documents_tab.h"
#include "frame_statements.h"
#include "labels_tab.h"
#include "painel_bloqueios.h"
#include "recolhimentos.h"
#include "returns_tab.h"

#include "data_grid.h"
#include "database.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

using toolkit::guarded;

// Builds every widget before wiring anything, because the connect calls dereference pointers that
// have no initial value until buildToolbar, buildCompanyStrip and the tab constructions assign
// them.
TF_BloqueioProducao::TF_BloqueioProducao(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent)
    , Q_Linha(database)
    , database_(database)
{
    setObjectName(QStringLiteral("F_BloqueioProducao"));
    setWindowTitle(tr("Controle de Qualidade"));
    resize(1280, 800);

    buildToolbar();
    auto *client = new QVBoxLayout(clientArea());
    client->setContentsMargins(4, 4, 4, 4);
    client->setSpacing(4);
    buildCompanyStrip(clientArea());
    client->addWidget(pnlFiltroPrincipal);
    PgC_ControleQualidade = new QTabWidget(clientArea());
    PgC_ControleQualidade->setObjectName(QStringLiteral("PgC_ControleQualidade"));
    client->addWidget(PgC_ControleQualidade, 1);
    TbS_Etiquetas = new LabelsTab(database, *this);
    PgC_ControleQualidade->addTab(TbS_Etiquetas, tr("Etiquetas"));
    TbS_DocumentosBloqueados = new DocumentsTab(database, *this);
    PgC_ControleQualidade->addTab(TbS_DocumentosBloqueados, tr("Documentos Bloqueados"));
    TbS_Devolucoes = new ReturnsTab(database, *this);
    PgC_ControleQualidade->addTab(TbS_Devolucoes, tr("Devoluções"));
    // Filled before setUpGridMenu and the connectTab loop, which call into each entry; until this
    // line the entries are null.
    tabs_ = {TbS_Etiquetas, TbS_DocumentosBloqueados, TbS_Devolucoes};

    Q_Linha.setSql({sql::Q_Linha});
    // Installed before FormShow opens the query, so no row change goes unnoticed and
    // empresaCorrente follows the current line.
    Q_Linha.afterScroll = [this](db::Query &) { Q_LinhaAfterScroll(); };

    connectFrame();
    connectCompanyField();
    setUpGridMenu();
    connectBlockActions();
    for (ScreenTab *tab : tabs_)
        connectTab(tab);
    FormCreate();
}

// The lists close first: their close handlers still reach the grids and the totals.
TF_BloqueioProducao::~TF_BloqueioProducao()
{
    closeLists();
}

void TF_BloqueioProducao::connectFrame()
{
    connect(B_Localizar, &QToolButton::clicked, this, guarded([this] { B_LocalizarClick(); }));
    connect(B_LimparFiltro, &QToolButton::clicked, this, guarded([this] { B_LimparFiltroClick(); }));
    connect(B_PainelBloqueios, &QToolButton::clicked, this, guarded([this] { B_PainelBloqueiosClick(); }));
    connect(B_Recolhimentos, &QToolButton::clicked, this, guarded([this] { B_RecolhimentosClick(); }));
    // The tab is looked up at the moment of the click, so one connection serves whichever page is
    // in front.
    connect(B_ConsultaEtiqueta, &QToolButton::clicked, this, guarded([this] { activeTab()->inquireCurrentLabel(); }));
    // Connected after the constructor has added the pages: QTabWidget emits currentChanged when
    // its first page arrives, and the handler would then walk tabs_ while it still holds null
    // pointers.
    connect(PgC_ControleQualidade, &QTabWidget::currentChanged, this,
            guarded([this](int index) { PgC_ControleQualidadeChange(index); }));
}

// Every tab drives the same three buttons and the sender is not checked, so the latest signal
// decides a button's state. A tab learns from pageChanged whether it is the one in front.
void TF_BloqueioProducao::connectTab(ScreenTab *tab)
{
    connect(tab, &ScreenTab::blockEnabled, B_Bloquear, &QToolButton::setEnabled);
    connect(tab, &ScreenTab::releaseEnabled, B_Desbloquear, &QToolButton::setEnabled);
    connect(tab, &ScreenTab::labelInquiryEnabled, B_ConsultaEtiqueta, &QToolButton::setEnabled);
}

// One menu serves all the grids. Each request rebuilds it for the grid that was clicked and stores
// that grid in the action's data, where the triggered handler finds it again.
void TF_BloqueioProducao::setUpGridMenu()
{
    PopupMenuGrid = new QMenu(this);
    PopupMenuGrid->setObjectName(QStringLiteral("PopupMenuGrid"));
    AtivarFiltrosDinamicos = PopupMenuGrid->addAction(tr("Ativar Filtros Dinâmicos"));
    AtivarFiltrosDinamicos->setObjectName(QStringLiteral("AtivarFiltrosDinamicos"));
    AtivarFiltrosDinamicos->setCheckable(true);
    for (ScreenTab *tab : tabs_) {
        toolkit::DataGrid *grid = tab->grid();
        connect(grid, &toolkit::DataGrid::contextMenuRequested, this, [this, tab, grid](const QPoint &at) {
            // Shows this grid's own state. setChecked emits toggled but not triggered, so the
            // handler below does not run here.
            AtivarFiltrosDinamicos->setChecked(grid->isFilterRowVisible());
            AtivarFiltrosDinamicos->setData(QVariant::fromValue<QObject *>(grid));
            // Takes out the items left by the previous request, which may belong to another tab.
            // actions() returns its list by value, so removing items does not disturb the loop.
            for (QAction *item : PopupMenuGrid->actions())
                if (item != AtivarFiltrosDinamicos)
                    PopupMenuGrid->removeAction(item);
            PopupMenuGrid->addActions(tab->gridMenuActions());
            PopupMenuGrid->popup(at);
        });
    }
    // The cast gives null when no grid is stored or it is of another type, and the click then does
    // nothing.
    connect(AtivarFiltrosDinamicos, &QAction::triggered, this, [this](bool on) {
        if (auto *grid = qobject_cast<toolkit::DataGrid *>(AtivarFiltrosDinamicos->data().value<QObject *>()))
            grid->setFilterRowVisible(on);
    });
}

void TF_BloqueioProducao::FormCreate()
{
    B_Bloquear->setEnabled(false);
    B_Desbloquear->setEnabled(false);
}

// The returns switch is read before the tabs prepare themselves, since they can ask for it through
// returnBlocking().
void TF_BloqueioProducao::FormShow()
{
    V_AtivaBloqueioDevolucao = ReturnBlockingEnabled(shell::currentCompany(database_));
    // Only the value 1 shows the returns page; 0, which also stands for a company without a row,
    // hides it.
    PgC_ControleQualidade->setTabVisible(PgC_ControleQualidade->indexOf(TbS_Devolucoes),
                                         V_AtivaBloqueioDevolucao == 1);
    // Closing first makes a repeated show read the production lines again.
    Q_Linha.close();
    Q_Linha.open();
    {
        // Keeps the jump to the first page from running PgC_ControleQualidadeChange; prepareShow
        // below sets the tabs up instead.
        const QSignalBlocker quiet(PgC_ControleQualidade);
        PgC_ControleQualidade->setCurrentIndex(0);
    }
    for (ScreenTab *tab : tabs_)
        tab->prepareShow();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_BloqueioProducao::Q_LinhaAfterScroll()
{
    empresaCorrente = int(Q_Linha.field(QStringLiteral("CODIGO_EMPRESA")).toInt());
}

// Gives 0 when the company has no parameter row or is not granted to the user, and the statement's
// COALESCE turns a NULL switch into 0 as well.
int TF_BloqueioProducao::ReturnBlockingEnabled(int company)
{
    db::Query query(database_);
    query.setSql({sql::ReturnBlockingEnabled});
    query.setParam(QStringLiteral("codigo_empresa"), company);
    query.open();
    return query.recordCount() == 0 ? 0 : int(query.value(0, 0).toInt());
}

// The cast is unchecked and holds because the constructor adds only ScreenTab pages. A page of
// another type would break every caller.
ScreenTab *TF_BloqueioProducao::activeTab() const
{
    return static_cast<ScreenTab *>(PgC_ControleQualidade->currentWidget());
}

void TF_BloqueioProducao::closeLists()
{
    for (ScreenTab *tab : tabs_)
        tab->list().close();
}

// The company is checked first, so an unknown code ends the search while the lists are still open.
// All lists then close, not just the active tab's, before the new search starts.
void TF_BloqueioProducao::B_LocalizarClick()
{
    checkCompany();
    closeLists();
    activeTab()->search();
}

void TF_BloqueioProducao::PgC_ControleQualidadeChange(int)
{
    // "&Desbloquear" keeps its state until the new tab's search sets it.
    B_Bloquear->setEnabled(false);
    B_ConsultaEtiqueta->setEnabled(false);
    const ScreenTab *current = activeTab();
    // Tells each tab whether it is now in front: with the second page current, the tabs receive
    // false, true, false.
    for (ScreenTab *tab : tabs_)
        tab->pageChanged(tab == current);
}

void TF_BloqueioProducao::B_LimparFiltroClick()
{
    ClearAllFilters();
}

void TF_BloqueioProducao::B_PainelBloqueiosClick()
{
    checkCompany();
    TF_PainelBloqueios painel(database_, edtEmpresa->value(), this);
    painel.exec();
}

void TF_BloqueioProducao::B_RecolhimentosClick()
{
    recall::TF_Recolhimentos cases(database_, this);
    cases.exec();
}

// The company code is not cleared here; only the tabs' own filters and their lists are.
void TF_BloqueioProducao::ClearAllFilters()
{
    for (ScreenTab *tab : tabs_)
        tab->clearFilters();
    closeLists();
}

// --- What the tabs are handed

qint64 TF_BloqueioProducao::company() const
{
    return edtEmpresa->value();
}

// Runs the field's exit logic directly, because clicking a QToolButton does not by default take
// the focus, so a code just typed may not have been resolved yet.
void TF_BloqueioProducao::checkCompany()
{
    edtEmpresaExit();
}

// An unknown code already stops in checkCompany with its own message, so the given warning covers
// only the empty field.
void TF_BloqueioProducao::requireCompany(const QString &warning)
{
    checkCompany();
    if (edtEmpresa->value() == 0)
        toolkit::refuse(edtEmpresa, warning);
}

// Zero empties the field instead of showing a 0. The exit logic then refreshes the name and
// release rules as if the user had left the field.
void TF_BloqueioProducao::setCompany(qint64 company)
{
    if (company == 0)
        edtEmpresa->clear();
    else
        edtEmpresa->setValue(company);
    edtEmpresaExit();
}

int TF_BloqueioProducao::lookupCompany() const
{
    return empresaCorrente;
}

int TF_BloqueioProducao::returnBlocking() const
{
    return V_AtivaBloqueioDevolucao;
}

// Lets a tab start the same path as the toolbar button, which also closes that tab's own list
// before searching.
void TF_BloqueioProducao::search()
{
    B_LocalizarClick();
}

} // namespace quality
