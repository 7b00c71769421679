#pragma once

#include "recall_trace.h"

#include <QString>

namespace db {
class Database;
}

// The sortable list of a recall as XLSX, one row per box: lot, product, quantity and unit (kg, or
// one box when it has no weight), status, where the plant keeps it or which customer received it
// with the customer's address, dispatch date, invoice and its date, order and company.
namespace quality::recall {

// The boxes the key of the start box traces now. Returns the number of rows written.
int exportTracedList(db::Database &database, const StartLabel &start, RecallKey key, const QString &path);

// The boxes of a saved case as its snapshot holds them; nothing when the case is of a company
// not granted to the user. Returns the number of rows written.
int exportCaseList(db::Database &database, qint64 idRecolhimento, const QString &path);

} // namespace quality::recall
