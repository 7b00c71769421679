/*
 * Shows the open blocks as charts and grids, lists the documents behind a clicked bar, and prints
 * what is on screen. The constructor builds the widgets and connects them; the figures come later,
 * when the form is shown or refreshed. A refresh stores one set of figures in figures_ and fills
 * every chart and grid from it, so a bar or record index can be looked up there afterwards. A
 * click turns that index into a filter and reads the matching documents as of the same instant.
 * Printing computes nothing: it takes the grids, charts and labels as they stand.
 */
#include "painel_bloqueios.h"

#include "dashboard_charts.h"
#include "dashboard_print.h"
#include "dashboard_tables.h"
#include "form_parts.h"

#include "data_grid.h"
#include "formats.h"
#include "grid_export.h"
#include "guard.h"
#include "report_output.h"
#include "routines.h"
#include "services.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality {

namespace {

using toolkit::guarded;

// The size the panel asks for; a lower screen scrolls it.
const QSize kPreferredSize(1280, 900);

// A free function has no tr() of its own, so it borrows the form's and its text is translated
// under the form's context. Both values go in through one arg() call, so neither is searched for
// place markers.
QString quantityAndWeight(qint64 boxes, double weight)
{
    return TF_PainelBloqueios::tr("%1 caixa(s), %2 kg")
        .arg(toolkit::formatThousands(boxes), toolkit::formatWeight(weight));
}

} // namespace

// With a company of 0 the panel covers every company granted to the user. An invalid `now` makes
// each refresh take the server clock, while a valid one pins all refreshes to that instant. The Q_
// members serve as row holders for the grids, filled from memory by the fill functions.
TF_PainelBloqueios::TF_PainelBloqueios(db::Database &database, qint64 codigoEmpresa, QWidget *parent,
                                       const QDateTime &now)
    : shell::TF_Single_Form5(parent),
      Q_Motivo(database),
      Q_Setor(database),
      Q_Idade(database),
      Q_Semanas(database),
      Q_Almoxarifado(database),
      Q_MaisAntigos(database),
      Q_Documentos(database),
      database_(database),
      scope_{codigoEmpresa, now}
{
    setObjectName(QStringLiteral("F_PainelBloqueios"));
    setWindowTitle(tr("Painel de Bloqueios"));
    QStyle *s = style();
    B_Atualizar = addToolButton(QStringLiteral("B_Atualizar"), tr("&Atualizar"),
                                tr("Calcular o painel novamente"), s->standardIcon(QStyle::SP_BrowserReload));
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), tr("&Imprimir"),
                               tr("Imprimir o painel"), s->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Called after both buttons are added, so that they come before the exit button.
    placeExitLast();
    resize(kPreferredSize);
    // Must come before connectBars(), which connects to the charts and grids created here.
    buildLayout();
    connectBars();
    connect(B_Atualizar, &QToolButton::clicked, this, guarded([this] { B_AtualizarClick(); }));
    connect(B_Imprimir, &QToolButton::clicked, this, guarded([this] { B_ImprimirClick(); }));
}

// Builds one titled box with an optional chart on the left, and on the right the grid over its
// export button. The new grid is handed back through `grid`, a reference to the form's own
// pointer. `name` completes the object names of box, grid and button. The query is used long after
// this call, by the grid and the export button, so it has to be a member of the form and not a
// local.
QGroupBox *TF_PainelBloqueios::panel(const QString &name, const QString &title, QWidget *chart,
                                     toolkit::DataGrid *&grid, db::Query &query,
                                     std::vector<toolkit::GridColumn> columns)
{
    // The box is a child of content_, so buildLayout() has to create that widget before its first
    // call to panel().
    auto *box = new QGroupBox(title, content_);
    box->setObjectName(QStringLiteral("Grp_") + name);
    grid = new toolkit::DataGrid(box);
    grid->setObjectName(QStringLiteral("Grid_") + name);
    // Columns keep the widths that show their whole titles; a narrow box scrolls instead.
    grid->setColumns(std::move(columns));
    grid->setQuery(&query);
    QToolButton *exportButton = parts::speedButton(box, QStringLiteral("Spb_Exporta") + name,
                                                   tr("Exportar para Excel"),
                                                   style()->standardIcon(QStyle::SP_DialogSaveButton));
    // A copy of the pointer for the handler to capture by value, since `grid` itself is a
    // reference to a member.
    toolkit::DataGrid *shown = grid;
    connect(exportButton, &QToolButton::clicked, this, guarded([shown, &query] {
                if (query.recordCount() > 0)
                    shell::exportGridToExcel(*shown);
            }));

    auto *gridSide = new QVBoxLayout;
    gridSide->setContentsMargins(0, 0, 0, 0);
    gridSide->setSpacing(2);
    gridSide->addWidget(grid, 1);
    gridSide->addLayout(parts::row({exportButton}));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    // The charts are created without a parent, and the box takes ownership here. Chart and grid
    // have equal stretch and share the width; without a chart the grid side takes all of it.
    if (chart) {
        chart->setParent(box);
        layout->addWidget(chart, 1);
    }
    layout->addLayout(gridSide, 1);
    return box;
}

void TF_PainelBloqueios::buildLayout()
{
    // A screen lower than the panel scrolls it rather than push the window off the screen.
    scroll_ = new QScrollArea(clientArea());
    scroll_->setObjectName(QStringLiteral("sbxPainel"));
    // The content follows the window's size while there is room, and scroll bars appear once it
    // would fall below its minimum size. Without this it would keep its own size in a larger
    // window.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("pnlPainel"));
    scroll_->setWidget(content_);
    auto *outer = new QVBoxLayout(clientArea());
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(scroll_);

    Lbl_Empresa = new QLabel(content_);
    Lbl_Empresa->setObjectName(QStringLiteral("Lbl_Empresa"));
    Lbl_Total = new QLabel(content_);
    Lbl_Total->setObjectName(QStringLiteral("Lbl_Total"));
    QFont bold = Lbl_Total->font();
    bold.setBold(true);
    Lbl_Empresa->setFont(bold);
    Lbl_Total->setFont(bold);

    Cht_Motivo = new dashboard::FigureChart(Qt::Horizontal);
    Cht_Setor = new dashboard::FigureChart(Qt::Horizontal);
    Cht_Idade = new dashboard::FigureChart(Qt::Vertical);
    Cht_Semanas = new dashboard::WeekChart;
    Cht_Motivo->setObjectName(QStringLiteral("Cht_Motivo"));
    Cht_Setor->setObjectName(QStringLiteral("Cht_Setor"));
    Cht_Idade->setObjectName(QStringLiteral("Cht_Idade"));
    Cht_Semanas->setObjectName(QStringLiteral("Cht_Semanas"));

    using namespace dashboard;
    const QString view = QStringLiteral("View_");
    // These two layouts have no parent yet; they get one when they are added to the layout of
    // content_ at the end. The boxes inside are already children of content_.
    auto *charts = new QGridLayout;
    charts->addWidget(panel(QStringLiteral("Motivo"), tr("Por Motivo de Bloqueio"), Cht_Motivo, Grid_Motivo,
                            Q_Motivo, figureColumns(view + QStringLiteral("Motivo"), tr("Motivo"))),
                      0, 0);
    charts->addWidget(panel(QStringLiteral("Setor"), tr("Por Setor Responsável"), Cht_Setor, Grid_Setor,
                            Q_Setor, figureColumns(view + QStringLiteral("Setor"), tr("Setor"))),
                      0, 1);
    charts->addWidget(panel(QStringLiteral("Idade"), tr("Por Idade do Bloqueio"), Cht_Idade, Grid_Idade,
                            Q_Idade, figureColumns(view + QStringLiteral("Idade"), QString())),
                      1, 0);
    charts->addWidget(panel(QStringLiteral("Semanas"), tr("Bloqueios e Desbloqueios por Semana"),
                            Cht_Semanas, Grid_Semanas, Q_Semanas, weekColumns(view + QStringLiteral("Semanas"))),
                      1, 1);
    auto *lists = new QHBoxLayout;
    lists->addWidget(panel(QStringLiteral("Almoxarifado"), tr("Por Almoxarifado"), nullptr,
                           Grid_Almoxarifado, Q_Almoxarifado,
                           figureColumns(view + QStringLiteral("Almoxarifado"), tr("Almoxarifado"))),
                     2);
    lists->addWidget(panel(QStringLiteral("MaisAntigos"), tr("Documentos Abertos Mais Antigos"), nullptr,
                           Grid_MaisAntigos, Q_MaisAntigos, documentColumns(view + QStringLiteral("MaisAntigos"))),
                     3);
    QGroupBox *documents = panel(QStringLiteral("Documentos"), tr("Documentos"), nullptr, Grid_Documentos,
                                 Q_Documentos, documentColumns(view + QStringLiteral("Documentos")));
    Lbl_Documentos = new QLabel(tr("Clique em uma barra para ver os documentos que a compõem."), documents);
    Lbl_Documentos->setObjectName(QStringLiteral("Lbl_Documentos"));
    // panel() lays its box out as a row, here holding just the grid side. The label goes in first
    // and the row is then turned into a column, which puts the label above the grid. The casts
    // hold because panel() always creates a QHBoxLayout.
    static_cast<QBoxLayout *>(documents->layout())->insertWidget(0, Lbl_Documentos);
    static_cast<QBoxLayout *>(documents->layout())->setDirection(QBoxLayout::TopToBottom);

    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *header = new QHBoxLayout;
    header->addWidget(Lbl_Empresa);
    header->addStretch(1);
    header->addWidget(Lbl_Total);
    layout->addLayout(header);
    // Height is shared 5 : 2 : 2 between the charts, the two lists and the documents, as far as
    // minimum sizes allow.
    layout->addLayout(charts, 5);
    layout->addLayout(lists, 2);
    layout->addWidget(documents, 2);
}

// Each handler takes the index of a bar or a grid record and looks it up in figures_, so charts
// and grids must have been filled from those same vectors in the same order. The key goes into the
// filter, while the code is what the user reads in the caption.
void TF_PainelBloqueios::connectBars()
{
    using dashboard::Bar;
    const auto byReason = [this](int i) {
        const dashboard::Figure &f = figures_.byReason.at(size_t(i));
        // The description goes in last, so a percent sign followed by a digit inside it is not
        // taken for a place marker.
        showDocumentsOf(Bar{.idMotivoBloqueio = f.key}, tr("Motivo: %1 - %2").arg(f.code).arg(f.description));
    };
    const auto bySector = [this](int i) {
        const dashboard::Figure &f = figures_.bySector.at(size_t(i));
        showDocumentsOf(Bar{.idSetorIndustria = f.key}, tr("Setor: %1 - %2").arg(f.code).arg(f.description));
    };
    const auto byAge = [this](int i) {
        // No lookup is needed, because byAge holds the buckets in order and the index is the
        // bucket. Bar 2, for instance, asks for holds between 3 and 7 days old.
        showDocumentsOf(Bar{.ageBucket = i}, tr("Idade: %1").arg(dashboard::ageBucketCaption(i)));
    };
    const auto byWarehouse = [this](int i) {
        const dashboard::Figure &f = figures_.byWarehouse.at(size_t(i));
        showDocumentsOf(Bar{.codigoAlmoxarifado = f.key},
                        tr("Almoxarifado: %1 - %2").arg(f.code).arg(f.description));
    };
    connect(Cht_Motivo, &dashboard::FigureChart::barClicked, this, guarded(byReason));
    connect(Cht_Setor, &dashboard::FigureChart::barClicked, this, guarded(bySector));
    connect(Cht_Idade, &dashboard::FigureChart::barClicked, this, guarded(byAge));
    // A double click on a grid's row does what a click on its bar does; a record is the
    // figure's index whatever order the user sorted the grid in.
    connect(Grid_Motivo, &toolkit::DataGrid::recordDoubleClicked, this, guarded(byReason));
    connect(Grid_Setor, &toolkit::DataGrid::recordDoubleClicked, this, guarded(bySector));
    connect(Grid_Idade, &toolkit::DataGrid::recordDoubleClicked, this, guarded(byAge));
    // Warehouses have no chart, so the grid is the only way to their documents.
    connect(Grid_Almoxarifado, &toolkit::DataGrid::recordDoubleClicked, this, guarded(byWarehouse));
}

void TF_PainelBloqueios::FormShow()
{
    // The first figures are computed here rather than in the constructor, by the same path as the
    // refresh button.
    B_AtualizarClick();
}

void TF_PainelBloqueios::B_AtualizarClick()
{
    toolkit::BusyCursor busy;
    // Nothing on screen has been touched yet, so if compute() throws, the previous figures stay in
    // place, both in figures_ and in the charts and grids.
    figures_ = dashboard::compute(database_, scope_);
    Lbl_Empresa->setText(scope_.empresa == 0 ? tr("Todas as empresas permitidas")
                                             : tr("Empresa: %1 - %2")
                                                   .arg(scope_.empresa)
                                                   .arg(shell::companyName(database_, scope_.empresa)));
    Lbl_Total->setText(tr("Bloqueadas agora: %1    Atualizado em %2")
                           .arg(quantityAndWeight(figures_.boxes, figures_.weight),
                                toolkit::formatDateTime(figures_.now)));
    Cht_Motivo->setFigures(figures_.byReason);
    Cht_Setor->setFigures(figures_.bySector);
    QStringList ages;
    // One caption per bucket in bucket order, so that caption b belongs to the figure at position
    // b of byAge.
    for (int b = 0; b < dashboard::kAgeBuckets; ++b)
        ages << dashboard::ageBucketShortCaption(b);
    Cht_Idade->setFigures(figures_.byAge, ages);
    Cht_Semanas->setWeeks(figures_.weeks);
    const std::pair<db::Query *, toolkit::DataGrid *> shown[] = {
        {&Q_Motivo, Grid_Motivo}, {&Q_Setor, Grid_Setor}, {&Q_Idade, Grid_Idade}, {&Q_Almoxarifado, Grid_Almoxarifado}};
    // Paired by position with `shown` above. All entries have the same type, so a change of order
    // in one array alone would still compile and put, say, the sectors into the reasons grid.
    const std::vector<dashboard::Figure> *lists[] = {&figures_.byReason, &figures_.bySector, &figures_.byAge,
                                                     &figures_.byWarehouse};
    for (size_t i = 0; i < std::size(shown); ++i) {
        dashboard::fillFigures(*shown[i].first, *lists[i]);
        shown[i].second->refresh();
    }
    dashboard::fillWeeks(Q_Semanas, figures_.weeks);
    Grid_Semanas->refresh();
    dashboard::fillDocuments(Q_MaisAntigos, figures_.oldest);
    Grid_MaisAntigos->refresh();
    // The documents of a bar belong to the figures they came from.
    Q_Documentos.close();
    // With its query closed the list is emptied, and printTo() leaves the documents out until
    // another bar is chosen.
    Grid_Documentos->refresh();
    Lbl_Documentos->setText(tr("Clique em uma barra para ver os documentos que a compõem."));
}

// Uses the instant of the figures, not the current time, so that the age limits are those the bars
// were cut by. With figures computed on the 8th at 10:00, a hold begun on the 7th at 10:05 is in
// the bucket under 1 day; measured at 10:30 it would have moved to the next one and be missing
// from the bar's list.
void TF_PainelBloqueios::showDocumentsOf(const dashboard::Bar &bar, const QString &caption)
{
    toolkit::BusyCursor busy;
    dashboard::fillDocuments(Q_Documentos, dashboard::documentsOf(database_, scope_, figures_.now, bar));
    Grid_Documentos->refresh();
    // Set last, so if reading the documents fails, the old caption stays with the old list.
    Lbl_Documentos->setText(caption);
}

// Prints on any paged device and returns the number of pages. The charts are the live widgets,
// resized for paper while they are drawn and then given back their size. The grids print in the
// order and with the visible columns the user has set.
int TF_PainelBloqueios::printTo(QPagedPaintDevice &device)
{
    // A part's title is that of the box it stands in on screen.
    const auto titled = [](QChartView *chart, const toolkit::DataGrid *grid) {
        // panel() makes the box the direct parent of the grid, so the loop normally stops at once;
        // it climbs further should the grid be nested deeper. Without a box the title is empty.
        QWidget *box = grid->parentWidget();
        while (box && !qobject_cast<QGroupBox *>(box))
            box = box->parentWidget();
        return dashboard::PrintedPart{box ? static_cast<QGroupBox *>(box)->title() : QString(), chart, grid};
    };
    // This is the order on paper. A part without a chart prints its title over the table instead
    // of over the drawing.
    std::vector<dashboard::PrintedPart> parts = {
        titled(Cht_Motivo, Grid_Motivo), titled(Cht_Setor, Grid_Setor), titled(Cht_Idade, Grid_Idade),
        titled(Cht_Semanas, Grid_Semanas), titled(nullptr, Grid_Almoxarifado), titled(nullptr, Grid_MaisAntigos)};
    // The query is active only after a bar has been chosen since the last refresh. The label
    // serves as the title because it names that bar, where the box would just say "Documentos".
    if (Q_Documentos.isActive())
        parts.push_back({Lbl_Documentos->text(), nullptr, Grid_Documentos});
    // The print time comes from this computer's clock, while the second header line carries the
    // instant the figures were computed for. The two differ when the panel has been open for a
    // while.
    return dashboard::printPanel(device, windowTitle(), QDateTime::currentDateTime(),
                                 {Lbl_Empresa->text(), Lbl_Total->text()}, parts);
}

void TF_PainelBloqueios::B_ImprimirClick()
{
    // The page count from printTo() is not needed here and is dropped.
    shell::printReport(windowTitle(), [this](QPagedPaintDevice &device) { printTo(device); });
}

} // namespace quality
