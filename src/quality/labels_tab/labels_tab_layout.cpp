// Layout of the labels tab, top to bottom as on screen.
#include "labels_tab.h"

#include "form_parts.h"

#include "choices.h"
#include "data_grid.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

using toolkit::EmptyCaption;
namespace parts = quality::parts;

namespace {

// Works on copies of the label's font and palette and sets them back, so only the underline and
// the text colour change and the rest of the inherited look stays.
void setLinkLook(toolkit::ClickLabel *link)
{
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    // WindowText is the palette role a QLabel draws its text in; the colour is a dark blue.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    link->setPalette(palette);
}

} // namespace

// Runs in two passes: the build methods create the bands and store them in the members, then the
// bands are stacked in the tab. Adding a band before its build method has run would read an unset
// pointer. The order of the build calls does not decide the place on screen; the order of adding
// does.
void LabelsTab::buildLayout()
{
    auto *tab = new QVBoxLayout(this);
    tab->setContentsMargins(4, 4, 4, 4);
    tab->setSpacing(3);

    buildPanel4();
    buildFilterBand();
    buildExtraFilters();
    buildOriginFilters();
    buildGridPanels();
    for (QWidget *band : {static_cast<QWidget *>(Panel4), static_cast<QWidget *>(pnlFiltros),
                          static_cast<QWidget *>(pnlFiltros2), static_cast<QWidget *>(pnlFiltrosRastreioOrigem)})
        tab->addWidget(band);
    // The grid panel is the one item with a stretch factor, so it takes the spare height,
    // including what a hidden filter band gives up.
    tab->addWidget(pnlLoteEntrada, 1);
    tab->addWidget(pnlSelecaoGrid);
}

// Creates the controls first and places them at the end. Each code field object hands out its
// edit, button and description for the members, while the object itself stays in a local variable
// because createRowLayout() is still needed for the placing.
void LabelsTab::buildPanel4()
{
    Panel4 = parts::band(this, QStringLiteral("Panel4"));
    QWidget *p = Panel4;

    Label2 = parts::caption(p, QStringLiteral("Label2"), tr("Situação"));
    RdG_Situacao = new toolkit::RadioGroup(p);
    RdG_Situacao->setObjectName(QStringLiteral("RdG_Situacao"));
    RdG_Situacao->setItems({tr("Desbloqueados"), tr("Bloqueados"), tr("Todos")});
    RdG_Situacao->setColumns(3);
    RdG_Situacao->setItemIndex(0);
    RdG_SituacaoEtiquetas = new toolkit::RadioGroup(p);
    RdG_SituacaoEtiquetas->setObjectName(QStringLiteral("RdG_SituacaoEtiquetas"));
    RdG_SituacaoEtiquetas->setItems({tr("Etiquetas Ativas"), tr("Todas")});
    RdG_SituacaoEtiquetas->setColumns(2);
    // Setting the start index here cannot set off a search, because connectSituation() runs only
    // after the whole layout is built.
    RdG_SituacaoEtiquetas->setItemIndex(0);
    for (toolkit::RadioGroup *group : {RdG_Situacao, RdG_SituacaoEtiquetas}) {
        group->setFlat(true);
        // Dropping the top and bottom margins keeps the two groups about as low as the other rows.
        // The call needs the group to have a layout of its own already.
        group->layout()->setContentsMargins(4, 0, 4, 0);
    }

    lblAlm1 = parts::caption(p, QStringLiteral("lblAlm1"), tr("Almoxarifado"));
    // The "lbl" prefix is for the description beside the code, kept as lblAlmoxarifado. That name
    // being taken, the heading in front of the field is lblAlm1; the production line below follows
    // the same pattern with lblLin1.
    auto *warehouse = parts::codeField(p, QStringLiteral("Almoxarifado"), EmptyCaption::Todos,
                                       QStringLiteral("lbl"), parts::IntegerDigits);
    edtAlmoxarifado = warehouse->edit();
    btnAlmoxarifado = warehouse->button();
    lblAlmoxarifado = warehouse->caption();

    lblLin1 = parts::caption(p, QStringLiteral("lblLin1"), tr("Linha de Produção"));
    auto *line = parts::codeField(p, QStringLiteral("LinhaProd"), EmptyCaption::Todas, QStringLiteral("lbl"));
    edtLinhaProd = line->edit();
    btnLinhaProd = line->button();
    lblLinhaProd = line->caption();

    ckbxListarSomenteProdSemLinha = parts::checkBox(p, QStringLiteral("ckbxListarSomenteProdSemLinha"),
                                                    tr("Listar somente produtos sem linha de produção"));

    lblProduto = parts::caption(p, QStringLiteral("lblProduto"), tr("Produto"));
    // Here the names run the other way round from the warehouse: lblProduto is the heading and
    // txtProduto the description. The prefix is written out because the digits argument comes
    // after it; the production order field below leaves both to their defaults.
    auto *product = parts::codeField(p, QStringLiteral("Produto"), EmptyCaption::Todos, QStringLiteral("txt"),
                                     parts::IntegerDigits);
    edtProduto = product->edit();
    btnProduto = product->button();
    txtProduto = product->caption();

    lblOrdemProducao = parts::caption(p, QStringLiteral("lblOrdemProducao"), tr("Ordem de Produção"));
    auto *order = parts::codeField(p, QStringLiteral("OrdemProducao"), EmptyCaption::Todas);
    edtOrdemProducao = order->edit();
    btnOrdemProducao = order->button();
    txtOrdemProducao = order->caption();

    ckbDataBloqueio = parts::checkBox(p, QStringLiteral("ckbDataBloqueio"));
    lblDataBloqueio = parts::clickCaption(p, QStringLiteral("lblDataBloqueio"), tr("Data Bloqueio"));
    edtDataBloqueioIni = parts::dateEdit(p, QStringLiteral("edtDataBloqueioIni"));
    edtDataBloqueioFim = parts::dateEdit(p, QStringLiteral("edtDataBloqueioFim"));

    parts::FieldGrid grid(p, 2);
    // The two groups go into one holder widget so that they can be placed as a single field.
    // Setting the layout makes the holder their parent in place of Panel4.
    auto *situation = new QWidget(p);
    situation->setLayout(parts::row({RdG_Situacao, RdG_SituacaoEtiquetas}));
    // The trailing 2 lets the situation row run across both sections of the grid, which is why
    // nothing else is placed in row 0.
    grid.add(0, 0, Label2, situation, 2);
    grid.add(1, 0, lblAlm1, warehouse->createRowLayout());
    grid.add(1, 1, lblProduto, product->createRowLayout());
    grid.add(2, 0, lblLin1, line->createRowLayout());
    grid.add(2, 1, lblOrdemProducao, order->createRowLayout());
    // No heading is passed, as the check box carries its own text.
    grid.add(3, 0, nullptr, ckbxListarSomenteProdSemLinha);
    // The heading position takes one widget, but this row is headed by a check box and a clickable
    // caption, so both are wrapped in a holder. The two dates can go in as a plain row layout.
    auto *blockDate = new QWidget(p);
    blockDate->setLayout(parts::row({ckbDataBloqueio, lblDataBloqueio}));
    grid.add(3, 1, blockDate, parts::row({edtDataBloqueioIni, edtDataBloqueioFim}));
}

// Unlike the other filter bands, this one is a single horizontal line without a FieldGrid: two
// date ranges and the label number on the left, the two links on the right.
void LabelsTab::buildFilterBand()
{
    pnlFiltros = parts::band(this, QStringLiteral("pnlFiltros"));
    QWidget *p = pnlFiltros;

    ckbDataProducao = parts::checkBox(p, QStringLiteral("ckbDataProducao"));
    lblDataProducao = parts::clickCaption(p, QStringLiteral("lblDataProducao"), tr("Data Produção"));
    edtDataProducaoIni = parts::dateEdit(p, QStringLiteral("edtDataProducaoIni"));
    edtDataProducaoFim = parts::dateEdit(p, QStringLiteral("edtDataProducaoFim"));
    ckbDataAbate = parts::checkBox(p, QStringLiteral("ckbDataAbate"));
    lblDataAbate = parts::clickCaption(p, QStringLiteral("lblDataAbate"), tr("Data Abate"));
    edtDataAbateIni = parts::dateEdit(p, QStringLiteral("edtDataAbateIni"));
    edtDataAbateFim = parts::dateEdit(p, QStringLiteral("edtDataAbateFim"));
    ckbEtiqueta = parts::checkBox(p, QStringLiteral("ckbEtiqueta"));
    Label1 = parts::caption(p, QStringLiteral("Label1"), tr("Etiqueta"));
    edtEtiqueta = parts::textEdit(p, QStringLiteral("edtEtiqueta"), 130);
    // The label number starts disabled, in step with its unticked check box; prepareShow() later
    // paints the field according to this state.
    edtEtiqueta->setEnabled(false);

    Panel1 = new QFrame(p);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    lblMostrarMenosMais =
        parts::clickCaption(Panel1, QStringLiteral("lblMostrarMenosMais"), tr("Mostar Mais"));
    lblMostrarRastreioOrigem = parts::clickCaption(Panel1, QStringLiteral("lblMostrarRastreioOrigem"),
                                                   tr("Mostrar Rastreio Origem"));
    // Only the two links get the underlined look. The date captions above are clickable as well
    // but keep the look of ordinary captions.
    setLinkLook(lblMostrarMenosMais);
    setLinkLook(lblMostrarRastreioOrigem);
    auto *links = new QHBoxLayout(Panel1);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(16);
    links->addWidget(lblMostrarMenosMais);
    links->addWidget(lblMostrarRastreioOrigem);

    auto *band = new QHBoxLayout(p);
    band->setContentsMargins(8, 4, 8, 4);
    band->setSpacing(4);
    // Adds its widgets side by side and closes with a gap of 20 pixels, so that a check box reads
    // as belonging to the fields after it and not to those before. The layout pointer is captured
    // by value.
    const auto group = [band](std::initializer_list<QWidget *> widgets) {
        for (QWidget *w : widgets)
            band->addWidget(w);
        band->addSpacing(20);
    };
    group({ckbDataProducao, lblDataProducao, edtDataProducaoIni, edtDataProducaoFim});
    group({ckbDataAbate, lblDataAbate, edtDataAbateIni, edtDataAbateFim});
    group({ckbEtiqueta, Label1, edtEtiqueta});
    // The stretch takes the spare width and so pushes the links to the right edge.
    band->addStretch(1);
    band->addWidget(Panel1);
}

// Seven code fields differ only in names, texts, digits and place, so they come from a table and
// one loop. The two plain text fields, which have no pick button, are added by hand afterwards.
void LabelsTab::buildExtraFilters()
{
    pnlFiltros2 = parts::band(this, QStringLiteral("pnlFiltros2"));
    QWidget *p = pnlFiltros2;
    parts::FieldGrid grid(p, 3);
    // The pointer members are references to the tab's own members, so assigning through an entry
    // fills for example edtCamara itself. That also works through a const entry, since const
    // covers the reference and not the pointer it refers to.
    struct Field {
        QLabel *&caption;
        const char *captionName;
        const char *captionText;
        const char *stem;
        EmptyCaption empty;
        int digits;
        toolkit::NumEdit *&edit;
        QToolButton *&button;
        QLabel *&description;
        int row, section;
    };
    // QT_TR_NOOP only marks the text for the translation tools; the translating happens in the
    // loop. Without the mark the tools would not find these texts, as tr() is given a variable
    // there. The last two numbers are row and section, and no two entries may share a pair.
    const Field fields[] = {
        {lblCamara, "lblCamara", QT_TR_NOOP("Câmara"), "Camara", EmptyCaption::Todas, parts::IntegerDigits, edtCamara,
         btnCamara, txtCamara, 0, 0},
        {Label3, "Label3", QT_TR_NOOP("Pallet"), "Pallet", EmptyCaption::Todas, 18, edtPallet, btnPallet, txtPallet, 0,
         1},
        {lblEndereco, "lblEndereco", QT_TR_NOOP("Endereço"), "Endereco", EmptyCaption::Todos, 18, edtEndereco,
         btnEndereco, txtEndereco, 0, 2},
        {lblOrdemVenda, "lblOrdemVenda", QT_TR_NOOP("Ordem de Venda"), "OrdemVenda", EmptyCaption::Todas, 18,
         edtOrdemVenda, btnOrdemVenda, txtOrdemVenda, 1, 0},
        {lblDestino, "lblDestino", QT_TR_NOOP("Mercado Destino"), "Destino", EmptyCaption::Todos, 18, edtDestino,
         btnDestino, txtDestino, 1, 1},
        {lblRecepcao, "lblRecepcao", QT_TR_NOOP("Recepção"), "Recepcao", EmptyCaption::Todas, 18, edtRecepcao,
         btnRecepcao, txtRecepcao, 1, 2},
        {lblBO, "lblBO", QT_TR_NOOP("B.O."), "BO", EmptyCaption::Todos, 18, edtBO, btnBO, txtBO, 2, 0},
    };
    for (const Field &f : fields) {
        // The names are plain ASCII and can be read as Latin-1. The heading texts hold accented
        // letters and go through tr(), which reads them as UTF-8.
        f.caption = parts::caption(p, QLatin1String(f.captionName), tr(f.captionText));
        // For the first entry the stem "Camara" yields the controls kept as edtCamara, btnCamara
        // and txtCamara, placed in row 0, section 0. The stem has to match the member names,
        // because the generic handlers find a field's partners by name.
        auto *code = parts::codeField(p, QLatin1String(f.stem), f.empty, QStringLiteral("txt"), f.digits);
        f.edit = code->edit();
        f.button = code->button();
        f.description = code->caption();
        grid.add(f.row, f.section, f.caption, code->createRowLayout());
    }
    lblRastreabilidade = parts::caption(p, QStringLiteral("lblRastreabilidade"), tr("Rastreabilidade"));
    edtRastreabilidade = parts::textEdit(p, QStringLiteral("edtRastreabilidade"), 180);
    lblSIF = parts::caption(p, QStringLiteral("lblSIF"), tr("SIF"));
    edtSIF = parts::textEdit(p, QStringLiteral("edtSIF"), 100);
    // These two fill the last row beside B.O., which the table puts in row 2, section 0. Another
    // table entry would need a row of its own.
    grid.add(2, 1, lblRastreabilidade, parts::row({edtRastreabilidade}));
    grid.add(2, 2, lblSIF, parts::row({edtSIF}));
}

void LabelsTab::buildOriginFilters()
{
    pnlFiltrosRastreioOrigem = parts::band(this, QStringLiteral("pnlFiltrosRastreioOrigem"));
    QWidget *p = pnlFiltrosRastreioOrigem;
    parts::FieldGrid grid(p, 3);

    lbOrdemRecebimento = parts::caption(p, QStringLiteral("lbOrdemRecebimento"), tr("Ordem Recebimento"));
    auto *receiving = parts::codeField(p, QStringLiteral("OrdemRecebimento"), EmptyCaption::Todas);
    edtOrdemRecebimento = receiving->edit();
    btnOrdemRecebimento = receiving->button();
    txtOrdemRecebimento = receiving->caption();
    grid.add(0, 0, lbOrdemRecebimento, receiving->createRowLayout());

    lbDocumento = parts::caption(p, QStringLiteral("lbDocumento"), tr("Documento"));
    // Documents and lots are typed as text, so they use a text field with a pick button instead of
    // a numeric code field. It comes as a simple group of three widgets without createRowLayout(),
    // so the row is put together here.
    const parts::TextPickField document = parts::textPickField(p, QStringLiteral("Documento"), EmptyCaption::Todos);
    edtDocumento = document.edit;
    btnDocumento = document.button;
    txtDocumento = document.caption;
    grid.add(0, 1, lbDocumento, parts::row({edtDocumento, btnDocumento, txtDocumento}, false));

    lbRastreioOrigem = parts::caption(p, QStringLiteral("lbRastreioOrigem"), tr("ID Rastreio Origem"));
    auto *trace = parts::codeField(p, QStringLiteral("RastreioOrigem"), EmptyCaption::Todos);
    edtRastreioOrigem = trace->edit();
    btnRastreioOrigem = trace->button();
    txtRastreioOrigem = trace->caption();
    grid.add(0, 2, lbRastreioOrigem, trace->createRowLayout());

    lbSIFOrigem = parts::caption(p, QStringLiteral("lbSIFOrigem"), tr("SIF Origem"));
    auto *sif = parts::codeField(p, QStringLiteral("SIFOrigem"), EmptyCaption::Todos);
    edtSIFOrigem = sif->edit();
    btnSIFOrigem = sif->button();
    txtSIFOrigem = sif->caption();
    grid.add(1, 0, lbSIFOrigem, sif->createRowLayout());

    lbLoteOrigem = parts::caption(p, QStringLiteral("lbLoteOrigem"), tr("Lote Origem"));
    const parts::TextPickField lot = parts::textPickField(p, QStringLiteral("LoteOrigem"), EmptyCaption::Todos);
    edtLoteOrigem = lot.edit;
    btnLoteOrigem = lot.button;
    txtLoteOrigem = lot.caption;
    grid.add(1, 1, lbLoteOrigem, parts::row({edtLoteOrigem, btnLoteOrigem, txtLoteOrigem}, false));

    // Starts hidden to agree with originFiltersShown_, which starts false. An explicitly hidden
    // child stays hidden when Qt shows its parent, so the band waits for its link.
    pnlFiltrosRastreioOrigem->hide();
}

// Builds two separate frames, the grid with its side button and the selection bar below.
// buildLayout() adds them apart so that only the first one grows with the window.
void LabelsTab::buildGridPanels()
{
    QStyle *s = style();
    pnlLoteEntrada = new QFrame(this);
    pnlLoteEntrada->setObjectName(QStringLiteral("pnlLoteEntrada"));
    cxGridLoteEntrada = new toolkit::DataGrid(pnlLoteEntrada);
    cxGridLoteEntrada->setObjectName(QStringLiteral("cxGridLoteEntrada"));
    Panel6 = new QFrame(pnlLoteEntrada);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Spb_DetalhesBloqueio = parts::speedButton(Panel6, QStringLiteral("Spb_DetalhesBloqueio"),
                                              tr("Detalhes do Bloqueio"),
                                              s->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto *side = new QVBoxLayout(Panel6);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(Spb_DetalhesBloqueio);
    // Keeps the details button at the top of its narrow column however tall the grid gets.
    side->addStretch(1);
    auto *grid = new QHBoxLayout(pnlLoteEntrada);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // The grid takes all the spare width, leaving the side column as wide as its button needs.
    grid->addWidget(cxGridLoteEntrada, 1);
    grid->addWidget(Panel6);

    pnlSelecaoGrid = new QFrame(this);
    pnlSelecaoGrid->setObjectName(QStringLiteral("pnlSelecaoGrid"));
    b_SelecionarTodos = parts::speedButton(pnlSelecaoGrid, QStringLiteral("b_SelecionarTodos"),
                                           tr("Selecionar Todos"),
                                           s->standardIcon(QStyle::SP_DialogYesButton));
    b_DesmarcarTodos = parts::speedButton(pnlSelecaoGrid, QStringLiteral("b_DesmarcarTodos"),
                                          tr("Desmarcar Todos"),
                                          s->standardIcon(QStyle::SP_DialogNoButton));
    b_InverterSelecao = parts::speedButton(pnlSelecaoGrid, QStringLiteral("b_InverterSelecao"),
                                           tr("Inverter Seleção"),
                                           s->standardIcon(QStyle::SP_BrowserReload));
    Spb_ExportaExcel = parts::speedButton(pnlSelecaoGrid, QStringLiteral("Spb_ExportaExcel"),
                                          tr("Exportar para Excel"),
                                          s->standardIcon(QStyle::SP_DialogSaveButton));
    Panel9 = new QFrame(pnlSelecaoGrid);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Label5 = parts::caption(Panel9, QStringLiteral("Label5"), tr("Quantidade Selecionada"));
    // The start texts have the decimal comma written in, with two decimals for the quantity and
    // three for the weight. They stand until the totals are first written.
    Lbl_QtdeSelecionado = parts::totalCaption(Panel9, QStringLiteral("Lbl_QtdeSelecionado"), QStringLiteral("0,00"));
    Label6 = parts::caption(Panel9, QStringLiteral("Label6"), tr("Peso Selecionado"));
    Lbl_PesoSelecionado = parts::totalCaption(Panel9, QStringLiteral("Lbl_PesoSelecionado"), QStringLiteral("0,000"));
    Panel9->setLayout(parts::row({Label5, Lbl_QtdeSelecionado, Label6, Lbl_PesoSelecionado}, false));
    auto *bar = new QHBoxLayout(pnlSelecaoGrid);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    for (QWidget *w : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, Spb_ExportaExcel})
        bar->addWidget(w);
    // Splits the bar: buttons stay on the left, the totals on the right.
    bar->addStretch(1);
    bar->addWidget(Panel9);
}

} // namespace quality
