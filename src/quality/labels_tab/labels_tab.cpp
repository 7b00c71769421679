// The labels tab: construction, what the frame asks of it, and the situation radio groups.
#include "labels_tab.h"

#include "form_parts.h"

#include "choices.h"
#include "codefield.h"
#include "data_grid.h"
#include "guard.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace quality {

using toolkit::guarded;

// The controls are bare pointers until buildLayout() assigns them, so it has to run first:
// connectSituation(), for one, reaches straight through them. Q_LoteEntrada is declared ahead of
// database_ in the class and is therefore constructed first; it takes the constructor's parameter
// because the member is not bound yet at that point.
LabelsTab::LabelsTab(db::Database &database, TabHost &host, QWidget *parent)
    : ScreenTab(parent)
    , Q_LoteEntrada(database)
    , database_(database)
    , host_(host)
{
    setObjectName(QStringLiteral("TbS_Etiquetas"));
    buildLayout();
    setUpLabelGrid();
    connectSituation();
    connectFilterFields();
    connectSwitches();
}

void LabelsTab::connectSituation()
{
    connect(RdG_Situacao, &toolkit::RadioGroup::itemIndexChanged, this, guarded([this] { RdG_SituacaoClick(); }));
    connect(RdG_SituacaoEtiquetas, &toolkit::RadioGroup::itemIndexChanged, this,
            guarded([this] { RdG_SituacaoEtiquetasClick(); }));
}

void LabelsTab::prepareShow()
{
    vExecutandoOnExit = false;
    // Puts the extra band away at each showing; buildExtraFilters() itself leaves it visible.
    showMoreFilters(false);
    for (QWidget *control : std::initializer_list<QWidget *>{
             edtDataBloqueioIni, edtDataBloqueioFim, edtDataProducaoIni, edtDataProducaoFim, edtDataAbateIni,
             edtDataAbateFim, edtEtiqueta})
        parts::paintByEnabled(control);
    Spb_DetalhesBloqueio->setEnabled(Q_LoteEntrada.recordCount() > 0);
}

void LabelsTab::pageChanged(bool current)
{
    // Goes off on leaving the page as well as on entering it, hence its place before the early
    // return.
    Spb_DetalhesBloqueio->setEnabled(false);
    if (!current)
        return;
    emit releaseEnabled(false);
    RefreshLabelSearch();
}

void LabelsTab::RefreshLabelSearch()
{
    // Closing comes first so that without a company or a warehouse (either one 0) the list stays
    // closed and does not keep rows found under earlier filters.
    Q_LoteEntrada.close();
    if (host_.company() != 0 && edtAlmoxarifado->value() != 0)
        host_.search();
}

void LabelsTab::RdG_SituacaoClick()
{
    RefreshLabelSearch();
}

void LabelsTab::RdG_SituacaoEtiquetasClick()
{
    RefreshLabelSearch();
}

void LabelsTab::clearFilters()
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
    const QString todos = toolkit::emptyCaptionText(toolkit::EmptyCaption::Todos);
    const QString todas = toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas);
    for (QLabel *caption : {lblAlmoxarifado, txtProduto, txtEndereco, txtBO, txtDestino})
        caption->setText(todos);
    for (QLabel *caption : {lblLinhaProd, txtOrdemProducao, txtCamara, txtPallet, txtOrdemVenda, txtRecepcao})
        caption->setText(todas);
    {
        const QSignalBlocker quiet(RdG_SituacaoEtiquetas);
        // Index 0 is "Etiquetas Ativas", the choice buildPanel4() starts with. Signals come back
        // when the blocker goes out of scope at the closing brace.
        RdG_SituacaoEtiquetas->setItemIndex(0);
    }
    parts::setCheckedAndRun(ckbxListarSomenteProdSemLinha, false, [this] { ckbxListarSomenteProdSemLinhaClick(); });
    for (QCheckBox *box : {ckbDataBloqueio, ckbDataProducao, ckbDataAbate})
        parts::setCheckedAndRun(box, false, [this, box] { ckbDataClick(box); });
    parts::setCheckedAndRun(ckbEtiqueta, false, [this] { ckbEtiquetaClick(); });
}

} // namespace quality
