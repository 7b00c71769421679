/*
 * Draws the history cards in a scrolling column. setCards throws away the widgets of the previous
 * label and builds new ones through cardWidget, which paints the band with colourOf. The layout
 * ends in a stretch that stays for the panel's whole life, and both setCards and cardCount reckon
 * with it.
 */
#include "history_panel.h"

#include "formats.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace inquiry {

namespace {

QWidget *cardWidget(const HistoryCard &card, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("card%1").arg(card.sequence));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); // scroll rather than squeeze
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    frame->setPalette(palette);

    // Every text of a card comes from the database: shown as it is, never as markup.
    auto *band = new QLabel(frame);
    band->setObjectName(QStringLiteral("band"));
    band->setTextFormat(Qt::PlainText);
    const QString when = card.date.isValid()
                             ? toolkit::formatDate(card.date.date()) + card.date.toString(QStringLiteral(" HH:mm:ss"))
                             : QString();
    // The two texts go in through one arg call, so a percent sign followed by a digit in the
    // operation's name is not taken for a placeholder.
    band->setText(QStringLiteral("%1    %2    %3").arg(card.sequence).arg(when, card.operation));
    band->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font-weight: bold; padding: 3px 6px; }")
                            .arg(colourOf(card.colour).name()));

    auto *lines = new QGridLayout;
    lines->setContentsMargins(8, 2, 8, 6);
    lines->setVerticalSpacing(1);
    lines->setHorizontalSpacing(24);
    const auto line = [frame](const QString &text) {
        auto *label = new QLabel(frame);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    // Lines 1, 2, 3, 5 and 6 in a column; line 4 to the right of line 1.
    lines->addWidget(line(card.lines[0]), 0, 0);
    lines->addWidget(line(card.lines[3]), 0, 1);
    int row = 1;
    // Indexes 1, 2, 4 and 5 fill grid rows 1 to 4 and span both columns; index 3 already stands
    // beside index 0.
    for (size_t n : {1u, 2u, 4u, 5u})
        lines->addWidget(line(card.lines[n]), row++, 0, 1, 2);
    lines->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(band);
    layout->addLayout(lines);
    return frame;
}

} // namespace

QColor colourOf(StatusColour colour)
{
    // There is no default branch, so the compiler can warn when a new colour is left out. Grey
    // leaves the switch and takes the final return.
    switch (colour) {
    case StatusColour::Green: return QColor(0, 128, 0);
    case StatusColour::Red: return QColor(192, 0, 0);
    case StatusColour::Grey: break;
    }
    return QColor(128, 128, 128);
}

HistoryPanel::HistoryPanel(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    content_ = new QWidget(this);
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(4, 4, 4, 4);
    column_->setSpacing(6);
    // The stretch keeps a short history at the top of the panel.
    column_->addStretch();
    setWidget(content_);
}

void HistoryPanel::setCards(const std::vector<HistoryCard> &cards)
{
    // Stops at one item, the stretch. takeAt hands over the layout item but does not delete its
    // widget, so the widget goes first, while the item can still name it.
    while (column_->count() > 1) {
        QLayoutItem *item = column_->takeAt(0);
        delete item->widget();
        delete item;
    }
    // Inserting at a rising index keeps the given order and leaves the stretch last.
    int at = 0;
    for (const HistoryCard &card : cards)
        column_->insertWidget(at++, cardWidget(card, content_));
}

int HistoryPanel::cardCount() const
{
    return column_->count() - 1;
}

} // namespace inquiry
