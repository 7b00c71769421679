// The mass balance against plain statements written here: on a plant where every line of the
// balance is present, boxes were weighed twice, weights are missing, a box number was reversed and
// printed again, codes are stored in every form and a company is not granted, the module's figures
// equal those of one small count per line over the key's boxes, found independently (the label
// search for a traceability code, the lot column for a lot).
#include "case_mass_balance.h"
#include "recall_plant.h"

#include "label_search.h"
#include "query.h"

#include <gtest/gtest.h>

#include <set>

using db::Engine;
using quality::recall::BalanceFigure;
using quality::recall::BalanceLine;
using quality::recall::MassBalance;
using quality::recall::RecallKey;
using testing_support::scalar;

namespace {

// Companies 1 (SIF 100) and 2 (SIF 200) are granted, 3 (SIF 100) is not. Order 1 (line 1, no SIF
// of its own) stores no code for product 1 and the 13-digit code for product 2; order 2 stores a
// blank code and the 10-digit form: every one of them prints 0010100010524 on a box of company 1
// slaughtered on 01/05/2024. Lot 1 runs through all three companies.
//
// Live boxes of lot 1, by where they are: 1 and 12 in stock (12 weighed twice at deboning, not
// consumed); 2 held; 3 shipped; 4 sold, without a weight; 5 returned; 6 consumed, weighed twice;
// 7 cancelled; 8 taken by a requisition; 9 flagged shipped with nothing else, 10 the same with a
// reception (its status says requisitioned, yet no requisition names it) and no weight, 11 the
// same while blocked: unaccounted. 13 is company 2's (lot 1, another code). 14 and 15 are of the
// company not granted; 20 is lot 2, same code.
// Reversed: 9001 (box 0016) once; box 0001 again (9002, live as 1 now); box 0017 twice (9003,
// then 9004 without a weight: one box); box 0013 in company 1, live only in company 2; 9005 of
// the company not granted; 9006 of lot 2.
const char *const kBalancePlant = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Um', '100'), (2, 'Dois', '200'), (3, 'Três', '100');
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome)
  VALUES (10, 1, 'Central'), (11, 1, 'Expedição'), (20, 2, 'Serra'), (30, 3, 'Pampa');
INSERT INTO velda_mat.material (codigo_material, descricao) VALUES (1, 'Carne bovina');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
  VALUES (1, 100, 'Picanha', 1), (2, 200, 'Alcatra', 1);
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, sif)
  VALUES (1, 'Desossa', 1, NULL), (2, 'Serra', 2, NULL), (3, 'Pampa', 3, NULL);
INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, id_linha_producao, codigo_empresa)
  VALUES (1, 'OP 1', '2024-05-01 00:00:00', 1, 1), (2, 'OP 2', '2024-05-01 00:00:00', 1, 1),
         (3, 'OP 3', '2024-05-01 00:00:00', 2, 2), (4, 'OP 4', '2024-05-01 00:00:00', 3, 3);
INSERT INTO velda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, rastreabilidade)
  VALUES (1, 1, 1, NULL), (2, 1, 2, '0010100010524'), (3, 2, 1, '   '), (4, 2, 2, '0100010524');
INSERT INTO velda_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) VALUES (1, 'L-A', 'Lote A'), (2, 'L-B', 'Lote B');
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social) VALUES (101, 'Mercado Bom');
INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES (7001, '2024-05-02 08:00:00', 101);
INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 7001, 1);
INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, data_movimentacao, usuario_criacao)
  VALUES (1, 1, '2024-05-02 10:00:00', 'expedicao'), (2, 1, '2024-05-02 10:01:00', 'expedicao');
INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, operacao, gera_recepcao_fisica, data)
  VALUES (1, 101, 7001, 'P', 1, '2024-05-05 10:00:00');
INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (1, 1);
INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao) VALUES (1, 1);
INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, codigo_empresa) VALUES (1, '2024-04-30 08:00:00', 1);
INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1, 1);
INSERT INTO velda_ven.requisicao_produto (id_requisicao_produto, numero_requisicao, usuario, data_movimentacao)
  VALUES (1, 55, 'almox', '2024-05-03 08:00:00');
INSERT INTO velda_ven.requisicao_produto_item (id_requisicao_produto_item, id_requisicao_produto, id_lote_entrada) VALUES (1, 1, 8);
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_linha_producao,
       id_tabela_pcp, id_parametro_lote, data_producao, data_abate, bloqueado, expedido, cancelado, liberado_saida,
       id_item_pedido_lote, id_item_lote_devolucao, id_item_recepcao_produto, id_requisicao_produto_item, peso) VALUES
  (1, '0001', 1, 10, 1, 1, 1, '2024-05-01 10:00:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, NULL, 20.5),
  (2, '0002', 2, 11, 1, 1, 1, '2024-05-01 10:01:00', '2024-05-01 00:00:00', 1, 0, 0, 0, NULL, NULL, NULL, NULL, 19.25),
  (3, '0003', 1, 10, 1, 2, 1, '2024-05-01 10:02:00', '2024-05-01 00:00:00', 0, 1, 0, 0, 1, NULL, NULL, NULL, 15),
  (4, '0004', 2, 10, 1, 2, 1, '2024-05-01 10:03:00', '2024-05-01 00:00:00', 0, 1, 0, 1, 2, NULL, NULL, NULL, NULL),
  (5, '0005', 1, 10, 1, 1, 1, '2024-05-01 10:04:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, 1, NULL, NULL, 22),
  (6, '0006', 1, 10, 1, 1, 1, '2024-05-01 10:05:00', '2024-05-01 00:00:00', 0, 0, 1, 0, NULL, NULL, NULL, NULL, 18),
  (7, '0007', 1, 10, 1, 1, 1, '2024-05-01 10:06:00', '2024-05-01 00:00:00', 0, 0, 1, 0, NULL, NULL, NULL, NULL, 17),
  (8, '0008', 1, 10, 1, 1, 1, '2024-05-01 10:07:00', '2024-05-01 00:00:00', 0, 1, 0, 0, NULL, NULL, 1, 1, 16),
  (9, '0009', 1, 10, 1, 1, 1, '2024-05-01 10:08:00', '2024-05-01 00:00:00', 0, 1, 0, 0, NULL, NULL, NULL, NULL, 21),
  (10, '0010', 1, 10, 1, 1, 1, '2024-05-01 10:09:00', '2024-05-01 00:00:00', 0, 1, 0, 0, NULL, NULL, 1, NULL, NULL),
  (11, '0011', 1, 11, 1, 1, 1, '2024-05-01 10:10:00', '2024-05-01 00:00:00', 1, 1, 0, 0, NULL, NULL, NULL, NULL, 14),
  (12, '0012', 1, 10, 1, 1, 1, '2024-05-01 10:11:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, NULL, 20),
  (13, '0013', 1, 20, 2, 3, 1, '2024-05-01 10:12:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, NULL, 10),
  (14, '0014', 1, 30, 3, 4, 1, '2024-05-01 10:13:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, NULL, 30),
  (15, '0015', 1, 30, 3, 4, 1, '2024-05-01 10:14:00', '2024-05-01 00:00:00', 0, 1, 0, 0, NULL, NULL, NULL, NULL, 31),
  (20, '0020', 1, 10, 1, 1, 2, '2024-05-01 10:20:00', '2024-05-01 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, NULL, 25);
INSERT INTO velda_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, peso, usuario, data_movimentacao)
  VALUES (1, 6, 17.5, 'desossa', '2024-05-02 12:00:00'), (2, 6, 17.6, 'desossa', '2024-05-02 12:05:00'),
         (3, 12, 19.5, 'desossa', '2024-05-02 12:00:00'), (4, 12, 19.6, 'desossa', '2024-05-02 12:05:00');
INSERT INTO velda_pcp.lote_entrada_estorno (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_tabela_pcp,
       data_producao, data_abate, id_parametro_lote, peso, data_estorno, usuario_estorno) VALUES
  (9001, '0016', 1, 10, 1, '2024-05-01 09:00:00', '2024-05-01 00:00:00', 1, 19, '2024-05-01 09:10:00', 'producao'),
  (9002, '0001', 1, 10, 1, '2024-05-01 09:50:00', '2024-05-01 00:00:00', 1, 20.4, '2024-05-01 09:55:00', 'producao'),
  (9003, '0017', 1, 10, 1, '2024-05-01 09:20:00', '2024-05-01 00:00:00', 1, 30, '2024-05-01 09:25:00', 'producao'),
  (9004, '0017', 1, 10, 1, '2024-05-01 09:30:00', '2024-05-01 00:00:00', 1, NULL, '2024-05-01 09:35:00', 'producao'),
  (9005, '0018', 1, 30, 4, '2024-05-01 09:40:00', '2024-05-01 00:00:00', 1, 12, '2024-05-01 09:45:00', 'producao'),
  (9006, '0019', 1, 10, 1, '2024-05-01 09:41:00', '2024-05-01 00:00:00', 2, 13, '2024-05-01 09:46:00', 'producao'),
  (9007, '0013', 1, 10, 1, '2024-05-01 09:42:00', '2024-05-01 00:00:00', 1, 11.5, '2024-05-01 09:47:00', 'producao');
SELECT velda_ajusta_sequencias();
)";

// One line of the balance by a plain statement over the boxes of `ids` (live) and `reversed`.
struct Expected {
    BalanceLine line;
    const char *table; // the labels' table
    const char *condition;
};

// Each line written from the flags as the issue names them, without the module's order of rules:
// every condition excludes the others by itself.
const Expected kLines[] = {
    {BalanceLine::InStock, "lote_entrada", "x.expedido = 0 AND x.cancelado = 0 AND x.id_item_lote_devolucao IS NULL AND COALESCE(x.bloqueado, 0) = 0"},
    {BalanceLine::InStockHeld, "lote_entrada", "x.expedido = 0 AND x.cancelado = 0 AND x.id_item_lote_devolucao IS NULL AND x.bloqueado = 1"},
    {BalanceLine::Shipped, "lote_entrada", "x.cancelado = 0 AND x.expedido = 1 AND x.id_item_pedido_lote IS NOT NULL"},
    {BalanceLine::Returned, "lote_entrada", "x.cancelado = 0 AND x.expedido = 0 AND x.id_item_lote_devolucao IS NOT NULL"},
    {BalanceLine::Consumed, "lote_entrada",
     "(x.cancelado = 1 AND x.id_lote_entrada IN (SELECT p.id_lote_entrada FROM velda_pec.pesagem_desossa p))"
     " OR (x.cancelado = 0 AND x.expedido = 1 AND x.id_item_pedido_lote IS NULL AND x.id_requisicao_produto_item IS NOT NULL)"},
    {BalanceLine::Cancelled, "lote_entrada",
     "x.cancelado = 1 AND x.id_lote_entrada NOT IN (SELECT p.id_lote_entrada FROM velda_pec.pesagem_desossa p)"},
    {BalanceLine::Unaccounted, "lote_entrada",
     "x.cancelado = 0 AND x.expedido = 1 AND x.id_item_pedido_lote IS NULL AND x.id_requisicao_produto_item IS NULL"},
    // A reversed box counts unless its number lives on in its company or was reversed again later.
    {BalanceLine::Reversed, "lote_entrada_estorno",
     "NOT EXISTS (SELECT 1 FROM velda_pcp.lote_entrada l JOIN velda_mat.almoxarifado la ON la.codigo_almoxarifado = l.codigo_almoxarifado"
     "             JOIN velda_mat.almoxarifado xa ON xa.codigo_almoxarifado = x.codigo_almoxarifado"
     "             WHERE l.numero_caixa = x.numero_caixa AND la.codigo_empresa = xa.codigo_empresa)"
     " AND x.id_lote_entrada = (SELECT MAX(r.id_lote_entrada) FROM velda_pcp.lote_entrada_estorno r"
     "                           WHERE r.numero_caixa = x.numero_caixa AND r.codigo_almoxarifado IN"
     "                                 (SELECT a.codigo_almoxarifado FROM velda_mat.almoxarifado a JOIN velda_mat.almoxarifado xb"
     "                                   ON xb.codigo_empresa = a.codigo_empresa WHERE xb.codigo_almoxarifado = x.codigo_almoxarifado))"},
};

QString idList(const std::set<qint64> &ids)
{
    QStringList list{QStringLiteral("0")};
    for (qint64 id : ids)
        list << QString::number(id);
    return list.join(u',');
}

// A starting box and key, and the reversed labels that print the key's code, read off the plant
// above (the label search reads live labels only).
struct Case {
    const char *name;
    qint64 start;
    RecallKey key;
    std::set<qint64> reversedOfCode;
};

const Case kCases[] = {
    {"lot", 1, RecallKey::ProductionLot, {}},
    {"computed_code", 1, RecallKey::Traceability, {9001, 9002, 9003, 9004, 9006, 9007}},
    {"stored_13_digits", 2, RecallKey::Traceability, {9001, 9002, 9003, 9004, 9006, 9007}},
    {"other_lot", 20, RecallKey::ProductionLot, {}},
};

class MassBalanceOracle : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(kBalancePlant));
        quality_test::grantCompanies(database, GetParam(), {1, 2});
        quality::prepareLabelSearch(search);
    }

    // The key's live boxes: the label search over each granted company for a code, the lot
    // column for a lot; the reversed ones by their lot column or by the list written above.
    std::pair<std::set<qint64>, std::set<qint64>> keyBoxes(const Case &c, const quality::recall::StartLabel &start)
    {
        std::set<qint64> live, reversed;
        if (c.key == RecallKey::Traceability) {
            for (int company : {1, 2}) {
                quality::LabelFilters filters;
                filters.empresa = company;
                filters.situacao = 2;
                filters.somenteAtivas = false;
                filters.rastreabilidade = start.codigoRastreabilidade;
                quality::bindLabelSearch(search, filters);
                search.open();
                for (search.first(); !search.eof(); search.next())
                    live.insert(search.field("ID_LOTE_ENTRADA").toInt());
            }
            reversed = c.reversedOfCode;
        } else {
            for (auto [table, set] : {std::pair{"lote_entrada", &live}, std::pair{"lote_entrada_estorno", &reversed}}) {
                db::Query plain(database);
                plain.setSql({QStringLiteral("SELECT x.id_lote_entrada FROM velda_pcp.%1 x").arg(table),
                              "  JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = x.codigo_almoxarifado",
                              " WHERE a.codigo_empresa IN (1, 2) AND x.id_parametro_lote ="
                              "       (SELECT s.id_parametro_lote FROM velda_pcp.lote_entrada s WHERE s.id_lote_entrada = :I)"});
                plain.setParam("I", c.start);
                plain.open();
                for (plain.first(); !plain.eof(); plain.next())
                    set->insert(plain.field("ID_LOTE_ENTRADA").toInt());
            }
        }
        return {live, reversed};
    }

    BalanceFigure plainFigure(const char *table, const std::set<qint64> &ids, const QString &condition)
    {
        db::Query plain(database);
        plain.setSql({QStringLiteral("SELECT COUNT(*) CAIXAS, COALESCE(SUM(x.peso), 0) KG, COUNT(*) - COUNT(x.peso) SEM_PESO"),
                      QStringLiteral("  FROM velda_pcp.%1 x WHERE x.id_lote_entrada IN (%2) AND (%3)")
                          .arg(QLatin1String(table), idList(ids), condition)});
        plain.declareFieldType("KG", db::FieldType::Decimal);
        plain.open();
        return {int(plain.field("CAIXAS").toInt()), plain.field("KG").toDouble(), int(plain.field("SEM_PESO").toInt())};
    }

    db::Database database;
    db::Query search{database};
};

void expectFigure(const BalanceFigure &actual, const BalanceFigure &expected, const QString &what)
{
    EXPECT_EQ(actual.boxes, expected.boxes) << what.toStdString();
    EXPECT_NEAR(actual.kg, expected.kg, 1e-6) << what.toStdString();
    EXPECT_EQ(actual.unweighed, expected.unweighed) << what.toStdString();
}

TEST_P(MassBalanceOracle, EveryLineEqualsAPlainCountOverTheKeysBoxes)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const auto start = quality::recall::findStartLabel(database, c.start);
        ASSERT_TRUE(start);
        const auto [live, reversed] = keyBoxes(c, *start);
        // The code's boxes span every stored form of it (none, 13 digits, blank, 10 digits).
        if (c.key == RecallKey::Traceability)
            for (qint64 box : {1, 2, 3, 4})
                EXPECT_TRUE(live.count(box)) << box;
        const MassBalance balance = quality::recall::massBalance(database, *start, c.key);

        BalanceFigure produced;
        std::set<qint64> unaccounted;
        for (const Expected &e : kLines) {
            const bool isReversed = e.line == BalanceLine::Reversed;
            const BalanceFigure expected = plainFigure(e.table, isReversed ? reversed : live, QString::fromLatin1(e.condition));
            expectFigure(balance.line(e.line), expected, quality::recall::balanceLineCaption(e.line));
            produced.boxes += expected.boxes;
            produced.kg += expected.kg;
            produced.unweighed += expected.unweighed;
        }
        // The lines cover every live box once: their sum is the live boxes and the counted reversed ones.
        EXPECT_EQ(produced.boxes - balance.line(BalanceLine::Reversed).boxes, int(live.size()));
        expectFigure(balance.produced, produced, QStringLiteral("produzidas"));

        db::Query missing(database);
        missing.setSql({QStringLiteral("SELECT x.id_lote_entrada FROM velda_pcp.lote_entrada x WHERE x.id_lote_entrada IN (%1) AND (%2)")
                            .arg(idList(live), QString::fromLatin1(kLines[6].condition))});
        missing.open();
        for (missing.first(); !missing.eof(); missing.next())
            unaccounted.insert(missing.field("ID_LOTE_ENTRADA").toInt());
        std::set<qint64> listed;
        for (const auto &box : balance.unaccounted)
            listed.insert(box.idLoteEntrada);
        EXPECT_EQ(listed, unaccounted);
    }
}

// The figures of the lot read off the plant by hand, so that the plain counts above cannot agree
// with the module by both missing a box: 13 live boxes of companies 1 and 2 and 3 reversed ones
// (9001, 9004, 9007), 3 unaccounted (9, 10, 11), 3 without a weight (4, 10, 9004).
TEST_P(MassBalanceOracle, TheLotsFiguresAndPercentages)
{
    const MassBalance balance =
        quality::recall::massBalance(database, *quality::recall::findStartLabel(database, 1), RecallKey::ProductionLot);
    EXPECT_EQ(balance.produced.boxes, 16);
    EXPECT_EQ(balance.produced.unweighed, 3);
    const double kg = 20.5 + 19.25 + 15 + 22 + 18 + 17 + 16 + 21 + 14 + 20 + 10 + 19 + 11.5;
    EXPECT_NEAR(balance.produced.kg, kg, 1e-6);
    EXPECT_EQ(balance.line(BalanceLine::Unaccounted).boxes, 3);
    EXPECT_EQ(balance.line(BalanceLine::Reversed).boxes, 3);
    ASSERT_TRUE(balance.boxesPercent());
    EXPECT_NEAR(*balance.boxesPercent(), 100.0 * 13 / 16, 1e-9);
    ASSERT_TRUE(balance.kgPercent());
    EXPECT_NEAR(*balance.kgPercent(), 100.0 * (kg - 35) / kg, 1e-9);
    ASSERT_EQ(balance.unaccounted.size(), 3u);
    EXPECT_EQ(balance.unaccounted[1].numeroCaixa, QStringLiteral("0010"));
    EXPECT_FALSE(balance.unaccounted[1].peso.has_value());
    EXPECT_EQ(balance.unaccounted[1].status, QStringLiteral("Requisitada"));
    EXPECT_EQ(balance.unaccounted[2].status, QStringLiteral("Bloqueada"));
}

INSTANTIATE_TEST_SUITE_P(Engines, MassBalanceOracle, testing_support::kEngines, testing_support::engineName);

} // namespace
