/*
 * Loads the demo plant through a suite connection opened anew for each test and each engine in
 * kEngines, then checks it by counting rows. The queries go through the Database that adopted that
 * connection. The tests look first for the variety of rows, then for agreement between each
 * label's blocked flag and its history, and last for a usable id on a newly inserted row.
 */
#include "database.h"
#include "engines.h"
#include "suite.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;
using testing_support::scalar;

namespace {

// The demo plant must load on both engines and give every screen something to show.
class DemoPlant : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // The demo data is loaded while this function still owns the connection: after the move
        // into adopt() the local pointer is null and must not be dereferenced.
        auto connection = testing_support::openFreshSuite(GetParam());
        suite::loadDemoData(*connection);
        database.adopt(std::move(connection));
    }
    qint64 count(const char *sql) { return scalar(database, QString::fromUtf8(sql)).toInt(); }
    db::Database database;
};

TEST_P(DemoPlant, HoldsTheVarietyTheScreensNeed)
{
    // The three EXPECT_EQ counts pin exact numbers, so adding a company or a grant for 'demo' to
    // the demo data means changing them here; the other checks only ask for at least one row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_fis.empresa"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_ven.parametros WHERE ativa_bloqueio_devolucao = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_fis.empresa_usuario WHERE usuario = 'demo'"), 2);
    // COALESCE makes a line whose ativa is null count as inactive, the same as 0.
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.linha_producao WHERE COALESCE(ativa, 0) = 0"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.motivo_bloqueio WHERE tipo = 'D'"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.setor_industria WHERE COALESCE(ativo, 0) = 0"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE numero_documento IS NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE id_boletim_ocorrencia_dev IS NOT NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE expedido = 1"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE cancelado = 1"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.enderecamento_caixa"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.quarteio"), 0);
}

TEST_P(DemoPlant, BlockedFlagsAgreeWithTheLatestHistoryRow)
{
    // Without at least one blocked label the comparison below could pass on flags that are all 0.
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1"), 0);
    // The LEFT JOIN keeps labels that have no history, and COALESCE reads their missing state as
    // 0. A label with bloqueado = 1 and no history row therefore compares 1 <> 0 and is counted as
    // a mismatch.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada le "
                    "LEFT JOIN velda_pcp.v_hist_bloqueio_lote_entrada h ON h.id_lote_entrada = le.id_lote_entrada "
                    "WHERE COALESCE(le.bloqueado, 0) <> COALESCE(h.bloqueado, 0)"),
              0);
}

TEST_P(DemoPlant, NewRowsTakeFreshIdsAfterTheDemoRows)
{
    // The demo writes explicit ids; the next generated id must not collide with them.
    const qint64 id = scalar(database, "INSERT INTO velda_pcp.bloqueio_lote_entrada "
                                       "(codigo_empresa, id_setor_industria, id_motivo_bloqueio) "
                                       "SELECT 1, MIN(id_setor_industria), MIN(id_motivo_bloqueio) "
                                       "FROM velda_pcp.setor_industria, velda_pcp.motivo_bloqueio "
                                       "RETURNING id_bloqueio_lote_entrada").toInt();
    EXPECT_GT(id, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoPlant, testing_support::kEngines, testing_support::engineName);

} // namespace
