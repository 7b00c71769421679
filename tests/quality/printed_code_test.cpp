// The printed traceability code the client makes for the label search against the statement's
// own expression, the one the code filter and the recall compare: on labels made awkward on
// purpose (short and long companies and SIFs, blanks, days beyond two centuries, stored codes of
// every form), both must give the same text, or both none.
#include "database.h"
#include "engines.h"
#include "label_expressions.h"
#include "query.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

namespace {

// Labels 1 to 6 have no order, so their code is built from company, SIF and day; 11 to 18 each
// join one order with one stored code. Label 1 shows the padding: company 5, SIF ' 12 ' and
// 29/02/2024 print 005-0012-290224, while the longer 1234 and 123456 of label 2 stay whole. Of the
// stored codes, 13 digits are split 3-4-6 (label 11), 10 digits get the company in front (label
// 12), a blank one falls back to the built code (label 15), and 26 letters are cut to 20 (label
// 16).
const char *const kCodeFixture = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (5, 'Cinco', ' 12 '), (1234, 'Longa', '123456'), (7, 'Sete', NULL);
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 5, 'A'), (20, 1234, 'B'), (30, 7, 'C');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, sif)
  VALUES (1, 'Com SIF', 7, '9'), (2, 'Sem SIF', 1234, NULL), (3, 'SIF vazio', 5, '');
INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, codigo_empresa) VALUES
  (1, 'OP', '2024-03-01 00:00:00', 5), (2, 'OP', '2024-03-01 00:00:00', 5), (3, 'OP', '2024-03-01 00:00:00', 5),
  (4, 'OP', '2024-03-01 00:00:00', 5), (5, 'OP', '2024-03-01 00:00:00', 5), (6, 'OP', '2024-03-01 00:00:00', 5),
  (7, 'OP', '2024-03-01 00:00:00', 5), (8, 'OP', '2024-03-01 00:00:00', 5);
INSERT INTO velda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, rastreabilidade) VALUES
  (1, 1, 1, '0014267080324'), (2, 2, 1, '4267090324'), (3, 3, 1, ' 4267090324 '), (4, 4, 1, ' LOTE-ESPECIAL '),
  (5, 5, 1, '   '), (6, 6, 1, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), (7, 7, 1, '12345678901'), (8, 8, 1, 'Lote Ação 42');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_linha_producao,
    id_tabela_pcp, data_producao, data_abate, bloqueado, expedido, cancelado, peso)
VALUES
  (1, 'A', 1, 10, NULL, NULL, '2024-02-29 08:00:00', NULL,                  0, 0, 0, 1),
  (2, 'B', 1, 20, NULL, NULL, '2024-03-01 08:00:00', '1899-12-31 00:00:00', 0, 0, 0, 1),
  (3, 'C', 1, 30, NULL, NULL, '2024-03-01 08:00:00', '2250-03-05 00:00:00', 0, 0, 0, 1),
  (4, 'D', 1, 10, 1,    NULL, '2024-03-01 08:00:00', '2024-01-09 00:00:00', 0, 0, 0, 1),
  (5, 'E', 1, 10, 2,    NULL, '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (6, 'F', 1, 20, 3,    NULL, '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (11, 'K', 1, 30, NULL, 1,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (12, 'L', 1, 20, NULL, 2,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (13, 'M', 1, 10, 1,    3,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (14, 'N', 1, 10, NULL, 4,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (15, 'O', 1, 20, 2,    5,   '2024-03-01 08:00:00', '2023-12-31 00:00:00', 0, 0, 0, 1),
  (16, 'P', 1, 10, NULL, 6,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (17, 'Q', 1, 10, NULL, 7,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1),
  (18, 'R', 1, 10, NULL, 8,   '2024-03-01 08:00:00', NULL,                  0, 0, 0, 1);
)";

// The statement's code beside the values the client makes it from, as the search reads them.
const QStringList kCodes = {
    QStringLiteral("SELECT LE.ID_LOTE_ENTRADA, %1 CODIGO,"),
    QStringLiteral("       IT.RASTREABILIDADE, COALESCE(E.CODIGO_EMPRESA, AL.CODIGO_EMPRESA) EMPRESA_ALMOXARIFADO,"),
    QStringLiteral("       COALESCE(LP.CODIGO_EMPRESA, AL.CODIGO_EMPRESA) EMPRESA, COALESCE(LP.SIF, E.SIF) SIF,"),
    QStringLiteral("       COALESCE(LE.DATA_ABATE, LE.DATA_PRODUCAO) DIA"),
    QStringLiteral("  FROM VELDA_PCP.LOTE_ENTRADA LE"),
    QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
    QStringLiteral("  LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.LINHA_PRODUCAO LP ON LE.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.ITEM_TABELA_PCP IT"),
    QStringLiteral("         ON LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND LE.ID_TABELA_PCP = IT.ID_TABELA_PCP"),
    QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA"),
};

// Holds no state of its own: the parameter is the engine, and the test body opens a new database
// for it, so the fixed ids of the fixture cannot collide between engines.
class PrintedCode : public ::testing::TestWithParam<db::Engine> {};

// One query returns both sides in the same row: CODIGO as the engine computes it, and the raw
// columns from which printedCode builds its own text.
TEST_P(PrintedCode, ClientTextIsTheStatementsText)
{
    db::Database database;
    database.adopt(testing_support::openFreshSuite(GetParam()));
    // The script has to be decoded as UTF-8, since label 18 stores a code with accented letters
    // that is compared literally below.
    database.connection().runScript(QString::fromUtf8(kCodeFixture));
    db::Query query(database);
    query.setSql(kCodes);
    // The %1 is filled in the query's own list, so the shared kCodes keeps its placeholder for the
    // next engine. The inserted expression has to resolve against the table aliases used in
    // kCodes.
    query.sql().first() = query.sql().first().arg(quality::label::kPrintedCode);
    // DIA is a COALESCE of two columns and not a plain column, so its type is declared, before the
    // query opens.
    query.declareFieldType(QStringLiteral("DIA"), db::FieldType::DateTime);
    query.open();
    // Six labels without an order and eight with one. The outer joins must neither drop nor repeat
    // a label, and an empty result would let the loop below pass without checking anything.
    ASSERT_EQ(query.recordCount(), 14);
    // A few written out, so that agreeing on a wrong text cannot pass.
    const QMap<qint64, QString> known = {
        {1, "005-0012-290224"}, {2, "1234-123456-311299"}, {3, "007-0000-050350"}, {4, "007-0009-090124"},
        {5, "1234-0012-010324"}, {11, "001-4267-080324"}, {12, "1234-4267-090324"}, {15, "1234-123456-311223"},
        {16, "ABCDEFGHIJKLMNOPQRST"}, {17, "12345678901"}, {18, QString::fromUtf8("Lote Ação 42")}};
    for (query.first(); !query.eof(); query.next()) {
        const qint64 label = query.field("ID_LOTE_ENTRADA").toInt();
        SCOPED_TRACE(label);
        // The order of the values matters, as the two companies can differ: label 4 lies in a
        // warehouse of company 5 but on a line of company 7, and prints 007.
        const db::Value client = quality::label::printedCode({query.field("RASTREABILIDADE"), query.field("EMPRESA_ALMOXARIFADO"),
                                                              query.field("EMPRESA"), query.field("SIF"), query.field("DIA")});
        EXPECT_EQ(client.toText(), query.field("CODIGO").toText());
        EXPECT_EQ(client, query.field("CODIGO")) << "the same type of value";
        // Two nulls would satisfy both comparisons above, yet every label of this fixture must
        // yield a code.
        EXPECT_FALSE(client.isNull());
        // Labels 6, 13 and 14 are not in the list and are checked only by the two sides agreeing.
        if (known.contains(label))
            EXPECT_EQ(client.toText(), known.value(label));
    }
}

// Runs the whole comparison once for each engine in kEngines, because the SQL expression is
// evaluated by the engine itself.
INSTANTIATE_TEST_SUITE_P(Engines, PrintedCode, testing_support::kEngines, testing_support::engineName);

} // namespace
