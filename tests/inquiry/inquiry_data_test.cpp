/*
 * Checks the data side of the box inquiry: cutting a box number out of a scanned code, then the
 * label, history, traceability and addressing read for that box. The two plain tests need no
 * database; the InquiryData tests run once per engine, each on a freshly opened suite filled by
 * loadPlant. Most of them prepare a query once, then bind a box number or label id and reopen it
 * for each case. Expected texts are compared to the letter, blanks included, because the same
 * statements must give the same result on both engines. Some tests change or delete plant rows and
 * rely on no other test seeing that.
 */
#include "barcode.h"
#include "database.h"
#include "engines.h"
#include "history_cards.h"
#include "inquiry_plant.h"
#include "inquiry_statements.h"
#include "query.h"
#include "suite_fixture.h"
#include "view_statements.h"

#include <gtest/gtest.h>

using db::Engine;
using inquiry::BarcodeField;
using inquiry::StatusColour;

namespace {

using inquiry_test::u;

// Positions count from 1. In the 39-character code below, {27, 10} takes characters 27 to 36,
// 0000100017, and an extra of 3 goes on to 39 and adds 005.
TEST(BoxNumberCut, CutsByLayout)
{
    // 26 characters before the box number, the factory code right after it.
    const QString gs1 = QStringLiteral("010789123456789015240315100000100017005");
    struct Case {
        const char *what;
        QString code;
        // First position and number of digits, the same pair that openBarcodeLayout returns.
        BarcodeField box;
        // Digits of factory code to take right after the box number; 0 when the code is not part
        // of it.
        int extra;
        // No value means the code is too short for the layout. That is not the same as an empty
        // string, which is what a {0, 0} layout cuts.
        std::optional<QString> expected;
    };
    // The limits sit one step apart: the full 39 characters are just enough for 27 + 10 + 3, and
    // the 38 of the too-short case must give no value rather than a shortened box number. Blanks
    // go before the positions are counted; otherwise two leading blanks would shift the cut by two
    // digits.
    const Case cases[] = {
        {"whole internal code", QStringLiteral("0000100001"), {1, 10}, 0, QStringLiteral("0000100001")},
        {"box inside a longer code", gs1, {27, 10}, 0, QStringLiteral("0000100017")},
        {"factory code belongs to the box", gs1 + QStringLiteral("020123"), {27, 10}, 3, QStringLiteral("0000100017005")},
        {"too short for the factory code", gs1.left(38), {27, 10}, 3, std::nullopt},
        {"start below 1 counts as 1", QStringLiteral("ABCDEFG"), {0, 3}, 0, QStringLiteral("ABC")},
        {"code shorter than the start", QStringLiteral("123"), {5, 2}, 0, std::nullopt},
        {"no layout cuts an empty box", QStringLiteral("12345"), {0, 0}, 0, QString()},
        {"blanks around the code are ignored", QStringLiteral("  0000100001 "), {1, 10}, 0, QStringLiteral("0000100001")},
    };
    for (const Case &c : cases) {
        // Puts the case's description on any failure inside the loop, which would otherwise show
        // only the compared values.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inquiry::cutBoxNumber(c.code, c.box, c.extra), c.expected);
    }
}

TEST(StatusColourRule, ZeroGreenOneRedElseGrey)
{
    EXPECT_EQ(inquiry::statusColour(qint64(0)), StatusColour::Green);
    EXPECT_EQ(inquiry::statusColour(qint64(1)), StatusColour::Red);
    EXPECT_EQ(inquiry::statusColour(qint64(2)), StatusColour::Grey);
    // A null status must not be read as 0, which would show the box as green.
    EXPECT_EQ(inquiry::statusColour(db::Value()), StatusColour::Grey);
}

// Fixture for the tests that need data; the parameter is the engine to run on.
class InquiryData : public ::testing::TestWithParam<Engine> {
protected:
    // The connection has to be adopted before loadPlant can fill it. The plant is loaded for the
    // engine's suite user, since the inquiry statements show only companies granted to the user.
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        inquiry_test::loadPlant(database, testing_support::suiteUser(GetParam()));
    }

    // Binds the box, opens the history query and turns its rows into cards, newest operation
    // first. The cards are returned by value, so they stay usable after the local query is gone;
    // an unknown or hidden box gives an empty vector.
    std::vector<inquiry::HistoryCard> history(const QString &box)
    {
        db::Query query(database);
        inquiry::prepareHistoryQuery(query);
        query.setParam(QStringLiteral("NUMERO_CAIXA"), box);
        query.open();
        return inquiry::historyCards(query);
    }

    // Shared by all queries of a test. Those are locals of the test body or of history(), so they
    // are destroyed before the connection.
    db::Database database;
};

TEST_P(InquiryData, BarcodeLayoutAndFactoryCodeRule)
{
    db::Query layout(database);
    inquiry::prepareBarcodeLayoutQuery(layout);
    // Reuses the one prepared query for every lookup and returns a plain pair, which the checks
    // can compare directly.
    const auto field = [&](const char *column, int length) {
        const BarcodeField f = inquiry::openBarcodeLayout(layout, QString::fromLatin1(column), length);
        return std::pair(f.posicao, f.qtdDigitos);
    };
    EXPECT_EQ(field("NUMERO_CAIXA", 10), std::pair(1, 10));
    // In the 44-digit layout the box takes 27 to 36 and the factory code starts at 37, right
    // behind it. This is what lets cutBoxNumber take both in one cut by means of its extra digits.
    EXPECT_EQ(field("NUMERO_CAIXA", 44), std::pair(27, 10));
    EXPECT_EQ(field("CODIGO_FABRICA", 44), std::pair(37, 3));
    EXPECT_EQ(field("CODIGO_FABRICA", 10), std::pair(0, 0)) << "the 10-digit layout has no factory code";
    // A missing layout is reported as {0, 0}, not as an error, and cutBoxNumber turns that into an
    // empty box.
    EXPECT_EQ(field("NUMERO_CAIXA", 12), std::pair(0, 0)) << "no layout for the length";
    layout.close();
    // The key is the length of the scanned code, bound by hand here to reach the empty column name
    // that the helper calls above do not try.
    layout.setParam(QStringLiteral("CAMPO_CHAVE"), 44);
    layout.setParam(QStringLiteral("COLUNA_RELACIONADA"), QString());
    layout.open();
    // The two items are the ones found one by one above for length 44, the box number and the
    // factory code.
    EXPECT_EQ(layout.recordCount(), 2) << "an empty column name matches every item";

    EXPECT_FALSE(inquiry::printsFactoryCode(database, 1));
    EXPECT_TRUE(inquiry::printsFactoryCode(database, 2));
    // With no parameter row to read, the answer must fall back to no rather than fail.
    EXPECT_FALSE(inquiry::printsFactoryCode(database, 9)) << "a company without parameters";
}

// A box number both live and reversed: the newest emission wins, also when the two fall in
// different months, where the day-first text would put the older one first.
TEST_P(InquiryData, LiveAndReversedBoxShowsNewestEmission)
{
    struct Case {
        const char *box;
        qint64 idLoteEntrada;
        const char *emission;
    };
    // Each box is checked against the id and the emission time of the row that must come first. As
    // day-first text, 31/01/2024 would sort after 01/02/2024 and so win a newest-first order,
    // though it is the older day.
    for (const Case c : {Case{"DUPL000009", 9, "2024-03-02 08:00:00"}, Case{"DUPL000010", 9005, "2024-02-01 07:00:00"}}) {
        SCOPED_TRACE(c.box);
        db::Query label(database);
        inquiry::prepareLabelQuery(label);
        label.setParam(QStringLiteral("NUMERO_CAIXA"), QString::fromLatin1(c.box));
        label.open();
        // Both rows come back; the choice is made by their order alone, and the fields below are
        // read from the first row. The test stops here on another count, since those reads would
        // then mean nothing.
        ASSERT_EQ(label.recordCount(), 2);
        EXPECT_EQ(label.field(QStringLiteral("ID_LOTE_ENTRADA")).toInt(), c.idLoteEntrada);
        EXPECT_EQ(label.field(QStringLiteral("DATA_ETIQUETA")).toDateTime(),
                  db::parseIsoDateTime(QString::fromLatin1(c.emission)));
    }
}

TEST_P(InquiryData, LabelRowReadsItsData)
{
    db::Query label(database);
    inquiry::prepareLabelQuery(label);
    // Closes the query before binding the next box, so that one prepared statement serves all the
    // boxes of this test. Exactly one row is expected for each.
    const auto open = [&](const char *box) {
        label.close();
        label.setParam(QStringLiteral("NUMERO_CAIXA"), QString::fromLatin1(box));
        label.open();
        EXPECT_EQ(label.recordCount(), 1) << box;
    };
    const auto text = [&](const char *field) { return label.field(QString::fromLatin1(field)).toText(); };
    open("HIST000001");
    // Code and name arrive already joined by the statement as "code - name"; the warehouse below
    // follows the same pattern.
    EXPECT_EQ(text("DESCRICAO"), QStringLiteral("1004 - Traseiro com osso"));
    EXPECT_EQ(text("NUMERO_LOTE"), u("L2403 - Lote março"));
    EXPECT_DOUBLE_EQ(label.field(QStringLiteral("PESO_BRUTO")).toDouble(), 119.75);
    EXPECT_EQ(text("CAMARA"), u("Câmara 01"));
    EXPECT_EQ(text("ENDERECO"), QStringLiteral("Rua B"));
    EXPECT_EQ(text("SITUACAO_PALLET"), QStringLiteral("ENCERRADO"));
    EXPECT_EQ(text("ALMOXARIFADO"), QStringLiteral("10 - Central"));
    EXPECT_EQ(label.field(QStringLiteral("DATA_PRODUCAO")).toDateTime(), db::parseIsoDateTime(u"2024-03-01 10:00:00"));

    // The destination market: the quarters' greatest destination, else the label's own origin.
    open("OSSO000011");
    EXPECT_EQ(text("SIGLA"), QStringLiteral("CN"));
    // Midnight shows that the value comes from a plain date: the slaughter day carries no time,
    // unlike the 10:00 production time of the first box.
    EXPECT_EQ(label.field(QStringLiteral("DATA_PRODUCAO")).toDateTime(), db::parseIsoDateTime(u"2024-03-01 00:00:00"))
        << "the slaughter date comes before the production date";
    open("SOSS000014");
    EXPECT_EQ(text("SIGLA"), QStringLiteral("UE"));

    // Without an emission time of its own, the label takes its own product's order item's.
    testing_support::exec(database, QStringLiteral("UPDATE velda_pcp.lote_entrada SET data_emissao = NULL WHERE id_lote_entrada = 1"));
    // Row 1 is this box's label. The fallback must be the order item's 06:00 and not the 10:00
    // production time, which the same row also offers.
    open("HIST000001");
    EXPECT_EQ(label.field(QStringLiteral("DATA_ETIQUETA")).toDateTime(), db::parseIsoDateTime(u"2024-03-01 06:00:00"));
}

// Every operation on the box, newest first, numbered from the oldest; the declassification shows
// six of its seven reasons.
TEST_P(InquiryData, HistoryOfOneBoxNewestFirst)
{
    const std::vector<inquiry::HistoryCard> cards = history(QStringLiteral("HIST000001"));
    QStringList seen;
    // Flattens each card to "sequence date operation", so that numbering, order and names are
    // checked in a single comparison.
    for (const inquiry::HistoryCard &card : cards)
        seen << QStringLiteral("%1 %2 %3").arg(card.sequence).arg(card.date.toString(u"dd/MM HH:mm"), card.operation);
    // Blocking and unblocking are two operations with a card each, 3 and 4. The declassification
    // has only a date, so it counts as 00:00 and falls before the blocking at 09:00 on the same
    // day.
    EXPECT_EQ(seen, (QStringList{u("8 18/03 15:00 Requisição"), u("7 12/03 08:30 Faturamento"),
                                 u("6 11/03 14:00 Expedição"), u("5 04/03 07:30 Consumo em O.P."),
                                 u("4 03/03 09:00 Produção Desbloqueada"), u("3 02/03 09:00 Produção Bloqueada"),
                                 u("2 02/03 00:00 Desclassificação Quartos"), u("1 01/03 10:00 Produção")}));
    // The checks below index cards up to 7; a shorter list has to end the test here rather than be
    // read past its end.
    ASSERT_EQ(cards.size(), 8u);
    // The index is the position in the list, not the sequence: with eight cards, position p holds
    // sequence 8 - p, so lines(6) is operation 2.
    const auto lines = [&](size_t card) { return QStringList(cards[card].lines.begin(), cards[card].lines.end()); };
    EXPECT_EQ(lines(6), (QStringList{u("Motivo - Hematoma"), u("Motivo - Abscesso"), u("Motivo - Contusão"),
                                      u("Motivo - Fratura"), u("Motivo - Contaminação"), u("Motivo - Gordura")}));
    // Unused lines are empty strings on a blocking card but a single blank on others, such as the
    // order below. The comparison tells them apart, so a change to either statement's filler shows
    // up here.
    EXPECT_EQ(lines(5), (QStringList{"", "", u("Usuário: qualidade"), "", u("Setor Responsável: 10 - Qualidade"),
                                      u("Motivo Bloqueio: 1 - Temperatura")}));
    EXPECT_EQ(lines(4).last(), u("Motivo Desbloqueio: 11 - Aprovado"));
    // The movement time, 07:45, is a value of its own and differs from the 07:30 that dates the
    // card.
    EXPECT_EQ(lines(3), (QStringList{u("O.P.: 701"), u("Linha de Produção: 5 - Desossa 1"), u("Descrição: OP 7"),
                                      u("Família: 1 - Cortes nobres"), u("Usuário: desossa"),
                                      u("Data Movimentação: 04/03/2024 07:45:00")}));
    EXPECT_EQ(lines(2), (QStringList{u("Pedido Nro: 7001"), u("Categoria: 1 - Venda MI"), u("Cliente: 101 - Bom Preço"), " ",
                                      u("Usuário: expedicao"), " "}));
    EXPECT_EQ(lines(1), (QStringList{u("Nota Fiscal: NF-e - 33001 - Série: 1"), u("Categoria: 1 - Venda MI"),
                                      u("Cliente: 101 - Bom Preço"), u("Pedido Nro: 7001"), " ", " "}));
    EXPECT_EQ(lines(0), (QStringList{u("Nro Requisição: 4501"), u("Usuário: maria"), " ", " ", " ", " "}));
    // The oldest card names the order that produced the box, 7, while the consumption card above
    // names the order that used it up, 701.
    EXPECT_EQ(lines(7), (QStringList{u("O.P.: 7"), u("Linha de Produção: 5 - Desossa 1"), u("Descrição: OP 7"),
                                      u("Família: 1 - Cortes nobres"), " ", " "}));
    EXPECT_EQ(cards[0].status, u("Requisitada"));
}

// The newest operation of each other kind of box: its name, lines, status and colour.
TEST_P(InquiryData, EachOperationKindReadsItsLines)
{
    struct Case {
        const char *box;
        const char *operation;
        QStringList lines;
        const char *status;
        StatusColour colour;
    };
    // Missing data leaves the caption standing with nothing after it: RECE000003 keeps "Nota
    // Fiscal: ", and PROD000008 keeps "Linha de Produção:  - " with the separator between two
    // empty parts. A null must not swallow the whole line. A reception whose invoice was cancelled
    // still counts as received and stays green.
    const Case cases[] = {
        {"RECE000002", "Recepção",
         {u("Nota Fiscal: NF-e - 15001 - Série: 1"), u("Categoria: 1 - Compra"), u("Fornecedor: 5001 - Frigorífico Parceiro"),
          u("Recepção Nro: 1"), " ", " "},
         "Recepcionada", StatusColour::Green},
        {"RECE000003", "Recepção",
         {u("Nota Fiscal: "), u("Categoria: "), u("Fornecedor: 5001 - Frigorífico Parceiro"), u("Recepção Nro: 2"), " ", " "},
         "Recepcionada", StatusColour::Green},
        {"RECE000004", "Recepção - NFe Cancelada",
         {u("Nota Fiscal: 33010 Série: 1"), u("Categoria: 1 - Venda MI"), u("Cliente: 5001 - Frigorífico Parceiro"),
          u("Recepção Nro: 3"), u("Data Cancelamento: 05/03/2024"), " "},
         "Recepcionada", StatusColour::Green},
        {"DEVO000005", "Devolução",
         {u("Nota Fiscal: NF-e - 880 - Série: 1"), u("Categoria: 2 - Devolução"), u("Cliente: 101 - Bom Preço"), u("B.O.: 1"),
          " ", " "},
         "Devolvida", StatusColour::Green},
        {"CANC000006", "Cancelada em Inventário",
         {u("Nro Inventário: 12"), u("Almoxarifado: 10 - Central"), " ", " ", " ", " "}, "Cancelada", StatusColour::Red},
        {"BLOQ000007", "Produção Bloqueada",
         {"", "", u("Usuário: qualidade"), "", u("Setor Responsável: 10 - Qualidade"), u("Motivo Bloqueio: 1 - Temperatura")},
         "Bloqueada", StatusColour::Red},
        {"PROD000008", "Produção", {u("O.P.: "), u("Linha de Produção:  - "), u("Descrição: "), u("Família:  - "), " ", " "},
         "Produzida", StatusColour::Green},
        {"ESTO000001", "Estorno Produção",
         {u("Usuário: producao"), u("Motivo: 2 - Duplicada"), u("Almoxarifado: 10 - Central"), " ", u("OP: 7 - OP 7"), " "},
         "Estornada", StatusColour::Red},
        {"ESTO000002", "Excluída - Devolução Física",
         {u("Usuário: expedicao"), u("Almoxarifado: 10 - Central"), u("B.O.: 1"), u("Cliente: 101-Bom Preço"), " ", " "},
         "Excluída", StatusColour::Red},
        {"ESTO000003", "Excluída - Recepção de Produtos",
         {u("Usuário: recepcao"), u("Almoxarifado: 10 - Central"), u("Recepção Nro.: 1"),
          u("Fornecedor: 501-Parceiro Fornecedor"), " ", " "},
         "Excluída", StatusColour::Red},
        {"HIST000001", "Requisição", {u("Nro Requisição: 4501"), u("Usuário: maria"), " ", " ", " ", " "}, "Requisitada",
         StatusColour::Grey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        const std::vector<inquiry::HistoryCard> cards = history(QString::fromLatin1(c.box));
        // front() on an empty vector is undefined, so a box without history ends the test at this
        // point.
        ASSERT_FALSE(cards.empty());
        const inquiry::HistoryCard &newest = cards.front();
        EXPECT_EQ(newest.operation, u(c.operation));
        EXPECT_EQ(QStringList(newest.lines.begin(), newest.lines.end()), c.lines);
        EXPECT_EQ(newest.status, u(c.status));
        EXPECT_EQ(newest.colour, c.colour);
    }
}

// An operation without a date numbers last on both engines, so it is the newest and sets the status.
TEST_P(InquiryData, AnUndatedOperationIsTheNewest)
{
    // Clears the date on every inventory row; the next test starts from a fresh suite.
    testing_support::exec(database, QStringLiteral("UPDATE velda_pcp.inventario SET data_fim_contagem = NULL"));
    const std::vector<inquiry::HistoryCard> cards = history(QStringLiteral("CANC000006"));
    QStringList seen;
    for (const inquiry::HistoryCard &card : cards)
        seen << QStringLiteral("%1 %2 %3").arg(card.sequence).arg(card.date.toString(u"dd/MM HH:mm"), card.operation);
    // A null date formats as empty text, hence the two blanks after the 2. The dated production
    // keeps number 1.
    EXPECT_EQ(seen, (QStringList{u("2  Cancelada em Inventário"), u("1 01/03 10:50 Produção")}));
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.front().status, u("Cancelada"));
}

TEST_P(InquiryData, TraceabilityOfEachKind)
{
    db::Query trace(database);
    inquiry::prepareTraceabilityQuery(trace);
    // Opens the trace for one label id and day and writes each row as "date | lot | origin |
    // weight". The weight is fixed at three decimals, so 95.4 must read 95.400.
    const auto rows = [&](qint64 id, const char *day) {
        inquiry::openTraceability(trace, id, QDate::fromString(QString::fromLatin1(day), Qt::ISODate));
        QStringList out;
        for (int r = 0; r < trace.recordCount(); ++r)
            out << QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(trace.value(r, 0).toDateTime().toString(u"dd/MM/yyyy"), trace.value(r, 1).toText(),
                            trace.value(r, 2).toText())
                       .arg(trace.value(r, 3).toDouble(), 0, 'f', 3);
        return out;
    };
    // The same received row is expected for three of the labels below. Bought quarters show the
    // supplier with its SIF number, own slaughter shows the farm with its town.
    const QString received = u("28/02/2024 | 1 | 5001 - Frigorífico Parceiro - SIF: 2015 | 95.400");
    EXPECT_EQ(rows(1, "2024-03-01"), QStringList{received}) << "received quarters its order deboned";
    // Rows come oldest day first, then by lot, so the reception of 28/02 stands before both lots
    // of 01/03.
    EXPECT_EQ(rows(11, "2024-03-01"),
              (QStringList{received, u("01/03/2024 | 1 | Fazenda Boa Vista - Rio Verde/GO | 70.500"),
                           u("01/03/2024 | 2 | Fazenda Santa Luzia - Jataí/GO | 59.500")}))
        << "bone-in: the label's quarters, summed by lot";
    EXPECT_EQ(rows(12, "2024-03-06"), QStringList{u("01/03/2024 | 1 | Fazenda Boa Vista - Rio Verde/GO | 100.000")})
        << "boneless: the quarters deboned for the labels printed that day";
    EXPECT_EQ(rows(15, "2024-03-01"), (QStringList{received, u("01/03/2024 | 1 | Fazenda Boa Vista - Rio Verde/GO | 15.000")}))
        << "offal: the company's lots of the programming day, once each";
    // A label without any origin gives an empty result, not an error.
    EXPECT_EQ(rows(8, "2024-03-07"), QStringList{}) << "nothing to trace";
}

TEST_P(InquiryData, AddressingFallsBackToAddressRoomAndLabelAddress)
{
    db::Query addressing(database);
    inquiry::prepareAddressingQuery(addressing);
    addressing.setParam(QStringLiteral("ID_LOTE_ENTRADA"), 1);
    addressing.open();
    QStringList out;
    for (int r = 0; r < addressing.recordCount(); ++r)
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                   .arg(addressing.value(r, 0).toDateTime().toString(u"dd/MM HH:mm"),
                        addressing.value(r, 1).toDateTime().toString(u"dd/MM HH:mm"), addressing.value(r, 2).toText(),
                        addressing.value(r, 3).toText(), addressing.value(r, 4).toText());
    // The last stay has no exit time and no room, and both must come out as empty text without
    // losing the row. Its address, Rua B, is the one the label query shows for the same box.
    EXPECT_EQ(out, (QStringList{u("01/03 10:30 | 01/03 20:00 | Câmara 01 | Rua B | camara.fria"),
                                u("01/03 20:05 | 02/03 08:00 | Câmara 02 | Rua A | camara.fria"),
                                u("02/03 08:05 |  |  | Rua B | empilhador")}));
    addressing.close();
    // A label that was never addressed simply has no rows.
    addressing.setParam(QStringLiteral("ID_LOTE_ENTRADA"), 8);
    addressing.open();
    EXPECT_EQ(addressing.recordCount(), 0);
}

// A box of a company not granted to the user is as good as missing: no label, no history, no
// traceability, no addressing; plain SQL still finds every one of them.
TEST_P(InquiryData, NothingOfACompanyNotGrantedIsShown)
{
    // Counts with plain SQL, outside the inquiry statements, to tell rows that are hidden from
    // rows that are gone.
    const auto count = [this](const QString &sql) { return testing_support::scalar(database, sql).toInt(); };
    // Reopens a prepared query with one new value and returns how many rows it shows.
    const auto shown = [this](db::Query &query, const char *param, const db::Value &value) {
        query.close();
        query.setParam(QString::fromLatin1(param), value);
        query.open();
        return query.recordCount();
    };
    // Prepared while the company is still granted and opened again after the grant is deleted, so
    // the label check also proves that grants are read at each open and not fixed when the
    // statement is prepared.
    db::Query label(database), addressing(database), trace(database);
    inquiry::prepareLabelQuery(label);
    inquiry::prepareAddressingQuery(addressing);
    inquiry::prepareTraceabilityQuery(trace);
    // The boxes must be visible first; otherwise the zeros below would also pass on an empty
    // plant.
    ASSERT_GT(shown(label, "NUMERO_CAIXA", QStringLiteral("HIST000001")), 0);
    ASSERT_FALSE(history(QStringLiteral("CANC000006")).empty());

    testing_support::exec(database, "DELETE FROM velda_fis.empresa_usuario WHERE codigo_empresa = 1");
    // Three different paths to a label: an ordinary box, one both live and reversed, and one whose
    // production was reversed. Each has to respect the grant.
    for (const char *box : {"HIST000001", "DUPL000009", "ESTO000001"}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(shown(label, "NUMERO_CAIXA", QString::fromLatin1(box)), 0);
        EXPECT_TRUE(history(QString::fromLatin1(box)).empty());
    }
    EXPECT_TRUE(history(QStringLiteral("CANC000006")).empty()) << "the inventory's warehouse is company 1's";
    EXPECT_EQ(shown(addressing, "ID_LOTE_ENTRADA", 1), 0);
    // The same id and day give one row in the traceability test, so the zero here comes from the
    // missing grant.
    inquiry::openTraceability(trace, 1, QDate(2024, 3, 1));
    EXPECT_EQ(trace.recordCount(), 0);
    // The rows are still in the tables, so it is the statements that hide them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE numero_caixa = 'HIST000001'"), 1);
    EXPECT_GT(count("SELECT COUNT(*) FROM velda_pcp.enderecamento_caixa WHERE id_lote_entrada = 1"), 0);
}

// Runs each InquiryData test once for every engine in kEngines, with engineName supplying the
// suffix that tells the runs apart in the results.
INSTANTIATE_TEST_SUITE_P(Engines, InquiryData, testing_support::kEngines, testing_support::engineName);

} // namespace
