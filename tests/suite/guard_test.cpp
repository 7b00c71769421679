/*
 * Checks what the database itself enforces on block documents and their history, on each engine in
 * kEngines. SetUp builds the smallest set of rows that allows a block: one label, one document and
 * one history row that ties them together. The tests then send plain SQL through the same
 * connection and expect db::Error where a change is refused, reading the rows back afterwards to
 * see what really stayed.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;
using testing_support::exec;
using testing_support::scalar;

namespace {

// One label blocked by one document, with its block history row.
class HistoryGuard : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        // The ids are written by hand as 1 so that the inserts below can name them. The label is
        // stored with bloqueado = 1 directly, to match the history row added at the end of SetUp.
        database.connection().runScript(R"(
            INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
            INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (1, 1, 'Central');
            INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
            INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
            INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
              VALUES (1, 1, 'Temperatura', 'B');
            INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
                                                data_producao, bloqueado)
              VALUES (1, '000001', 1, 1, '2024-05-01 08:00:00', 1);)");
        // The insert leaves out usuario_bloqueio and data_bloqueio; WhoAndWhenComeFromTheDatabase
        // later reads the values that the database filled in.
        const db::Value document = scalar(database, "INSERT INTO velda_pcp.bloqueio_lote_entrada "
                                                    "(codigo_empresa, id_setor_industria, id_motivo_bloqueio, "
                                                    "numero_documento) VALUES (1, 1, 1, 'RNC-1') "
                                                    "RETURNING id_bloqueio_lote_entrada");
        // The document's id is generated by the engine, so it is bound from the RETURNING value
        // above instead of being assumed to be 1.
        exec(database, "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada "
                       "(id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, id_bloqueio_lote_entrada) "
                       "VALUES (1, 1, 1, 1, :DOC)",
             {{"DOC", document}});
    }

    qint64 count(const QString &sql) { return scalar(database, sql).toInt(); }

    db::Database database;
};

TEST_P(HistoryGuard, HistoryRowsCanNeverBeChangedOrDeleted)
{
    // Neither statement has a WHERE clause, so both reach the row from SetUp. On an empty table a
    // check made row by row would have nothing to refuse.
    EXPECT_THROW(database.connection().runScript("UPDATE velda_pcp.hist_bloqueio_lote_entrada SET bloqueado = 0"), db::Error);
    EXPECT_THROW(database.connection().runScript("DELETE FROM velda_pcp.hist_bloqueio_lote_entrada"), db::Error);
    // Counting rows that still have bloqueado = 1 covers both attempts at once: a changed row or a
    // deleted one would give 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 1"), 1);
}

TEST_P(HistoryGuard, DocumentsAreReleasedByUpdateButNeverDeleted)
{
    EXPECT_THROW(database.connection().runScript("DELETE FROM velda_pcp.bloqueio_lote_entrada"), db::Error);
    // Releasing fills in the release columns of the existing row, so the document stays on record
    // and the count below is still 1.
    database.connection().runScript("UPDATE velda_pcp.bloqueio_lote_entrada SET data_desbloqueio = sysdate(), "
                     "usuario_desbloqueio = db_user(), parecer_desbloqueio = 'Liberado'");
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL"), 1);
}

TEST_P(HistoryGuard, WhoAndWhenComeFromTheDatabase)
{
    EXPECT_EQ(scalar(database, "SELECT usuario_bloqueio FROM velda_pcp.bloqueio_lote_entrada").toText(),
              testing_support::suiteUser(GetParam()));
    const QDateTime when = scalar(database, "SELECT data_bloqueio FROM velda_pcp.bloqueio_lote_entrada").toDateTime();
    // The difference is taken without its sign, so the database clock may be up to 5 seconds ahead
    // of or behind the local time of the test.
    EXPECT_LE(qAbs(when.secsTo(db::localNow())), 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryGuard, testing_support::kEngines, testing_support::engineName);

} // namespace
