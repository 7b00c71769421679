/*
 * Loads the demo data into a fresh suite on the engine under test and checks that the label
 * inquiry, run over the box numbers stored there, yields the expected operations, colours and
 * traceability. The fixture opens and fills the database; the test then turns the history of each
 * box into cards and gathers their names, colours and line counts. Nothing is asserted inside that
 * loop, because the sets are complete just after the last box.
 */
#include "database.h"
#include "engines.h"
#include "history_cards.h"
#include "inquiry_statements.h"
#include "query.h"
#include "suite.h"
#include "suite_fixture.h"
#include "view_statements.h"

#include <gtest/gtest.h>

#include <QSet>

using db::Engine;

namespace {

// The demo plant lets a person see every kind of operation, every status colour and every kind of
// traceability in the label inquiry.
class DemoInquiry : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        auto connection = testing_support::openFreshSuite(GetParam());
        suite::loadDemoData(*connection);
        testing_support::grantDemoCompanies(*connection);
        database.adopt(std::move(connection));
    }

    QStringList boxes()
    {
        // UNION drops duplicates, so a number that is both live and reversed is read once, and a
        // box known just from its reversal still gets a turn.
        db::Query query(database);
        query.setSql({QStringLiteral("SELECT numero_caixa FROM velda_pcp.lote_entrada UNION "
                                     "SELECT numero_caixa FROM velda_pcp.lote_entrada_estorno")});
        query.open();
        QStringList all;
        for (int r = 0; r < query.recordCount(); ++r)
            all << query.value(r, 0).toText();
        return all;
    }

    int traceabilityRows(qint64 idLoteEntrada, const char *day)
    {
        db::Query query(database);
        inquiry::prepareTraceabilityQuery(query);
        inquiry::openTraceability(query, idLoteEntrada, QDate::fromString(QString::fromLatin1(day), Qt::ISODate));
        return query.recordCount();
    }

    db::Database database;
};

TEST_P(DemoInquiry, ShowsEveryOperationColourAndTraceabilityKind)
{
    db::Query history(database);
    inquiry::prepareHistoryQuery(history);
    QSet<QString> operations;
    QSet<inquiry::StatusColour> colours;
    int mostReasons = 0;
    for (const QString &box : boxes()) {
        history.close();
        history.setParam(QStringLiteral("NUMERO_CAIXA"), box);
        history.open();
        const std::vector<inquiry::HistoryCard> cards = inquiry::historyCards(history);
        // The front card alone gives the colour of a box; a box without cards adds none.
        if (!cards.empty())
            colours << cards.front().colour;
        for (const inquiry::HistoryCard &card : cards) {
            operations << card.operation;
            if (card.operation == QString::fromUtf8("Desclassificação Quartos"))
                mostReasons = std::max(mostReasons, int(std::count_if(card.lines.begin(), card.lines.end(),
                                                                       [](const QString &l) { return !l.isEmpty(); })));
        }
    }
    const QStringList expected = {
        "Estorno Produção", "Excluída - Devolução Física", "Excluída - Recepção de Produtos", "Produção Bloqueada",
        "Produção Desbloqueada", "Recepção", "Recepção - NFe Cancelada", "Expedição", "Faturamento", "Devolução",
        "Requisição", "Cancelada em Inventário", "Consumo em O.P.", "Desclassificação Quartos", "Produção"};
    for (const QString &operation : expected)
        EXPECT_TRUE(operations.contains(operation)) << operation.toStdString();
    EXPECT_EQ(colours, (QSet<inquiry::StatusColour>{inquiry::StatusColour::Green, inquiry::StatusColour::Red,
                                                     inquiry::StatusColour::Grey}));
    // The match is exact: a card that filled a seventh line would fail here, and so would demo
    // data whose fullest card has five reasons.
    EXPECT_EQ(mostReasons, 6) << "a label with more than six declassification reasons";

    // The three label ids belong to the demo data; renumbering its labels means choosing new ids
    // here.
    EXPECT_GT(traceabilityRows(3, "2024-03-01"), 0) << "bone-in";
    EXPECT_GT(traceabilityRows(47, "2024-03-01"), 0) << "boneless";
    EXPECT_GT(traceabilityRows(5, "2024-03-01"), 0) << "offal";
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoInquiry, testing_support::kEngines, testing_support::engineName);

} // namespace
