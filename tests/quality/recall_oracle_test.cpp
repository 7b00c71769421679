// The recall against an independent answer: on a plant generated with awkward data, for every
// key and many starting boxes, the recall's boxes are exactly those the label search finds over
// every granted company with the key's filter, or, where the search has none, those a plain
// statement written here from the printed columns finds.
#include "recall_plant.h"
#include "recall_trace.h"

#include "label_search.h"
#include "query.h"

#include <gtest/gtest.h>

#include <set>

using db::Engine;
using quality::recall::RecallKey;

namespace {

// Companies 1 (SIF 100) and 2 (SIF 200) are granted, 3 (SIF 100, like 1) is not. Lines: 1 of
// company 1 without a SIF, 2 of company 1 with its own, 3 of company 2 with SIF 100, 4 of the
// company not granted. Order items store codes of every form: none, 13 digits (naming company 1,
// SIF 100 and 01/05/24, as computed codes do), 10 digits, blank, free text.
const char *const kOraclePlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Um', '100'), (2, 'Dois', '200'), (3, 'Três', '100');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome)
  VALUES (10, 1, 'Central'), (11, 1, 'Expedição'), (20, 2, 'Serra'), (30, 3, 'Pampa');
INSERT INTO velda_mat.material (codigo_material, descricao) VALUES (1, 'Carne bovina');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
  VALUES (1, 100, 'Picanha', 1), (2, 200, 'Alcatra', 1);
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, sif)
  VALUES (1, 'Desossa', 1, NULL), (2, 'Miúdos', 1, '555'), (3, 'Serra', 2, '100'), (4, 'Pampa', 3, '100');
INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, codigo_empresa)
  VALUES (1, 'OP 1', '2024-05-01 00:00:00', 1, 1), (2, 'OP 2', '2024-05-01 00:00:00', 1, 1),
         (3, 'OP 3', '2024-05-02 00:00:00', 2, 1), (4, 'OP 4', '2024-05-02 00:00:00', 3, 2);
INSERT INTO velda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, rastreabilidade)
  VALUES (1, 1, 1, NULL), (2, 1, 2, '0010100010524'), (3, 2, 1, '0100010524'), (4, 2, 2, '   '),
         (5, 3, 1, 'LOTE X-9'), (6, 3, 2, '0020200020524'), (7, 4, 2, ' 0100010524 ');
INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES (1, 'L-A', 'Lote A'), (2, 'L-B', 'Lote B');
INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, codigo_empresa)
  VALUES (1, '2024-04-30 08:00:00', 1), (2, '2024-04-30 09:00:00', 2);
INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, lote, sif)
  VALUES (1, 1, 'NF 1', 'LO-1', '300'), (2, 2, 'NF 1', 'LO-1', '300'), (3, 1, 'NF 2', 'LO-1', '300'),
         (4, 1, NULL, 'LO-2', '300'), (5, 2, NULL, 'LO-2', '300'), (6, 1, 'NF 3', NULL, '300');
)";

constexpr int kLabels = 96;

QString orNull(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("NULL") : value;
}

// Every label mixes its warehouse, line, order, lot, origin, own SIF, days and state by other
// periods, so that every combination that matters appears. Box 4n+1 is weighed twice at
// deboning; boxes of cancelled state 4 are consumed at deboning twice too. Some box numbers were
// reversed before (the reversed labels keep every key).
QString generatedLabels()
{
    const QStringList warehouses = {"10", "11", "20", "30"}, lines = {"", "1", "2", "3", "4"},
                      orders = {"", "1", "2", "3", "4"}, lots = {"", "1", "2"}, origins = {"", "1", "2", "3", "4", "5", "6"},
                      sifs = {"", "", "'100'", "'999'"};
    // Slaughter and production: midnight, during the day, none (the production day counts, late
    // at night), the next day, a century earlier (the same DDMMYY) and none on the next day.
    const QStringList slaughter = {"'2024-05-01 00:00:00'", "'2024-05-01 09:30:00'", "", "'2024-05-02 00:00:00'",
                                   "'1924-05-01 00:00:00'", ""};
    const QStringList production = {"'2024-05-02 08:00:00'", "'2024-05-01 10:00:00'", "'2024-05-01 23:30:00'",
                                    "'2024-05-02 10:00:00'", "'2024-05-03 10:00:00'", "'2024-05-02 00:00:00'"};
    QStringList script;
    for (int i = 1; i <= kLabels; ++i) {
        const int state = (i / 5) % 5;
        script << QStringLiteral(
                      "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                      "codigo_almoxarifado, id_linha_producao, id_tabela_pcp, id_parametro_lote, id_rastreio_origem, "
                      "codigo_sif, data_abate, data_producao, bloqueado, expedido, cancelado, peso, peso_liquido) "
                      "VALUES (%1, '%2', %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, 20, 19);")
                      .arg(i)
                      .arg(i, 4, 10, QLatin1Char('0'))
                      .arg(1 + (i / 2) % 2)
                      .arg(warehouses[i % 4], orNull(lines[i % 5]), orNull(orders[(i / 3) % 5]), orNull(lots[i % 3]),
                           orNull(origins[i % 7]), orNull(sifs[(i / 4) % 4]), orNull(slaughter[i % 6]),
                           production[i % 6])
                      .arg(state == 1 ? 1 : 0)
                      .arg(state == 2 ? 1 : 0)
                      .arg(state >= 3 ? 1 : 0);
        const int weighings = (i % 4 == 1 ? 2 : 0) + (state == 4 ? 2 : 0);
        for (int w = 0; w < weighings; ++w)
            script << QStringLiteral("INSERT INTO velda_pec.pesagem_desossa (id_lote_entrada, peso, usuario, data_movimentacao) "
                                     "VALUES (%1, 19, 'desossa', '2024-05-0%2 12:00:00');")
                          .arg(i)
                          .arg(2 + w);
        if (i % 9 == 0)
            script << QStringLiteral("INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, "
                                     "sequencial_produto, codigo_almoxarifado, id_tabela_pcp, data_producao, data_abate, "
                                     "id_parametro_lote, data_estorno, usuario_estorno) VALUES (%1, '%2', 1, 10, 1, "
                                     "'2024-05-01 10:00:00', '2024-05-01 00:00:00', 1, '2024-05-01 10:40:00', 'producao');")
                          .arg(9000 + i)
                          .arg(i, 4, 10, QLatin1Char('0'));
    }
    script << QStringLiteral("SELECT velda_ajusta_sequencias();");
    return script.join(u'\n');
}

const int kGranted[] = {1, 2};

// One row of the label search, as far as the answers need it.
struct Shown {
    qint64 id;
    QString code, sif, loteOrigem, documentoOrigem;
    QDate traceDay;
};

class RecallOracle : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(kOraclePlant) + generatedLabels());
        quality_test::grantCompanies(database, GetParam(), {1, 2});
        quality::prepareLabelSearch(search);
    }

    // The label search over every granted company, every situation, shipped and cancelled too.
    std::vector<Shown> labelSearch(const std::function<void(quality::LabelFilters &)> &filter)
    {
        std::vector<Shown> shown;
        for (int company : kGranted) {
            quality::LabelFilters filters;
            filters.empresa = company;
            filters.situacao = 2;
            filters.somenteAtivas = false;
            filter(filters);
            quality::bindLabelSearch(search, filters);
            search.open();
            for (search.first(); !search.eof(); search.next()) {
                const QDateTime slaughter = search.field("DATA_ABATE").toDateTime();
                shown.push_back({search.field("ID_LOTE_ENTRADA").toInt(), search.field("CODIGO_RASTREABILIDADE").toText(),
                                 search.field("SIF").toText(), search.field("LOTE_ORIGEM").toText(),
                                 search.field("DOCUMENTO_ORIGEM").toText(),
                                 (slaughter.isValid() ? slaughter : search.field("DATA_PRODUCAO").toDateTime()).date()});
            }
        }
        return shown;
    }

    static std::set<qint64> ids(const std::vector<Shown> &rows, const std::function<bool(const Shown &)> &keep = {})
    {
        std::set<qint64> set;
        for (const Shown &row : rows)
            if (!keep || keep(row))
                set.insert(row.id);
        return set;
    }

    // The boxes of the key by the independent route; nullopt when the box has no such key.
    std::optional<std::set<qint64>> expected(RecallKey key, const Shown &start)
    {
        switch (key) {
        case RecallKey::Traceability:
            if (start.code.isEmpty())
                return std::nullopt;
            return ids(labelSearch([&](auto &f) { f.rastreabilidade = start.code; }));
        case RecallKey::ProductionOrder: {
            const db::Value order = testing_support::scalar(
                database, "SELECT id_tabela_pcp FROM velda_pcp.lote_entrada WHERE id_lote_entrada = :I", {{"I", start.id}});
            if (order.isNull())
                return std::nullopt;
            return ids(labelSearch([&](auto &f) { f.ordemProducao = order.toInt(); }));
        }
        case RecallKey::OriginTrace:
            if (start.loteOrigem.isEmpty())
                return std::nullopt;
            // Without a document the search cannot ask for none: its rows are filtered here.
            return ids(labelSearch([&](auto &f) {
                           f.loteOrigem = start.loteOrigem;
                           f.documentoOrigem = start.documentoOrigem;
                       }),
                       [&](const Shown &row) { return row.documentoOrigem == start.documentoOrigem; });
        case RecallKey::SlaughterAndSif:
            if (start.sif.isEmpty() || !start.traceDay.isValid())
                return std::nullopt;
            return ids(labelSearch([&](auto &f) { f.sif = start.sif; }),
                       [&](const Shown &row) { return row.traceDay == start.traceDay; });
        case RecallKey::ProductionLot: {
            db::Query plain(database);
            plain.setSql({"SELECT le.id_lote_entrada FROM velda_pcp.lote_entrada le",
                          "  JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado",
                          "  JOIN velda_pcp.lote_entrada s ON s.id_parametro_lote = le.id_parametro_lote",
                          " WHERE s.id_lote_entrada = :I AND a.codigo_empresa IN (1, 2)"});
            plain.setParam("I", start.id);
            plain.open();
            std::set<qint64> set;
            for (plain.first(); !plain.eof(); plain.next())
                set.insert(plain.field("ID_LOTE_ENTRADA").toInt());
            if (set.empty())
                return std::nullopt;
            return set;
        }
        }
        return std::nullopt;
    }

    db::Database database;
    db::Query search{database};
};

TEST_P(RecallOracle, EveryKeyFindsWhatTheLabelSearchFinds)
{
    const std::vector<Shown> all = labelSearch([](auto &) {});
    std::set<qint64> seen;
    int compared = 0;
    db::Query trace(database);
    quality::recall::prepareTrace(trace);
    for (const Shown &start : all) {
        if (start.id % 2 != 0 || !seen.insert(start.id).second)
            continue;
        const auto label = quality::recall::findStartLabel(database, start.id);
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->codigoRastreabilidade, start.code) << "box " << start.id;
        for (RecallKey key : quality::recall::kAllKeys) {
            SCOPED_TRACE(QStringLiteral("box %1, %2").arg(start.id).arg(quality::recall::keyCaption(key)).toStdString());
            const auto want = expected(key, start);
            ASSERT_EQ(label->hasKey(key), want.has_value());
            if (!want)
                continue;
            quality::recall::bindTrace(trace, *label, key);
            quality::recall::openTrace(trace);
            std::set<qint64> got;
            for (int row = 0; row < trace.recordCount(); ++row)
                got.insert(trace.value(row, trace.fieldIndex("ID_LOTE_ENTRADA")).toInt());
            EXPECT_EQ(got, *want);
            // One row per box, whatever its weighings.
            EXPECT_EQ(trace.recordCount(), int(got.size()));
            EXPECT_EQ(quality::recall::summarize(trace).all.boxes, int(got.size()));
            ++compared;
        }
    }
    // The plant's awkward boxes are among the starting ones.
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecallOracle, testing_support::kEngines, testing_support::engineName);

} // namespace
