#pragma once

#include "value.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace db {
class Query;
}

namespace inquiry {

// How a label's state reads at a glance: COR 0 green (in stock, released), 1 red (blocked,
// reversed, cancelled), anything else grey (gone: sold, consumed, requisitioned).
enum class StatusColour { Green, Red, Grey };
StatusColour statusColour(const db::Value &cor);

// One operation of a label's history as its card shows it.
struct HistoryCard {
    qint64 sequence = 0; // 1 for the oldest operation
    QDateTime date;
    QString operation;
    std::array<QString, 6> lines;
    QString status;
    StatusColour colour = StatusColour::Grey;
};

// The cards of an open history query, in its order (newest first).
std::vector<HistoryCard> historyCards(const db::Query &history);

} // namespace inquiry
