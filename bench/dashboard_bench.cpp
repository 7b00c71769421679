// dashboard_bench: the whole dashboard of open blocks (every granted company) on a generated
// plant, through the module (prepare, bind, fetch, add up) against the same three statements
// run with the engine's C API, on SQLite and on PostgreSQL. Before timing, the bench holds a
// share of the free labels of its own over the last twelve weeks (a third of them released
// two days later), so every age bucket and week has rows; then it times a click on the
// largest reason's bar as well.
//
//   cmake --build build --target dashboard_bench
//   ./build/bin/dashboard_bench [LABELS [sqlite|postgres]]     # default 1000000, both engines
//
// With QC_BENCH_EXPLAIN set it also prints each statement's plan.
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "dashboard_data.h"
#include "database.h"
#include "error.h"
#include "plant_generator.h"
#include "query.h"
#include "bench_support.h"
#include "routines.h"
#include "statement.h"
#include "suite.h"

#include <QTextStream>

namespace {

using bench::Clock;
using bench::secondsSince;
namespace dash = quality::dashboard;

// The results table goes to stdout and the progress lines to stderr, so the table can be
// redirected on its own.
QTextStream out(stdout);
QTextStream err(stderr);

// One free label in kHoldEvery is held; 25 labels make a document.
constexpr int kHoldEvery = 40;
// Integer division of a held label's zero-based number by this gives its document: labels 0 to 24
// belong to document 0, label 25 opens document 1.
constexpr int kLabelsPerDocument = 25;
// Documents are dealt to days by their number modulo this, so giving every day a document takes at
// least 83 * 25 + 1 = 2076 held labels.
constexpr int kHoldDays = 84;

// Order matters here. The free labels are frozen in bench_hold before any flag changes, and
// numbered from 0 without gaps so that division and modulo can deal them out. Documents must exist
// before the block and release rows that join them, and the flag is raised last, only for
// documents without a release. Label 175, for example, opens document 7: day 7, reason 7 modulo
// the number of reasons, sector 7 / 7 = 1 modulo the number of sectors, and no release, since 7 %
// 3 is 1. A document takes its company from the warehouse of its first label.
const char *const kHoldScript[] = {
    // Every company granted to the bench's user.
    "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) "
    "SELECT e.codigo_empresa, db_user() FROM velda_fis.empresa e WHERE NOT EXISTS "
    "(SELECT 1 FROM velda_fis.empresa_usuario u WHERE u.codigo_empresa = e.codigo_empresa AND u.usuario = db_user())",
    "CREATE TEMP TABLE bench_hold (n BIGINT PRIMARY KEY, id_lote_entrada BIGINT NOT NULL)",
    "INSERT INTO bench_hold (n, id_lote_entrada) "
    "SELECT ROW_NUMBER() OVER (ORDER BY id_lote_entrada) - 1, id_lote_entrada FROM velda_pcp.lote_entrada "
    "WHERE COALESCE(bloqueado, 0) = 0 AND expedido = 0 AND cancelado = 0 AND id_lote_entrada % :EVERY = 3",
    "CREATE TEMP TABLE bench_reason (k BIGINT PRIMARY KEY, id BIGINT NOT NULL)",
    "INSERT INTO bench_reason (k, id) SELECT ROW_NUMBER() OVER (ORDER BY id_motivo_bloqueio) - 1, id_motivo_bloqueio "
    "FROM velda_pcp.motivo_bloqueio WHERE tipo = 'B'",
    "CREATE TEMP TABLE bench_sector (k BIGINT PRIMARY KEY, id BIGINT NOT NULL)",
    "INSERT INTO bench_sector (k, id) SELECT ROW_NUMBER() OVER (ORDER BY id_setor_industria) - 1, id_setor_industria "
    "FROM velda_pcp.setor_industria",
    "CREATE TEMP TABLE bench_doc (g BIGINT PRIMARY KEY, id_bloqueio BIGINT NOT NULL, codigo_empresa BIGINT NOT NULL, "
    "id_setor BIGINT NOT NULL, id_motivo BIGINT NOT NULL, bloqueio TIMESTAMP NOT NULL, desbloqueio TIMESTAMP)",
    "INSERT INTO bench_doc (g, id_bloqueio, codigo_empresa, id_setor, id_motivo, bloqueio, desbloqueio) "
    "SELECT h.n / :PER_DOC, :DOC_BASE + 1 + h.n / :PER_DOC, a.codigo_empresa, s.id, r.id, d.bloqueio, "
    "       CASE WHEN (h.n / :PER_DOC) % 3 = 0 THEN d.desbloqueio END "
    "  FROM bench_hold h "
    "  JOIN velda_pcp.lote_entrada le ON le.id_lote_entrada = h.id_lote_entrada "
    "  JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado "
    "  JOIN bench_day d ON d.d = (h.n / :PER_DOC) % :DAYS "
    "  JOIN bench_reason r ON r.k = (h.n / :PER_DOC) % (SELECT COUNT(*) FROM bench_reason) "
    "  JOIN bench_sector s ON s.k = (h.n / :PER_DOC / 7) % (SELECT COUNT(*) FROM bench_sector) "
    " WHERE h.n % :PER_DOC = 0",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "       id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio, parecer_desbloqueio, "
    "       usuario_desbloqueio, data_desbloqueio) "
    "SELECT id_bloqueio, codigo_empresa, id_setor, id_motivo, 'BENCH-' || CAST(g AS VARCHAR(20)), 'bench', bloqueio, "
    "       CASE WHEN desbloqueio IS NOT NULL THEN 'Liberado' END, CASE WHEN desbloqueio IS NOT NULL THEN 'bench' END, "
    "       desbloqueio "
    "  FROM bench_doc",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
    "       bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada) "
    "SELECT h.id_lote_entrada, d.id_setor, d.id_motivo, 1, d.bloqueio, 'bench', d.id_bloqueio "
    "  FROM bench_hold h JOIN bench_doc d ON d.g = h.n / :PER_DOC",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
    "       bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada) "
    "SELECT h.id_lote_entrada, d.id_setor, d.id_motivo, 0, d.desbloqueio, 'bench', d.id_bloqueio "
    "  FROM bench_hold h JOIN bench_doc d ON d.g = h.n / :PER_DOC WHERE d.desbloqueio IS NOT NULL",
    "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada IN "
    "(SELECT h.id_lote_entrada FROM bench_hold h JOIN bench_doc d ON d.g = h.n / :PER_DOC WHERE d.desbloqueio IS NULL)",
    "DROP TABLE bench_doc",
    "DROP TABLE bench_sector",
    "DROP TABLE bench_reason",
    "DROP TABLE bench_hold",
    "DROP TABLE bench_day",
};

// Runs one statement that returns no rows, through the module's query class. Parameter names are
// given without the colon they carry in the SQL.
void run(db::Database &database, const QString &sql, const QList<std::pair<QString, db::Value>> &params = {})
{
    db::Query query(database);
    query.setSql({sql});
    for (const auto &[name, value] : params)
        query.setParam(name, value);
    query.execSql();
}

// Held labels over the last kHoldDays days: a day table from the server's clock, then the
// documents, block rows, release rows and flags, set-based.
void holdRecentLabels(db::Database &database)
{
    // A single reading of the server's clock dates all the documents. The dashboard also counts
    // from the server's clock, so a difference with this machine's clock does not shift the ages.
    const QDateTime now = shell::serverDateTime(database);
    // The script joins this table and drops it in its last statement, so it has to be created and
    // filled before the script starts.
    run(database, QStringLiteral("CREATE TEMP TABLE bench_day (d BIGINT PRIMARY KEY, bloqueio TIMESTAMP NOT NULL, "
                                 "desbloqueio TIMESTAMP NOT NULL)"));
    for (int d = 0; d < kHoldDays; ++d) {
        // Each day lies d days back and d % 9 hours more, which spreads the holds over the hours:
        // day 10 is 10 days and 1 hour ago. The last one, day 83, is 83 days and 2 hours ago,
        // still inside the twelve weeks.
        const QDateTime blocked = now.addSecs(-qint64(d) * 86400 - 3600 * (d % 9));
        // Every day gets a release moment, but the script copies it only into documents whose
        // number divides by three.
        run(database, QStringLiteral("INSERT INTO bench_day (d, bloqueio, desbloqueio) VALUES (:D, :B, :R)"),
            {{QStringLiteral("D"), d}, {QStringLiteral("B"), blocked}, {QStringLiteral("R"), blocked.addDays(2)}});
    }
    // The highest document id in use, or 0 on an empty table. The script numbers its own documents
    // from the next id on, so with 500 here document 0 becomes 501 and no existing id is hit.
    const db::Value docBase =
        database.connection()
            .run(QStringLiteral("SELECT COALESCE(MAX(id_bloqueio_lote_entrada), 0) FROM velda_pcp.bloqueio_lote_entrada"),
                 {})
            .rows.at(0)
            .at(0);
    // The values are bound as integers because the script relies on whole-number division and
    // modulo.
    const QList<std::pair<QString, db::Value>> params = {{QStringLiteral("EVERY"), kHoldEvery},
                                                         {QStringLiteral("PER_DOC"), kLabelsPerDocument},
                                                         {QStringLiteral("DAYS"), kHoldDays},
                                                         {QStringLiteral("DOC_BASE"), docBase.toInt()}};
    // The statements run one by one in the order of the array, since each may read what the
    // earlier ones wrote.
    for (const char *statement : kHoldScript) {
        const QString sql = QString::fromUtf8(statement);
        QList<std::pair<QString, db::Value>> used;
        // A statement is given only the parameters it mentions. The plain text search is enough as
        // long as no name is the beginning of another; a new parameter called DAY, for instance,
        // would also match :DAYS.
        for (const auto &param : params)
            if (sql.contains(QStringLiteral(":") + param.first))
                used << param;
        run(database, sql, used);
    }
}

// One line of the final table: an engine with its label count, the boxes the dashboard counted,
// and the best times in seconds for the module, the raw statements and the bar click.
struct Result {
    QString engine;
    int labels = 0;
    qint64 blocked = 0;
    double module = 0, raw = 0, click = 0;
};

using bench::RawStatement;

// The three statements as compute() binds them, in the engine's placeholders.
std::vector<RawStatement> rawStatements(db::Database &database, const QDateTime &now, db::PlaceholderStyle style)
{
    db::Query blocked(database), oldest(database), weekly(database);
    // The scope is the same default one that measure() gives to compute(), so both sides ask for
    // the same rows.
    dash::prepareFigures({blocked, oldest, weekly}, dash::Scope{}, now);
    std::vector<RawStatement> statements;
    // The order must stay as it is: measure() names the single timings by position.
    for (const db::Query *query : {&blocked, &oldest, &weekly})
        statements.push_back(bench::rawStatement(*query, style));
    return statements;
}

// Builds the plant, holds labels, refreshes the statistics and only then times, so that the engine
// plans for the data as it stands after the holds.
Result measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle style)
{
    const auto start = Clock::now();
    bench::generatePlant(engine, connection, labels);
    db::Database database;
    // The module works on the connection that the raw statements use too, so both sides are
    // measured in the same session.
    bench::adoptBorrowed(database, connection);
    holdRecentLabels(database);
    // As a served database stands after autovacuum: statistics and a visibility map.
    connection.runScript(connection.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE")
                                                                     : QStringLiteral("ANALYZE"));
    err << engine << ": generated, held and analyzed in " << QString::number(secondsSince(start), 'f', 1) << " s\n";
    err.flush();

    Result result;
    result.engine = engine;
    result.labels = labels;
    // Declared outside the timed lambda because the last run's figures are needed afterwards:
    // their moment, their box count and their largest reason.
    dash::Figures figures;
    // The whole dashboard as the window computes it, the server's clock included.
    result.module = bench::bestOf([&] { figures = dash::compute(database, dash::Scope{}); });
    result.blocked = figures.boxes;

    // Taking the moment from the figures gives the raw statements the same periods as the module's
    // last run. Reading the clock is therefore part of the module's time only.
    const std::vector<RawStatement> statements = rawStatements(database, figures.now, style);
    result.raw = bench::bestOf([&] {
        for (const RawStatement &s : statements)
            bench::rawRun(connection, s);
    });
    // Where the time goes, and with QC_BENCH_EXPLAIN set, the engine's plan of each statement.
    const char *names[] = {"blocked groups", "oldest documents", "weekly rows"};
    // Each statement is timed again by itself, so these times need not add up to the raw total.
    // The plan is asked for after the timing and does not count in it.
    for (size_t i = 0; i < statements.size(); ++i) {
        const double seconds = bench::bestOf([&] { bench::rawRun(connection, statements[i]); });
        err << engine << ": " << names[i] << " " << QString::number(seconds, 'f', 4) << " s\n";
        bench::explainIfAsked(connection, statements[i]);
    }
    // The first reason is taken as the largest bar. With no reasons at all the key falls back to
    // 0, so front() is not called on an empty list.
    const dash::Bar largest{.idMotivoBloqueio = figures.byReason.empty() ? 0 : figures.byReason.front().key};
    result.click = bench::bestOf([&] { dash::documentsOf(database, dash::Scope{}, figures.now, largest); });

    err << engine << ": " << figures.boxes << " boxes held, " << figures.byReason.size() << " reasons, "
        << figures.bySector.size() << " sectors, " << figures.byWarehouse.size() << " warehouses; weeks:";
    // One pair of blocked and released counts per week, which shows at a glance whether the
    // generated holds reached all the weeks.
    for (const dash::Week &w : figures.weeks)
        err << ' ' << w.blocked << '/' << w.released;
    err << '\n';
    err.flush();
    return result;
}

} // namespace

// Returns 2 for wrong arguments, 1 when a database error stops the run and 0 after printing the
// table.
int main(int argc, char *argv[])
{
    // Starts true so that leaving out the label count passes the check; toInt clears it for text
    // that is no number or does not fit an int.
    bool ok = true;
    const int labels = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 1000000;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!ok || labels <= 0 || (!only.isEmpty() && only != u"sqlite" && only != u"postgres")) {
        err << "usage: dashboard_bench [LABELS [sqlite|postgres]]\n";
        return 2;
    }
    std::vector<Result> results;
    try {
        for (db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres}) {
            // The choice is compared with the other engine's name. With "sqlite" given, the SQLite
            // round compares against "postgres" and runs, while the PostgreSQL round matches and
            // is skipped. An empty choice matches neither name, so both run.
            if (only == (engine == db::Engine::Sqlite ? u"postgres" : u"sqlite"))
                continue;
            // Measuring happens inside the callback, which receives the connection and the
            // engine's placeholder style. Only the Result, made of plain values, is kept.
            bench::onNewSuite(engine, QStringLiteral("qc_dashboard_bench"), labels,
                              [&](db::Connection &connection, db::PlaceholderStyle style) {
                                  results.push_back(measure(bench::engineName(engine), connection, labels, style));
                              });
        }
    } catch (const db::Error &e) {
        // An error on either engine ends the bench here, before the table, so results already
        // collected are not printed.
        err << e.message() << '\n';
        return 1;
    }

    out << "Dashboard of open blocks, every granted company (best of 3 after a warm-up)\n";
    // These widths must match those of the rows below; a negative width aligns to the left.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("held"), 7)
               .arg(QStringLiteral("module s"), 9)
               .arg(QStringLiteral("raw s"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("bar click s"), 12);
    // The ratio is module time over raw time, so 0.30 s against 0.25 s prints 1.20, the module
    // costing a fifth more.
    for (const Result &r : results)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(r.engine, -10)
                   .arg(r.labels, 8)
                   .arg(r.blocked, 7)
                   .arg(r.module, 9, 'f', 4)
                   .arg(r.raw, 9, 'f', 4)
                   .arg(r.module / r.raw, 6, 'f', 2)
                   .arg(r.click, 12, 'f', 4);
    out.flush();
    return 0;
}
