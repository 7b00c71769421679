// The same boxes weigh and count the same in the dashboard, the documents list and the returns
// list: what each document holds now, by the labels grid's weight, checked against plain SQL.
#include "dashboard_data.h"
#include "dashboard_plant.h"
#include "database.h"
#include "documents_statements.h"
#include "engines.h"
#include "query.h"
#include "returns_statements.h"
#include "routines.h"
#include "suite.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <map>

using db::Engine;

namespace {

// Labels of company 1 (gross / net): 11 (10 / 9), 12 (none / 20), 13 (30.5 / none), 14 (4 / 3),
// 15 (none / none), 16 (6.25 / 6).
//   DOC-A, closed: label 11, released with it.
//   DOC-B: labels 11, 12, 13; 11 then released on its own. Holds 12 and 13.
//   DOC-C, the oldest open: label 14, released on its own. Holds nothing.
//   DEV-1, a return block closed with label 16 released and 15 still held; 16 then blocked
//   again under DOC-D.
const char *const kHeldFixture = R"(
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (51, 'Frigo', 'Frigo');
INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES (7001, '2026-01-01 10:00:00', 51);
INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, operacao,
       gera_recepcao_fisica, data) VALUES (91, 51, 7001, 'P', 1, '2026-02-14 00:00:00');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
                                    data_producao, bloqueado, peso, peso_liquido)
  VALUES (11, '11', 1, 10, '2025-12-01 08:00:00', 0, 10, 9), (12, '12', 1, 10, '2025-12-01 08:00:00', 1, NULL, 20),
         (13, '13', 1, 10, '2025-12-01 08:00:00', 1, 30.5, NULL), (14, '14', 1, 10, '2025-12-01 08:00:00', 0, 4, 3),
         (15, '15', 1, 10, '2025-12-01 08:00:00', 1, NULL, NULL), (16, '16', 1, 10, '2025-12-01 08:00:00', 1, 6.25, 6);
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria,
       id_motivo_bloqueio, numero_documento, usuario_bloqueio, data_bloqueio, data_desbloqueio, id_boletim_ocorrencia_dev)
  VALUES (21, 1, 1, 1, 'DOC-A', 'ana', '2026-01-05 10:00:00', '2026-01-06 10:00:00', NULL),
         (22, 1, 1, 1, 'DOC-B', 'ana', '2026-02-01 10:00:00', NULL, NULL),
         (23, 1, 1, 2, 'DOC-C', 'ana', '2026-01-02 10:00:00', NULL, NULL),
         (24, 1, 2, 1, 'DEV-1', 'ana', '2026-02-15 10:00:00', '2026-02-20 10:00:00', 91),
         (25, 1, 2, 2, 'DOC-D', 'ana', '2026-03-01 10:00:00', NULL, NULL);
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria,
       id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada)
  VALUES (101, 11, 1, 1, 1, '2026-01-05 10:00:00', 'ana', 21), (102, 11, 1, 3, 0, '2026-01-06 10:00:00', 'rui', 21),
         (103, 11, 1, 1, 1, '2026-02-01 10:00:00', 'ana', 22), (104, 12, 1, 1, 1, '2026-02-01 10:00:00', 'ana', 22),
         (105, 13, 1, 1, 1, '2026-02-01 10:00:00', 'ana', 22), (106, 11, 1, 3, 0, '2026-02-10 10:00:00', 'rui', NULL),
         (107, 14, 1, 2, 1, '2026-01-02 10:00:00', 'ana', 23), (108, 14, 1, 3, 0, '2026-01-03 10:00:00', 'rui', NULL),
         (109, 15, 2, 1, 1, '2026-02-15 10:00:00', 'ana', 24), (110, 16, 2, 1, 1, '2026-02-15 10:00:00', 'ana', 24),
         (111, 16, 2, 3, 0, '2026-02-20 10:00:00', 'rui', 24), (112, 16, 2, 2, 1, '2026-03-01 10:00:00', 'ana', 25);
)";

// "boxes kg" of each document, as what it holds now, by a route of its own: a label is held by
// the document of its newest history row when that row blocks and the label is flagged.
const char *const kPlainHeld = R"(
SELECT B.NUMERO_DOCUMENTO, COUNT(L.ID_LOTE_ENTRADA) CAIXAS, COALESCE(SUM(L.PESO), 0) PESO
  FROM VELDA_PCP.BLOQUEIO_LOTE_ENTRADA B
  LEFT JOIN VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H ON H.ID_BLOQUEIO_LOTE_ENTRADA = B.ID_BLOQUEIO_LOTE_ENTRADA
       AND H.BLOQUEADO = 1
       AND H.ID_HIST_BLOQUEIO_LOTE_ENTRADA = (SELECT Z.ID_HIST_BLOQUEIO_LOTE_ENTRADA FROM VELDA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA Z
                                               WHERE Z.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA
                                               ORDER BY Z.DATA_OPERACAO DESC, Z.ID_HIST_BLOQUEIO_LOTE_ENTRADA DESC LIMIT 1)
  LEFT JOIN VELDA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = H.ID_LOTE_ENTRADA AND L.BLOQUEADO = 1
 GROUP BY B.ID_BLOQUEIO_LOTE_ENTRADA, B.NUMERO_DOCUMENTO
)";

using Figures = std::map<QString, QString>; // document -> "boxes kg"

// "document boxes kg" per document, in the document's order, as a test failure prints it.
QStringList lines(const Figures &figures)
{
    // The map iterates in the order of its keys, so two maps with the same documents give lists
    // that can be compared line by line, and a missing document shows up as a missing line.
    QStringList out;
    for (const auto &[document, figure] : figures)
        out << document + u' ' + figure;
    return out;
}

// The weight is written in the default format of arg, with six significant digits: 30.5 gives
// "30.5" and 0 gives "0". Small rounding differences between a sum made in C++ and one made by the
// engine therefore do not show in the text.
QString figure(qint64 boxes, double kg)
{
    return QStringLiteral("%1 %2").arg(boxes).arg(kg);
}

QString figure(const db::Value &boxes, const db::Value &kg)
{
    return figure(boxes.toInt(), kg.toDouble());
}

// Each test gets a fresh database holding the dashboard plant plus the labels and documents above,
// so the figures can be worked out by hand from the inserts.
class HeldFigures : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardPlant));
        database.connection().runScript(QString::fromUtf8(kHeldFixture));
        // The company is granted to the user the suite connects as, whose name depends on the
        // engine and is therefore passed as a parameter.
        testing_support::exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U)",
                              {{"U", testing_support::suiteUser(GetParam())}});
    }

    // `list` opened on `statement` for company 1, with every filter off.
    void open(db::Query &list, const QStringList &statement)
    {
        // The statement has to be in place before the tag is switched and the parameters are set,
        // as both work on the statement the query holds.
        list.setSql(statement);
        shell::switchSqlTags(list, {quality::sql::BlockPeriodTag}, false);
        for (const char *zero : {"CODIGO_MOTIVO_BLOQUEIO", "CODIGO_SETOR", "ATIVA_BLOQUEIO_DEVOLUCAO", "SEQUENCIAL_PEDIDO",
                                 "ID_BOLETIM_OCORRENCIA_DEV"})
            list.setParam(QString::fromLatin1(zero), 0);
        list.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
        list.setParam(QStringLiteral("OPERACAO"), 4);
        list.setParam(QStringLiteral("NUMERO_DOCUMENTO"), QString());
        list.setParam(QStringLiteral("SITUACAO"), 2);
        list.open();
    }

    // The documents `statement` lists, with its figures.
    Figures listed(const QStringList &statement, const char *boxes, const char *kg)
    {
        // The figures are keyed by document number, so a second row with the same number would
        // replace the first. The numbers in this fixture are unique.
        db::Query list(database);
        open(list, statement);
        Figures out;
        for (list.first(); !list.eof(); list.next())
            out[list.field(QStringLiteral("NUMERO_DOCUMENTO")).toText()] =
                figure(list.field(QString::fromLatin1(boxes)), list.field(QString::fromLatin1(kg)));
        return out;
    }

    // Reads the reference figures through kPlainHeld. Its left joins keep documents that hold
    // nothing, and its COALESCE turns a missing weight sum into 0, so DEV-1 with the unweighed
    // label 15 comes out as "1 0".
    Figures plain()
    {
        db::Query query(database);
        query.setSql({QString::fromUtf8(kPlainHeld)});
        query.open();
        Figures out;
        for (query.first(); !query.eof(); query.next())
            out[query.field(QStringLiteral("NUMERO_DOCUMENTO")).toText()] =
                figure(query.field(QStringLiteral("CAIXAS")), query.field(QStringLiteral("PESO")));
        return out;
    }

    db::Database database;
};

// The plain statement gives the reference, and the documents list, the returns list and the
// dashboard must each show those figures for the documents they are meant to list.
TEST_P(HeldFigures, EveryListCountsWhatEachDocumentHoldsNowByTheGridsWeight)
{
    const Figures reference = plain();
    // The reference itself is checked first, because the expected values below are taken from it.
    // DOC-B holds labels 12 and 13: both count as boxes, but 12 has no gross weight, which gives
    // "2 30.5" and not the 50.5 that its net weight would add up to.
    ASSERT_EQ(lines(reference), lines(Figures{{"DOC-A", "0 0"}, {"DOC-B", "2 30.5"}, {"DOC-C", "0 0"}, {"DEV-1", "1 0"},
                                  {"DOC-D", "1 6.25"}}))
        << "the fixture's intent";
    // Picks the named documents out of the reference. A name that is not there makes at() throw,
    // so a misspelt document fails the test instead of being compared with an empty figure.
    const auto expected = [&reference](const QStringList &documents) {
        Figures out;
        for (const QString &d : documents)
            out[d] = reference.at(d);
        return out;
    };

    // The dashboard gets a fixed present moment, since the ages in days checked below would
    // otherwise grow with the calendar.
    const quality::dashboard::Figures dashboard =
        quality::dashboard::compute(database, quality::dashboard::Scope{0, quality_test::kDashboardNow});
    // The map sorts by document number and so loses the order in which the dashboard lists the
    // documents; that order is kept in a list of its own, together with the ages.
    Figures oldest;
    QStringList order;
    for (const auto &d : dashboard.oldest) {
        oldest[d.number] = figure(d.boxes, d.weight);
        order << QStringLiteral("%1 %2d").arg(d.number).arg(d.ageDays);
    }
    // The last column says which documents a window must list. DOC-A is closed and empty and
    // belongs in none; DOC-C is open but empty and belongs in the documents tab; DEV-1 is closed
    // yet still holds label 15, so the returns tab and the dashboard show it.
    struct Case {
        const char *window;
        Figures shown;
        QStringList documents;
    } cases[] = {
        // Open documents, returns among them; one that holds nothing shows 0 labels, 0 kg.
        {"documents tab", listed(quality::sql::DocumentList, "QTDE_ETIQUETAS", "PESO_ETIQUETAS"),
         {"DOC-B", "DOC-C", "DOC-D"}},
        {"returns tab", listed(quality::sql::ReturnList, "QTDE_ETIQUETAS", "PESO_ETIQUETAS"), {"DEV-1"}},
        // Documents that hold something, closed or not.
        {"dashboard's oldest documents", oldest, {"DOC-B", "DEV-1", "DOC-D"}},
    };
    // Whole lists are compared, so a document too many or too few fails just as a wrong figure
    // does.
    for (const Case &c : cases)
        EXPECT_EQ(lines(c.shown), lines(expected(c.documents))) << c.window;
    // The three ages agree on 10 March 2026 as the present day: 37 days from 1 February, 23 from
    // 15 February, 9 from 1 March. DOC-C was blocked on 2 January and would come first if
    // documents without a remaining hold were counted.
    EXPECT_EQ(order, QStringList({"DOC-B 37d", "DEV-1 23d", "DOC-D 9d"})) << "ages follow the holds still in force";

    // The dashboard's totals, by the labels' flags alone.
    const db::Value boxes = testing_support::scalar(
        database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1 AND codigo_almoxarifado = 10");
    // SUM skips missing weights. Of the labels inserted by this fixture, 12, 13, 15 and 16 are
    // flagged, and 13 and 16 contribute 30.5 + 6.25 = 36.75 kg.
    const db::Value kg = testing_support::scalar(
        database, "SELECT SUM(peso) FROM velda_pcp.lote_entrada WHERE bloqueado = 1 AND codigo_almoxarifado = 10");
    EXPECT_EQ(figure(dashboard.boxes, dashboard.weight).toStdString(), figure(boxes, kg).toStdString());
    // The bars by reason have to add up to the same total. Label 16 was blocked under reason 1 and
    // later under reason 2, so counting both history rows would make the sum too large.
    double barWeight = 0;
    for (const auto &bar : dashboard.byReason)
        barWeight += bar.weight;
    EXPECT_DOUBLE_EQ(barWeight, kg.toDouble());
}

// DEV-1 was closed on 20 February with label 16 released and label 15 still held, which must read
// as a partial release although the document has a release date.
TEST_P(HeldFigures, AReturnBlockClosedWhileItHoldsLabelsIsReleasedPartly)
{
    db::Query list(database);
    open(list, quality::sql::ReturnList);
    // The test stops unless DEV-1 is the one row listed, because the fields below are read from
    // the current row without looking for the document.
    ASSERT_EQ(list.recordCount(), 1);
    // Label 16 is blocked again under DOC-D from 1 March, and that later block must not take back
    // its release from DEV-1.
    EXPECT_EQ(list.field(QStringLiteral("QTDE_ETIQUETAS_DESBLOQUEADA")).toInt(), 1) << "16 was released from DEV-1";
    EXPECT_EQ(list.field(QStringLiteral("RESULTADO")).toText(), QStringLiteral("Liberado parcial"));
}

// The demo's dashboard against plain SQL over the same boxes, through the history view.
TEST_P(HeldFigures, TheDemosDashboardEqualsPlainSql)
{
    // The demo gets a database of its own, because the one from SetUp already holds the fixture's
    // labels, which would change the totals.
    auto connection = testing_support::openFreshSuite(GetParam());
    // The data is loaded while the connection is still held here. After the move into the demo
    // database the local pointer is empty, so later steps go through that database.
    suite::loadDemoData(*connection);
    db::Database demo;
    demo.adopt(std::move(connection));
    if (GetParam() == Engine::Postgres) // the demo grants its companies to "demo"
        testing_support::exec(demo,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) "
                              "SELECT codigo_empresa, :U FROM velda_fis.empresa_usuario WHERE usuario = 'demo'",
                              {{"U", testing_support::suiteUser(GetParam())}});
    const quality::dashboard::Figures f = quality::dashboard::compute(demo, quality::dashboard::Scope{});

    // Runs a statement with three columns, a name followed by boxes and weight, and gives one
    // "name boxes kg" line per row. The columns are read by position, so the statements need not
    // name them alike.
    const auto rows = [&demo](const char *sql) {
        db::Query query(demo);
        query.setSql({QString::fromUtf8(sql)});
        query.open();
        QStringList out;
        for (query.first(); !query.eof(); query.next())
            out << QStringLiteral("%1 %2").arg(query.value(query.recNo(), 0).toText(),
                                               figure(query.value(query.recNo(), 1), query.value(query.recNo(), 2)));
        return out;
    };
    // The common tail of the three statements below. It ends inside the WHERE clause, so a caller
    // can append a further AND condition or a GROUP BY.
    const char *const held = "  FROM velda_pcp.lote_entrada le"
                             "  JOIN velda_pcp.v_hist_bloqueio_lote_entrada h ON h.id_lote_entrada = le.id_lote_entrada"
                             "  JOIN velda_mat.almoxarifado al ON al.codigo_almoxarifado = le.codigo_almoxarifado"
                             " WHERE h.bloqueado = 1 AND al.codigo_empresa IN (SELECT codigo_empresa FROM velda.empresas_permitidas)";
    // The byte array is a temporary that lives until the end of this full expression, so the
    // pointer from constData stays valid while rows runs.
    const QStringList total = rows(QByteArray("SELECT 'total', COUNT(*), SUM(le.peso)").append(held).constData());
    EXPECT_EQ(QStringList{QStringLiteral("total %1").arg(figure(f.boxes, f.weight))}, total);

    QStringList reasons;
    for (const auto &bar : f.byReason)
        reasons << QStringLiteral("%1 %2").arg(bar.description, figure(bar.boxes, bar.weight));
    // The bars are sorted by their text since their order on the dashboard is not under test here;
    // the statement orders its rows by description.
    reasons.sort();
    // The join to the reasons is slipped in before the warehouse join by a text replacement. The
    // searched text, with its two leading blanks, has to match the tail above exactly, or the
    // alias m stays undefined and the statement fails.
    EXPECT_EQ(reasons, rows(QByteArray("SELECT m.descricao, COUNT(*), SUM(le.peso)")
                                .append(held)
                                .replace("  JOIN velda_mat.almoxarifado",
                                         "  JOIN velda_pcp.motivo_bloqueio m ON m.id_motivo_bloqueio = h.id_motivo_bloqueio"
                                         "  JOIN velda_mat.almoxarifado")
                                .append(" GROUP BY m.descricao ORDER BY m.descricao")
                                .constData()));

    // This list is not sorted, because the dashboard's own order is part of what is compared.
    QStringList oldest;
    for (const auto &d : f.oldest)
        oldest << QStringLiteral("%1 %2").arg(QString::number(d.id), figure(d.boxes, d.weight));
    // Blocks without a document are left out, and documents whose earliest hold began at the same
    // time are ordered by their id, so the five rows are the same on each run.
    EXPECT_EQ(oldest, rows(QByteArray("SELECT h.id_bloqueio_lote_entrada, COUNT(*), SUM(le.peso)")
                               .append(held)
                               .append(" AND h.id_bloqueio_lote_entrada IS NOT NULL"
                                       " GROUP BY h.id_bloqueio_lote_entrada"
                                       " ORDER BY MIN(h.data_operacao), h.id_bloqueio_lote_entrada LIMIT 5")
                               .constData()));
}

// The whole suite runs once for each engine in kEngines, with the engine's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, HeldFigures, testing_support::kEngines, testing_support::engineName);

} // namespace
