/*
 * Shows the recorded accounting inconsistencies in a grid and prints them. One query feeds both:
 * its open and close hooks refresh the grid, and printing walks the rows it already holds without
 * reading the database again. The constructor connects grid, query and report before FormCreate
 * opens the query, so the first load already goes through the hooks. Company and period are
 * captured at that moment and copied into the report each time it prints.
 */
#include "processar_contabilizacao_inconsistencia.h"

#include "data_grid.h"
#include "database.h"
#include "formats.h"
#include "guard.h"
#include "messages.h"
#include "report_output.h"
#include "routines.h"
#include "services.h"

#include <QHeaderView>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace accounting {

// I.* keeps the full DESCRICAO_ERRO for the printed report, while the shortened DESCRICAO serves
// the grid. Renaming either alias or column also means changing gridColumns or printReport, which
// look fields up by name.
const QStringList TF_ProcessarContabilizacaoInconsistencia::InconsistenciaSql = {
    QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
    QStringLiteral("FROM VELDA_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
    QStringLiteral("ORDER BY I.DATA, I.ESPECIE"),
};

namespace {

std::vector<toolkit::GridColumn> gridColumns()
{
    // Builds the object name from a fixed prefix and the field, for example
    // cxGrid1DBTableView1DATA.
    const auto column = [](const char *field, const QString &caption, int width) {
        toolkit::GridColumn c;
        c.name = QStringLiteral("cxGrid1DBTableView1") + QLatin1String(field);
        c.field = QLatin1String(field);
        c.caption = caption;
        c.width = width;
        c.widthGiven = true; // the list's own widths, whatever the language
        return c;
    };
    std::vector<toolkit::GridColumn> columns = {
        column("CODIGO_EMPRESA", TF_ProcessarContabilizacaoInconsistencia::tr("Empresa"), 76),
        column("DATA", TF_ProcessarContabilizacaoInconsistencia::tr("Data"), 74),
        column("CHAVE", TF_ProcessarContabilizacaoInconsistencia::tr("Chave"), 69),
        column("ESPECIE", TF_ProcessarContabilizacaoInconsistencia::tr("Espécie"), 126),
        column("DOCUMENTO", TF_ProcessarContabilizacaoInconsistencia::tr("Documento"), 146),
        column("DESCRICAO", TF_ProcessarContabilizacaoInconsistencia::tr("Descrição"), 380),
    };
    columns.back().widthGiven = false; // the description takes the rest
    // The row count goes under the first column.
    columns[0].footer = toolkit::Summary::Count;
    // The literal before the number pattern is the caption; the pattern itself is no text.
    columns[0].footerFormat = TF_ProcessarContabilizacaoInconsistencia::tr("Total:") + QStringLiteral(",0");
    return columns;
}

// Formats a value as grid text. A field the query does not have gives an empty string, so a
// missing column leaves a blank cell in the report instead of stopping it.
QString cellText(const db::Query &query, int row, const QString &field)
{
    const int column = query.fieldIndex(field);
    return column < 0 ? QString() : toolkit::formatCell(query.value(row, column), QString());
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(db::Database &database,
                                                                                 QWidget *parent)
    : shell::TF_Single_Form5(parent), Q_Inconsistencia(database), database_(database)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(885, 560);

    toolBar()->addSeparator();
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"),
                              shell::printerIcon());
    connect(B_Imprime, &QToolButton::clicked, this, toolkit::guarded([this] { B_ImprimeClick(); }));

    cxGrid1 = new toolkit::DataGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(gridColumns());
    cxGrid1->view()->header()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setQuery(&Q_Inconsistencia);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    Q_Inconsistencia.setSql(InconsistenciaSql);
    // DESCRICAO is the result of an expression and not a table column, so its type is stated here.
    Q_Inconsistencia.declareFieldType(QStringLiteral("DESCRICAO"), db::FieldType::Text);
    // The grid shows whatever the query holds after each open and close.
    Q_Inconsistencia.afterOpen = [this](db::Query &) { cxGrid1->refresh(); };
    Q_Inconsistencia.afterClose = [this](db::Query &) { cxGrid1->refresh(); };
    Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };

    // Has to stay last: it opens the query, which needs its SQL and whose afterOpen hook uses the
    // grid.
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The query closes after this body, when the grid is gone.
    Q_Inconsistencia.afterOpen = nullptr;
    Q_Inconsistencia.afterClose = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // Read once per form. reopen() does not repeat it, so the heading keeps the company and date
    // found at creation.
    sEmpresaContabil = shell::companyName(database_, shell::currentCompany(database_));
    // The date comes from the database server and not from the workstation's clock. Both ends of
    // the period are this same day.
    const QString today = toolkit::formatDate(shell::serverDateTime(database_).date());
    //: The accounting period, from one day to another.
    sPeriodoContabil = tr("%1 a %2").arg(today, today);
    Q_Inconsistencia.open();
}

// Closing first makes the query run again, so rows recorded since the last opening appear. The
// result tells the caller whether there is anything to show.
bool TF_ProcessarContabilizacaoInconsistencia::reopen()
{
    Q_Inconsistencia.close();
    Q_Inconsistencia.open();
    return Q_Inconsistencia.recordCount() > 0;
}

void TF_ProcessarContabilizacaoInconsistencia::showModal()
{
    exec();
}

// Runs through Relatorio.beforePrint at the start of each print, before the first page header is
// painted.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.empresa = sEmpresaContabil;
    Relatorio.periodo = sPeriodoContabil;
}

// The initialisers follow the member order of ReportRow; since all are strings, a swap would
// compile and print under the wrong caption. The count is asked for only while the query is
// active, so a closed query prints one page with headings and no rows.
void TF_ProcessarContabilizacaoInconsistencia::printReport(QPagedPaintDevice &device)
{
    std::vector<ReportRow> rows;
    const db::Query &q = Q_Inconsistencia;
    for (int r = 0; r < (q.isActive() ? q.recordCount() : 0); ++r)
        rows.push_back({cellText(q, r, QStringLiteral("CODIGO_EMPRESA")), cellText(q, r, QStringLiteral("DATA")),
                        cellText(q, r, QStringLiteral("CHAVE")), cellText(q, r, QStringLiteral("ESPECIE")),
                        cellText(q, r, QStringLiteral("DOCUMENTO")), cellText(q, r, QStringLiteral("DESCRICAO_ERRO"))});
    Relatorio.print(device, rows);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The shell supplies the device and calls back with it, so the painting code is the same
    // whatever the output is.
    shell::printReport(windowTitle(), [this](QPagedPaintDevice &device) { printReport(device); });
}

// The returned factory captures the database by reference, so the database must outlive the
// factory and every list made by it. Each call builds a new form without a parent, owned by the
// returned pointer, and building it already runs the query.
shell::TF_Erro::ListFactory inconsistencyListFactory(db::Database &database)
{
    return [&database]() -> std::unique_ptr<shell::InconsistencyList> {
        return std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(database);
    };
}

} // namespace accounting
