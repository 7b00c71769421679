// qc-suite --verify against records forged by plain SQL, as a login at psql (an ordinary member of
// velda_user on PostgreSQL) would forge them, never through the module's code.
#include "database.h"
#include "engines.h"
#include "logins.h"
#include "printers.h"
#include "query.h"
#include "suite.h"
#include "suite_fixture.h"
#include "verify.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using db::Engine;

namespace {

// A plant's past, consistent, loaded as the demo is (the audit paused): label 1 held by open
// document 1; labels 2 and 3 held by document 2 and released with it by rui; labels 6 and 7 held
// by open document 3; labels 4 and 5 never blocked.
const char *const kVerifyPlant = R"(
BEGIN;
SELECT velda_suspende_auditoria(1);
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 1, 'Temperatura', 'B'), (2, 2, 'Liberado', 'D');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (1, '01', 1, 10, '2024-05-01 08:00:00', 1), (2, '02', 1, 10, '2024-05-01 08:00:00', 0),
         (3, '03', 1, 10, '2024-05-01 08:00:00', 0), (4, '04', 1, 10, '2024-05-01 08:00:00', 0),
         (5, '05', 1, 10, '2024-05-01 08:00:00', 0), (6, '06', 1, 10, '2024-05-01 08:00:00', 1),
         (7, '07', 1, 10, '2024-05-01 08:00:00', 1);
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,
    id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio, parecer_desbloqueio, usuario_desbloqueio,
    data_desbloqueio)
  VALUES (1, 1, 1, 1, 'RNC-1', 'ana', '2024-05-02 08:00:00', NULL, NULL, NULL),
         (2, 1, 1, 2, 'RNC-2', 'ana', '2024-05-02 08:00:00', 'Laudo conforme', 'rui', '2024-05-03 08:00:00'),
         (3, 1, 1, 1, 'DEV-3', 'ana', '2024-05-02 09:00:00', NULL, NULL, NULL);
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria,
    id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada)
  VALUES (1, 1, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 1),
         (2, 2, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 2),
         (3, 3, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 2),
         (4, 2, 1, 2, 0, '2024-05-03 08:00:00', 'rui', 2),
         (5, 3, 1, 2, 0, '2024-05-03 08:00:00', 'rui', 2),
         (6, 6, 1, 1, 1, '2024-05-02 09:00:00', 'ana', 3),
         (7, 7, 1, 1, 1, '2024-05-02 09:00:00', 'ana', 3);
SELECT velda_suspende_auditoria(0);
COMMIT;
)";

// A release row written as the module writes one, in the writer's own name and at the server's
// clock; %1 the label, %2 the document.
const QString kRelease = QStringLiteral(
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada,"
    " id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada)"
    " VALUES (%3, %1, 1, 2, 0, sysdate(), db_user(), %2);");

QString release(int label, const QString &document, int row = 100)
{
    return kRelease.arg(label).arg(document).arg(row);
}

// A part of document 3's release as the return block's detail writes it: the document released
// (again), the label's release row and its flag, in one transaction.
QString releasePart(int label, const char *opinion, int row)
{
    return QStringLiteral("BEGIN; UPDATE velda_pcp.bloqueio_lote_entrada SET parecer_desbloqueio = '%1',"
                          " usuario_desbloqueio = db_user(), data_desbloqueio = sysdate()"
                          " WHERE id_bloqueio_lote_entrada = 3;")
               .arg(QLatin1String(opinion))
        + release(label, "3", row)
        + QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = %1; COMMIT;").arg(label);
}

// One way to forge the records, and every line --verify prints for it: "%1" is the login that
// forged it; a line naming no login is one the audit cannot attribute. The statements are sent
// one by one, as psql sends them; each is a transaction of its own unless it says BEGIN.
struct Forgery {
    const char *name;
    QStringList statements;
    QStringList findings;
};

const QString kByLogin = QStringLiteral(" — gravado por %1");

std::vector<Forgery> forgeries()
{
    const auto by = [](const char *line) { return QString::fromUtf8(line) + kByLogin; };
    return {
        // The issue's release in someone else's name, at a date of its choosing, then the flag.
        {"ReleaseInAnotherNameAndDate",
         {"INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada,"
          " id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario)"
          " VALUES (100, 1, 1, 2, 0, '2099-01-01 00:00:00', 'rui')",
          "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 1"},
         {by("etiqueta 1: bloqueado alterado de 1 para 0 sem linha no histórico na mesma transação"),
          by("etiqueta 1: linha 100 do histórico em nome de rui, não de quem a gravou"),
          by("etiqueta 1: linha 100 do histórico com data 01/01/2099 00:00:00, fora do relógio do servidor ao gravá-la")}},
        {"FlagOfANeverBlockedLabelSet", {"UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 4"},
         {by("etiqueta 4: etiqueta bloqueada sem nenhuma linha no histórico de bloqueio"),
          by("etiqueta 4: bloqueado alterado de 0 para 1 sem linha no histórico na mesma transação")}},
        {"FlagClearedWithoutHistory", {"UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 6"},
         {by("etiqueta 6, documento 3: etiqueta com bloqueado = 0, mas a última operação do histórico é um bloqueio"),
          by("etiqueta 6: bloqueado alterado de 1 para 0 sem linha no histórico na mesma transação")}},
        {"ReleasedOpinionRewritten",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET parecer_desbloqueio = 'Outro' WHERE id_bloqueio_lote_entrada = 2"},
         {by("documento 2: documento desbloqueado alterado depois do desbloqueio: parecer do desbloqueio")}},
        {"ReleasedUserRewritten",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET usuario_desbloqueio = 'eva' WHERE id_bloqueio_lote_entrada = 2"},
         {by("documento 2: desbloqueio em nome de eva, não de quem o gravou"),
          by("documento 2: documento desbloqueado alterado depois do desbloqueio: usuário do desbloqueio")}},
        {"ReleasedDateRewritten",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET data_desbloqueio = '2024-06-01 10:00:00'"
          " WHERE id_bloqueio_lote_entrada = 2"},
         {by("documento 2: data do desbloqueio 01/06/2024 10:00:00, fora do relógio do servidor ao gravá-lo"),
          by("documento 2: documento desbloqueado alterado depois do desbloqueio: data do desbloqueio")}},
        {"ReleasedCompanyRewritten",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET codigo_empresa = 2 WHERE id_bloqueio_lote_entrada = 2"},
         {by("documento 2: documento desbloqueado alterado depois do desbloqueio: empresa")}},
        {"OpenBlockRewritten",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET usuario_bloqueio = 'eva', data_bloqueio = '2024-05-01 00:00:00'"
          " WHERE id_bloqueio_lote_entrada = 1"},
         {by("documento 1: bloqueio alterado depois de gravado: usuário do bloqueio, data do bloqueio")}},
        {"DocumentInAnotherNameAndDate",
         {"INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,"
          " id_motivo_bloqueio, usuario_bloqueio, data_bloqueio) VALUES (9, 1, 1, 1, 'eva', '2099-01-01 00:00:00')"},
         {by("documento 9: documento sem nenhuma linha no histórico de bloqueio"),
          by("documento 9: bloqueio em nome de eva, não de quem o gravou"),
          by("documento 9: data do bloqueio 01/01/2099 00:00:00, fora do relógio do servidor ao gravá-lo")}},
        {"DocumentReleasedHoldingItsLabels",
         {"UPDATE velda_pcp.bloqueio_lote_entrada SET parecer_desbloqueio = 'Liberado', usuario_desbloqueio = db_user(),"
          " data_desbloqueio = sysdate() WHERE id_bloqueio_lote_entrada = 3"},
         {by("etiqueta 6, documento 3: documento desbloqueado sem liberar etiqueta alguma, e esta continua bloqueada por ele"),
          by("etiqueta 7, documento 3: documento desbloqueado sem liberar etiqueta alguma, e esta continua bloqueada por ele")}},
        {"LabelFreedTwiceByItsDocument", {release(2, "2")},
         {by("etiqueta 2, documento 2: 2 linhas de desbloqueio do mesmo documento"),
          by("etiqueta 2, documento 2: desbloqueada de novo sem bloqueio desde o desbloqueio anterior (histórico 4 e 100)")}},
        // A second release of document 2 frees a label another document holds.
        {"SecondReleaseFreesAnotherDocumentsLabel",
         {"BEGIN;" + release(6, "2") + "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 6; COMMIT;"},
         {by("etiqueta 6, documento 2: desbloqueada em nome do documento, mas o bloqueio anterior não era dele "
             "(histórico 6 e 100)")}},
        {"LabelFreedUnderAnOpenDocument",
         {"BEGIN;" + release(1, "1") + "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 1; COMMIT;"},
         {by("etiqueta 1, documento 1: liberada em nome de um documento ainda em aberto (histórico 100)")}},
        {"LabelReleasedNeverBlocked", {release(5, "NULL")},
         {by("etiqueta 5: desbloqueada sem bloqueio anterior (histórico 100)")}},
        // What the module does, by plain SQL: a return released in parts (each part releases the
        // document again and frees its labels in the same transaction), and the rest of a partly
        // released return freed from the returns tab (the document is left as its last part left it).
        {"ReturnReleasedInParts", {releasePart(6, "Parte 1", 100), releasePart(7, "Parte 2", 101)}, {}},
        {"PartlyReleasedReturnFinishedFromItsTab",
         {releasePart(6, "Parte 1", 100),
          "BEGIN;" + release(7, "3", 101) + "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 7; COMMIT;"},
         {}},
    };
}

// The login the forgeries are written by: an ordinary member of velda_user on PostgreSQL.
const QString kForger = QStringLiteral("qc_rec_forger");

struct EngineForgery {
    Engine engine;
    Forgery forgery;
};

void PrintTo(const EngineForgery &c, std::ostream *out) { *out << c.forgery.name; }

class VerifyForgeries : public ::testing::TestWithParam<EngineForgery> {
protected:
    void SetUp() override
    {
        admin = testing_support::openFreshSuite(engine());
        admin->runScript(QString::fromUtf8(kVerifyPlant));
        if (engine() == Engine::Postgres)
            testing_support::ensureLogins(*admin, {kForger});
    }

    Engine engine() const { return GetParam().engine; }

    std::unique_ptr<db::Connection> openForger()
    {
        return engine() == Engine::Postgres ? testing_support::openAsLogin(kForger)
                                            : testing_support::openSameSuite(Engine::Sqlite, kForger);
    }

    std::unique_ptr<db::Connection> admin;
};

// Each line as --verify prints it, with the writer's time checked against the server's clock
// and left out.
QStringList lines(db::Connection &connection)
{
    const QDateTime now = connection.run("SELECT sysdate() AS QUANDO", {}, {{"QUANDO", db::FieldType::DateTime}})
                              .rows.at(0)
                              .at(0)
                              .toDateTime();
    QStringList found;
    for (suite::Inconsistency finding : suite::verifyBlocks(connection)) {
        if (!finding.login.isEmpty()) {
            EXPECT_LE(qAbs(finding.when.secsTo(now)), 60) << suite::describe(finding).toStdString();
        }
        finding.when = {};
        found << suite::describe(finding).remove(QRegularExpression(QStringLiteral(" em $")));
    }
    return found;
}

TEST_P(VerifyForgeries, EachIsFoundAndNamesTheLoginThatWroteIt)
{
    EXPECT_EQ(lines(*admin), QStringList()) << "the plant's past is consistent";
    const auto forger = openForger();
    for (const QString &statement : GetParam().forgery.statements)
        forger->runScript(statement);
    QStringList expected;
    for (const QString &line : GetParam().forgery.findings)
        expected << line.arg(kForger);
    EXPECT_EQ(lines(*admin), expected);
}

std::vector<EngineForgery> everyForgery()
{
    std::vector<EngineForgery> cases;
    for (Engine engine : {Engine::Sqlite, Engine::Postgres})
        for (const Forgery &forgery : forgeries())
            cases.push_back({engine, forgery});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Engines, VerifyForgeries, ::testing::ValuesIn(everyForgery()), [](const auto &info) {
    return std::string(info.param.engine == Engine::Sqlite ? "SQLite_" : "PostgreSQL_") + info.param.forgery.name;
});

int run(QProcess &tool, const QStringList &arguments)
{
    tool.start(QStringLiteral(QC_SUITE_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return tool.exitCode();
}

// What an administrator runs after the issue's forged release at psql: exit 3, the login named.
TEST(VerifyCommand, ExitsWithThreeAndNamesTheLoginOfAForgedRelease)
{
    auto admin = testing_support::openFreshSuite(Engine::Postgres);
    admin->runScript(QString::fromUtf8(kVerifyPlant));
    testing_support::ensureLogins(*admin, {kForger});
    const QString target =
        testing_support::postgresConninfo() + QStringLiteral(" dbname=") + testing_support::postgresScratchName();
    QProcess clean;
    EXPECT_EQ(run(clean, {"--postgres", target, "--verify"}), 0);
    EXPECT_EQ(QString::fromUtf8(clean.readAllStandardOutput()), QString::fromUtf8("Verificação dos bloqueios: 0 inconsistência(s).\n"));

    const auto forger = testing_support::openAsLogin(kForger);
    const Forgery issue = forgeries().front();
    for (const QString &statement : issue.statements)
        forger->runScript(statement);
    QProcess forged;
    EXPECT_EQ(run(forged, {"--postgres", target, "--verify"}), 3);
    const QString output = QString::fromUtf8(forged.readAllStandardOutput());
    EXPECT_EQ(output.count(QStringLiteral("gravado por qc_rec_forger em ")), 3) << output.toStdString();
    EXPECT_TRUE(output.endsWith(QString::fromUtf8("Verificação dos bloqueios: 3 inconsistência(s).\n"))) << output.toStdString();
}

// Damage SQLite itself cannot hide: a page of velda_nfe.db overwritten, a history row whose label
// is gone (written with the connection's foreign keys switched off).
TEST(VerifyCommand, FindsADamagedFileAndABrokenReferenceOnSqlite)
{
    QTemporaryDir folder;
    const QString suiteFolder = folder.path() + "/suite";
    {
        auto connection = suite::createSqlite(suiteFolder, "demo");
        connection->runScript(QString::fromUtf8(kVerifyPlant));
        connection->runScript("PRAGMA foreign_keys = OFF;"
                              "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada,"
                              " id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, id_bloqueio_lote_entrada)"
                              " VALUES (8, 99, 1, 1, 1, 1);");
    }
    QProcess broken;
    EXPECT_EQ(run(broken, {"--sqlite", suiteFolder, "--verify"}), 3);
    EXPECT_TRUE(QString::fromUtf8(broken.readAllStandardOutput())
                    .startsWith(QString::fromUtf8("arquivo velda_pcp.db: a linha 8 de hist_bloqueio_lote_entrada "
                                                  "refere-se a lote_entrada inexistente\n")));

    QTemporaryDir other;
    const QString damagedFolder = other.path() + "/suite";
    {
        auto connection = suite::createSqlite(damagedFolder, "demo");
        connection->runScript("INSERT INTO velda_mat.nota_saida (sequencial_nota_saida, numero_nota) VALUES (1, 1);"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                              " INSERT INTO velda_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, data_criacao)"
                              " SELECT i, 1, '2024-05-01 08:00:00' FROM n;");
    }
    QProcess clean;
    EXPECT_EQ(run(clean, {"--sqlite", damagedFolder, "--verify"}), 0);
    QFile file(damagedFolder + "/velda_nfe.db");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 8 * 4096);
    file.seek(file.size() - 3 * 4096 + 100); // inside a leaf of the table's tree, past the schema
    file.write(QByteArray(2048, '\xA5'));
    file.close();
    QProcess damaged;
    EXPECT_EQ(run(damaged, {"--sqlite", damagedFolder, "--verify"}), 3);
    const QString output = QString::fromUtf8(damaged.readAllStandardOutput());
    EXPECT_TRUE(output.startsWith(QStringLiteral("arquivo velda_nfe.db: "))) << output.toStdString();
}

} // namespace

TEST(LabelsCommand, LeavesTheGeneratedPlantAnalysed)
{
    QTemporaryDir folder;
    QProcess tool;
    tool.start(QStringLiteral(QC_SUITE_TOOL), {"--sqlite", folder.path() + "/suite", "--create", "--labels", "300"});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    db::Database database;
    database.adopt(suite::openSqlite(folder.path() + "/suite", "demo"));
    db::Query statistics(database);
    statistics.sql() << "SELECT COUNT(*) FROM velda_pcp.sqlite_stat1 WHERE tbl = 'lote_entrada'";
    statistics.open();
    EXPECT_GT(statistics.value(0, 0).toInt(), 0);
}

// On the server the plant is also vacuumed: its pages are marked all-visible, as autovacuum
// would leave them, so the first measurements do not race it.
TEST(LabelsCommand, LeavesTheGeneratedPlantVacuumedOnTheServer)
{
    testing_support::resetPostgresScratch();
    const QString target =
        testing_support::postgresConninfo() + QStringLiteral(" dbname=") + testing_support::postgresScratchName();
    QProcess tool;
    tool.start(QStringLiteral(QC_SUITE_TOOL), {"--postgres", target, "--create", "--labels", "300"});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    db::Database database;
    database.adopt(testing_support::openPostgresScratch());
    EXPECT_GT(testing_support::scalar(database, "SELECT c.relallvisible FROM pg_class c "
                                                "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                "WHERE n.nspname = 'velda_pcp' AND c.relname = 'lote_entrada'")
                  .toInt(),
              0);
}
