/*
 * Runs the label search's statement on a freshly opened suite database, once per engine, and
 * checks which boxes it lists and what its computed columns hold. The fixture loads a small set of
 * rows, prepares one query and takes company 1 and warehouse 10 as the base filters; tests then
 * change `filters` and call `search()`, which binds them, opens the query and returns the rows by
 * box number. Filters stay set between calls in a test, so a later search builds on the earlier
 * ones. The last test also covers the statement that lists the labels of a block document.
 */
#include "database.h"
#include "engines.h"
#include "label_search.h"
#include "printers.h"
#include "query.h"
#include "suite_fixture.h"

#include <QMap>

#include <gtest/gtest.h>

using db::Engine;
using quality::LabelFilters;

namespace {

// One warehouse of company 1 holding a label in every status, one of company 2, and the
// documents around them. Box numbers tell the story: 'PROD' produced, 'EXPE' shipped, ...
const char *const kFixture = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Um', '1234'), (2, 'Dois', '77');
INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, db_user()), (2, db_user());
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central'), (20, 2, 'Outro');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha'), (2, 200, 'Alcatra');
INSERT INTO velda_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, sif) VALUES (5, 'Desossa', 1, '555');
INSERT INTO velda_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao, codigo_empresa) VALUES (7, 'OP 7', '2024-05-01 00:00:00', 1);
INSERT INTO velda_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto, rastreabilidade) VALUES (7, 2, '0011234050324');
INSERT INTO velda_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino) VALUES (3, 'UE', 'União Europeia', 'D');
INSERT INTO velda_ven.ordem_venda (id_ordem_venda, descricao, id_destino_abate, codigo_empresa, data_criacao)
  VALUES (4, 'OV 4', 3, 1, '2024-05-01 00:00:00');
INSERT INTO velda_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Cliente');
INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES (1, '2024-05-01 00:00:00', 1);
INSERT INTO velda_ven.item_pedido (id_item_pedido, sequencial_pedido) VALUES (1, 1);
INSERT INTO velda_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido) VALUES (1, 1), (2, 1);
INSERT INTO velda_ven.recepcao_produto (id_recepcao_produto, data_recepcao, codigo_empresa) VALUES (8, '2024-05-01 00:00:00', 1), (9, '2024-05-01 00:00:00', 1);
INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1, 8), (2, 8);
INSERT INTO velda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, documento, lote, sif)
  VALUES (61, 9, 'NF-61', 'L-61', '888');
INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, data) VALUES (50, 1, '2024-05-02 00:00:00');
INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (1, 50);
INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao) VALUES (1, 1), (2, 1);
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (1, 1, 'Qualidade');
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) VALUES (1, 1, 'Temperatura', 'B');
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, id_linha_producao,
    id_tabela_pcp, id_ordem_venda, data_producao, data_abate, bloqueado, expedido, cancelado, liberado_saida,
    id_item_pedido_lote, id_item_recepcao_produto, id_item_lote_devolucao, peso, id_recepcao_origem, id_rastreio_origem)
VALUES
  (1, 'PROD', 1, 10, 5,    NULL, NULL, '2024-05-10 08:00:00', '2024-05-08 00:00:00', 0, 0, 0, 0, NULL, NULL, NULL, 10.5, 9, 61),
  (2, 'RECE', 1, 10, NULL, NULL, 4,    '2024-05-11 08:00:00', NULL,                  0, 0, 0, 0, NULL, 1,    NULL, 11,   NULL, NULL),
  (3, 'EXPE', 1, 10, NULL, NULL, NULL, '2024-05-12 08:00:00', NULL,                  0, 1, 0, 0, 1,    NULL, NULL, 12,   NULL, NULL),
  (4, 'VEND', 1, 10, NULL, NULL, NULL, '2024-05-13 08:00:00', NULL,                  0, 1, 0, 1, 2,    NULL, NULL, 13,   NULL, NULL),
  (5, 'DEVO', 1, 10, NULL, NULL, NULL, '2024-05-14 08:00:00', NULL,                  0, 0, 0, 0, NULL, NULL, 1,    14,   NULL, NULL),
  (6, 'CONS', 1, 10, NULL, NULL, NULL, '2024-05-15 08:00:00', NULL,                  0, 0, 1, 0, NULL, NULL, NULL, 15,   NULL, NULL),
  (7, 'CANC', 1, 10, NULL, NULL, NULL, '2024-05-16 08:00:00', NULL,                  0, 0, 1, 0, NULL, NULL, NULL, 16,   NULL, NULL),
  (8, 'REQU', 1, 10, NULL, NULL, NULL, '2024-05-17 08:00:00', NULL,                  0, 1, 0, 0, NULL, 2,    NULL, 17,   NULL, NULL),
  (9, 'BLOQ', 2, 10, NULL, 7,    NULL, '2024-05-18 08:00:00', NULL,                  1, 0, 0, 0, NULL, NULL, NULL, 18,   NULL, NULL),
  (10, 'BLDV', 1, 10, NULL, NULL, NULL, '2024-05-19 08:00:00', NULL,                 1, 0, 0, 0, NULL, NULL, 2,    19,   NULL, NULL),
  (11, 'PROD', 1, 10, NULL, NULL, NULL, '2024-05-20 08:00:00', NULL,                 0, 0, 0, 0, NULL, NULL, NULL, 20,   NULL, NULL),
  (12, 'OUTR', 1, 20, NULL, NULL, NULL, '2024-05-10 08:00:00', NULL,                 0, 0, 0, 0, NULL, NULL, NULL, 21,   NULL, NULL);
INSERT INTO velda_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada) VALUES (1, 6);
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, id_motivo_bloqueio,
    numero_documento, data_bloqueio) VALUES (1, 1, 1, 1, 'RNC-9', '2024-06-03 17:30:00');
INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, id_motivo_bloqueio,
    numero_documento, id_boletim_ocorrencia_dev) VALUES (2, 1, 1, 1, 'DEV-50', 50);
INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado,
    id_bloqueio_lote_entrada, numero_documento, data_operacao, usuario)
  VALUES (9, 1, 1, 1, 1, 'RNC-9', '2024-06-03 17:30:00', 'ana'), (10, 1, 1, 1, 2, 'DEV-50', '2024-06-04 09:00:00', 'ana');
)";

class LabelSearch : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // `query` was built on `database` before it had a connection, so the connection has to be
        // adopted first; the script and the prepared statement both go through it.
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(kFixture));
        quality::prepareLabelSearch(query);
        // Company 1 with warehouse 10 covers eleven of the twelve labels; 'OUTR' sits in warehouse
        // 20 of company 2. `situacao` and `somenteAtivas` keep their defaults, which list
        // unblocked, active labels; a `situacao` of 1 lists blocked ones and 2 lists both.
        filters.empresa = 1;
        filters.almoxarifado = 10;
    }

    // Box number -> the given column, for the rows a search returns.
    QMap<QString, QString> search(const char *column = "STATUS")
    {
        quality::bindLabelSearch(query, filters);
        query.open();
        QMap<QString, QString> rows;
        // Two labels share the number 'PROD' (ids 1 and 11), and a map would keep just the last. A
        // number already present gets a '+', so they become 'PROD' and 'PROD+'. The column tests
        // expect label 1's values under 'PROD', hence they also rely on label 1 coming first.
        for (query.first(); !query.eof(); query.next())
            rows.insert(query.field("NUMERO_CAIXA").toText() + (rows.contains(query.field("NUMERO_CAIXA").toText()) ? "+" : ""),
                        query.field(QString::fromLatin1(column)).toText());
        // The query stays open after the return, so a test can still read field types and values
        // from it. The map sorts its keys, which is why expected box lists are written in
        // alphabetical order.
        return rows;
    }

    // `query` takes `database` in its initialiser, so `database` must be declared above it;
    // destruction then also ends the query first.
    db::Database database;
    db::Query query{database};
    LabelFilters filters;
};

// Several boxes satisfy more than one rule, and these show the order. 'BLDV' is blocked and also
// has a return item, and reads 'Bloqueada'; 'CONS' is cancelled like 'CANC' but has a
// `pesagem_desossa` row, and reads 'Consumida Produção'; 'REQU' is shipped and has a receiving
// item, and reads 'Requisitada', where 'RECE', with the same kind of item but not shipped, reads
// 'Recepcionada'.
TEST_P(LabelSearch, EveryStatusRuleInItsOrder)
{
    filters.situacao = 2;
    filters.somenteAtivas = false;
    const QMap<QString, QString> expected = {
        {"PROD", "Produzida"}, {"PROD+", "Produzida"}, {"RECE", "Recepcionada"}, {"EXPE", "Expedida"},
        {"VEND", "Vendida"}, {"DEVO", "Devolvida"}, {"CONS", QString::fromUtf8("Consumida Produção")},
        {"CANC", "Cancelada"}, {"REQU", "Requisitada"}, {"BLOQ", "Bloqueada"}, {"BLDV", "Bloqueada"}};
    EXPECT_EQ(search(), expected);
}

TEST_P(LabelSearch, SituationAndActiveLabelsNarrowTheList)
{
    EXPECT_EQ(search().keys(), (QStringList{"DEVO", "PROD", "PROD+", "RECE"})) << "unblocked, active";
    filters.situacao = 1;
    EXPECT_EQ(search().keys(), (QStringList{"BLDV", "BLOQ"}));
    filters.situacao = 2;
    filters.somenteAtivas = false;
    EXPECT_EQ(search().size(), 11);
}

TEST_P(LabelSearch, ComputedColumnsOfALabel)
{
    filters.situacao = 2;
    filters.somenteAtivas = false;
    // 'PROD' has no sales order and gets 'MI'; 'RECE' belongs to order 4, whose destination 3 has
    // the code 'UE'.
    EXPECT_EQ(search("MERCADO_DESTINO").value("PROD"), "MI");
    EXPECT_EQ(search("MERCADO_DESTINO").value("RECE"), "UE");
    EXPECT_EQ(search("DS_LINHA_PRODUCAO").value("PROD"), "5 - Desossa");
    EXPECT_EQ(search("DS_LINHA_PRODUCAO").value("RECE"), QString::fromUtf8("SEM LINHA DE PRODUÇÃO"));
    EXPECT_EQ(search("SIF").value("PROD"), "555") << "the line's inspection number before the company's";
    EXPECT_EQ(search("SIF").value("RECE"), "1234");
    // The code is shown in parts of 3, 4 and 6 digits. For 'PROD' the middle one is the line's 555
    // padded to four digits and the last is the `data_abate` 2024-05-08 as 080524. 'BLOQ' has no
    // such date; its product 2 on order 7 stores '0011234050324', which is shown with hyphens put
    // in.
    EXPECT_EQ(search("CODIGO_RASTREABILIDADE").value("PROD"), "001-0555-080524");
    EXPECT_EQ(search("CODIGO_RASTREABILIDADE").value("BLOQ"), "001-1234-050324") << "the order item's stored code";
    EXPECT_EQ(search("QUANTIDADE_ETIQUETA").value("PROD"), "2") << "two rows carry that box number";
    EXPECT_EQ(search("QUANTIDADE_ETIQUETA").value("RECE"), "1");
    EXPECT_EQ(search("NUMERO_DOCUMENTO").value("BLOQ"), "RNC-9");
    EXPECT_EQ(search("NUMERO_DOCUMENTO").value("PROD"), "");
    EXPECT_EQ(search("SELECIONADO").value("PROD"), "0");
}

TEST_P(LabelSearch, FieldsComeBackTyped)
{
    // Blocked labels only, so `DATA_BLOQUEIO` has a value. `search()` is called just to leave the
    // query open for the checks below.
    filters.situacao = 1;
    search();
    query.first();
    EXPECT_EQ(query.fieldDef(query.fieldIndex("DATA_BLOQUEIO")).type, db::FieldType::DateTime);
    EXPECT_EQ(query.fieldDef(query.fieldIndex("DATA_PRODUCAO")).type, db::FieldType::DateTime);
    EXPECT_EQ(query.fieldDef(query.fieldIndex("PESO")).type, db::FieldType::Decimal);
    // The first blocked row is expected to be 'BLDV': its history entry is dated 2024-06-04 09:00,
    // while that of 'BLOQ' is dated the day before.
    EXPECT_EQ(query.field("DATA_BLOQUEIO").toDateTime().date(), QDate(2024, 6, 4));
}

TEST_P(LabelSearch, BlockDateRangeIncludesTheWholeEndDay)
{
    filters.situacao = 2;
    filters.dataBloqueio = quality::DateRange{QDate(2024, 6, 1), QDate(2024, 6, 3)};
    EXPECT_EQ(search().keys(), QStringList{"BLOQ"}) << "blocked at 17:30 on the end day";
    // A range of one day is valid: start and end are both 4 June, and the block at 09:00 falls
    // inside it.
    filters.dataBloqueio = quality::DateRange{QDate(2024, 6, 4), QDate(2024, 6, 4)};
    EXPECT_EQ(search().keys(), QStringList{"BLDV"});
}

TEST_P(LabelSearch, ProductionRangeEndsAtMidnightOfTheEndDate)
{
    // The same `DateRange` is read differently from the block dates above: here the end is
    // 2024-05-11 00:00. Label 1, produced on 10 May at 08:00, is inside; 'RECE', produced on 11
    // May at 08:00, is not.
    filters.dataProducao = quality::DateRange{QDate(2024, 5, 10), QDate(2024, 5, 11)};
    EXPECT_EQ(search().keys(), QStringList{"PROD"}) << "11/05 08:00 is after midnight of the end date";
}

TEST_P(LabelSearch, ReturnBlocksLeaveTheLabelsTabWhenTheSwitchIsOn)
{
    // Both blocked boxes match without the switch. The history of 'BLDV' leads to document 2,
    // which carries return bulletin 50, so it drops out; document 1 of 'BLOQ' has no bulletin.
    filters.situacao = 1;
    filters.ativaBloqueioDevolucao = 1;
    EXPECT_EQ(search().keys(), QStringList{"BLOQ"});
}

TEST_P(LabelSearch, CodeTextAndOriginFilters)
{
    filters.situacao = 2;
    filters.somenteAtivas = false;
    const struct {
        void (*set)(LabelFilters &);
        QStringList boxes;
    } cases[] = {
        {[](LabelFilters &f) { f.produto = 200; }, {"BLOQ"}},
        {[](LabelFilters &f) { f.linhaProducao = 5; }, {"PROD"}},
        {[](LabelFilters &f) { f.somenteSemLinha = true; f.linhaProducao = 5; }, {"BLDV", "BLOQ", "CANC", "CONS", "DEVO", "EXPE", "PROD", "RECE", "REQU", "VEND"}},
        {[](LabelFilters &f) { f.ordemVenda = 4; }, {"RECE"}},
        {[](LabelFilters &f) { f.destino = 3; }, {"RECE"}},
        {[](LabelFilters &f) { f.recepcao = 8; }, {"RECE", "REQU"}},
        {[](LabelFilters &f) { f.boletim = 50; }, {"BLDV", "DEVO"}},
        {[](LabelFilters &f) { f.numeroCaixa = "VEND"; }, {"VEND"}},
        {[](LabelFilters &f) { f.rastreabilidade = "001-1234-050324"; }, {"BLOQ"}},
        {[](LabelFilters &f) { f.sif = "555"; }, {"PROD"}},
        {[](LabelFilters &f) { f.ordemRecebimento = 9; }, {"PROD"}},
        {[](LabelFilters &f) { f.rastreioOrigem = 61; }, {"PROD"}},
        {[](LabelFilters &f) { f.documentoOrigem = "NF-61"; f.loteOrigem = "L-61"; f.sifOrigem = "888"; }, {"PROD"}},
        {[](LabelFilters &f) { f.documentoOrigem = "'; DELETE FROM velda_pcp.lote_entrada; --"; }, {}},
        {[](LabelFilters &f) { f.empresa = 2; f.almoxarifado = 20; }, {"OUTR"}},
    };
    for (const auto &c : cases) {
        LabelFilters saved = filters;
        c.set(filters);
        EXPECT_EQ(search().keys(), c.boxes) << c.boxes.join(',').toStdString();
        filters = saved;
    }
    // The case with SQL in its text would have emptied the table had it been run; the full count
    // of eleven shows that it was only compared as a value.
    EXPECT_EQ(search().size(), 11) << "the text filters never reached the statement text";
}

TEST_P(LabelSearch, OnlyValuesCountAsContributedFilters)
{
    // -1 stands for no value in a code, and `somenteSemLinha` alone does not count either, so the
    // binding reports that no filter was given. The labels tab asks the user before it runs such a
    // search.
    LabelFilters none;
    none.empresa = -1;
    none.almoxarifado = -1;
    none.somenteSemLinha = true;
    EXPECT_FALSE(quality::bindLabelSearch(query, none));
    EXPECT_TRUE(quality::bindLabelSearch(query, filters));
}

// A company not granted to the user lists nothing, whatever the filters ask, and the labels of
// a block document are only those of the user's companies; plain SQL still finds them.
TEST_P(LabelSearch, OnlyLabelsOfTheUsersCompaniesAreListed)
{
    // The script granted both companies to the user; taking back company 2 is what hides 'OUTR',
    // which the same company and warehouse filters find in an earlier test.
    testing_support::exec(database, "DELETE FROM velda_fis.empresa_usuario WHERE codigo_empresa = 2");
    // A document of company 1 that blocks company 2's label.
    testing_support::exec(database, "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, "
                                    "id_setor_industria, id_motivo_bloqueio, numero_documento) VALUES (3, 1, 1, 1, 'RNC-12')");
    testing_support::exec(database, "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, "
                                    "id_motivo_bloqueio, bloqueado, id_bloqueio_lote_entrada, numero_documento) "
                                    "VALUES (12, 1, 1, 1, 3, 'RNC-12')");
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 12");
    filters.situacao = 2;
    filters.somenteAtivas = false;
    filters.empresa = 2;
    filters.almoxarifado = 20;
    EXPECT_TRUE(search().isEmpty());
    filters.empresa = 0;
    EXPECT_TRUE(search().isEmpty());
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE codigo_almoxarifado = 20")
                  .toInt(),
              1);

    db::Query labels(database);
    quality::prepareBlockLabels(labels, false);
    // Document 1 is the control: its one label, 'BLOQ', belongs to company 1 and is listed.
    // Document 3 is company 1's too, but its only label belongs to company 2, so it counts zero.
    for (const qint64 document : {1, 3}) {
        labels.setParam("ID_BLOQUEIO_LOTE_ENTRADA", document);
        labels.open();
        EXPECT_EQ(labels.recordCount(), document == 1 ? 1 : 0) << "document " << document;
        labels.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LabelSearch, testing_support::kEngines, testing_support::engineName);

} // namespace
