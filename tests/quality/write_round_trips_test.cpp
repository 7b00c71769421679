// A write costs the same number of round trips to the server whatever the number of labels it
// acts on: staging the ticked keys and every write path, counted statement by statement at the
// connection, for 10 and for 1,000 labels.
#include "block_execution.h"
#include "counting_connection.h"
#include "database.h"
#include "engines.h"
#include "routines.h"
#include "suite_fixture.h"
#include "write_sessions.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using db::Engine;
using quality_test::Request;
using quality_test::WritePath;
using testing_support::scalar;

namespace {

// Two granted companies with a warehouse each and 1,010 free labels alternating between them,
// so that a recall's block writes one document per company at either size.
const char *const kTwoCompanyPlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois');
INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, db_user()), (2, db_user());
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central'), (20, 2, 'Sul');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade'), (2, 2, 'SIF');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo)
  VALUES (1, 1, 'Temperatura', 'B'), (2, 2, 'Liberado pelo SIF', 'D');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
                                    data_producao, bloqueado, expedido, cancelado)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1010)
  SELECT i, 'C' || i, 1, CASE WHEN i % 2 = 0 THEN 10 ELSE 20 END, '2024-05-01 08:00:00', 0, 0, 0 FROM n;
)";

// A write path as a user starts it: the hold it acts on (none, or the labels blocked under a
// document with or without a number), the key list the screen stages and whether that list
// holds the labels or the hold's document.
struct Path {
    const char *name;
    Request request;
    std::optional<QString> holdNumber;
    int list; // 0: nothing staged
    bool stagesDocument = false;
};

const Path kPaths[] = {
    {"block", {WritePath::Block, {}}, std::nullopt, 1},
    {"recall_block", {WritePath::Block, {}, QStringLiteral("Recolhimento"), true}, std::nullopt, 1},
    {"label_release", {WritePath::LabelRelease, {}}, QString(), 1},
    {"document_release_from_tab", {WritePath::TabRelease, {}}, QStringLiteral("RNC-7"), 9, true},
    {"document_release_from_window", {WritePath::WindowRelease, {}}, QStringLiteral("RNC-7"), 0},
    {"part_of_a_return", {WritePath::ReturnPart, {}}, QStringLiteral("RNC-7"), 10},
};

void PrintTo(const Path &path, std::ostream *out) { *out << path.name; }

class WriteRoundTrips : public ::testing::TestWithParam<std::tuple<Engine, Path>> {
protected:
    void SetUp() override
    {
        auto counting = std::make_unique<testing_support::CountingConnection>(
            testing_support::openFreshSuite(std::get<0>(GetParam())));
        counter = counting.get();
        database.adopt(std::move(counting));
        database.connection().runScript(QString::fromUtf8(kTwoCompanyPlant));
    }

    // Labels first .. first + count - 1.
    static std::vector<qint64> labels(qint64 first, int count)
    {
        std::vector<qint64> ids;
        for (qint64 id = first; id < first + count; ++id)
            ids.push_back(id);
        return ids;
    }

    // Blocks the labels under one document, as the screen does; its id.
    qint64 hold(const std::vector<qint64> &ids, const QString &number)
    {
        shell::stageKeyList(database, 1, ids);
        quality::BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = number;
        quality::executeBlockOperation(database, op);
        return scalar(database, "SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada").toInt();
    }

    qint64 count(const QString &sql) { return scalar(database, sql).toInt(); }

    // Stages and writes the path over the labels; the statements sent for it.
    int roundTrips(const std::vector<qint64> &ids)
    {
        const Path &path = std::get<1>(GetParam());
        const qint64 document = path.holdNumber ? hold(ids, *path.holdNumber) : 0;
        Request request = path.request;
        request.labels = QList<qint64>(ids.begin(), ids.end());
        const qint64 historyBefore = count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada");
        const int before = counter->sent;
        if (path.list != 0)
            shell::stageKeyList(database, path.list, path.stagesDocument ? std::vector<qint64>{document} : ids);
        const quality::WriteOutcome outcome = quality_test::writeRequest(database, request, document);
        const int sent = counter->sent - before;
        // The write did act on every label: one history row each, and the flags it set.
        EXPECT_TRUE(outcome.skippedLabels.isEmpty() && outcome.ungrantedLabels.isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada") - historyBefore, qint64(ids.size()));
        const int flag = path.request.path == WritePath::Block ? 1 : 0;
        EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = :F "
                                   "AND id_lote_entrada BETWEEN :A AND :B",
                         {{"F", flag}, {"A", ids.front()}, {"B", ids.back()}})
                      .toInt(),
                  qint64(ids.size()));
        return sent;
    }

    db::Database database;
    testing_support::CountingConnection *counter = nullptr;
};

TEST_P(WriteRoundTrips, AThousandLabelsCostWhatTenCost)
{
    const int ten = roundTrips(labels(1, 10));
    const int thousand = roundTrips(labels(11, 1000));
    EXPECT_EQ(ten, thousand);
    EXPECT_LE(thousand, 25) << "a few round trips";
    RecordProperty("round_trips", thousand);
}

INSTANTIATE_TEST_SUITE_P(Engines, WriteRoundTrips, ::testing::Combine(testing_support::kEngines, ::testing::ValuesIn(kPaths)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) == Engine::Sqlite ? "SQLite" : "PostgreSQL")
                                    + "_" + std::get<1>(info.param).name;
                         });

} // namespace
