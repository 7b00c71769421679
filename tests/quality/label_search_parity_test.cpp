// The reworked label search against the statement it replaced, on a small generated plant: for
// every filter combination of the table, both engines must return the same columns and the same
// rows in the same order, value by value.
#include "database.h"
#include "engines.h"
#include "label_search.h"
#include "label_search_reference.h"
#include "plant_generator.h"
#include "query.h"
#include "suite.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using db::Engine;
using quality::DateRange;
using quality::LabelFilters;
using testing_support::exec;
using testing_support::scalar;

namespace {

// The number of labels generated. The searched warehouse has to receive enough of them for the
// picks below, which go up to the 74th active label and to the 501st label with a date.
constexpr int kLabels = 3000;

// What the generated plant offers the filters: the warehouse searched and one value of each
// filter taken from its labels.
struct Sample {
    // These two are set first, by addRareShapes, and the remaining values are read from that
    // warehouse by takeSample.
    qint64 company = 0, warehouse = 0;
    qint64 camera = 0, address = 0, pallet = 0, order = 0, salesOrder = 0, destination = 0, product = 0, line = 0;
    // The last of these, boxLabel, is the id of a label that shares its box number with another
    // label slaughtered on a different day.
    qint64 reception = 0, report = 0, receivingOrder = 0, originTrace = 0, boxLabel = 0;
    QString box, document, lot, originSif, computedCode, storedCode13, storedCode10, storedOther, farCode, earlyCode, boxCode, sif;
    // These belong to the production line and to the company, while sif above is written on the
    // labels themselves; the three sources are searched separately.
    QString lineSif, companySif;
    QDate produced, slaughtered, blocked;
};

using Change = std::function<void(LabelFilters &, const Sample &)>;

// One filter combination: the name marks failures, and the change is applied to filters that
// already hold the company and the warehouse.
struct Case {
    const char *name;
    Change change;
};

// Every filter alone (on the company and warehouse, as the screen requires) and the combinations
// whose conditions meet in the statement: the box count, the situation, the traceability code.
const Case kCases[] = {
    {"company and warehouse", [](LabelFilters &, const Sample &) {}},
    {"every situation, every label", [](LabelFilters &f, const Sample &) { f.situacao = 2; f.somenteAtivas = false; }},
    {"blocked", [](LabelFilters &f, const Sample &) { f.situacao = 1; f.somenteAtivas = false; }},
    {"no situation picked", [](LabelFilters &f, const Sample &) { f.situacao = -1; }},
    {"company alone", [](LabelFilters &f, const Sample &) { f.almoxarifado = 0; f.situacao = 2; }},
    {"camera", [](LabelFilters &f, const Sample &s) { f.camara = s.camera; }},
    {"address", [](LabelFilters &f, const Sample &s) { f.endereco = s.address; f.situacao = 2; }},
    {"pallet", [](LabelFilters &f, const Sample &s) { f.pallet = s.pallet; f.somenteAtivas = false; }},
    {"production order", [](LabelFilters &f, const Sample &s) { f.ordemProducao = s.order; f.situacao = 2; }},
    {"sales order", [](LabelFilters &f, const Sample &s) { f.ordemVenda = s.salesOrder; f.somenteAtivas = false; }},
    {"market", [](LabelFilters &f, const Sample &s) { f.destino = s.destination; f.somenteAtivas = false; f.situacao = 2; }},
    {"product", [](LabelFilters &f, const Sample &s) { f.produto = s.product; }},
    {"line", [](LabelFilters &f, const Sample &s) { f.linhaProducao = s.line; f.situacao = 2; }},
    {"without line", [](LabelFilters &f, const Sample &) { f.somenteSemLinha = true; f.somenteAtivas = false; f.situacao = 2; }},
    {"box number", [](LabelFilters &f, const Sample &s) { f.numeroCaixa = s.box; f.situacao = 2; f.somenteAtivas = false; }},
    {"production dates", [](LabelFilters &f, const Sample &s) { f.dataProducao = DateRange{s.produced, s.produced.addDays(2)}; }},
    {"slaughter dates", [](LabelFilters &f, const Sample &s) { f.dataAbate = DateRange{s.slaughtered, s.slaughtered.addDays(3)}; f.situacao = 2; }},
    {"block dates", [](LabelFilters &f, const Sample &s) { f.dataBloqueio = DateRange{s.blocked.addDays(-5), s.blocked}; f.situacao = 2; }},
    {"reception", [](LabelFilters &f, const Sample &s) { f.recepcao = s.reception; f.somenteAtivas = false; f.situacao = 2; }},
    {"occurrence report", [](LabelFilters &f, const Sample &s) { f.boletim = s.report; f.somenteAtivas = false; f.situacao = 2; }},
    {"receiving order", [](LabelFilters &f, const Sample &s) { f.ordemRecebimento = s.receivingOrder; f.somenteAtivas = false; }},
    {"origin trace", [](LabelFilters &f, const Sample &s) { f.rastreioOrigem = s.originTrace; f.somenteAtivas = false; }},
    {"origin document, lot and SIF", [](LabelFilters &f, const Sample &s) {
         // Document, lot and SIF are read from the same origin row, so the three conditions can be
         // met by one label together.
         f.documentoOrigem = s.document; f.loteOrigem = s.lot; f.sifOrigem = s.originSif; f.somenteAtivas = false; }},
    {"origin document alone", [](LabelFilters &f, const Sample &s) { f.documentoOrigem = s.document; f.situacao = 2; }},
    {"computed traceability code", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.computedCode; f.situacao = 2; f.somenteAtivas = false; }},
    {"computed code, free and active", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.computedCode; }},
    {"stored 13-digit code", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.storedCode13; f.situacao = 2; f.somenteAtivas = false; }},
    {"stored 10-digit code", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.storedCode10; f.situacao = 2; f.somenteAtivas = false; }},
    {"stored code of no form", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.storedOther; f.situacao = 2; f.somenteAtivas = false; }},
    {"code of a day beyond 2199", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.farCode; f.situacao = 2; f.somenteAtivas = false; }},
    {"code of a day before 1900", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.earlyCode; f.situacao = 2; f.somenteAtivas = false; }},
    {"code of one label of a box on two days", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.boxCode; f.situacao = 2; f.somenteAtivas = false; }},
    {"code of no day", [](LabelFilters &f, const Sample &) { f.rastreabilidade = QStringLiteral("001-4267-3102"); f.situacao = 2; }},
    {"code of 20 characters", [](LabelFilters &f, const Sample &) { f.rastreabilidade = QStringLiteral("001-123456789012-010"); f.situacao = 2; }},
    {"SIF", [](LabelFilters &f, const Sample &s) { f.sif = s.sif; f.situacao = 2; f.somenteAtivas = false; }},
    {"SIF and product", [](LabelFilters &f, const Sample &s) { f.sif = s.sif; f.produto = s.product; }},
    {"SIF of a line", [](LabelFilters &f, const Sample &s) { f.sif = s.lineSif; f.situacao = 2; f.somenteAtivas = false; }},
    {"SIF of the company", [](LabelFilters &f, const Sample &s) { f.sif = s.companySif; }},
    {"code and SIF", [](LabelFilters &f, const Sample &s) { f.rastreabilidade = s.computedCode; f.sif = s.sif; f.situacao = 2; }},
    {"returns blocking, blocked", [](LabelFilters &f, const Sample &) { f.ativaBloqueioDevolucao = 1; f.situacao = 1; f.somenteAtivas = false; }},
    {"returns blocking, every label", [](LabelFilters &f, const Sample &) { f.ativaBloqueioDevolucao = 1; f.situacao = 2; f.somenteAtivas = false; }},
};

// Prepares one plant per engine and a sample of values that occur in it, so that the filters in
// the table find real labels.
class LabelSearchParity : public ::testing::TestWithParam<Engine> {
protected:
    // The order matters. The rare shapes change labels that the generator has made, and the sample
    // is taken last because it reads both the generated values and the changed ones.
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        suite::loadDemoData(database.connection());
        testing_support::grantDemoCompanies(database.connection());
        suite::generatePlant(database.connection(), kLabels);
        addRareShapes();
        sample = takeSample();
        // A code has 3 + 4 + 6 characters and two hyphens, as in 001-4267-080324, which makes 15.
        // codeOf returns an empty string when it finds no label, and that stops the test here.
        for (const QString &code : {sample.computedCode, sample.farCode, sample.earlyCode, sample.boxCode})
            ASSERT_EQ(code.size(), 15) << "every sample code names a label";
    }

    // Binds the searched warehouse as :W for the statements of takeSample and codeOf, so the
    // warehouse must have been chosen before the first call.
    db::Value first(const QString &sql) { return scalar(database, sql, {{"W", sample.warehouse}}); }
    qint64 firstId(const QString &sql) { return first(sql).toInt(); }

    // What a generated plant lacks: box numbers on two labels (the count), a label weighed twice
    // at deboning (two rows), stored codes of every form, labels with their own SIF, and days far
    // outside the usual centuries.
    void addRareShapes()
    {
        sample.company = 1;
        // Takes the warehouse of company 1 with the most labels. The lower code wins a tie, so the
        // choice does not depend on the order in which an engine returns rows.
        sample.warehouse = scalar(database, "SELECT le.codigo_almoxarifado FROM velda_pcp.lote_entrada le "
                                            "JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado "
                                            "WHERE a.codigo_empresa = 1 GROUP BY le.codigo_almoxarifado "
                                            "ORDER BY COUNT(*) DESC, le.codigo_almoxarifado")
                               .toInt();
        // The n-th active label of the warehouse.
        const auto nth = [&](int n) {
            // Counts from 0 in the order of the ids. The updates below leave the warehouse and the
            // shipped and cancelled flags alone, so the same n keeps naming the same label. The
            // positions used for the different shapes do not overlap.
            return scalar(database, "SELECT id_lote_entrada FROM velda_pcp.lote_entrada WHERE codigo_almoxarifado = :W "
                                    "AND expedido = 0 AND cancelado = 0 ORDER BY id_lote_entrada LIMIT 1 OFFSET :N",
                          {{"W", sample.warehouse}, {"N", n}})
                .toInt();
        };
        // Label 20 gets the box number of label 10, and label 21 that of label 11, counted by
        // position. This makes two box numbers that stand on two labels each.
        for (int i : {0, 1})
            exec(database, "UPDATE velda_pcp.lote_entrada SET numero_caixa = (SELECT numero_caixa FROM velda_pcp.lote_entrada "
                           "WHERE id_lote_entrada = :FROM_ID) WHERE id_lote_entrada = :TO_ID",
                 {{"FROM_ID", nth(10 + i)}, {"TO_ID", nth(20 + i)}});
        // The first pair on two traceability days: a code search shows one of them, counted twice.
        sample.boxLabel = nth(10);
        // The production order is cleared along with setting the day, because an order's item may
        // carry a stored code, and this label's code has to come from its slaughter day.
        exec(database, "UPDATE velda_pcp.lote_entrada SET id_tabela_pcp = NULL, data_abate = '2024-01-11 00:00:00' "
                       "WHERE id_lote_entrada = :A", {{"A", nth(10)}});
        // The other label with this box number is slaughtered one day later, so the two share a
        // number but not a day.
        exec(database, "UPDATE velda_pcp.lote_entrada SET id_tabela_pcp = NULL, data_abate = '2024-01-12 00:00:00' "
                       "WHERE id_lote_entrada = :B", {{"B", nth(20)}});
        // Each pass takes the next free id, so the label ends up with two weighings and a join to
        // this table yields it twice.
        for (int twice = 0; twice < 2; ++twice)
            exec(database, "INSERT INTO velda_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada) "
                           "SELECT COALESCE(MAX(id_pesagem_desossa), 0) + 1, :ID FROM velda_pec.pesagem_desossa",
                 {{"ID", nth(30)}});
        // Both labels carry a SIF of their own, and the sample later searches for this same value;
        // the two places have to be changed together.
        exec(database, "UPDATE velda_pcp.lote_entrada SET codigo_sif = '9911' WHERE id_lote_entrada IN (:A, :B)",
             {{"A", nth(40)}, {"B", nth(41)}});
        // One of them on a line with a SIF of its own: the label's SIF comes first.
        exec(database, "UPDATE velda_pcp.lote_entrada SET id_linha_producao = (SELECT MIN(id_linha_producao) "
                       "FROM velda_pcp.linha_producao WHERE sif IS NOT NULL) WHERE id_lote_entrada = :ID",
             {{"ID", nth(41)}});
        // The far end of the range: codeOf finds this label through its condition for days after
        // the start of 2200. The order is cleared so that the day decides the code.
        exec(database, "UPDATE velda_pcp.lote_entrada SET data_abate = '2250-03-05 00:00:00', id_tabela_pcp = NULL WHERE id_lote_entrada = :ID",
             {{"ID", nth(50)}});
        // The last day before 1900, which the condition for the early code picks out. A day in
        // 1900 or later would leave that condition without a label and stop SetUp at its size
        // check.
        exec(database, "UPDATE velda_pcp.lote_entrada SET data_abate = '1899-12-31 00:00:00', id_tabela_pcp = NULL WHERE id_lote_entrada = :ID",
             {{"ID", nth(51)}});
        // Two labels under each of four orders whose item carries a stored code of each form.
        const qint64 product = scalar(database, "SELECT sequencial_produto FROM velda_pcp.lote_entrada WHERE id_lote_entrada = :ID",
                                      {{"ID", nth(60)}})
                                   .toInt();
        // The forms are 13 digits, 10 digits, free text with blanks around it and blanks alone.
        // The sample searches for the first as 001-4267-080324, for the second as 001-4267-090324
        // with the company in front, and for the third without its outer blanks. The fourth counts
        // as no stored code in the condition for a computed one.
        const char *const codes[] = {"0014267080324", "4267090324", " LOTE-ESPECIAL ", "   "};
        for (int i = 0; i < 4; ++i) {
            // The orders get the ids 900 to 903, which must not already be in use in the generated
            // plant.
            const qint64 order = 900 + i;
            exec(database, "INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, codigo_empresa) "
                           "VALUES (:ID, 'OP', '2024-03-01 00:00:00', 1)", {{"ID", order}});
            // The item ties the code to an order and a product together, and the search for
            // computed codes in codeOf joins on the same pair.
            exec(database, "INSERT INTO velda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, rastreabilidade) "
                           "SELECT COALESCE(MAX(id_item_tabela_pcp), 0) + 1, :ID, :PRODUCT, :CODE FROM velda_pcp.item_tabela_pcp",
                 {{"ID", order}, {"PRODUCT", product}, {"CODE", codes[i]}});
            // The product is set as well as the order, since a label finds its item through both.
            // In the first pass the labels at positions 60 and 70 get the 13-digit code, in the
            // last those at 63 and 73 get the blank one.
            exec(database, "UPDATE velda_pcp.lote_entrada SET id_tabela_pcp = :ID, sequencial_produto = :PRODUCT "
                           "WHERE id_lote_entrada IN (:A, :B)",
                 {{"ID", order}, {"PRODUCT", product}, {"A", nth(60 + i)}, {"B", nth(70 + i)}});
        }
    }

    // Reads one value per filter from the searched warehouse. Queries made here still use the
    // member sample for the warehouse, as that is replaced only when this function has returned.
    Sample takeSample()
    {
        // Starts from the values that addRareShapes has already set: company, warehouse and
        // boxLabel.
        Sample s = sample;
        // The text ends in AND, so whoever uses it has to add a condition.
        const QString labels = QStringLiteral(" FROM velda_pcp.lote_entrada le WHERE le.codigo_almoxarifado = :W AND ");
        // Gives the smallest value of a column, which makes the choice repeatable. Without a table
        // it reads the labels and adds "IS NOT NULL" for the column; with one, the text passed
        // must be complete, including its own WHERE clause.
        const auto some = [&](const char *column, const char *table = nullptr) {
            const QString from = table ? QString::fromLatin1(table) : labels;
            return first(QStringLiteral("SELECT MIN(%1)").arg(QString::fromLatin1(column)) + from
                         + (table ? QString() : QStringLiteral("%1 IS NOT NULL").arg(QString::fromLatin1(column))));
        };
        s.camera = some("le.id_camara").toInt();
        s.address = some("le.id_endereco_almoxarifado").toInt();
        s.pallet = some("le.id_pallet").toInt();
        s.order = some("le.id_tabela_pcp").toInt();
        s.salesOrder = some("le.id_ordem_venda").toInt();
        s.line = some("le.id_linha_producao").toInt();
        s.reception = some("ip.id_recepcao_produto",
                           " FROM velda_pcp.lote_entrada le JOIN velda_ven.item_recepcao_produto ip "
                           "ON ip.id_item_recepcao_produto = le.id_item_recepcao_produto WHERE le.codigo_almoxarifado = :W")
                          .toInt();
        // A label knows its item of a return lot, and the report is found through that item's lot,
        // hence the two joins.
        s.report = some("ld.id_boletim_ocorrencia_dev",
                        " FROM velda_pcp.lote_entrada le JOIN velda_ven.item_lote_devolucao i "
                        "ON i.id_item_lote_devolucao = le.id_item_lote_devolucao JOIN velda_ven.lote_devolucao ld "
                        "ON ld.id_lote_devolucao = i.id_lote_devolucao WHERE le.codigo_almoxarifado = :W")
                       .toInt();
        s.destination = some("ov.id_destino_abate",
                             " FROM velda_pcp.lote_entrada le JOIN velda_ven.ordem_venda ov "
                             "ON ov.id_ordem_venda = le.id_ordem_venda WHERE le.codigo_almoxarifado = :W")
                            .toInt();
        // The filter takes the product's code, while a label stores the product's sequential key,
        // so the code is looked up in the product table.
        s.product = some("p.codigo_produto", " FROM velda_pcp.lote_entrada le JOIN velda_ven.produto p "
                                             "ON p.sequencial_produto = le.sequencial_produto WHERE le.codigo_almoxarifado = :W")
                        .toInt();
        s.lineSif = some("lp.sif", " FROM velda_pcp.lote_entrada le JOIN velda_pcp.linha_producao lp "
                                   "ON lp.id_linha_producao = le.id_linha_producao "
                                   "WHERE le.codigo_almoxarifado = :W AND lp.sif IS NOT NULL")
                        .toText();
        s.companySif = some("e.sif", " FROM velda_mat.almoxarifado a JOIN velda_fis.empresa e "
                                     "ON e.codigo_empresa = a.codigo_empresa WHERE a.codigo_almoxarifado = :W")
                           .toText();
        s.receivingOrder = some("le.id_recepcao_origem").toInt();
        s.originTrace = some("le.id_rastreio_origem").toInt();
        // The id found just above is written into the text, so originTrace must be set before this
        // line.
        const QString origin = QStringLiteral(" FROM velda_pcp.recepcao_item_rastreado r WHERE r.id_recepcao_item_rastreado = %1")
                                   .arg(s.originTrace);
        s.document = first(QStringLiteral("SELECT r.documento") + origin).toText();
        s.lot = first(QStringLiteral("SELECT r.lote") + origin).toText();
        s.originSif = first(QStringLiteral("SELECT r.sif") + origin).toText();
        // Picks a box number that stands on more than one label. The pairs made in addRareShapes
        // ensure that there is one, whatever the generator produces.
        s.box = first(QStringLiteral("SELECT le.numero_caixa") + labels
                      + QStringLiteral("le.numero_caixa IN (SELECT numero_caixa FROM velda_pcp.lote_entrada "
                                       "GROUP BY numero_caixa HAVING COUNT(*) > 1)"))
                    .toText();
        // Days of labels well inside the generated ones.
        const auto dayOf = [&](const char *column) {
            // Skips 500 labels in the order of their ids and drops the time of day. If the
            // warehouse had 500 dated labels or fewer, there would be no row to read.
            return first(QStringLiteral("SELECT %1").arg(QString::fromLatin1(column)) + labels
                         + QStringLiteral("%1 IS NOT NULL ORDER BY le.id_lote_entrada LIMIT 1 OFFSET 500").arg(QString::fromLatin1(column)))
                .toDateTime()
                .date();
        };
        s.produced = dayOf("le.data_producao");
        s.slaughtered = dayOf("le.data_abate");
        // The latest block among labels still flagged as blocked. The case for block dates
        // searches the five days before it and the day itself, so it includes at least this block.
        s.blocked = first(QStringLiteral("SELECT MAX(h.data_operacao) FROM velda_pcp.lote_entrada le "
                                         "JOIN velda_pcp.v_hist_bloqueio_lote_entrada h ON h.id_lote_entrada = le.id_lote_entrada "
                                         "WHERE le.codigo_almoxarifado = :W AND le.bloqueado = 1"))
                        .toDateTime()
                        .date();
        // Takes a label with a slaughter day and no stored code. A label without an order item
        // qualifies too, because the left join in codeOf leaves the stored code NULL.
        s.computedCode = codeOf("NULLIF(TRIM(it.rastreabilidade), '') IS NULL AND le.data_abate IS NOT NULL");
        s.storedCode13 = QStringLiteral("001-4267-080324");
        // The company is padded with zeros to three digits, so 1 becomes 001 and the code reads
        // 001-4267-090324.
        s.storedCode10 = QStringLiteral("%1-4267-090324").arg(s.company, 3, 10, QLatin1Char('0'));
        s.storedOther = QStringLiteral("LOTE-ESPECIAL");
        s.farCode = codeOf("le.data_abate > '2200-01-01 00:00:00'");
        s.earlyCode = codeOf("le.data_abate < '1900-01-01 00:00:00'");
        // The condition names the label by its id. The temporary byte array behind the pointer
        // lives until codeOf has returned.
        s.boxCode = codeOf(QStringLiteral("le.id_lote_entrada = %1").arg(s.boxLabel).toLatin1().constData());
        s.sif = QStringLiteral("9911");
        return s;
    }

    // The traceability code the search shows for the first label of the warehouse that meets the condition.
    QString codeOf(const char *condition)
    {
        // Finds the label in plain SQL first; the code itself is then read from the search result,
        // so the test needs no second version of the rule that builds it.
        const qint64 id = firstId(QStringLiteral("SELECT MIN(le.id_lote_entrada) FROM velda_pcp.lote_entrada le "
                                                 "LEFT JOIN velda_pcp.item_tabela_pcp it ON it.id_tabela_pcp = le.id_tabela_pcp "
                                                 "AND it.sequencial_produto = le.sequencial_produto "
                                                 "WHERE le.codigo_almoxarifado = :W AND ")
                                  + QString::fromLatin1(condition));
        // The situation 2 and the switched-off restriction to active labels keep the search wide,
        // so that the label looked for is not filtered away.
        LabelFilters f = base();
        f.situacao = 2;
        f.somenteAtivas = false;
        // The code comes from the reworked statement, and the main test then uses it to search
        // with both statements. A code the old one shows differently would appear there as a
        // difference in rows or values.
        db::Query query(database);
        quality::prepareLabelSearch(query);
        quality::bindLabelSearch(query, f);
        query.open();
        for (query.first(); !query.eof(); query.next())
            if (query.field("ID_LOTE_ENTRADA").toInt() == id)
                return query.field("CODIGO_RASTREABILIDADE").toText();
        // Reached when no row has the wanted id, for instance because no label met the condition.
        // SetUp refuses the empty code through its size check.
        return {};
    }

    // The starting point of each case and of codeOf: company and warehouse are set, the remaining
    // filters keep the defaults of LabelFilters.
    LabelFilters base() const
    {
        LabelFilters f;
        f.empresa = sample.company;
        f.almoxarifado = sample.warehouse;
        return f;
    }

    db::Database database;
    Sample sample;
};

// Writes a row as "NAME=value" pairs. The text serves twice, as the tie-breaker in canonicalOrder
// and as the message when two rows differ.
QString describe(const db::Query &query, int row)
{
    QStringList cells;
    for (int c = 0; c < query.fieldCount(); ++c)
        cells << query.fieldDef(c).name + u'=' + query.value(row, c).toText();
    return cells.join(QStringLiteral(", "));
}

// The rows in the statements' order, rows that tie on that order (product, production day)
// taken in the order of their whole text: the old statement left ties to the engine.
std::vector<int> canonicalOrder(const db::Query &query)
{
    const int product = query.fieldIndex("CODIGO_PRODUTO"), day = query.fieldIndex("DATA_PRODUCAO");
    // Holds row numbers, not rows: the queries stay as they are, and the result says in which
    // order to read them.
    std::vector<int> rows(size_t(query.recordCount()));
    std::vector<QString> text(rows.size());
    for (int r = 0; r < query.recordCount(); ++r) {
        rows[size_t(r)] = r;
        // The texts are built once per row, before sorting, so that the comparisons do not build
        // them again.
        text[size_t(r)] = describe(query, r);
    }
    // Goes through runs of neighbouring rows with the same product and day. For (100, 1 March),
    // (100, 1 March), (100, 2 March) the first two may change places and the third stays. Rows are
    // not moved between runs, so a statement that sorts wrongly by product or day is still caught.
    for (size_t start = 0; start < rows.size();) {
        size_t end = start + 1;
        while (end < rows.size() && query.value(int(end), product) == query.value(int(start), product)
               && query.value(int(end), day) == query.value(int(start), day))
            ++end;
        // Sorts within the run alone. The column names are the same in each row of a query, so the
        // values decide the order, even if the two statements write the names in different case.
        std::sort(rows.begin() + qsizetype(start), rows.begin() + qsizetype(end),
                  [&](int a, int b) { return text[size_t(a)] < text[size_t(b)]; });
        start = end;
    }
    return rows;
}

// For each case both statements get the same filters and are compared from the outside in: what
// binding returns, the columns, the number of rows, then the values.
TEST_P(LabelSearchParity, ReworkedStatementReturnsWhatTheOldOneDid)
{
    // Counts the cases that found something. Two empty results would agree without proving
    // anything, so a new case has to find rows, or the number of empty ones expected at the end
    // must change with it.
    int withRows = 0;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The filters are built anew for each case, so no change carries over into the next.
        LabelFilters filters = base();
        c.change(filters, sample);
        db::Query old(database), reworked(database);
        reference::prepareLabelSearch(old);
        quality::prepareLabelSearch(reworked);
        // Binding has to come before opening, and what the two functions return for the same
        // filters must be equal as well.
        EXPECT_EQ(quality::bindLabelSearch(reworked, filters), reference::bindLabelSearch(old, filters));
        old.open();
        reworked.open();

        // A different number of columns ends the test here, because the loops below use the old
        // statement's column numbers on both queries.
        ASSERT_EQ(reworked.fieldCount(), old.fieldCount());
        for (int col = 0; col < old.fieldCount(); ++col) {
            // Names are compared without regard to case, types exactly.
            EXPECT_EQ(reworked.fieldDef(col).name.toUpper(), old.fieldDef(col).name.toUpper());
            EXPECT_EQ(reworked.fieldDef(col).type, old.fieldDef(col).type) << old.fieldDef(col).name.toStdString();
        }
        // This has to stop the test and not merely report, since the loop below runs over the old
        // rows and would read past the end of a shorter new list.
        ASSERT_EQ(reworked.recordCount(), old.recordCount());
        withRows += old.recordCount() > 0;

        // Both results are brought into the same order within ties first; otherwise rows that tie
        // could be reported as differences although both results are the same.
        const std::vector<int> oldRows = canonicalOrder(old), newRows = canonicalOrder(reworked);
        // The first differing value ends the test for this engine, with both rows printed in full;
        // the cases after it are not run.
        for (size_t i = 0; i < oldRows.size(); ++i)
            for (int col = 0; col < old.fieldCount(); ++col)
                ASSERT_EQ(reworked.value(newRows[i], col), old.value(oldRows[i], col))
                    << "row " << i << ", " << old.fieldDef(col).name.toStdString() << "\nold: "
                    << describe(old, oldRows[i]).toStdString() << "\nnew: " << describe(reworked, newRows[i]).toStdString();
    }
    // Only "no situation picked" and the two codes that name no label find nothing.
    EXPECT_EQ(withRows, int(std::size(kCases)) - 3) << "the sample finds rows for every other case";
}

// The comparison runs on each engine in kEngines separately: old and new statement are compared
// within an engine, not one engine with another.
INSTANTIATE_TEST_SUITE_P(Engines, LabelSearchParity, testing_support::kEngines, testing_support::engineName);

} // namespace
