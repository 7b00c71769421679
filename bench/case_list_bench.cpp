// case_list_bench: "Recolhimentos" opening its list of 1,000 saved cases, on SQLite and on
// PostgreSQL. Each case has a snapshot of BOXES boxes (a box's customer is one of twenty) and
// every other case a follow-up of every customer (notified, located, disposition) and is
// closed. Measured: the whole list (open ends, every kind and situation) and a filtered one (a
// period of ninety days, mock recalls), through the module against the same statement stepped
// through the engine's C API. The goal: under 0.2 s.
//
//   cmake --build build --target case_list_bench
//   ./build/bin/case_list_bench [BOXES]     # default 200 boxes a case
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "bench_support.h"
#include "borrowed_connection.h"
#include "case_list_statements.h"
#include "database.h"
#include "query.h"
#include "transaction.h"

#include <QTextStream>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

constexpr int kCases = 1000, kLabels = 20000, kRuns = 5;
const double kGoal = 0.2;

struct Result {
    QString engine;
    int rows = 0, rawRows = 0, filteredRows = 0;
    double list = 0, rawList = 0, filtered = 0, rawFiltered = 0;
};

// The cases, one a day back from the first of June 2025, a third of them mock recalls; their
// snapshots from consecutive labels; the follow-up and closing of every other case.
void saveCases(db::Database &database, int boxes)
{
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    db::Query insert(database);
    insert.setSql({QStringLiteral("INSERT INTO velda_pcp.recolhimento (codigo_empresa, numero, tipo, motivo, chave,"
                                  " valor_chave, id_lote_entrada_inicial, numero_caixa_inicial, data_abertura)"
                                  " VALUES (1, :N, :TIPO, 'Bench', 'lote', 'L', 1, '1', :DATA)")});
    db::Query snapshot(database);
    snapshot.setSql({QStringLiteral("INSERT INTO velda_pcp.recolhimento_caixa (id_recolhimento, id_lote_entrada,"
                                    " numero_caixa, status, peso, bloqueada, codigo_cliente, cliente)"
                                    " SELECT R.ID_RECOLHIMENTO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, 'Expedida', L.PESO, 0,"
                                    "        101 + MOD(L.ID_LOTE_ENTRADA, 20), 'Cliente'"
                                    "   FROM velda_pcp.lote_entrada L, velda_pcp.recolhimento R"
                                    "  WHERE R.NUMERO = :N AND L.ID_LOTE_ENTRADA > :DE AND L.ID_LOTE_ENTRADA <= :ATE")});
    const QDateTime first(QDate(2025, 6, 1), QTime(8, 0), Qt::UTC);
    for (int n = 1; n <= kCases; ++n) {
        insert.setParam(QStringLiteral("N"), n);
        insert.setParam(QStringLiteral("TIPO"), n % 3 == 0 ? QStringLiteral("S") : QStringLiteral("R"));
        insert.setParam(QStringLiteral("DATA"), first.addDays(-n));
        insert.execSql();
        const int from = (n * boxes) % (kLabels - boxes);
        snapshot.setParam(QStringLiteral("N"), n);
        snapshot.setParam(QStringLiteral("DE"), from);
        snapshot.setParam(QStringLiteral("ATE"), from + boxes);
        snapshot.execSql();
    }
    const auto run = [&database](const QString &sql) {
        db::Query query(database);
        query.setSql({sql});
        query.execSql();
    };
    const QString followed = QStringLiteral(" FROM velda_pcp.v_recolhimento_cliente C JOIN velda_pcp.recolhimento R"
                                            " ON R.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO WHERE MOD(R.NUMERO, 2) = 0");
    run(QStringLiteral("INSERT INTO velda_pcp.recolhimento_etapa (id_recolhimento, codigo_cliente, etapa, data_etapa,"
                       " meio, contato) SELECT C.ID_RECOLHIMENTO, C.CODIGO_CLIENTE, 'N', R.DATA_ABERTURA, 'T', 'Bench'")
        + followed);
    for (const char *step : {"L", "D"})
        run(QStringLiteral("INSERT INTO velda_pcp.recolhimento_etapa (id_recolhimento, codigo_cliente, etapa, data_etapa,"
                           " caixas, peso, destino, documento) SELECT C.ID_RECOLHIMENTO, C.CODIGO_CLIENTE, '%1',"
                           " R.DATA_ABERTURA, C.CAIXAS, C.PESO, 'X', 'Termo'")
                .arg(QLatin1String(step))
            + followed);
    run(QStringLiteral("UPDATE velda_pcp.recolhimento SET data_encerramento = sysdate(), usuario_encerramento = db_user()"
                       " WHERE MOD(numero, 2) = 0"));
    transaction.commit();
}

// The list through the module (bind, fetch every row), best of kRuns.
double list(db::Query &query, const quality::recall::CaseFilter &filter, int &rows)
{
    return bench::bestOf([&] {
        quality::recall::bindCaseList(query, filter);
        query.open();
        rows = query.recordCount();
    }, kRuns);
}

Result measure(db::Engine engine, db::Connection &connection, db::PlaceholderStyle style, int boxes)
{
    bench::generatePlant(bench::engineName(engine), connection, kLabels);
    db::Database database;
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));
    const auto start = bench::Clock::now();
    saveCases(database, boxes);
    err << bench::engineName(engine) << ": " << kCases << " cases of " << boxes << " boxes saved in "
        << bench::secondsSince(start) << " s\n";
    err.flush();
    if (engine == db::Engine::Postgres) {
        // What autovacuum does to a plant's tables, and the module's session set-up (no JIT).
        bench::rawExec(connection, "VACUUM ANALYZE");
        connection.run(QStringLiteral("SELECT velda_set_nls_parameters()"), {});
    }

    Result result;
    result.engine = bench::engineName(engine);
    db::Query query(database);
    quality::recall::prepareCaseList(query);
    result.list = list(query, {}, result.rows);
    const bench::RawStatement rawList = bench::rawStatement(query, style);
    bench::explainIfAsked(connection, rawList);
    result.rawList = bench::bestOf([&] { result.rawRows = bench::rawRun(connection, rawList); }, kRuns);
    quality::recall::CaseFilter ninetyDays;
    ninetyDays.from = QDate(2025, 2, 1);
    ninetyDays.to = QDate(2025, 5, 1);
    ninetyDays.kind = quality::recall::CaseFilter::Kind::Mock;
    result.filtered = list(query, ninetyDays, result.filteredRows);
    const bench::RawStatement raw = bench::rawStatement(query, style);
    bench::explainIfAsked(connection, raw);
    result.rawFiltered = bench::bestOf([&] { bench::rawRun(connection, raw); }, kRuns);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const int boxes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    if (boxes <= 0 || boxes >= kLabels) {
        err << "usage: case_list_bench [BOXES]   (1 to " << kLabels - 1 << " boxes a case)\n";
        return 1;
    }
    std::vector<Result> results;
    try {
        for (db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres})
            bench::onNewSuite(engine, QStringLiteral("qc_case_list_bench"), kLabels,
                              [&](db::Connection &connection, db::PlaceholderStyle style) {
                                  results.push_back(measure(engine, connection, style, boxes));
                              });
    } catch (const std::exception &e) {
        bench::reportFailure(e);
        return 1;
    }
    out << "Recolhimentos: " << kCases << " cases of " << boxes << " boxes, the list through the module and the C API\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("rows"), 5)
               .arg(QStringLiteral("list s"), 8)
               .arg(QStringLiteral("raw s"), 8)
               .arg(QStringLiteral("goal"), 6)
               .arg(QStringLiteral("90 d mock"), 9)
               .arg(QStringLiteral("s"), 8)
               .arg(QStringLiteral("raw s"), 8)
               .arg(QStringLiteral("goal"), 6);
    for (const Result &r : results)
        out << QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9\n")
                   .arg(r.engine, -10)
                   .arg(r.rows, 5)
                   .arg(r.list, 8, 'f', 4)
                   .arg(r.rawList, 8, 'f', 4)
                   .arg(r.list < kGoal ? QStringLiteral("met") : QStringLiteral("MISSED"), 6)
                   .arg(r.filteredRows, 9)
                   .arg(r.filtered, 8, 'f', 4)
                   .arg(r.rawFiltered, 8, 'f', 4)
                   .arg(r.filtered < kGoal ? QStringLiteral("met") : QStringLiteral("MISSED"), 6);
    out.flush();
    return 0;
}
