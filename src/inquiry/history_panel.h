#pragma once

#include "history_cards.h"

#include <QColor>
#include <QScrollArea>

class QVBoxLayout;

namespace inquiry {

// The colour a status or a card's band is painted in.
QColor colourOf(StatusColour colour);

// The history as a column of cards, one per operation: a coloured band with the order number, the
// date and the operation's name, and below it the six lines (the fourth beside the first).
class HistoryPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget *parent = nullptr);

    void setCards(const std::vector<HistoryCard> &cards);
    int cardCount() const;

private:
    QWidget *content_;
    QVBoxLayout *column_;
};

} // namespace inquiry
