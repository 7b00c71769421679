#pragma once

#include "connection.h"

namespace suite {

// Adds `labels` generated labels to a suite that already holds the demo plant, spread over
// its companies, warehouses, products, lines, orders, pallets and addresses, with a mix of
// statuses and consistent block documents and history. Shipped boxes go to generated customers'
// orders (six a production day, most invoiced); every box belongs to a production lot of 7,500
// consecutive boxes, so a lot has as many boxes in a small plant as in a large one. One
// transaction: all or nothing (a savepoint when the caller already holds a transaction).
void generatePlant(db::Connection &connection, int labels);

// Leaves a generated plant as a working plant's tables are: with statistics for the planners
// (a new SQLite suite has none), and on PostgreSQL vacuumed, as autovacuum would have left it a
// minute later. Measured before that, the first searches set the rows' hint bits and raced
// autovacuum for the two cores: a million-label plant's searches took up to twice as long.
// Outside any transaction.
void settlePlant(db::Connection &connection);

} // namespace suite
