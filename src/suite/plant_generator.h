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

} // namespace suite
