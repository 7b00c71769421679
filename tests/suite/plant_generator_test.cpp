/*
 * Runs suite::generatePlant on each engine in kEngines and judges the result by SQL counts. The
 * success test loads the demo plant first, notes the highest ids, generates twice and then looks
 * only at ids above those marks to tell generated rows from demo rows. The failure test makes
 * generation stop at two different points and compares row counts before and after. Both use one
 * connection throughout, so whatever a generation leaves behind is met by the next.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "plant_generator.h"
#include "suite.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;
using testing_support::exec;
using testing_support::scalar;

namespace {

class GeneratedPlant : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { database.adopt(testing_support::openFreshSuite(GetParam())); }

    // BASE is bound on each call, even for SQL that has no :BASE in it; the queries that do use it
    // compare ids with > :BASE.
    qint64 count(const QString &sql, qint64 base = 0) { return scalar(database, sql, {{"BASE", base}}).toInt(); }
    qint64 labels() { return count("SELECT COUNT(*) FROM velda_pcp.lote_entrada"); }
    // MAX over an empty table is null, so this is meant to be read once labels exist, as below,
    // after the demo data is loaded.
    qint64 maxLabelId() { return count("SELECT MAX(id_lote_entrada) FROM velda_pcp.lote_entrada"); }
    void generate(int n) { suite::generatePlant(database.connection(), n); }

    db::Database database;
};

TEST_P(GeneratedPlant, AddsTheLabelsAskedForWithUniqueNumbersAndConsistentBlocks)
{
    suite::loadDemoData(database.connection());
    // Taken before generating: labels with an id above base are the generated ones, and documents
    // plays the same part for block documents.
    const qint64 before = labels(), base = maxLabelId();
    const qint64 documents = count("SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada");

    generate(500);
    generate(120); // a second generation takes ids after the first
    EXPECT_EQ(labels(), before + 620);
    // Comparing with labels() and not with 620 means that a generated number equal to a demo
    // label's number fails too.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT numero_caixa) FROM velda_pcp.lote_entrada"), labels());
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada le "
                    "LEFT JOIN velda_pcp.v_hist_bloqueio_lote_entrada h ON h.id_lote_entrada = le.id_lote_entrada "
                    "WHERE COALESCE(le.bloqueado, 0) <> COALESCE(h.bloqueado, 0)"),
              0);

    // Each status of the label search, and the block states, among the new labels.
    const struct {
        // what names the case in a failure message; condition is pasted into the query below,
        // where lote_entrada has the alias le.
        const char *what, *condition;
    } statuses[] = {
        {"shipped", "expedido = 1 AND id_item_pedido_lote IS NOT NULL AND COALESCE(liberado_saida, 0) = 0"},
        {"sold", "expedido = 1 AND id_item_pedido_lote IS NOT NULL AND liberado_saida = 1 "
                 "AND id_ordem_venda IS NOT NULL"},
        {"cancelled", "cancelado = 1 AND data_cancelamento IS NOT NULL"},
        {"received", "expedido = 0 AND id_item_recepcao_produto IS NOT NULL AND id_recepcao_origem IS NOT NULL"},
        {"requisitioned", "expedido = 1 AND id_item_recepcao_produto IS NOT NULL "
                          "AND id_requisicao_produto_item IS NOT NULL"},
        {"returned", "expedido = 0 AND id_item_lote_devolucao IS NOT NULL"},
        {"blocked", "bloqueado = 1"},
        {"released", "bloqueado = 0 AND EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada h "
                     "WHERE h.id_lote_entrada = le.id_lote_entrada AND h.bloqueado = 1)"},
    };
    for (const auto &status : statuses) {
        SCOPED_TRACE(status.what);
        // The condition follows "id_lote_entrada > :BASE AND" without parentheses, so a new entry
        // with OR at its top level must bring its own; otherwise demo labels could satisfy it.
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.lote_entrada le "
                                       "WHERE id_lote_entrada > :BASE AND %1").arg(QString::fromUtf8(status.condition)),
                        base),
                  0);
    }
    const qint64 producedInStock = count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE id_lote_entrada > :BASE "
                                         "AND expedido = 0 AND cancelado = 0 AND bloqueado = 0 "
                                         "AND id_item_recepcao_produto IS NULL AND id_item_lote_devolucao IS NULL",
                                         base);
    // More than half of the 620 new labels, so at least 311, must be plain stock: not shipped,
    // cancelled or blocked, and neither received nor returned.
    EXPECT_GT(producedInStock, 620 / 2);

    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE id_bloqueio_lote_entrada > :BASE "
                    "AND data_desbloqueio IS NULL AND id_boletim_ocorrencia_dev IS NOT NULL",
                    documents),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE id_bloqueio_lote_entrada > :BASE "
                    "AND data_desbloqueio IS NOT NULL",
                    documents),
              0);

    // Ids given by the engine come after the generated ones.
    const qint64 id = scalar(database, "INSERT INTO velda_pcp.lote_entrada (numero_caixa, sequencial_produto, "
                                       "codigo_almoxarifado, data_producao) "
                                       "VALUES ('X-1', 1, 10, '2024-05-01 08:00:00') RETURNING id_lote_entrada")
                          .toInt();
    // 620 different whole ids above base reach at least base + 620, so an id that is not greater
    // than this cannot come after all the generated ones.
    EXPECT_GT(id, base + 620);
}

TEST_P(GeneratedPlant, AFailureLeavesNothingBehind)
{
    // No demo plant: nothing to spread the labels over.
    EXPECT_THROW(generate(100), db::Error);
    EXPECT_EQ(labels(), 0);

    // No active sector: the block documents fail after the labels were written.
    suite::loadDemoData(database.connection());
    const qint64 before = labels();
    // Order lots are counted as well as labels, so that rows left behind in this second table are
    // noticed too.
    const qint64 orderLots = count("SELECT COUNT(*) FROM velda_ven.item_pedido_lote");
    exec(database, "UPDATE velda_pcp.setor_industria SET ativo = 0");
    try {
        generate(100);
        ADD_FAILURE() << "generating without an active sector succeeded";
    } catch (const db::Error &e) {
        // The message has to name the sector column. An earlier failure, before labels were
        // written, would also leave the counts unchanged and prove nothing about undoing them.
        EXPECT_TRUE(e.message().contains("id_setor_industria")) << e.message().toStdString();
    }
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_ven.item_pedido_lote"), orderLots);

    // Nothing was left half done, work tables included: the same connection generates now.
    exec(database, "UPDATE velda_pcp.setor_industria SET ativo = 1");
    generate(100);
    EXPECT_EQ(labels(), before + 100);
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneratedPlant, testing_support::kEngines, testing_support::engineName);

} // namespace
