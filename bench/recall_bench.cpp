// recall_bench: a recall by production lot (a lot of 7,500 boxes, spread over warehouses and
// customers) on a small and a large generated plant, on SQLite and on PostgreSQL:
//  - the trace through the module (bind, fetch every row into memory) against the same
//    statement stepped through the engine's C API;
//  - "Bloquear em Estoque" of the lot's free boxes in stock (staging and the block execution)
//    against the raw block statements on a sibling lot of the same size.
//
//   cmake --build build --target recall_bench
//   ./build/bin/recall_bench [SMALL] [LARGE]     # default 100000 1000000 labels
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "borrowed_connection.h"
#include "routines.h"
#include "block_execution.h"
#include "database.h"
#include "error.h"
#include "plant_generator.h"
#include "query.h"
#include "bench_support.h"
#include "recall_trace.h"
#include "suite.h"

#include <QTextStream>

#include <set>

namespace {

using bench::Clock;
using bench::secondsSince;
QTextStream out(stdout);
QTextStream err(stderr);

// Runs of each measurement, the best counted: the machine is shared.
constexpr int kRuns = 5;

struct Result {
    QString engine;
    int labels = 0;
    int rows = 0, rawRows = 0, warehouses = 0, customers = 0;
    double trace = 0, rawTrace = 0;
    int codeRows = 0, rawCodeRows = 0;
    double codeTrace = 0, rawCodeTrace = 0; // the same box's printed traceability code
    int blocked = 0;
    double block = 0, rawBlock = 0;
};

qint64 number(db::Database &database, const QString &sql)
{
    return database.connection().run(sql, {}).rows.at(0).at(0).toInt();
}

// The first box of the n-th generated lot.
qint64 firstBoxOfLot(db::Database &database, int n)
{
    return number(database, QStringLiteral("SELECT MIN(id_lote_entrada) FROM velda_pcp.lote_entrada "
                                           "WHERE id_parametro_lote = (SELECT MIN(id_parametro_lote) + %1 "
                                           "FROM velda_pcp.parametro_lote WHERE numero_lote LIKE 'G%')")
                                .arg(n));
}

void trace(db::Query &query, qint64 fromLabel,
           quality::recall::RecallKey key = quality::recall::RecallKey::ProductionLot)
{
    auto start = quality::recall::findStartLabel(query.database(), fromLabel);
    if (!start)
        throw db::Error(QStringLiteral("no label %1").arg(fromLabel));
    quality::recall::prepareTrace(query);
    quality::recall::bindTrace(query, *start, key);
    quality::recall::openTrace(query);
}

int distinct(const db::Query &query, const char *field)
{
    std::set<QString> values;
    const int column = query.fieldIndex(QString::fromLatin1(field));
    for (int row = 0; row < query.recordCount(); ++row)
        if (!query.value(row, column).isNull())
            values.insert(query.value(row, column).toText());
    return int(values.size());
}

// Stages the lot's free boxes in stock and blocks them as the window does; the seconds from
// staging to commit (the trace is measured on its own).
double moduleBlock(db::Database &database, qint64 fromLabel, int &blocked)
{
    db::Query query(database);
    trace(query, fromLabel);
    const std::vector<qint64> ids = quality::recall::blockableLabels(query);
    const auto blocking = Clock::now();
    shell::stageKeyList(database, 1, ids);
    quality::BlockOperation op;
    op.idSetorIndustria = number(database, QStringLiteral("SELECT MIN(id_setor_industria) FROM velda_pcp.setor_industria"));
    op.idMotivoBloqueio = number(database, QStringLiteral("SELECT MIN(id_motivo_bloqueio) FROM velda_pcp.motivo_bloqueio"));
    op.numeroDocumento = QStringLiteral("REC-1");
    op.observacaoParecer = QStringLiteral("Recolhimento");
    op.codigoEmpresa = 1;
    op.onlyInStock = true;
    op.documentPerCompany = true;
    quality::executeBlockOperation(database, op);
    blocked = int(ids.size());
    return secondsSince(blocking);
}

double rawBlock(db::Database &database, qint64 fromLabel)
{
    db::Query query(database);
    trace(query, fromLabel);
    return bench::rawBlock(database.connection(), quality::recall::blockableLabels(query), 1);
}

// The statement through the C API, under the same planner settings as the module's.
double rawTrace(db::Connection &connection, const bench::RawStatement &raw, int &rows)
{
    const bool postgres = connection.engine() == db::Engine::Postgres;
    return bench::bestOf([&] {
        if (postgres)
            bench::rawExec(connection, "BEGIN; SET LOCAL enable_hashjoin = off; SET LOCAL enable_mergejoin = off");
        rows = bench::rawRun(connection, raw);
        if (postgres)
            bench::rawExec(connection, "COMMIT");
    }, kRuns);
}

Result measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle style)
{
    bench::generatePlant(engine, connection, labels);

    db::Database database;
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));

    Result result;
    result.engine = engine;
    result.labels = labels;
    const qint64 from = firstBoxOfLot(database, 1);
    db::Query query(database);
    result.trace = bench::bestOf([&] {
        query.close();
        trace(query, from);
        result.rows = query.recordCount();
    }, kRuns);
    result.warehouses = distinct(query, "ALMOXARIFADO");
    db::Query codeQuery(database);
    result.codeTrace = bench::bestOf([&] {
        codeQuery.close();
        trace(codeQuery, from, quality::recall::RecallKey::Traceability);
        result.codeRows = codeQuery.recordCount();
    }, kRuns);
    result.customers = distinct(query, "CODIGO_CLIENTE");
    result.rawTrace = rawTrace(connection, bench::rawStatement(query, style), result.rawRows);
    result.rawCodeTrace = rawTrace(connection, bench::rawStatement(codeQuery, style), result.rawCodeRows);
    query.close();
    codeQuery.close();

    // Each block acts on a lot of its own, so every run blocks as many boxes: the lowest of
    // kRuns runs each, alternating.
    result.block = result.rawBlock = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        result.block = std::min(result.block, moduleBlock(database, firstBoxOfLot(database, 2 + 2 * run), result.blocked));
        result.rawBlock = std::min(result.rawBlock, rawBlock(database, firstBoxOfLot(database, 3 + 2 * run)));
    }
    err << engine << " " << labels << ": " << result.rows << " rows, trace " << result.trace << " s (raw "
        << result.rawTrace << " s), block of " << result.blocked << " in " << result.block << " s (raw " << result.rawBlock
        << " s)\n";
    err.flush();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto measured = bench::measurePlants<Result>(argc, argv, "usage: recall_bench [SMALL] [LARGE]", QStringLiteral("qc_recall_bench"), measure);
    if (!measured)
        return 1;
    const std::vector<Result> &results = *measured;

    out << "Recall by production lot: trace (module vs C API) and Bloquear em Estoque (module vs raw statements)\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 | %9 %10 %11 %12\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("rows"), 5)
               .arg(QStringLiteral("wh/cli"), 7)
               .arg(QStringLiteral("trace s"), 8)
               .arg(QStringLiteral("raw s"), 8)
               .arg(QStringLiteral("ratio"), 5)
               .arg(QString(), 0)
               .arg(QStringLiteral("boxes"), 5)
               .arg(QStringLiteral("block s"), 8)
               .arg(QStringLiteral("raw s"), 8)
               .arg(QStringLiteral("ratio"), 5);
    for (const Result &r : results)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7%8 | %9 %10 %11 %12\n")
                   .arg(r.engine, -10)
                   .arg(r.labels, 8)
                   .arg(r.rows, 5)
                   .arg(QStringLiteral("%1/%2").arg(r.warehouses).arg(r.customers), 7)
                   .arg(r.trace, 8, 'f', 4)
                   .arg(r.rawTrace, 8, 'f', 4)
                   .arg(r.trace / r.rawTrace, 5, 'f', 2)
                   .arg(r.rows == r.rawRows ? QString() : QStringLiteral(" (raw rows %1)").arg(r.rawRows))
                   .arg(r.blocked, 5)
                   .arg(r.block, 8, 'f', 4)
                   .arg(r.rawBlock, 8, 'f', 4)
                   .arg(r.block / r.rawBlock, 5, 'f', 2);
    out << "The same box's printed traceability code: trace (module vs C API)\n";
    for (const Result &r : results)
        out << QStringLiteral("%1 %2 %3 rows %4 s %5 s %6%7\n")
                   .arg(r.engine, -10)
                   .arg(r.labels, 8)
                   .arg(r.codeRows, 6)
                   .arg(r.codeTrace, 8, 'f', 4)
                   .arg(r.rawCodeTrace, 8, 'f', 4)
                   .arg(r.codeTrace / r.rawCodeTrace, 5, 'f', 2)
                   .arg(r.codeRows == r.rawCodeRows ? QString() : QStringLiteral(" (raw rows %1)").arg(r.rawCodeRows));
    out << "Large plant / small plant, same engine and lot size:\n";
    for (size_t i = 0; i + 1 < results.size(); i += 2)
        out << QStringLiteral("%1 trace x%2  block x%3\n")
                   .arg(results[i].engine, -10)
                   .arg(results[i + 1].trace / results[i].trace, 0, 'f', 2)
                   .arg(results[i + 1].block / results[i].block, 0, 'f', 2);
    out.flush();
    return 0;
}
