// filters_bench: the label search of the labels tab with each filter a person uses alone (on
// company 1 and its busiest warehouse, as the screen requires), and the company and warehouse
// alone with the default and the widest situation, on a small and a large generated plant, on
// SQLite and on PostgreSQL. For each it prints the rows, the module's time (bind, run, every row
// in memory), the same statement through the engine's C API on the same connection and session
// settings, and their ratio. Each filter takes its most common value in the warehouse, so every
// line is the largest search of its kind.
//
//   cmake --build build --target filters_bench
//   ./build/bin/filters_bench [SMALL] [LARGE]     # default 100000 1000000 labels
//
// With QC_BENCH_EXPLAIN set it also prints each statement's plan.
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "bench_support.h"
#include "database.h"
#include "label_search.h"
#include "query.h"

#include <QHash>
#include <QTextStream>

#include <functional>

namespace {

using quality::DateRange;
using quality::LabelFilters;

// The tables go to stdout and the line for each finished search to stderr, so a long run shows
// progress without mixing into the results.
QTextStream out(stdout);
QTextStream err(stderr);

// One filter on one plant. Both row counts are kept so that the table can show when the module and
// the C API did not return the same number of rows.
struct Line {
    QString filter;
    int rows = 0, rawRows = 0;
    double module = 0, raw = 0;
};

// The lines stand in the order of filterTable(), which main() relies on to compare two plants
// filter by filter.
struct Plant {
    QString engine;
    int labels = 0;
    std::vector<Line> lines;
};

// The warehouse searched and the most common value of each filter in it.
struct Values {
    qint64 warehouse = 0;
    int returnBlocking = 0;
    // Keyed by the names in the columns table of chooseValues(). filterTable() looks values up by
    // the same names, and a misspelt one gives an empty value without any error, so rename in both
    // places.
    QHash<QString, db::Value> common;
    // Kept apart from the map because they are counted from the rows of a search and not by a
    // query on one column.
    QString code, sif;
};

// The expression and the joins become part of the SQL text, since only values can be bound as
// parameters; the callers pass fixed texts. Returns an empty value when the warehouse has no row
// with the expression filled.
db::Value mostCommon(db::Database &database, qint64 warehouse, const QString &value, const QString &joins = {})
{
    db::Query query(database);
    // Nulls are left out, or a column that is mostly empty would yield null as its most common
    // value. Equal counts are ordered by the value itself, so the choice does not change between
    // runs on the same data.
    query.setSql({QStringLiteral("SELECT %1, COUNT(*) FROM velda_pcp.lote_entrada le %2").arg(value, joins),
                  QStringLiteral(" WHERE le.codigo_almoxarifado = :W AND %1 IS NOT NULL").arg(value),
                  QStringLiteral(" GROUP BY %1 ORDER BY 2 DESC, 1 LIMIT 1").arg(value)});
    query.setParam(QStringLiteral("W"), warehouse);
    query.open();
    return query.recordCount() ? query.value(0, 0) : db::Value();
}

// The most frequent text of a column among the query's rows.
QString mostFrequent(const db::Query &query, const char *field)
{
    QHash<QString, int> counts;
    // Looked up once, ahead of the loop over what may be every label of the warehouse.
    const int column = query.fieldIndex(QString::fromLatin1(field));
    for (int r = 0; r < query.recordCount(); ++r)
        ++counts[query.value(r, column).toText()];
    QString best;
    // Empty texts are passed over, because an empty filter value would not stand for a real
    // search. When no row has a text, the result stays empty.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (!it.key().isEmpty() && (best.isEmpty() || it.value() > counts.value(best)))
            best = it.key();
    return best;
}

// The starting point of every search here. Fields not set keep the defaults of LabelFilters, so
// each line of the table differs from this only by its own change.
LabelFilters companyAndWarehouse(const Values &values)
{
    LabelFilters f;
    f.empresa = 1;
    f.almoxarifado = values.warehouse;
    f.ativaBloqueioDevolucao = values.returnBlocking;
    return f;
}

// Runs the search as the labels tab does and keeps it open for a look at its rows.
void search(db::Query &query, const LabelFilters &filters)
{
    // The order is fixed: the statement has to be in the query before its parameters can be bound,
    // and both come before opening.
    quality::prepareLabelSearch(query);
    quality::bindLabelSearch(query, filters);
    query.open();
}

// Runs once per plant and outside the timings. The warehouse comes first because the other choices
// are made within it.
Values chooseValues(db::Database &database)
{
    Values v;
    db::Query busiest(database);
    // With equal label counts the lowest warehouse code wins, so the same plant gives the same
    // warehouse each time.
    busiest.setSql({QStringLiteral("SELECT le.codigo_almoxarifado FROM velda_pcp.lote_entrada le"),
                    QStringLiteral("  JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado"),
                    QStringLiteral(" WHERE a.codigo_empresa = 1 GROUP BY le.codigo_almoxarifado ORDER BY COUNT(*) DESC, 1")});
    busiest.open();
    // Reads the first row without checking, so the plant must have at least one label in a
    // warehouse of company 1.
    v.warehouse = busiest.value(0, 0).toInt();
    // The labels tab searches with the company's returns blocking, which the demo plant turns on.
    db::Query blocking(database);
    // MAX without grouping returns one row even for an empty table, and COALESCE turns its null
    // into 0, so reading the first row below is always possible.
    blocking.setSql({QStringLiteral("SELECT COALESCE(MAX(ativa_bloqueio_devolucao), 0) FROM velda_ven.parametros"),
                     QStringLiteral(" WHERE codigo_empresa = 1")});
    blocking.open();
    v.returnBlocking = int(blocking.value(0, 0).toInt());

    // Each entry gives the key in Values::common, the SQL expression to count, and the joins it
    // needs beyond the label table. Days are counted by the first ten characters of the
    // timestamp's text, so "2024-05-17 08:30:00" counts for "2024-05-17"; grouping by the whole
    // timestamp would split a day into its moments.
    const struct {
        const char *name, *value, *joins;
    } columns[] = {
        {"camera", "le.id_camara", ""},
        {"address", "le.id_endereco_almoxarifado", ""},
        {"pallet", "le.id_pallet", ""},
        {"order", "le.id_tabela_pcp", ""},
        {"sales order", "le.id_ordem_venda", ""},
        {"market", "ov.id_destino_abate", "JOIN velda_ven.ordem_venda ov ON ov.id_ordem_venda = le.id_ordem_venda"},
        {"product", "p.codigo_produto", "JOIN velda_ven.produto p ON p.sequencial_produto = le.sequencial_produto"},
        {"line", "le.id_linha_producao", ""},
        {"box", "le.numero_caixa", ""},
        {"reception", "ip.id_recepcao_produto",
         "JOIN velda_ven.item_recepcao_produto ip ON ip.id_item_recepcao_produto = le.id_item_recepcao_produto"},
        {"report", "ld.id_boletim_ocorrencia_dev",
         "JOIN velda_ven.item_lote_devolucao i ON i.id_item_lote_devolucao = le.id_item_lote_devolucao "
         "JOIN velda_ven.lote_devolucao ld ON ld.id_lote_devolucao = i.id_lote_devolucao"},
        {"receiving order", "le.id_recepcao_origem", ""},
        {"origin trace", "le.id_rastreio_origem", ""},
        {"origin document", "ir.documento",
         "JOIN velda_pcp.recepcao_item_rastreado ir ON ir.id_recepcao_item_rastreado = le.id_rastreio_origem"},
        {"origin lot", "ir.lote", "JOIN velda_pcp.recepcao_item_rastreado ir ON ir.id_recepcao_item_rastreado = le.id_rastreio_origem"},
        {"origin SIF", "ir.sif", "JOIN velda_pcp.recepcao_item_rastreado ir ON ir.id_recepcao_item_rastreado = le.id_rastreio_origem"},
        {"production day", "SUBSTR(CAST(le.data_producao AS VARCHAR(30)), 1, 10)", ""},
        {"slaughter day", "SUBSTR(CAST(le.data_abate AS VARCHAR(30)), 1, 10)", ""},
        {"block day", "SUBSTR(CAST(h.data_operacao AS VARCHAR(30)), 1, 10)",
         "JOIN velda_pcp.v_hist_bloqueio_lote_entrada h ON h.id_lote_entrada = le.id_lote_entrada AND le.bloqueado = 1"},
    };
    for (const auto &c : columns)
        v.common.insert(QString::fromLatin1(c.name), mostCommon(database, v.warehouse, QString::fromLatin1(c.value),
                                                               QString::fromLatin1(c.joins)));

    // The traceability code and SIF as the search shows them.
    LabelFilters every = companyAndWarehouse(v);
    every.situacao = 2;
    every.somenteAtivas = false;
    db::Query all(database);
    // One search serves both counts below, since its rows stay in memory while the query is open.
    search(all, every);
    v.code = mostFrequent(all, "CODIGO_RASTREABILIDADE");
    v.sif = mostFrequent(all, "SIF");
    return v;
}

using Change = std::function<void(LabelFilters &, const Values &)>;

// Builds a range that starts and ends on the same day. The value arrives as the ten-character text
// counted in chooseValues() and is read back as a date.
DateRange dayOf(const db::Value &value)
{
    const QDate day = value.toDateTime().date();
    return DateRange{day, day};
}

// Each entry pairs a printed name with a change to the basic filters. The changes get the Values
// as an argument, so one table serves every plant. Some entries also widen the situation or the
// active-only setting along with their own filter.
std::vector<std::pair<QString, Change>> filterTable()
{
    // Returns a function that looks the value up only when the change is applied. The name is
    // copied into it, and the entries copy this helper in turn, because the table lives on after
    // this function has returned.
    const auto id = [](const char *name) { return [n = QString::fromLatin1(name)](const Values &v) { return v.common.value(n).toInt(); }; };
    const auto text = [](const char *name) { return [n = QString::fromLatin1(name)](const Values &v) { return v.common.value(n).toText(); }; };
    return {
        {QStringLiteral("company + warehouse"), [](LabelFilters &, const Values &) {}},
        {QStringLiteral("\"Todos\" + \"Todas\""), [](LabelFilters &f, const Values &) { f.situacao = 2; f.somenteAtivas = false; }},
        {QStringLiteral("\"Bloqueados\""), [](LabelFilters &f, const Values &) { f.situacao = 1; }},
        {QStringLiteral("camera"), [=](LabelFilters &f, const Values &v) { f.camara = id("camera")(v); }},
        {QStringLiteral("address"), [=](LabelFilters &f, const Values &v) { f.endereco = id("address")(v); }},
        {QStringLiteral("pallet"), [=](LabelFilters &f, const Values &v) { f.pallet = id("pallet")(v); }},
        {QStringLiteral("production order"), [=](LabelFilters &f, const Values &v) { f.ordemProducao = id("order")(v); }},
        {QStringLiteral("sales order"), [=](LabelFilters &f, const Values &v) { f.ordemVenda = id("sales order")(v); }},
        {QStringLiteral("market"), [=](LabelFilters &f, const Values &v) { f.destino = id("market")(v); }},
        {QStringLiteral("product"), [=](LabelFilters &f, const Values &v) { f.produto = id("product")(v); }},
        {QStringLiteral("line"), [=](LabelFilters &f, const Values &v) { f.linhaProducao = id("line")(v); }},
        {QStringLiteral("without line"), [](LabelFilters &f, const Values &) { f.somenteSemLinha = true; }},
        {QStringLiteral("label number"), [=](LabelFilters &f, const Values &v) { f.numeroCaixa = text("box")(v); }},
        {QStringLiteral("production day"), [](LabelFilters &f, const Values &v) {
             // For a most common day of 2024-05-17 the range becomes 2024-05-17 to 2024-05-18,
             // which takes in the whole first day.
             DateRange r = dayOf(v.common.value(QStringLiteral("production day")));
             r.end = r.end.addDays(1); // the end date is read as its midnight
             f.dataProducao = r; }},
        {QStringLiteral("slaughter day"), [](LabelFilters &f, const Values &v) { f.dataAbate = dayOf(v.common.value(QStringLiteral("slaughter day"))); }},
        {QStringLiteral("block day"), [](LabelFilters &f, const Values &v) {
             f.dataBloqueio = dayOf(v.common.value(QStringLiteral("block day"))); f.situacao = 2; }},
        {QStringLiteral("reception"), [=](LabelFilters &f, const Values &v) { f.recepcao = id("reception")(v); f.somenteAtivas = false; }},
        {QStringLiteral("occurrence report"), [=](LabelFilters &f, const Values &v) { f.boletim = id("report")(v); }},
        {QStringLiteral("receiving order"), [=](LabelFilters &f, const Values &v) { f.ordemRecebimento = id("receiving order")(v); }},
        {QStringLiteral("origin trace"), [=](LabelFilters &f, const Values &v) { f.rastreioOrigem = id("origin trace")(v); }},
        {QStringLiteral("origin document"), [=](LabelFilters &f, const Values &v) { f.documentoOrigem = text("origin document")(v); }},
        {QStringLiteral("origin lot"), [=](LabelFilters &f, const Values &v) { f.loteOrigem = text("origin lot")(v); }},
        {QStringLiteral("origin SIF"), [=](LabelFilters &f, const Values &v) { f.sifOrigem = text("origin SIF")(v); }},
        {QStringLiteral("traceability code"), [](LabelFilters &f, const Values &v) { f.rastreabilidade = v.code; }},
        {QStringLiteral("SIF"), [](LabelFilters &f, const Values &v) { f.sif = v.sif; }},
    };
}

// Generates one plant and times every filter on it, the module first and then the same statement
// through the C API. Generating and choosing values stay outside the timings.
Plant measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle style)
{
    bench::generatePlant(engine, connection, labels);
    // The module's own session set-up (on PostgreSQL: no JIT), which a borrowed connection skips.
    connection.run(QStringLiteral("SELECT velda_set_nls_parameters()"), {});
    db::Database database;
    bench::adoptBorrowed(database, connection);
    // Chosen once and shared by all the filters, so every line searches the same warehouse.
    const Values values = chooseValues(database);

    Plant plant{engine, labels, {}};
    for (const auto &[name, change] : filterTable()) {
        // Built anew for each filter; otherwise a change would carry over and the next line would
        // measure two filters together.
        LabelFilters filters = companyAndWarehouse(values);
        change(filters, values);
        Line line;
        line.filter = name;
        // A new query object for each run puts preparing and binding into the measured time,
        // besides running and fetching. The row count is simply overwritten, as each run performs
        // the same search.
        line.module = bench::bestOf([&] {
            db::Query query(database);
            search(query, filters);
            line.rows = query.recordCount();
        }, 2);
        // This query is bound but not opened: it only supplies the final SQL and its values, which
        // are converted to the engine's placeholders before the raw timing starts.
        db::Query bound(database);
        quality::prepareLabelSearch(bound);
        quality::bindLabelSearch(bound, filters);
        const bench::RawStatement raw = bench::rawStatement(bound, style);
        line.raw = bench::bestOf([&] { line.rawRows = bench::rawRun(connection, raw); }, 2);
        // Comes after both timings, so asking for the plan adds nothing to them.
        bench::explainIfAsked(connection, raw);
        err << engine << ' ' << labels << ' ' << name << ": " << line.rows << " rows, module " << line.module
            << " s, C API " << line.raw << " s\n";
        err.flush();
        plant.lines.push_back(line);
    }
    return plant;
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs measure() for the plants and collects the results; nothing is printed to stdout until
    // they are all in.
    const auto measured = bench::measurePlants<Plant>(argc, argv, "usage: filters_bench [SMALL] [LARGE]",
                                                      QStringLiteral("qc_filters_bench"), measure);
    // No result means there is nothing to tabulate, and the caller sees it from the exit code.
    if (!measured)
        return 1;
    out << "Label search, company 1 and its busiest warehouse, each filter at its most common value "
           "(best of 2 after a warm-up)\n";
    // The widths repeat those of the rows below, where an eighth placeholder adds a note only if
    // the two row counts differ.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("filter"), -22)
               .arg(QStringLiteral("rows"), 7)
               .arg(QStringLiteral("module s"), 9)
               .arg(QStringLiteral("C API s"), 9)
               .arg(QStringLiteral("ratio"), 6);
    // The ratio divides module time by C API time: 0.120 s against 0.100 s prints 1.20.
    for (const Plant &p : *measured)
        for (const Line &l : p.lines)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7%8\n")
                       .arg(p.engine, -10)
                       .arg(p.labels, 8)
                       .arg(l.filter, -22)
                       .arg(l.rows, 7)
                       .arg(l.module, 9, 'f', 3)
                       .arg(l.raw, 9, 'f', 3)
                       .arg(l.module / l.raw, 6, 'f', 2)
                       .arg(l.rows == l.rawRows ? QString() : QStringLiteral(" (C API rows %1)").arg(l.rawRows));
    out << "Large plant against small plant, module time per row (same engine, same filter):\n";
    // Takes the plants two by two, the small one and then the large one of the same engine, and so
    // depends on the order in which they were measured. Writing the bound as i + 1 leaves out an
    // unpaired last plant and also holds for an empty list, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < measured->size(); i += 2) {
        const Plant &small = (*measured)[i], &large = (*measured)[i + 1];
        for (size_t f = 0; f < small.lines.size(); ++f) {
            // Equal positions mean the same filter, as both plants went through the same table.
            // With 0.10 s for 10,000 rows and 0.60 s for 50,000, a row costs 10 and 12
            // microseconds and the line shows x1.20; a value near 1 means that time grows in step
            // with the rows.
            const Line &a = small.lines[f], &b = large.lines[f];
            // Filters that found nothing on either plant are left out, since a time per row would
            // divide by zero.
            if (a.rows > 0 && b.rows > 0)
                out << QStringLiteral("%1 %2 x%3\n")
                           .arg(small.engine, -10)
                           .arg(a.filter, -22)
                           .arg((b.module / b.rows) / (a.module / a.rows), 0, 'f', 2);
        }
    }
    out.flush();
    return 0;
}
