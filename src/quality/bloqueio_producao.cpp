// The screen's frame: construction, the toolbar, creation and show, the tab change, the
// situation radio groups and clearing the filters.
#include "bloqueio_producao.h"

#include "documents_tab.h"
#include "form_parts.h"
#include "labels_filter_sql.h"
#include "painel_bloqueios.h"
#include "returns_tab.h"

#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "database.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace quality {

using toolkit::guarded;

// Builds first and connects afterwards: the connect and set-up steps use the toolbar, the grids
// and both list tabs, which must exist by then. The list tabs receive this window as their host
// and reach the company, the search and the return setting through it.
TF_BloqueioProducao::TF_BloqueioProducao(db::Database &database, QWidget *parent)
    : shell::TF_Single_Form5(parent)
    , Q_Linha(database)
    , Q_LoteEntrada(database)
    , database_(database)
{
    setObjectName(QStringLiteral("F_BloqueioProducao"));
    setWindowTitle(QStringLiteral("Controle de Qualidade"));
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
    buildLabelsTab();
    TbS_DocumentosBloqueados = new DocumentsTab(database, *this);
    PgC_ControleQualidade->addTab(TbS_DocumentosBloqueados, QStringLiteral("Documentos Bloqueados"));
    TbS_Devolucoes = new ReturnsTab(database, *this);
    PgC_ControleQualidade->addTab(TbS_Devolucoes, QStringLiteral("Devoluções"));

    // Only the text is set here; FormShow opens the query. From then on each move to another row
    // refreshes empresaCorrente.
    Q_Linha.setSql({sql::Q_Linha});
    Q_Linha.afterScroll = [this](db::Query &) { Q_LinhaAfterScroll(); };

    connectFrame();
    setUpGridMenu();
    setUpLabelGrid();
    connectBlockActions();
    connectFilterFields();
    connectSwitches();
    connectTab(TbS_DocumentosBloqueados);
    connectTab(TbS_Devolucoes);
    FormCreate();
}

// The datasets close first: their close handlers still reach the grid and the totals.
TF_BloqueioProducao::~TF_BloqueioProducao()
{
    Q_LoteEntrada.close();
    TbS_DocumentosBloqueados->list().close();
    TbS_Devolucoes->list().close();
}

void TF_BloqueioProducao::buildToolbar()
{
    QStyle *s = style();
    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), QStringLiteral("&Localizar"),
                                QStringLiteral("Localizar "), s->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Bloquear = addToolButton(QStringLiteral("B_Bloquear"), QStringLiteral("&Bloquear"),
                               QStringLiteral("Bloquear Registros Selecionados"),
                               s->standardIcon(QStyle::SP_BrowserStop));
    B_Desbloquear = addToolButton(QStringLiteral("B_Desbloquear"), QStringLiteral("&Desbloquear"),
                                  QStringLiteral("Desbloquear Registros Selecionados"),
                                  s->standardIcon(QStyle::SP_DialogApplyButton));
    B_ConsultaEtiqueta = addToolButton(QStringLiteral("B_ConsultaEtiqueta"), QStringLiteral("&Consulta Etiqueta"),
                                       QStringLiteral("Consulta Etiqueta Selecionada"),
                                       s->standardIcon(QStyle::SP_FileDialogInfoView));
    B_PainelBloqueios = addToolButton(QStringLiteral("B_PainelBloqueios"), QStringLiteral("&Painel de Bloqueios"),
                                      QStringLiteral("Painel de Bloqueios"), s->standardIcon(QStyle::SP_FileDialogDetailedView));
    B_LimparFiltro = addToolButton(QStringLiteral("B_LimparFiltro"), QStringLiteral("&Limpar Filtros"),
                                   QStringLiteral("Limpar Filtros da Tela"),
                                   s->standardIcon(QStyle::SP_DialogResetButton));
    // Stays off until a tab emits labelInquiryEnabled; the block and release buttons get their
    // starting state in FormCreate.
    B_ConsultaEtiqueta->setEnabled(false);
}

// Runs after the pages are added, because the first addTab emits currentChanged and would
// otherwise set off the tab change handler during construction.
void TF_BloqueioProducao::connectFrame()
{
    connect(B_Localizar, &QToolButton::clicked, this, guarded([this] { B_LocalizarClick(); }));
    connect(B_LimparFiltro, &QToolButton::clicked, this, guarded([this] { B_LimparFiltroClick(); }));
    connect(B_PainelBloqueios, &QToolButton::clicked, this, guarded([this] { B_PainelBloqueiosClick(); }));
    connect(PgC_ControleQualidade, &QTabWidget::currentChanged, this,
            guarded([this](int index) { PgC_ControleQualidadeChange(index); }));
    connect(RdG_Situacao, &toolkit::RadioGroup::itemIndexChanged, this, guarded([this] { RdG_SituacaoClick(); }));
    connect(RdG_SituacaoEtiquetas, &toolkit::RadioGroup::itemIndexChanged, this,
            guarded([this] { RdG_SituacaoEtiquetasClick(); }));
}

// The panel is modal, so the company it was opened with cannot be changed in this window while it
// is up.
void TF_BloqueioProducao::B_PainelBloqueiosClick()
{
    TF_PainelBloqueios painel(database_, edtEmpresa->value(), this);
    painel.exec();
}

// Both list tabs drive the same three toolbar buttons, so the last signal decides a button's
// state, whichever tab sent it.
void TF_BloqueioProducao::connectTab(ScreenTab *tab)
{
    connect(tab, &ScreenTab::blockEnabled, B_Bloquear, &QToolButton::setEnabled);
    connect(tab, &ScreenTab::releaseEnabled, B_Desbloquear, &QToolButton::setEnabled);
    connect(tab, &ScreenTab::labelInquiryEnabled, B_ConsultaEtiqueta, &QToolButton::setEnabled);
}

// One menu serves the three grids. The grid that asks for it is stored in the action's data, and
// the triggered handler reads it from there to know which filter row to switch.
void TF_BloqueioProducao::setUpGridMenu()
{
    PopupMenuGrid = new QMenu(this);
    PopupMenuGrid->setObjectName(QStringLiteral("PopupMenuGrid"));
    AtivarFiltrosDinamicos = PopupMenuGrid->addAction(QStringLiteral("Ativar Filtros Dinâmicos"));
    AtivarFiltrosDinamicos->setObjectName(QStringLiteral("AtivarFiltrosDinamicos"));
    AtivarFiltrosDinamicos->setCheckable(true);
    for (toolkit::DataGrid *grid : {cxGridLoteEntrada, TbS_DocumentosBloqueados->grid(), TbS_Devolucoes->grid()}) {
        connect(grid, &toolkit::DataGrid::contextMenuRequested, this, [this, grid](const QPoint &at) {
            // Brings the check mark in line with this grid before the menu opens. setChecked emits
            // toggled but not triggered, so this does not run the handler below.
            AtivarFiltrosDinamicos->setChecked(grid->isFilterRowVisible());
            AtivarFiltrosDinamicos->setData(QVariant::fromValue<QObject *>(grid));
            PopupMenuGrid->popup(at);
        });
    }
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

// Brings the screen to its starting state each time it is shown: the returns tab by the company's
// setting, the extra filters folded away, the line query read afresh and the labels tab in front.
// The list tabs prepare themselves after that, when the return setting they can ask the host for
// is already loaded.
void TF_BloqueioProducao::FormShow()
{
    V_AtivaBloqueioDevolucao = ReturnBlockingEnabled(shell::currentCompany(database_));
    // Hiding the tab keeps its page in the widget, so TbS_Devolucoes stays valid for the calls
    // below. Only the value 1 shows it.
    PgC_ControleQualidade->setTabVisible(PgC_ControleQualidade->indexOf(TbS_Devolucoes),
                                         V_AtivaBloqueioDevolucao == 1);
    vExecutandoOnExit = false;
    lblMostrarMenosMais->setText(QStringLiteral("Mostar Mais"));
    pnlFiltros2->hide();
    Q_Linha.close();
    Q_Linha.open();
    {
        // Without the blocker, a return to the labels tab would run the tab change handler and
        // could start a search while the screen is still being set up.
        const QSignalBlocker quiet(PgC_ControleQualidade);
        PgC_ControleQualidade->setCurrentWidget(TbS_Etiquetas);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{
             edtDataBloqueioIni, edtDataBloqueioFim, edtDataProducaoIni, edtDataProducaoFim, edtDataAbateIni,
             edtDataAbateFim, edtEtiqueta})
        parts::paintByEnabled(control);
    Spb_DetalhesBloqueio->setEnabled(Q_LoteEntrada.recordCount() > 0);
    TbS_DocumentosBloqueados->prepareShow();
    TbS_Devolucoes->prepareShow();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_BloqueioProducao::Q_LinhaAfterScroll()
{
    empresaCorrente = int(Q_Linha.field(QStringLiteral("CODIGO_EMPRESA")).toInt());
}

// The company typed in the filter, 0 when there is none. It can differ from lookupCompany(), which
// follows the current row of Q_Linha.
qint64 TF_BloqueioProducao::company() const
{
    return edtEmpresa->value();
}

void TF_BloqueioProducao::requireCompany()
{
    if (edtEmpresa->value() == 0)
        toolkit::refuse(edtEmpresa, QStringLiteral("Atenção! Informe o campo Empresa!"));
}

int TF_BloqueioProducao::lookupCompany() const
{
    return empresaCorrente;
}

// The value read at the last FormShow; a change in the database is seen when the screen is next
// shown.
int TF_BloqueioProducao::returnBlocking() const
{
    return V_AtivaBloqueioDevolucao;
}

void TF_BloqueioProducao::search()
{
    B_LocalizarClick();
}

// A company without a row counts as 0, the same as off. With a row, its value is returned as it
// stands: 1 shows the returns tab, while 0 or 2 would hide it.
int TF_BloqueioProducao::ReturnBlockingEnabled(int company)
{
    db::Query query(database_);
    query.setSql({sql::ReturnBlockingEnabled});
    query.setParam(QStringLiteral("codigo_empresa"), company);
    query.open();
    return query.recordCount() == 0 ? 0 : int(query.value(0, 0).toInt());
}

// The buttons reflect the selection of the tab being left, so they are disabled before the new tab
// searches and its signals enable them again.
void TF_BloqueioProducao::PgC_ControleQualidadeChange(int index)
{
    B_Bloquear->setEnabled(false);
    B_ConsultaEtiqueta->setEnabled(false);
    Spb_DetalhesBloqueio->setEnabled(false);
    if (PgC_ControleQualidade->widget(index) == TbS_Etiquetas) {
        B_Desbloquear->setEnabled(false);
        // The labels tab has its own refresh because its search also needs a warehouse, whereas
        // the list tabs need only the company.
        RefreshLabelSearch();
        return;
    }
    // "&Desbloquear" keeps its state until the new tab's search sets it.
    if (edtEmpresa->value() != 0)
        B_LocalizarClick();
}

// Closes first, so rows found under the old filters disappear even when no search follows. With
// company 1 and warehouse 0 the grid simply stays empty; with both filled it is searched again.
void TF_BloqueioProducao::RefreshLabelSearch()
{
    Q_LoteEntrada.close();
    if (edtEmpresa->value() != 0 && edtAlmoxarifado->value() != 0)
        B_LocalizarClick();
}

void TF_BloqueioProducao::RdG_SituacaoClick()
{
    RefreshLabelSearch();
}

void TF_BloqueioProducao::RdG_SituacaoEtiquetasClick()
{
    RefreshLabelSearch();
}

void TF_BloqueioProducao::B_LimparFiltroClick()
{
    ClearAllFilters();
}

// Resets the filters of all three tabs and leaves every list empty. The company is not among the
// cleared fields, so the user can search again at once.
void TF_BloqueioProducao::ClearAllFilters()
{
    // The radio groups are reset quietly: a search started halfway through clearing would
    // run on half-cleared filters and be closed again at the end anyway.
    {
        const QSignalBlocker quiet(RdG_Situacao);
        RdG_Situacao->setItemIndex(0);
    }
    for (toolkit::NumEdit *field : {edtAlmoxarifado, edtLinhaProd, edtProduto, edtOrdemProducao, edtCamara,
                                    edtEndereco, edtPallet, edtOrdemVenda, edtRecepcao, edtBO, edtDestino})
        field->clear();
    edtRastreabilidade->clear();
    edtSIF->clear();
    // The captions beside the fields show the name of the chosen record, so they go back to "all"
    // along with the cleared codes, in the masculine or the feminine form.
    const QString todos = toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos);
    const QString todas = toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas);
    for (QLabel *caption : {lblAlmoxarifado, txtProduto, txtEndereco, txtBO, txtDestino})
        caption->setText(todos);
    for (QLabel *caption : {lblLinhaProd, txtOrdemProducao, txtCamara, txtPallet, txtOrdemVenda, txtRecepcao})
        caption->setText(todas);
    {
        const QSignalBlocker quiet(RdG_SituacaoEtiquetas);
        RdG_SituacaoEtiquetas->setItemIndex(0);
    }
    // Unchecking a box from code emits no clicked signal, so the click handler is run explicitly;
    // otherwise whatever depends on the box would keep its old state.
    parts::setCheckedAndRun(ckbxListarSomenteProdSemLinha, false, [this] { ckbxListarSomenteProdSemLinhaClick(); });
    // Each lambda captures its own box, as the three date filters share one handler that is told
    // which box changed.
    for (QCheckBox *box : {ckbDataBloqueio, ckbDataProducao, ckbDataAbate})
        parts::setCheckedAndRun(box, false, [this, box] { ckbDataClick(box); });
    parts::setCheckedAndRun(ckbEtiqueta, false, [this] { ckbEtiquetaClick(); });

    TbS_DocumentosBloqueados->clearFilters();
    TbS_Devolucoes->clearFilters();

    // Closed last, so that results of any search started by the handlers above do not remain on
    // screen.
    Q_LoteEntrada.close();
    TbS_DocumentosBloqueados->list().close();
    TbS_Devolucoes->list().close();
}

} // namespace quality
