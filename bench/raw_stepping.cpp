/*
 * Runs one statement with its values directly on sqlite3 or libpq, reads the columns of each row
 * and returns the row count. Both functions choose a binding by value type and fold what they read
 * into a shared sink. SQLite delivers rows step by step, while libpq holds the whole result before
 * the first read. The handle arrives as a void pointer and is cast unchecked, so the caller must
 * match function and engine. Engine errors leave as db::Error.
 */
#include "raw_stepping.h"

#include "error.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace bench {

namespace {

// Keeps the compiler from dropping the column reads.
volatile quint64 sink = 0;

} // namespace

int rawSqlite(void *sqlite, const RawStatement &statement)
{
    auto *db = static_cast<sqlite3 *>(sqlite);
    const QByteArray &sql = statement.sql;
    const std::vector<db::Value> &params = statement.params;
    sqlite3_stmt *stmt = nullptr;
    // When preparation fails `stmt` stays null, so there is nothing to finalize before throwing.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
    // The same binding rules as the driver: empty text travels as null.
    for (int i = 0; i < int(params.size()); ++i) {
        const db::Value &value = params[size_t(i)];
        switch (value.type()) {
        case db::FieldType::Integer:
            sqlite3_bind_int64(stmt, i + 1, value.toInt());
            break;
        case db::FieldType::Decimal:
            sqlite3_bind_double(stmt, i + 1, value.toDouble());
            break;
        case db::FieldType::Text:
        case db::FieldType::DateTime: {
            const QByteArray utf8 = value.toText().toUtf8();
            if (utf8.isEmpty())
                sqlite3_bind_null(stmt, i + 1);
            else
                sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case db::FieldType::Unknown:
            sqlite3_bind_null(stmt, i + 1);
            break;
        }
    }
    const int columns = sqlite3_column_count(stmt);
    int rows = 0;
    quint64 sum = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            // The type is asked for before any value is read, since a conversion may change what
            // SQLite reports.
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                sum += quint64(sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT:
                sum += quint64(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_NULL:
                break;
            default:
                // The text call comes first so that the byte count refers to the UTF-8 form just
                // produced.
                sqlite3_column_text(stmt, c);
                sum += quint64(sqlite3_column_bytes(stmt, c));
            }
        }
    }
    // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means all rows were read.
    // Finalizing first frees the statement on both paths, and the connection still holds the
    // message of the failed step.
    const bool failed = rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (failed)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
    sink = sink + sum;
    return rows;
}

int rawPostgres(void *pgconn, const RawStatement &statement)
{
    auto *conn = static_cast<PGconn *>(pgconn);
    const QByteArray &sql = statement.sql;
    const std::vector<db::Value> &params = statement.params;
    // The same parameter types and text forms as the driver sends.
    const int count = int(params.size());
    const auto n = static_cast<size_t>(count);
    std::vector<QByteArray> texts(n);
    // Entries left at nullptr travel as SQL NULL. Empty text stays that way, as in the SQLite
    // function.
    std::vector<const char *> values(n, nullptr);
    // Type 0 leaves the choice to the server, which is what text and unknown values get.
    std::vector<Oid> types(n, 0);
    for (int i = 0; i < count; ++i) {
        const db::Value &value = params[size_t(i)];
        switch (value.type()) {
        case db::FieldType::Integer: types[size_t(i)] = 20; break;
        case db::FieldType::Decimal: types[size_t(i)] = 1700; break;
        case db::FieldType::DateTime: types[size_t(i)] = 1114; break;
        default: break;
        }
        // `texts` has its full size from the start, so the pointers stored in `values` stay valid
        // until the call below.
        texts[size_t(i)] = value.toText().toUtf8();
        if (!texts[size_t(i)].isEmpty())
            values[size_t(i)] = texts[size_t(i)].constData();
    }
    PGresult *res = PQexecParams(conn, sql.constData(), count, types.data(), values.data(), nullptr, nullptr, 0);
    // Only a result that can carry rows passes, so a command returning none, such as an INSERT
    // without RETURNING, throws here. The message is copied and the result cleared before the
    // throw.
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn));
        PQclear(res);
        throw db::Error(message);
    }
    const int rows = PQntuples(res), columns = PQnfields(res);
    quint64 sum = 0;
    // Reading the first byte is valid even for an empty value, because libpq ends each value with
    // a zero byte.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!PQgetisnull(res, r, c))
                sum += quint64(PQgetvalue(res, r, c)[0]) + quint64(PQgetlength(res, r, c));
    PQclear(res);
    sink = sink + sum;
    return rows;
}

} // namespace bench
