/*
 * Turns the rows of an open history query into plain card values that can be drawn without the
 * query. Column positions are looked up once, then one card is built for each row in the query's
 * own order, with COR mapped by statusColour.
 */
#include "history_cards.h"

#include "fixed_words.h"
#include "query.h"

namespace inquiry {

StatusColour statusColour(const db::Value &cor)
{
    // A null is settled before the conversion, so the result does not hang on what toInt gives for
    // it: a 0 would paint the card green.
    if (cor.isNull())
        return StatusColour::Grey;
    switch (cor.toInt()) {
    case 0: return StatusColour::Green;
    case 1: return StatusColour::Red;
    default: return StatusColour::Grey;
    }
}

std::vector<HistoryCard> historyCards(const db::Query &history)
{
    const auto column = [&history](const QString &name) { return history.fieldIndex(name); };
    const int sequence = column(QStringLiteral("SEQUENCIA_OPERACAO")), date = column(QStringLiteral("DATA_OPERACAO")),
              operation = column(QStringLiteral("OPERACAO")), status = column(QStringLiteral("STATUS")),
              cor = column(QStringLiteral("COR"));
    std::array<int, 6> lines{};
    // LINHA_1 lands at index 0 and LINHA_6 at index 5.
    for (int n = 0; n < 6; ++n)
        lines[size_t(n)] = column(QStringLiteral("LINHA_%1").arg(n + 1));

    std::vector<HistoryCard> cards;
    cards.reserve(size_t(history.recordCount()));
    for (int row = 0; row < history.recordCount(); ++row) {
        HistoryCard card;
        card.sequence = history.value(row, sequence).toInt();
        card.date = history.value(row, date).toDateTime();
        card.operation = shell::fixedWordText(history.value(row, operation).toText());
        for (size_t n = 0; n < lines.size(); ++n)
            card.lines[n] = history.value(row, lines[n]).toText();
        card.status = shell::fixedWordText(history.value(row, status).toText());
        card.colour = statusColour(history.value(row, cor));
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace inquiry
