// The blocked-documents and returns tabs: their controls and their wiring. Their behaviour is
// in documents_tab.cpp and returns_tab.cpp.
#include "bloqueio_producao.h"

#include "form_parts.h"

#include "choices.h"
#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

using toolkit::EmptyCaption;

namespace {

// The grid with its details button at its right.
QHBoxLayout *gridWithDetails(QWidget *parent, toolkit::DataGrid *&grid, const QString &gridName,
                             QToolButton *&details, const QString &detailsName)
{
    // The grid and button pointers are taken by reference, so the form's own members are filled in
    // by the time this returns.
    grid = new toolkit::DataGrid(parent);
    grid->setObjectName(gridName);
    details = parts::speedButton(parent, detailsName, QStringLiteral("Detalhes do Bloqueio"),
                                 parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto *side = new QVBoxLayout;
    side->addWidget(details);
    // The stretch takes the spare height below the button and keeps it level with the top of the
    // grid.
    side->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    // The grid takes all the spare width, and the button column keeps its natural size.
    row->addWidget(grid, 1);
    row->addLayout(side);
    // The row has no parent yet. The caller's addLayout takes ownership of it.
    return row;
}

} // namespace

// Creates the tab's controls first, then arranges them, because the layout helpers take finished
// widgets. It also fills the members that connectOtherTabs dereferences, so it has to run before
// that method.
void TF_BloqueioProducao::buildDocumentsTab()
{
    // Created without a parent, since addTab hands the page over to the tab widget, which then
    // owns it.
    TbS_DocumentosBloqueados = new QWidget;
    TbS_DocumentosBloqueados->setObjectName(QStringLiteral("TbS_DocumentosBloqueados"));
    PgC_ControleQualidade->addTab(TbS_DocumentosBloqueados, QStringLiteral("Documentos Bloqueados"));
    QWidget *tab = TbS_DocumentosBloqueados;

    Pnl_DadosDocumento = parts::band(tab, QStringLiteral("Pnl_DadosDocumento"));
    QWidget *p = Pnl_DadosDocumento;
    CkB_DataBloqueio = parts::checkBox(p, QStringLiteral("CkB_DataBloqueio"));
    Label4 = parts::clickCaption(p, QStringLiteral("Label4"), QStringLiteral("Data Bloqueio"));
    Edt_DataBloqueioInicio = parts::dateEdit(p, QStringLiteral("Edt_DataBloqueioInicio"));
    Edt_DataBloqueioFinal = parts::dateEdit(p, QStringLiteral("Edt_DataBloqueioFinal"));
    // The code field is one helper object with an edit, a button and a caption. The form keeps the
    // three parts as members, and the local pointer is needed again below to lay them out as a
    // row.
    auto *sector = parts::codeField(p, QStringLiteral("SetorResponsavel"), EmptyCaption::Todos,
                                    QStringLiteral("Lbl_"), 9);
    edtSetorResponsavel = sector->edit();
    btnSetorResponsavel = sector->button();
    Lbl_SetorResponsavel = sector->caption();
    auto *reason = parts::codeField(p, QStringLiteral("MotivoBloqueio"), EmptyCaption::Todos,
                                    QStringLiteral("Lbl_"), 9);
    edtMotivoBloqueio = reason->edit();
    btnMotivoBloqueio = reason->button();
    Lbl_MotivoBloqueio = reason->caption();
    CkB_Documentos = parts::checkBox(p, QStringLiteral("CkB_Documentos"));
    Label13 = parts::clickCaption(p, QStringLiteral("Label13"), QStringLiteral("Número Documento"));
    ComboOperador = parts::operatorList(p, QStringLiteral("ComboOperador"));
    Edt_Documento = parts::textEdit(p, QStringLiteral("Edt_Documento"), 180);
    // The starting state is set by hand, because connecting to toggled later does not report the
    // state the box already has.
    Edt_Documento->setEnabled(false);

    // Cells are addressed by row and then column, both from 0, in two columns. The block date and
    // document filters share the first row; the sector and reason share the second.
    parts::FieldGrid grid(p, 2);
    // A grid cell takes one widget as its caption, so the checkbox and its clickable label are
    // wrapped in a holder. Setting the layout makes both of them children of that holder.
    auto *blockDate = new QWidget(p);
    blockDate->setLayout(parts::row({CkB_DataBloqueio, Label4}));
    grid.add(0, 0, blockDate, parts::row({Edt_DataBloqueioInicio, Edt_DataBloqueioFinal}));
    auto *document = new QWidget(p);
    document->setLayout(parts::row({CkB_Documentos, Label13}));
    grid.add(0, 1, document, parts::row({ComboOperador, Edt_Documento}));
    grid.add(1, 0, parts::caption(p, QStringLiteral("capSetorResponsavel"), QStringLiteral("Setor Responsável")),
             sector->createRowLayout());
    grid.add(1, 1, parts::caption(p, QStringLiteral("capMotivoBloqueio"), QStringLiteral("Motivo Bloqueio")),
             reason->createRowLayout());

    // Widgets stack in the order they are added: filters, grid, selection bar. The stretch of 1 on
    // the grid row gives it the height left over when the form grows.
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(Pnl_DadosDocumento);
    layout->addLayout(gridWithDetails(tab, Grid_DocumentosBloqueados, QStringLiteral("Grid_DocumentosBloqueados"),
                                      Spb_DetalhesDocumentosBloqueio, QStringLiteral("Spb_DetalhesDocumentosBloqueio")),
                      1);
    // The object names and the members in the last list run in the same order, which is the order
    // on the bar and not numeric: SpeedButton3 comes first, then 2, 1 and 4. Changing one list
    // without the other would put a name on the wrong member.
    layout->addLayout(parts::selectionBar(
        tab,
        {QStringLiteral("SpeedButton3"), QStringLiteral("SpeedButton2"), QStringLiteral("SpeedButton1"),
         QStringLiteral("SpeedButton4")},
        QStringLiteral("Lbl_QtdeDocumentoSelecionado"), QStringLiteral("Lbl_PesoDocumentoSelecionado"),
        {SpeedButton3, SpeedButton2, SpeedButton1, SpeedButton4, Lbl_QtdeDocumentoSelecionado, Lbl_PesoDocumentoSelecionado}));
}

// Follows the same plan as the documents tab, controls first and layout after, and likewise has to
// run before connectOtherTabs. Its filter band is kept in a local variable, as the tab's layout
// owns its placement and no member refers to it here.
void TF_BloqueioProducao::buildReturnsTab()
{
    TbS_Devolucoes = new QWidget;
    TbS_Devolucoes->setObjectName(QStringLiteral("TbS_Devolucoes"));
    PgC_ControleQualidade->addTab(TbS_Devolucoes, QStringLiteral("Devoluções"));
    QWidget *tab = TbS_Devolucoes;

    auto *filters = parts::band(tab, QStringLiteral("Pnl_FiltrosDevolucao"));
    QWidget *p = filters;
    RdG_SituacaoDevolucao = new toolkit::RadioGroup(p);
    RdG_SituacaoDevolucao->setObjectName(QStringLiteral("RdG_SituacaoDevolucao"));
    // The order of the items fixes the meaning of itemIndex: 0 is pending analysis, 1 analysed and
    // 2 all. Inserting an item in front would shift the meaning for any code that reads the index.
    RdG_SituacaoDevolucao->setItems(
        {QStringLiteral("Pendente de Análise"), QStringLiteral("Analisado"), QStringLiteral("Todos")});
    RdG_SituacaoDevolucao->setColumns(3);
    // The tab starts on the returns still pending analysis.
    RdG_SituacaoDevolucao->setItemIndex(0);
    RdG_SituacaoDevolucao->setFlat(true);
    RdG_SituacaoDevolucao->layout()->setContentsMargins(4, 0, 4, 0);
    CkB_Periodo = parts::checkBox(p, QStringLiteral("CkB_Periodo"));
    Label10 = parts::clickCaption(p, QStringLiteral("Label10"), QStringLiteral("Período"));
    Edt_PeriodoInicio = parts::dateEdit(p, QStringLiteral("Edt_PeriodoInicio"));
    Edt_PeriodoFinal = parts::dateEdit(p, QStringLiteral("Edt_PeriodoFinal"));
    // This overload of arguments changes the name prefixes for the edit and the button, to fit the
    // names used on this tab. The caption prefix also differs from the one on the documents tab.
    auto *order = parts::codeField(p, QStringLiteral("Pedido"), EmptyCaption::Todos, QStringLiteral("Lbl_Descricao"),
                                   18, QStringLiteral("Edt_"), QStringLiteral("SpB_"));
    Edt_Pedido = order->edit();
    SpB_PedidoDevolucao = order->button();
    // Replaces the name given by codeField with the member's own name, so that a lookup by object
    // name finds it. The report button below gets the same treatment.
    SpB_PedidoDevolucao->setObjectName(QStringLiteral("SpB_PedidoDevolucao"));
    Lbl_DescricaoPedido = order->caption();
    auto *report = parts::codeField(p, QStringLiteral("BO"), EmptyCaption::Todos, QStringLiteral("Lbl_Descricao"), 18,
                                    QStringLiteral("Edt_"), QStringLiteral("SpB_"));
    Edt_BO = report->edit();
    SpB_BODevolucao = report->button();
    SpB_BODevolucao->setObjectName(QStringLiteral("SpB_BODevolucao"));
    Lbl_DescricaoBO = report->caption();
    CkB_DocumentoDevolucao = parts::checkBox(p, QStringLiteral("CkB_DocumentoDevolucao"));
    Label16 = parts::clickCaption(p, QStringLiteral("Label16"), QStringLiteral("Número Documento"));
    ComboOperadorDevolucao = parts::operatorList(p, QStringLiteral("ComboOperadorDevolucao"));
    Edt_DocumentoDevolucao = parts::textEdit(p, QStringLiteral("Edt_DocumentoDevolucao"), 180);
    // Disabled by hand for the same reason as on the documents tab: no toggled signal is sent for
    // the initial state.
    Edt_DocumentoDevolucao->setEnabled(false);

    parts::FieldGrid grid(p, 2);
    grid.add(0, 0, parts::caption(p, QStringLiteral("capSituacaoDevolucao"), QStringLiteral("Situação")),
             parts::row({RdG_SituacaoDevolucao}));
    auto *period = new QWidget(p);
    period->setLayout(parts::row({CkB_Periodo, Label10}));
    grid.add(0, 1, period, parts::row({Edt_PeriodoInicio, Edt_PeriodoFinal}));
    grid.add(1, 0, parts::caption(p, QStringLiteral("capPedido"), QStringLiteral("Pedido")), order->createRowLayout());
    grid.add(1, 1, parts::caption(p, QStringLiteral("capBO"), QStringLiteral("B.O.")), report->createRowLayout());
    auto *document = new QWidget(p);
    document->setLayout(parts::row({CkB_DocumentoDevolucao, Label16}));
    // Placed in row 2, column 1, directly under the B.O. field. The cell to its left stays empty.
    grid.add(2, 1, document, parts::row({ComboOperadorDevolucao, Edt_DocumentoDevolucao}));

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(filters);
    layout->addLayout(gridWithDetails(tab, Grid_Devolucao, QStringLiteral("Grid_Devolucao"),
                                      Spb_DetalhesDevolucaoBloqueio, QStringLiteral("Spb_DetalhesDevolucaoBloqueio")),
                      1);
    // Here the buttons run in numeric order, 7 to 10. As on the documents tab, names and members
    // have to stay in step.
    layout->addLayout(parts::selectionBar(
        tab,
        {QStringLiteral("SpeedButton7"), QStringLiteral("SpeedButton8"), QStringLiteral("SpeedButton9"),
         QStringLiteral("SpeedButton10")},
        QStringLiteral("Lbl_QtdeDevolucaoSelecionado"), QStringLiteral("Lbl_PesoDevolucaoSelecionado"),
        {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, Lbl_QtdeDevolucaoSelecionado, Lbl_PesoDevolucaoSelecionado}));
}

// Needs both tabs to be built already, since it uses their controls straight away. The form is the
// context object of the connections, so Qt drops them when the form is destroyed.
void TF_BloqueioProducao::connectOtherTabs()
{
    using toolkit::guarded;
    // The toggled signal also fires when code changes the box, unlike clicked, so setting the box
    // from elsewhere runs the same handler as a user's click.
    connect(CkB_DataBloqueio, &QCheckBox::toggled, this, guarded([this] { CkB_DataBloqueioClick(); }));
    connect(CkB_Documentos, &QCheckBox::toggled, this, guarded([this] { CkB_DocumentosClick(); }));
    connect(edtSetorResponsavel, &toolkit::LineEdit::exited, this, guarded([this] { edtSetorResponsavelExit(); }));
    connect(edtMotivoBloqueio, &toolkit::LineEdit::exited, this, guarded([this] { edtMotivoBloqueioExit(); }));
    // The captions are labels separate from their checkboxes, so each has to be tied to its own
    // box. The captions of the returns tab are not linked at this point.
    toolkit::linkCaption(Label4, CkB_DataBloqueio);
    toolkit::linkCaption(Label13, CkB_Documentos);
    // The two tabs' own setup comes last, when the shared controls exist and the documents tab's
    // signals are already connected.
    setUpDocumentsTab();
    setUpReturnsTab();
}

} // namespace quality
