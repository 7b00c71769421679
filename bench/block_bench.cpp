// block_bench: staging 10,000 selected labels and blocking them, then releasing them, through
// the module against the same inserts and updates done with the engine's C API in one
// transaction, each staging its keys in one statement, on SQLite and on PostgreSQL.
//
//   cmake --build build --target block_bench
//   ./build/bin/block_bench [LABELS]     # default 10000
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases. With QC_BENCH_PG_REMOTE (another way to the same
// server, such as the delayed link over_network.sh sets up) the same database is measured again
// through it, beside the local figures.
#include "block_execution.h"
#include "database.h"
#include "query.h"
#include "bench_support.h"
#include "routines.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <functional>
#include <unistd.h>

namespace {

using bench::Clock;
using bench::secondsSince;
QTextStream out(stdout);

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

// The module's way, as the screen goes: the keys staged, then one operation.
double moduleRun(db::Database &database, const std::vector<qint64> &ids, const QString &operation)
{
    const auto start = Clock::now();
    shell::stageKeyList(database, 1, ids);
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

std::vector<qint64> labelIds(int labels)
{
    std::vector<qint64> ids;
    for (int id = 1; id <= labels; ++id)
        ids.push_back(id);
    return ids;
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

struct Figures {
    double block = 0, release = 0;
};

// Blocks and releases every label, warm, through the module and through the C API.
Figures measure(const QString &engine, std::unique_ptr<db::Connection> connection, int labels, bool fill)
{
    db::Database database;
    database.adopt(std::move(connection));
    if (fill)
        database.connection().runScript(fixture(labels));
    const std::vector<qint64> ids = labelIds(labels);
    const auto raw = [&](int blocked) { return bench::rawBlock(database.connection(), ids, blocked); };
    // Warm both paths once, then measure.
    moduleRun(database, ids, QStringLiteral("B"));
    moduleRun(database, ids, QStringLiteral("D"));
    raw(1);
    raw(0);
    Figures figures;
    figures.block = moduleRun(database, ids, QStringLiteral("B"));
    report(engine, "block", figures.block, raw(1));
    figures.release = moduleRun(database, ids, QStringLiteral("D"));
    report(engine, "release", figures.release, raw(0));
    return figures;
}

void reportLink(const char *step, double local, double remote)
{
    out << QStringLiteral("PostgreSQL %1 local %2 s  over the link %3 s  %4x (goal <= 1.5x)\n")
               .arg(QString::fromLatin1(step), -8)
               .arg(local, 7, 'f', 3)
               .arg(remote, 7, 'f', 3)
               .arg(remote / local, 5, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    const int labels = argc > 1 ? std::atoi(argv[1]) : 10000;
    out << labels << " labels staged, then blocked or released\n";

    QTemporaryDir folder;
    measure(QStringLiteral("SQLite"), suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench")),
            labels, true);

    const QString admin = qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
    const QString name = QStringLiteral("qc_block_bench_%1").arg(getpid());
    auto server = suite::openPostgres(admin);
    server->runScript(QStringLiteral("CREATE DATABASE %1").arg(name));
    {
        auto connection = suite::openPostgres(admin + QStringLiteral(" dbname=") + name);
        suite::createPostgres(*connection);
        const Figures local = measure(QStringLiteral("PostgreSQL"), std::move(connection), labels, true);
        if (const QString remote = qEnvironmentVariable("QC_BENCH_PG_REMOTE"); !remote.isEmpty()) {
            const Figures over = measure(QStringLiteral("PG link"),
                                         suite::openPostgres(remote + QStringLiteral(" dbname=") + name), labels, false);
            reportLink("block", local.block, over.block);
            reportLink("release", local.release, over.release);
        }
    }
    server->runScript(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
    return 0;
}
