#include "database.h"
#include "engines.h"
#include "query.h"
#include "suite.h"
#include "suite_fixture.h"
#include "verify.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using db::Engine;

namespace {

const char *const kPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 1, 'Temperatura', 'B'), (2, 2, 'Liberado', 'D');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (1, '01', 1, 10, '2024-05-01 08:00:00', 1), (2, '02', 1, 10, '2024-05-01 08:00:00', 0),
         (3, '03', 1, 10, '2024-05-01 08:00:00', 0), (4, '04', 1, 10, '2024-05-01 08:00:00', 1),
         (5, '05', 1, 10, '2024-05-01 08:00:00', 0);
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,
    id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio, parecer_desbloqueio, usuario_desbloqueio,
    data_desbloqueio)
  VALUES (1, 1, 1, 1, 'RNC-1', 'ana', '2024-05-02 08:00:00', NULL, NULL, NULL),
         (2, 1, 1, 2, 'RNC-2', 'ana', '2024-05-02 08:00:00', 'Laudo conforme', 'rui', '2024-05-03 08:00:00'),
         (3, 1, 1, 1, 'RNC-3', 'ana', '2024-05-02 08:00:00', NULL, NULL, NULL),
         (4, 1, 1, 1, 'RNC-4', 'ana', '2024-05-02 09:00:00', NULL, NULL, NULL),
         (5, 1, 1, 2, 'RNC-5', 'ana', '2024-05-02 08:00:00', 'Laudo conforme', NULL, '2024-05-03 08:00:00');
)";

// Label 1 is held as it should be and label 5 was released as it should be; each other label
// and document 5 show one way the records can disagree.
const char *const kHistory = R"(
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria,
    id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada)
  VALUES (1, 1, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 1),
         (2, 2, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 1),
         (3, 3, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 2),
         (4, 3, 1, 2, 0, '2024-05-03 08:00:00', 'rui', 2),
         (5, 3, 1, 2, 0, '2024-05-03 08:00:00', 'eva', 2),
         (6, 4, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 3),
         (7, 4, 1, 1, 1, '2024-05-02 09:00:00', 'ana', 4),
         (8, 5, 1, 1, 1, '2024-05-02 08:00:00', 'ana', 5),
         (9, 5, 1, 2, 0, '2024-05-03 08:00:00', 'rui', 5);
)";

const QStringList kFindings = {
    QString::fromUtf8("etiqueta 2, documento 1: etiqueta com bloqueado = 0, mas a última operação do histórico é um bloqueio"),
    QString::fromUtf8("etiqueta 3, documento 2: 2 linhas de desbloqueio do mesmo documento"),
    QString::fromUtf8("etiqueta 3, documento 2: desbloqueada de novo sem bloqueio desde o desbloqueio anterior (histórico 4 e 5)"),
    QString::fromUtf8("etiqueta 4, documento 4: bloqueada de novo sem desbloqueio desde o bloqueio anterior (histórico 6 e 7)"),
    QString::fromUtf8("documento 5: documento desbloqueado sem usuário do desbloqueio"),
};

QStringList findings(db::Connection &connection)
{
    QStringList found;
    for (const suite::Inconsistency &finding : suite::verifyBlocks(connection))
        found << suite::describe(finding);
    return found;
}

class VerifyBlocks : public ::testing::TestWithParam<Engine> {};

TEST_P(VerifyBlocks, FindsEachKindOfDisagreementAndNothingElse)
{
    auto connection = testing_support::openFreshSuite(GetParam());
    connection->runScript(QString::fromUtf8(kPlant));
    EXPECT_EQ(findings(*connection), QStringList{QString::fromUtf8("documento 5: documento desbloqueado sem usuário do desbloqueio")})
        << "labels flagged without any history are not judged";
    connection->runScript(QString::fromUtf8(kHistory));
    EXPECT_EQ(findings(*connection), kFindings);
}

INSTANTIATE_TEST_SUITE_P(Engines, VerifyBlocks, testing_support::kEngines, testing_support::engineName);

// What an operator runs: each finding on a line, a summary, and an exit code a script can test.
TEST(VerifyCommand, PrintsTheFindingsAndExitsWithThree)
{
    QTemporaryDir folder;
    {
        auto connection = suite::createSqlite(folder.path() + "/suite", "demo");
        connection->runScript(QString::fromUtf8(kPlant));
    }
    const auto verify = [&] {
        QProcess tool;
        tool.start(QStringLiteral(QC_SUITE_TOOL), {"--sqlite", folder.path() + "/suite", "--verify"});
        EXPECT_TRUE(tool.waitForFinished(60000));
        return std::pair{tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput())};
    };
    const auto [someExit, someOutput] = verify();
    EXPECT_EQ(someExit, 3);
    EXPECT_EQ(someOutput, QString::fromUtf8("documento 5: documento desbloqueado sem usuário do desbloqueio\n"
                                            "Verificação dos bloqueios: 1 inconsistência(s).\n"));
    {
        auto connection = suite::openSqlite(folder.path() + "/suite", "demo");
        connection->runScript("UPDATE velda_pcp.bloqueio_lote_entrada SET usuario_desbloqueio = 'rui' "
                              "WHERE id_bloqueio_lote_entrada = 5");
    }
    const auto [cleanExit, cleanOutput] = verify();
    EXPECT_EQ(cleanExit, 0);
    EXPECT_EQ(cleanOutput, QString::fromUtf8("Verificação dos bloqueios: 0 inconsistência(s).\n"));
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
