#pragma once

#include "connection.h"

namespace suite {

// Adds `labels` generated labels to a suite that already holds the demo plant, spread over
// its companies, warehouses, products, lines, orders, pallets and addresses, with a mix of
// statuses and consistent block documents and history. One transaction: all or nothing
// (a savepoint when the caller already holds a transaction).
void generatePlant(db::Connection &connection, int labels);

} // namespace suite
