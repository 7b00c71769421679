// The returns tab's controls, top to bottom as on screen.
#include "returns_tab.h"

#include "form_parts.h"

#include "choices.h"
#include "data_grid.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

using toolkit::EmptyCaption;

// Works in three steps: the filter controls are created as children of the band and kept in
// members, then the field grid arranges them as caption and field pairs, and last the tab's own
// vertical layout stacks the band, the list and the selection bar.
void ReturnsTab::buildLayout()
{
    QWidget *tab = this;

    auto *filters = parts::band(tab, QStringLiteral("Pnl_FiltrosDevolucao"));
    QWidget *p = filters;
    RdG_SituacaoDevolucao = new toolkit::RadioGroup(p);
    RdG_SituacaoDevolucao->setObjectName(QStringLiteral("RdG_SituacaoDevolucao"));
    RdG_SituacaoDevolucao->setItems(
        {tr("Pendente de Análise"), tr("Analisado"), tr("Todos")});
    RdG_SituacaoDevolucao->setColumns(3);
    // The index follows the order of the items above: 0 is pending, 1 analysed, 2 all. The tab
    // therefore starts on the pending returns, and moving an item changes what an index means to
    // whoever reads the group.
    RdG_SituacaoDevolucao->setItemIndex(0);
    RdG_SituacaoDevolucao->setFlat(true);
    RdG_SituacaoDevolucao->layout()->setContentsMargins(4, 0, 4, 0);
    CkB_Periodo = parts::checkBox(p, QStringLiteral("CkB_Periodo"));
    Label10 = parts::clickCaption(p, QStringLiteral("Label10"), tr("Período"));
    Edt_PeriodoInicio = parts::dateEdit(p, QStringLiteral("Edt_PeriodoInicio"));
    Edt_PeriodoFinal = parts::dateEdit(p, QStringLiteral("Edt_PeriodoFinal"));
    // The code field object hands out its edit, button and caption for the members, and is kept in
    // a local because the same object builds the row's layout further down.
    auto *order = parts::codeField(p, QStringLiteral("Pedido"), EmptyCaption::Todos, QStringLiteral("Lbl_Descricao"),
                                   18, QStringLiteral("Edt_"), QStringLiteral("SpB_"));
    Edt_Pedido = order->edit();
    SpB_PedidoDevolucao = order->button();
    // The button is renamed to match its member, so a lookup by object name has to use this longer
    // name.
    SpB_PedidoDevolucao->setObjectName(QStringLiteral("SpB_PedidoDevolucao"));
    Lbl_DescricaoPedido = order->caption();
    auto *report = parts::codeField(p, QStringLiteral("BO"), EmptyCaption::Todos, QStringLiteral("Lbl_Descricao"), 18,
                                    QStringLiteral("Edt_"), QStringLiteral("SpB_"));
    Edt_BO = report->edit();
    SpB_BODevolucao = report->button();
    SpB_BODevolucao->setObjectName(QStringLiteral("SpB_BODevolucao"));
    Lbl_DescricaoBO = report->caption();
    CkB_DocumentoDevolucao = parts::checkBox(p, QStringLiteral("CkB_DocumentoDevolucao"));
    Label16 = parts::clickCaption(p, QStringLiteral("Label16"), tr("Número Documento"));
    ComboOperadorDevolucao = parts::operatorList(p, QStringLiteral("ComboOperadorDevolucao"));
    Edt_DocumentoDevolucao = parts::textEdit(p, QStringLiteral("Edt_DocumentoDevolucao"), 180);
    // The text starts disabled, so nothing can be typed into it until the document filter is
    // switched on.
    Edt_DocumentoDevolucao->setEnabled(false);

    // Cells are given as row and column, with two columns per row. Cell (2, 0) stays empty, so the
    // document filter stands under the B.O. field.
    parts::FieldGrid grid(p, 2);
    grid.add(0, 0, parts::caption(p, QStringLiteral("capSituacaoDevolucao"), tr("Situação")),
             parts::row({RdG_SituacaoDevolucao}));
    // The check box and its caption are separate widgets, so a plain holder joins them to fill the
    // one caption cell.
    auto *period = new QWidget(p);
    period->setLayout(parts::row({CkB_Periodo, Label10}));
    grid.add(0, 1, period, parts::row({Edt_PeriodoInicio, Edt_PeriodoFinal}));
    grid.add(1, 0, parts::caption(p, QStringLiteral("capPedido"), tr("Pedido")), order->createRowLayout());
    grid.add(1, 1, parts::caption(p, QStringLiteral("capBO"), tr("B.O.")), report->createRowLayout());
    auto *document = new QWidget(p);
    document->setLayout(parts::row({CkB_DocumentoDevolucao, Label16}));
    grid.add(2, 1, document, parts::row({ComboOperadorDevolucao, Edt_DocumentoDevolucao}));

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(filters);
    // The stretch of 1 gives spare height to the list, while the filter band and the selection
    // bar, added without stretch, do not compete for it.
    layout->addLayout(parts::gridWithDetails(tab, Grid_Devolucao, QStringLiteral("Grid_Devolucao"),
                                      Spb_DetalhesDevolucaoBloqueio, QStringLiteral("Spb_DetalhesDevolucaoBloqueio")),
                      1);
    // The four button names and the first four members run in the same order; keep both lists in
    // step when a button is added or moved.
    layout->addLayout(parts::selectionBar(
        tab,
        {QStringLiteral("SpeedButton7"), QStringLiteral("SpeedButton8"), QStringLiteral("SpeedButton9"),
         QStringLiteral("SpeedButton10")},
        QStringLiteral("Lbl_QtdeDevolucaoSelecionado"), QStringLiteral("Lbl_PesoDevolucaoSelecionado"),
        {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, Lbl_QtdeDevolucaoSelecionado, Lbl_PesoDevolucaoSelecionado}));
}

} // namespace quality
