/*
 * Runs recall traces over a small planted database and checks which boxes they find, what each row
 * says and how blocking uses the result. A starting label is looked up by id or box number, its
 * value for the chosen key is bound into a query, and the open result feeds the row checks, the
 * summary and the list of labels to block. The calls on a query go prepareTrace, bindTrace,
 * openTrace. Tests that block stage the list first, because the operation carries no ids. A second
 * fixture traces demo data instead.
 */
#include "recall_plant.h"
#include "routines.h"
#include "recall_trace.h"

#include "block_execution.h"
#include "database.h"
#include "engines.h"
#include "printers.h"
#include "query.h"
#include "suite.h"
#include "suite_fixture.h"
#include "transaction.h"

#include <gtest/gtest.h>

#include <set>

using db::Engine;
using quality::recall::RecallKey;
using testing_support::scalar;

namespace {

class RecallTrace : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { quality_test::openRecallPlant(database, GetParam()); }

    // A label that is not found fails the test but still returns an empty StartLabel, so callers
    // never dereference an empty optional. EXPECT is used because ASSERT needs a function that
    // returns void.
    quality::recall::StartLabel start(qint64 id = 1)
    {
        auto label = quality::recall::findStartLabel(database, id);
        EXPECT_TRUE(label.has_value());
        return label.value_or(quality::recall::StartLabel{});
    }

    // Can be called again on the same query, with another key or to read the rows afresh after a
    // write; each call prepares, binds and opens from the start.
    void trace(RecallKey key, qint64 from = 1)
    {
        quality::recall::prepareTrace(query);
        quality::recall::bindTrace(query, start(from), key);
        quality::recall::openTrace(query);
    }

    // A set makes the comparison independent of row order; a box listed twice counts once here.
    std::set<qint64> tracedIds()
    {
        std::set<qint64> ids;
        for (int row = 0; row < query.recordCount(); ++row)
            ids.insert(query.value(row, query.fieldIndex("ID_LOTE_ENTRADA")).toInt());
        return ids;
    }

    // Reads one column of the first row that holds the box. The marker "(ausente)" keeps a box
    // missing from the trace apart from a box whose field is empty, which is what the blank
    // NUMERO_NOTA of box 4 relies on.
    QString field(qint64 id, const char *name)
    {
        for (int row = 0; row < query.recordCount(); ++row)
            if (query.value(row, query.fieldIndex("ID_LOTE_ENTRADA")).toInt() == id)
                return query.value(row, query.fieldIndex(name)).toText();
        return "(ausente)";
    }

    db::Database database;
    // Built on database, so it has to be declared after it: members are constructed in this order
    // and destroyed in reverse.
    db::Query query{database};
};

// The expected set includes the starting box itself, since a trace also returns the box it starts
// from.
struct KeyCase {
    RecallKey key;
    std::set<qint64> siblings;
};

TEST_P(RecallTrace, EachKeyFindsExactlyItsSiblingsInGrantedCompanies)
{
    // Box 7 has no slaughter date: its production day is its traceability day. Box 2 was
    // slaughtered at 09:30, still the same day. Box 8 prints box 1's code. Decoys: see the plant.
    const KeyCase cases[] = {
        {RecallKey::Traceability, {1, 2, 3, 4, 5, 6, 7, 8}},
        {RecallKey::ProductionLot, {1, 2, 3, 4, 5, 6, 10}},
        {RecallKey::ProductionOrder, {1, 2, 7}},
        {RecallKey::OriginTrace, {1, 2, 5}},
        {RecallKey::SlaughterAndSif, {1, 2, 3, 4, 5, 6, 7, 10}},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(quality::recall::keyCaption(c.key).toStdString());
        // One query serves all five keys, so this also checks that nothing bound for the previous
        // key narrows the next trace.
        trace(c.key);
        EXPECT_EQ(tracedIds(), c.siblings);
    }
}

TEST_P(RecallTrace, StartLabelCarriesEveryKeyAndItsGrant)
{
    const auto label = start();
    EXPECT_EQ(label.numeroCaixa, "0001");
    EXPECT_EQ(label.sif, "100"); // the company's, as the label search shows it
    EXPECT_EQ(label.dataRastreio.date(), QDate(2024, 5, 1));
    EXPECT_TRUE(label.permitida);
    EXPECT_EQ(label.keyValue(RecallKey::ProductionLot), "L-A - id 1");
    EXPECT_EQ(label.keyValue(RecallKey::Traceability), "001-0100-010524");
    // Box 8 gives the same value as box 1, which is why it is among the traceability siblings
    // although it is not in box 1's production lot.
    EXPECT_EQ(start(8).keyValue(RecallKey::Traceability), "001-0100-010524");
    EXPECT_EQ(label.keyValue(RecallKey::OriginTrace), "Lote LO-1 - NF 1");
    EXPECT_EQ(label.keyValue(RecallKey::SlaughterAndSif), "SIF 100, 01/05/2024");

    // Box 7 has no lot and no origin: those keys are not offered for it.
    const auto seven = start(7);
    EXPECT_FALSE(seven.hasKey(RecallKey::ProductionLot));
    EXPECT_FALSE(seven.hasKey(RecallKey::OriginTrace));
    EXPECT_TRUE(seven.hasKey(RecallKey::Traceability));

    // The label is found all the same: a missing grant is reported through permitida, and refusing
    // the start is left to the caller.
    EXPECT_FALSE(start(9).permitida); // company 3 is not granted
    EXPECT_EQ(quality::recall::findStartLabelByBox(database, "0010")->idLoteEntrada, 10);
    // A reversed box and an unknown one are no starting box.
    EXPECT_FALSE(quality::recall::findStartLabelByBox(database, "0012").has_value());
    EXPECT_FALSE(quality::recall::findStartLabel(database, 999).has_value());
}

TEST_P(RecallTrace, RevokedGrantHidesTheCompanysBoxes)
{
    // The new list replaces the grants made by the plant. Box 10 belongs to company 2, so it drops
    // out of the slaughter set, which otherwise holds 1 to 7 and 10.
    quality_test::grantCompanies(database, GetParam(), {1});
    trace(RecallKey::SlaughterAndSif);
    EXPECT_EQ(tracedIds(), (std::set<qint64>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_P(RecallTrace, RowsSayWhereEachBoxIsNow)
{
    trace(RecallKey::Traceability);
    const struct {
        qint64 box;
        const char *field, *value;
    } cells[] = {
        {1, "STATUS", "Produzida"},     {1, "ALMOXARIFADO", "Central"},   {1, "DESCRICAO_ENDERECO", "A-01"},
        {2, "STATUS", "Bloqueada"},     {2, "NUMERO_DOCUMENTO", "NC-7"},  {3, "STATUS", "Expedida"},
        {3, "CLIENTE", "Mercado Bom"},
        {3, "NUMERO_NOTA", "901"}, // the cancelled invoice 900 is not the order's invoice
        {3, "DATA_NOTA", "2024-05-03 09:00:00"}, // the electronic invoice's date
        {3, "USUARIO_MOVIMENTO", "expedicao"},   {4, "STATUS", "Vendida"}, {4, "CLIENTE", "Açougue Sul"},
        {4, "NUMERO_NOTA", ""},         {5, "STATUS", "Devolvida"},       {5, "ID_BOLETIM_OCORRENCIA_DEV", "1"},
        {5, "SITUACAO_BO", "Sem bloqueio"}, {6, "STATUS", "Cancelada"},   {6, "USUARIO_MOVIMENTO", "inventario"},
    };
    // The table is in UTF-8 and has accented names, hence the explicit conversion; the streamed
    // box and field say which cell failed.
    for (const auto &cell : cells)
        EXPECT_EQ(field(cell.box, cell.field), QString::fromUtf8(cell.value)) << "box " << cell.box << ", " << cell.field;
}

TEST_P(RecallTrace, SummaryGroupsByStatusAndCustomer)
{
    trace(RecallKey::Traceability);
    // The summary is computed from the rows of the open query, so the trace has to be open before
    // this call.
    const auto summary = quality::recall::summarize(query);
    EXPECT_EQ(summary.all.boxes, 8);
    // Each box weighs what the labels grid shows (peso), not its net weight.
    EXPECT_NEAR(summary.all.weight, 20 + 20 + 15 + 21 + 22 + 18 + 16 + 20, 1e-9);
    QStringList statuses;
    for (const auto &s : summary.byStatus)
        statuses << QStringLiteral("%1:%2").arg(s.status).arg(s.totals.boxes);
    // Compared as a list, so the order of the statuses counts too. The three produced boxes are 1,
    // 7 and 8; boxes 2 to 6 each have a status of their own, which adds up to 8.
    EXPECT_EQ(statuses, QStringList({"Produzida:3", "Devolvida:1", "Bloqueada:1", "Expedida:1", "Vendida:1", "Cancelada:1"}));
    // Stops the test here if the size is wrong, because the next line takes references to both
    // elements.
    ASSERT_EQ(summary.byCustomer.size(), 2u);
    const auto &sul = summary.byCustomer[0], &bom = summary.byCustomer[1];
    EXPECT_EQ(sul.cliente, "Açougue Sul");
    // Box 4 is sold, not yet shipped by its status, and still counts among the customer's shipped
    // boxes.
    EXPECT_EQ(sul.shipped.boxes, 1);
    EXPECT_EQ(sul.orders, QStringList{"7002"});
    EXPECT_EQ(bom.cliente, "Mercado Bom");
    EXPECT_EQ(bom.shipped.boxes, 1);
    EXPECT_NEAR(bom.shipped.weight, 15, 1e-9);
    // Box 5 is counted twice on purpose: as returned under its customer and as free stock below,
    // since it is back in the plant.
    EXPECT_EQ(bom.returned.boxes, 1);
    EXPECT_EQ(bom.invoices, QStringList{"901"});
    // In stock and free: boxes 1, 5 (back from the customer), 7 and 8; box 2 is blocked already.
    EXPECT_EQ(summary.inStockFree.boxes, 4);
    EXPECT_EQ(summary.inStockBlocked.boxes, 1);
    EXPECT_EQ(quality::recall::blockableLabels(query), (std::vector<qint64>{1, 5, 7, 8}));
}

TEST_P(RecallTrace, BlockInStockWritesOneDocumentAndSkipsWhatLeftStock)
{
    trace(RecallKey::Traceability);
    // The list is fixed at this moment with boxes 1, 5, 7 and 8. The updates that follow make it
    // stale, so the write has to look at the state of each box again.
    shell::stageKeyList(database, 1, quality::recall::blockableLabels(query));
    // Meanwhile box 5 is shipped again and box 7 blocked by someone else.
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 5");
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 7");
    // Taken before the write so that the check is on the rows added, whatever history the plant
    // starts with.
    const qint64 historyBefore = scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt();

    quality::BlockOperation op;
    op.idSetorIndustria = 1;
    op.idMotivoBloqueio = 1;
    op.numeroDocumento = "REC-1";
    op.observacaoParecer = "Recolhimento";
    op.codigoEmpresa = 1;
    // Makes the operation pass over staged boxes that are no longer free in stock and report them
    // in skippedLabels by box number instead of failing.
    op.onlyInStock = true;
    const quality::WriteOutcome outcome = quality::executeBlockOperation(database, op);

    EXPECT_EQ(outcome.skippedLabels, QStringList({"0005", "0007"}));
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE numero_documento = 'REC-1'").toInt(), 1);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt(), historyBefore + 2);
    // The sum identifies the boxes without listing them: among pairs of the staged ids 1, 5, 7 and
    // 8, only 1 and 8 add up to 9.
    EXPECT_EQ(scalar(database, "SELECT SUM(h.id_lote_entrada) FROM velda_pcp.hist_bloqueio_lote_entrada h "
                               "JOIN velda_pcp.bloqueio_lote_entrada d ON d.id_bloqueio_lote_entrada = h.id_bloqueio_lote_entrada "
                               "WHERE d.numero_documento = 'REC-1'")
                  .toInt(),
              1 + 8);
    EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 5").toInt(), 0);

    // The trace again shows the box blocked under the new document.
    trace(RecallKey::Traceability);
    EXPECT_EQ(field(1, "STATUS"), "Bloqueada");
    EXPECT_EQ(field(1, "NUMERO_DOCUMENTO"), "REC-1");
}

// Slaughter day and SIF span companies 1 (boxes 1, 5, 7) and 2 (box 10): each company gets a
// document of its own boxes, written together.
TEST_P(RecallTrace, BlockWritesOneDocumentPerCompanyOfTheBoxes)
{
    trace(RecallKey::SlaughterAndSif);
    // Of the slaughter siblings, box 2 is blocked, 3 shipped, 4 sold and 6 cancelled. That leaves
    // 1, 5, 7 and 10, whose companies are listed once each in ascending order.
    EXPECT_EQ(quality::recall::blockableCompanies(query), (std::vector<qint64>{1, 2}));
    shell::stageKeyList(database, 1, quality::recall::blockableLabels(query));
    quality::BlockOperation op;
    op.idSetorIndustria = 1;
    op.idMotivoBloqueio = 1;
    op.numeroDocumento = "REC-2";
    op.codigoEmpresa = 1;
    op.onlyInStock = true;
    // With this set, each document takes the company of its boxes: the one for box 10 is written
    // under company 2 although codigoEmpresa above is 1.
    op.documentPerCompany = true;
    const quality::WriteOutcome outcome = quality::executeBlockOperation(database, op);

    ASSERT_EQ(outcome.documents.size(), 2u);
    // Listed in the order the documents are returned, by company. The count and the sum of ids
    // together pin down the boxes: three that add up to 13, and box 10 alone.
    const struct {
        qint64 company, labels, idSum;
    } expected[] = {{1, 3, 1 + 5 + 7}, {2, 1, 10}};
    for (size_t i = 0; i < 2; ++i) {
        const quality::WrittenDocument &document = outcome.documents[i];
        EXPECT_EQ(document.codigoEmpresa, expected[i].company);
        EXPECT_EQ(document.labels, expected[i].labels);
        const testing_support::Params id = {{"D", document.idBloqueioLoteEntrada}};
        EXPECT_EQ(scalar(database, "SELECT codigo_empresa FROM velda_pcp.bloqueio_lote_entrada WHERE id_bloqueio_lote_entrada = :D", id)
                      .toInt(),
                  expected[i].company);
        EXPECT_EQ(scalar(database, "SELECT SUM(id_lote_entrada) FROM velda_pcp.hist_bloqueio_lote_entrada "
                                   "WHERE id_bloqueio_lote_entrada = :D", id)
                      .toInt(),
                  expected[i].idSum);
    }
    // Both documents carry the same number, so a number alone does not identify one document.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE numero_documento = 'REC-2'").toInt(), 2);
}

TEST_P(RecallTrace, StagingReplacesTheListWithManyIds)
{
    std::vector<qint64> ids;
    for (qint64 id = 1; id <= 450; ++id)
        ids.push_back(id);
    // Id 99 is also in the second list. Were the first list kept, there would be 451 rows and a
    // sum of 101574 instead of 450 rows and 101475.
    shell::stageKeyList(database, 1, {99});
    shell::stageKeyList(database, 1, ids);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1").toInt(), 450);
    EXPECT_EQ(scalar(database, "SELECT SUM(numero) FROM velda.clausula_in WHERE chave = 1").toInt(), 450 * 451 / 2);
}

// The trace switches PostgreSQL's hash joins off for itself only, also inside a transaction of
// the host.
TEST(RecallTraceOnPostgres, PlannerSettingsEndWithTheTrace)
{
    db::Database database;
    quality_test::openRecallPlant(database, Engine::Postgres);
    db::Query query(database);
    // Opened before the trace so that the trace runs inside a transaction it did not start.
    db::Transaction host(database);
    quality::recall::prepareTrace(query);
    quality::recall::bindTrace(query, *quality::recall::findStartLabel(database, 1), RecallKey::ProductionLot);
    quality::recall::openTrace(query);
    EXPECT_EQ(query.recordCount(), 7);
    // Read before the commit: a setting made local to the transaction would last until its end, so
    // after the commit a leftover could no longer be seen.
    EXPECT_EQ(scalar(database, "SELECT current_setting('enable_hashjoin')").toText(), "on");
    EXPECT_EQ(scalar(database, "SELECT current_setting('enable_mergejoin')").toText(), "on");
    host.commit();
}

INSTANTIATE_TEST_SUITE_P(Engines, RecallTrace, testing_support::kEngines, testing_support::engineName);

// The demo plant's recall lot, as the README walks through it.
class DemoRecall : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        auto connection = testing_support::openFreshSuite(GetParam());
        // Has to come before adopt, which takes the connection over and leaves this pointer empty.
        suite::loadDemoData(*connection);
        database.adopt(std::move(connection));
        // Grants company 1 to the suite's user unless the demo data already did, so the row is not
        // inserted twice.
        testing_support::exec(database,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) SELECT 1, CAST(:U AS VARCHAR(60)) WHERE NOT EXISTS "
                              "(SELECT 1 FROM velda_fis.empresa_usuario WHERE codigo_empresa = 1 AND usuario = CAST(:U AS VARCHAR(60)))",
                              {{"U", testing_support::suiteUser(GetParam())}});
    }
    db::Database database;
};

TEST_P(DemoRecall, LotHasBoxesInStockWithTwoCustomersAndReturned)
{
    const auto start = quality::recall::findStartLabelByBox(database, "0000100049");
    // The label is dereferenced from here on, so the test stops if the box is not found.
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->keyValue(RecallKey::ProductionLot), "L2403-09 - id 3");
    db::Query query(database);
    quality::recall::prepareTrace(query);
    quality::recall::bindTrace(query, *start, RecallKey::ProductionLot);
    quality::recall::openTrace(query);
    const auto summary = quality::recall::summarize(query);
    QStringList statuses;
    for (const auto &s : summary.byStatus)
        statuses << QStringLiteral("%1:%2").arg(s.status).arg(s.totals.boxes);
    EXPECT_EQ(statuses, QStringList({"Produzida:4", "Devolvida:1", "Expedida:3", "Vendida:1"}));
    QStringList customers;
    for (const auto &c : summary.byCustomer)
        customers << QStringLiteral("%1:%2:%3").arg(c.cliente).arg(c.shipped.boxes).arg(c.returned.boxes);
    // Each entry is customer, shipped boxes, returned boxes. The four shipped are the three with
    // status Expedida plus the one Vendida.
    EXPECT_EQ(customers, QStringList({"Churrascaria Fogo Alto Ltda:2:0", "Distribuidora de Carnes Sul Ltda:0:1",
                                      "Supermercados Bom Preço Ltda:2:0"}));
    // The four produced boxes and the returned one, which is in stock again.
    EXPECT_EQ(summary.inStockFree.boxes, 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoRecall, testing_support::kEngines, testing_support::engineName);

} // namespace
