// block_bench: staging 10,000 selected labels and blocking them, then releasing them, through
// the module against the same inserts and updates done with the engine's C API in one
// transaction, on SQLite and on PostgreSQL.
//
//   cmake --build build --target block_bench
//   ./build/bin/block_bench [LABELS]     # default 10000
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "block_execution.h"
#include "database.h"
#include "query.h"
#include "routines.h"
#include "suite.h"
#include "transaction.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
QTextStream out(stdout);

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

QString fixture(int labels)
{
    return QStringLiteral(R"(
        INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
        INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
        INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
        INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
        INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
          VALUES (1, 1, 'Temperatura', 'B'), (2, 2, 'Liberado', 'D');
        INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
                                            data_producao, bloqueado)
          WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
          SELECT i, 'B' || i, 1, 10, '2024-05-01 08:00:00', 0 FROM n;)")
        .arg(labels);
}

// The module's way: staged one key at a time (in a transaction of their own), then one
// operation.
double moduleRun(db::Database &database, int labels, const QString &operation)
{
    const auto start = Clock::now();
    {
        db::Transaction staging(database);
        shell::clearKeyList(database, 1);
        for (int id = 1; id <= labels; ++id)
            shell::addKeyToList(database, 1, id);
        staging.commit();
    }
    quality::BlockOperation op;
    op.tipoOperacao = operation;
    op.idSetorIndustria = 1;
    op.idMotivoBloqueio = operation == u"B" ? 1 : 2;
    op.numeroDocumento = operation == u"B" ? QStringLiteral("RNC-1") : QString();
    op.observacaoParecer = QStringLiteral("Análise de temperatura");
    op.codigoEmpresa = 1;
    quality::executeBlockOperation(database, op);
    return secondsSince(start);
}

// The raw statements, shared by both engines' C API runs.
const char *const kRawDocument =
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (codigo_empresa, id_setor_industria, id_motivo_bloqueio, "
    "numero_documento, observacao, usuario_bloqueio, data_bloqueio) VALUES (1, 1, 1, 'RNC-2', 'x', db_user(), sysdate()) "
    "RETURNING id_bloqueio_lote_entrada";
QString rawHistory(int blocked, const QString &document)
{
    return QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, "
                          "id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, "
                          "numero_documento, observacao_parecer) SELECT numero, 1, %1, %2, sysdate(), db_user(), %3, "
                          "'RNC-2', 'x' FROM velda.clausula_in WHERE chave = 1")
        .arg(blocked ? 1 : 2)
        .arg(blocked)
        .arg(document);
}
QString rawFlags(int blocked)
{
    return QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = %1 WHERE id_lote_entrada IN "
                          "(SELECT numero FROM velda.clausula_in WHERE chave = 1)")
        .arg(blocked);
}

double rawSqlite(sqlite3 *db, int labels, int blocked)
{
    const auto start = Clock::now();
    const auto exec = [db](const QString &sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    sqlite3_stmt *stage = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO velda.clausula_in (chave, numero) VALUES (1, ?1)", -1, &stage, nullptr);
    for (int id = 1; id <= labels; ++id) {
        sqlite3_bind_int64(stage, 1, id);
        sqlite3_step(stage);
        sqlite3_reset(stage);
    }
    sqlite3_finalize(stage);
    QString document = QStringLiteral("NULL");
    if (blocked) {
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, kRawDocument, -1, &insert, nullptr);
        sqlite3_step(insert);
        document = QString::number(sqlite3_column_int64(insert, 0));
        sqlite3_finalize(insert);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
    return secondsSince(start);
}

double rawPostgres(PGconn *conn, int labels, int blocked)
{
    const auto start = Clock::now();
    const auto exec = [conn](const QString &sql) { PQclear(PQexec(conn, sql.toUtf8().constData())); };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    PQclear(PQprepare(conn, "stage", "INSERT INTO velda.clausula_in (chave, numero) VALUES (1, $1)", 1, nullptr));
    for (int id = 1; id <= labels; ++id) {
        const QByteArray text = QByteArray::number(id);
        const char *values[] = {text.constData()};
        PQclear(PQexecPrepared(conn, "stage", 1, values, nullptr, nullptr, 0));
    }
    PQclear(PQexec(conn, "DEALLOCATE stage"));
    QString document = QStringLiteral("NULL");
    if (blocked) {
        PGresult *res = PQexec(conn, kRawDocument);
        document = QString::fromLatin1(PQgetvalue(res, 0, 0));
        PQclear(res);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
    return secondsSince(start);
}

void report(const QString &engine, const char *step, double module, double raw)
{
    out << QStringLiteral("%1 %2 module %3 s  raw %4 s  ratio %5\n")
               .arg(engine, -10)
               .arg(QString::fromLatin1(step), -8)
               .arg(module, 7, 'f', 3)
               .arg(raw, 7, 'f', 3)
               .arg(module / raw, 5, 'f', 2);
    out.flush();
}

void measure(const QString &engine, std::unique_ptr<db::Connection> connection, int labels,
             const std::function<double(void *, int, int)> &raw)
{
    db::Database database;
    database.adopt(std::move(connection));
    database.connection().runScript(fixture(labels));
    void *native = database.connection().native();
    // Warm both paths once, then measure.
    moduleRun(database, labels, QStringLiteral("B"));
    moduleRun(database, labels, QStringLiteral("D"));
    raw(native, labels, 1);
    raw(native, labels, 0);
    report(engine, "block", moduleRun(database, labels, QStringLiteral("B")), raw(native, labels, 1));
    report(engine, "release", moduleRun(database, labels, QStringLiteral("D")), raw(native, labels, 0));
}

} // namespace

int main(int argc, char *argv[])
{
    const int labels = argc > 1 ? std::atoi(argv[1]) : 10000;
    out << labels << " labels staged one by one, then blocked or released\n";

    QTemporaryDir folder;
    measure(QStringLiteral("SQLite"), suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench")),
            labels, [](void *db, int n, int blocked) { return rawSqlite(static_cast<sqlite3 *>(db), n, blocked); });

    const QString admin = qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
    const QString name = QStringLiteral("qc_block_bench_%1").arg(getpid());
    auto server = suite::openPostgres(admin);
    server->runScript(QStringLiteral("CREATE DATABASE %1").arg(name));
    {
        auto connection = suite::openPostgres(admin + QStringLiteral(" dbname=") + name);
        suite::createPostgres(*connection);
        measure(QStringLiteral("PostgreSQL"), std::move(connection), labels,
                [](void *conn, int n, int blocked) { return rawPostgres(static_cast<PGconn *>(conn), n, blocked); });
    }
    server->runScript(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
    return 0;
}
