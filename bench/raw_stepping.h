#pragma once

#include "value.h"

#include <QByteArray>

#include <vector>

// A statement stepped through the engines' C API as the drivers would run it: the text with
// the engine's placeholders, bound by the drivers' rules, every column of every row read once.
namespace bench {

struct RawStatement {
    QByteArray sql;
    std::vector<db::Value> params;
};

// The row count.
int rawSqlite(void *sqlite, const RawStatement &statement);
int rawPostgres(void *pgconn, const RawStatement &statement);

} // namespace bench
