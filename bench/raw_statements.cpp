/*
 * Builds the plants and statements the benchmarks measure and supplies the raw side of each
 * comparison. A bound module query goes through rawStatement, which turns it into engine text plus
 * ordered values, and rawRun hands that pair to the stepping function of the connection's engine.
 * A second path writes a whole block transaction by hand against either C API and times it.
 * onNewSuite creates an empty suite, lends its connection to a callback and removes the storage
 * afterwards, so the callback has to fill the plant itself, normally through generatePlant.
 */
#include "raw_statements.h"

#include "error.h"
#include "plant_generator.h"
#include "query.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <unistd.h>

namespace bench {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first run is left untimed, so the cost of cold caches falls outside the result. With `runs`
// at zero the starting value 1e300 comes back.
double bestOf(const std::function<void()> &run, int runs)
{
    run();
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

// The query has to be bound before this call, because the values are copied out of it here. They
// are pushed in the order of the parsed names, which is the order the raw runners bind them: entry
// 0 becomes parameter 1.
RawStatement rawStatement(const db::Query &query, db::PlaceholderStyle style)
{
    const db::ParsedStatement parsed = db::parseStatement(query.sql().join(u'\n'), style);
    RawStatement statement{parsed.sql.toUtf8(), {}};
    for (const QString &name : parsed.parameterNames)
        statement.params.push_back(query.param(name));
    return statement;
}

namespace {

// MIN without a GROUP BY reduces the cross join to exactly one row, so one document is inserted
// however many sectors and reasons exist. RETURNING hands back its key without a second query.
const char *const kRawDocument =
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (codigo_empresa, id_setor_industria, id_motivo_bloqueio, "
    "numero_documento, observacao, usuario_bloqueio, data_bloqueio) "
    "SELECT 1, MIN(id_setor_industria), MIN(id_motivo_bloqueio), 'RNC-2', 'x', db_user(), sysdate() "
    "FROM velda_pcp.setor_industria, velda_pcp.motivo_bloqueio "
    "RETURNING id_bloqueio_lote_entrada";

// `document` is spliced in as SQL text, so it must be either the digits of a document key or the
// word NULL. One history row is written for each staged key under chave 1.
QString rawHistory(int blocked, const QString &document)
{
    return QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, "
                          "id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, "
                          "numero_documento, observacao_parecer) SELECT numero, "
                          "(SELECT MIN(id_setor_industria) FROM velda_pcp.setor_industria), "
                          "(SELECT MIN(id_motivo_bloqueio) FROM velda_pcp.motivo_bloqueio), %1, sysdate(), db_user(), %2, "
                          "'RNC-2', 'x' FROM velda.clausula_in WHERE chave = 1")
        .arg(blocked)
        .arg(document);
}

// Picks its labels from the same staged list as rawHistory, so the list must stay unchanged until
// both have run.
QString rawFlags(int blocked)
{
    return QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = %1 WHERE id_lote_entrada IN "
                          "(SELECT numero FROM velda.clausula_in WHERE chave = 1)")
        .arg(blocked);
}

// The order matters: old keys are cleared, the new ones staged, the document created when
// blocking, and only then are the history, which needs both keys and document, and the flags
// written. It all happens in one transaction.
void rawBlockSqlite(sqlite3 *db, const std::vector<qint64> &ids, int blocked)
{
    const auto exec = [db](const QString &sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    sqlite3_stmt *stage = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO velda.clausula_in (chave, numero) VALUES (1, ?1)", -1, &stage, nullptr);
    for (qint64 id : ids) {
        sqlite3_bind_int64(stage, 1, id);
        sqlite3_step(stage);
        // A stepped statement has to be reset before it takes a new binding for the next id.
        sqlite3_reset(stage);
    }
    sqlite3_finalize(stage);
    QString document = QStringLiteral("NULL");
    if (blocked) {
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, kRawDocument, -1, &insert, nullptr);
        // One step performs the insert and stops on the RETURNING row, whose key must be read
        // before the statement is finalized.
        sqlite3_step(insert);
        document = QString::number(sqlite3_column_int64(insert, 0));
        sqlite3_finalize(insert);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
}

// Follows the same order as the SQLite variant, with one execution, and so one round trip, for
// each staged id.
void rawBlockPostgres(PGconn *conn, const std::vector<qint64> &ids, int blocked)
{
    const auto exec = [conn](const QString &sql) { PQclear(PQexec(conn, sql.toUtf8().constData())); };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    // No parameter type is given, so the server infers it from the column the value goes into.
    PQclear(PQprepare(conn, "stage", "INSERT INTO velda.clausula_in (chave, numero) VALUES (1, $1)", 1, nullptr));
    for (qint64 id : ids) {
        // Kept in a named variable because `values` only points into its buffer, which must live
        // until the execution returns.
        const QByteArray text = QByteArray::number(id);
        const char *values[] = {text.constData()};
        PQclear(PQexecPrepared(conn, "stage", 1, values, nullptr, nullptr, 0));
    }
    // Prepared names last as long as the session, so releasing this one lets the next call on the
    // same connection prepare "stage" again.
    PQclear(PQexec(conn, "DEALLOCATE stage"));
    QString document = QStringLiteral("NULL");
    if (blocked) {
        PGresult *res = PQexec(conn, kRawDocument);
        // Copies the key out, since the text belongs to `res` and is gone after PQclear.
        document = QString::fromLatin1(PQgetvalue(res, 0, 0));
        PQclear(res);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
}

} // namespace

// Both engine calls accept several statements separated by semicolons in one string, and any rows
// they produce are discarded.
void rawExec(db::Connection &connection, const char *sql)
{
    if (connection.engine() == db::Engine::Sqlite)
        sqlite3_exec(static_cast<sqlite3 *>(connection.native()), sql, nullptr, nullptr, nullptr);
    else
        PQclear(PQexec(static_cast<PGconn *>(connection.native()), sql));
}

// The time runs from BEGIN to COMMIT and includes staging; finding the ids is the caller's work
// and stays outside it.
double rawBlock(db::Connection &connection, const std::vector<qint64> &ids, int blocked)
{
    const auto start = Clock::now();
    if (connection.engine() == db::Engine::Sqlite)
        rawBlockSqlite(static_cast<sqlite3 *>(connection.native()), ids, blocked);
    else
        rawBlockPostgres(static_cast<PGconn *>(connection.native()), ids, blocked);
    return secondsSince(start);
}

int rawRun(db::Connection &connection, const RawStatement &statement)
{
    return connection.engine() == db::Engine::Sqlite ? rawSqlite(connection.native(), statement)
                                                     : rawPostgres(connection.native(), statement);
}

// In both branches the connection is declared after its storage and therefore destroyed first, so
// the folder is deleted or the database dropped once the connection is gone, also when `measure`
// throws. `labels` only goes into the scratch database's name here.
void onNewSuite(db::Engine engine, const QString &prefix, int labels, const Measure &measure)
{
    if (engine == db::Engine::Sqlite) {
        QTemporaryDir folder;
        if (!folder.isValid())
            throw db::Error(QStringLiteral("cannot create a temporary folder"));
        auto connection = suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench"));
        measure(*connection, db::PlaceholderStyle::Sqlite);
        return;
    }
    ScratchDatabase scratch(prefix, labels);
    auto connection = suite::openPostgres(scratch.connectionString());
    suite::createPostgres(*connection);
    measure(*connection, db::PlaceholderStyle::Postgres);
}

void generatePlant(const QString &engine, db::Connection &connection, int labels)
{
    QTextStream err(stderr);
    err << engine << ": generating " << labels << " labels\n";
    // Flushed so the message appears before the long generation, not after it.
    err.flush();
    const auto start = Clock::now();
    suite::loadDemoData(connection);
    suite::generatePlant(connection, labels);
    // Gives the planner statistics for the filled tables before anything is timed.
    connection.runScript(QStringLiteral("ANALYZE"));
    err << engine << ": generated and analyzed in " << QString::number(secondsSince(start), 'f', 1) << " s\n";
}

// The pointer form of dynamic_cast yields null for other exception types, which then fall back to
// what().
void reportFailure(const std::exception &e)
{
    const auto *error = dynamic_cast<const db::Error *>(&e);
    QTextStream(stderr) << (error ? error->message() : QString::fromLocal8Bit(e.what())) << '\n';
}

// A missing argument keeps its default: "200000" alone gives 200000 and 1000000. Text that is not
// a number, zero and negative values print the usage and return false.
bool plantSizes(int argc, char *argv[], const char *usage, int &small, int &large)
{
    bool ok1 = true, ok2 = true;
    small = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok1) : 100000;
    large = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt(&ok2) : 1000000;
    if (ok1 && ok2 && small > 0 && large > 0)
        return true;
    QTextStream(stderr) << usage << '\n';
    return false;
}

// The process id and label count keep names apart between processes and plant sizes: prefix
// qc_search_bench, process 4321 and 100000 labels give qc_search_bench_4321_100000. The name
// enters the SQL unquoted, so the prefix must be a plain identifier. The first DROP clears a
// leftover of the same name.
ScratchDatabase::ScratchDatabase(const QString &prefix, int labels)
    : conninfo(qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"))),
      name(QStringLiteral("%1_%2_%3").arg(prefix).arg(getpid()).arg(labels))
{
    admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    admin(QStringLiteral("CREATE DATABASE %1").arg(name));
}

ScratchDatabase::~ScratchDatabase()
{
    // An exception leaving a destructor would terminate the program, so a failed drop is only
    // reported. FORCE ends sessions still connected to the database, which would otherwise make
    // the drop fail.
    try {
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    } catch (const db::Error &e) {
        QTextStream(stderr) << "could not drop " << name << ": " << e.message() << '\n';
    }
}

// Opens a connection of its own through `conninfo` for each statement, because PostgreSQL cannot
// drop the database a session is connected to.
void ScratchDatabase::admin(const QString &statement) const
{
    suite::openPostgres(conninfo)->runScript(statement);
}

} // namespace bench
