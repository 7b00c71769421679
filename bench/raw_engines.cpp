/*
 * Runs SQL straight through the SQLite and libpq C APIs, so that benchmarks have a baseline
 * without the driver on top. The public functions look at the connection's engine, cast its native
 * handle and hand over to the matching SQLite or PostgreSQL routine. One path runs a parameterised
 * query, reads the columns of each row and returns the row count. The other times a complete block
 * or unblock transaction: ids are staged under key 1, copied to a session table, and then drive
 * the history insert and the flag update. Both engines share the SQL for those last steps, so a
 * change to it affects both measurements.
 */
#include "bench_support.h"

#include "error.h"

#include <libpq-fe.h>
#include <sqlite3.h>

// The module's statements stepped through the engines' C APIs, for the benchmarks' comparisons.
namespace bench {

namespace {

// Keeps the compiler from dropping the column reads.
volatile quint64 sink = 0;

// Fetches each value in its stored type and folds it into a sum, so the time covers column access
// as well as stepping. Returns the number of rows; a failed prepare or step throws db::Error.
int rawSqlite(sqlite3 *db, const RawStatement &statement)
{
    const QByteArray &sql = statement.sql;
    const std::vector<db::Value> &params = statement.params;
    sqlite3_stmt *stmt = nullptr;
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
            // These bytes live only until the end of this case, while the statement runs after the
            // loop, hence SQLITE_TRANSIENT below, which makes SQLite take its own copy.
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
                // The text call comes before the byte count so that the count refers to the UTF-8
                // form.
                sqlite3_column_text(stmt, c);
                sum += quint64(sqlite3_column_bytes(stmt, c));
            }
        }
    }
    // The loop ends on any code other than SQLITE_ROW, so only SQLITE_DONE means the result was
    // read to its end. The statement is finalized before the throw, which releases it on both
    // outcomes.
    const bool failed = rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (failed)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
    sink = sink + sum;
    return rows;
}

// Sends parameters as text and receives the whole result at once, then walks it cell by cell.
// Returns the row count.
int rawPostgres(PGconn *conn, const RawStatement &statement)
{
    const QByteArray &sql = statement.sql;
    const std::vector<db::Value> &params = statement.params;
    // The same parameter types and text forms as the driver sends.
    const int count = int(params.size());
    const auto n = static_cast<size_t>(count);
    std::vector<QByteArray> texts(n);
    // An entry left at nullptr is sent as SQL NULL, which is how empty text and null values
    // travel.
    std::vector<const char *> values(n, nullptr);
    // Type 0 leaves the server to infer the parameter's type, as happens for text.
    std::vector<Oid> types(n, 0);
    for (int i = 0; i < count; ++i) {
        const db::Value &value = params[size_t(i)];
        switch (value.type()) {
        case db::FieldType::Integer: types[size_t(i)] = 20; break;
        case db::FieldType::Decimal: types[size_t(i)] = 1700; break;
        case db::FieldType::DateTime: types[size_t(i)] = 1114; break;
        default: break;
        }
        texts[size_t(i)] = value.toText().toUtf8();
        // Only a pointer is stored, so the byte array in texts must stay alive and unchanged until
        // PQexecParams returns.
        if (!texts[size_t(i)].isEmpty())
            values[size_t(i)] = texts[size_t(i)].constData();
    }
    PGresult *res = PQexecParams(conn, sql.constData(), count, types.data(), values.data(), nullptr, nullptr, 0);
    // Only a statement that yields a result set passes; one that completes without returning
    // columns also ends in the throw.
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn));
        PQclear(res);
        throw db::Error(message);
    }
    const int rows = PQntuples(res), columns = PQnfields(res);
    quint64 sum = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!PQgetisnull(res, r, c))
                sum += quint64(PQgetvalue(res, r, c)[0]) + quint64(PQgetlength(res, r, c));
    PQclear(res);
    sink = sink + sum;
    return rows;
}

// MIN without GROUP BY reduces the cross join to one row, so a single document is inserted and a
// single id comes back.
const char *const kRawDocument =
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (codigo_empresa, id_setor_industria, id_motivo_bloqueio, "
    "numero_documento, observacao, usuario_bloqueio, data_bloqueio) "
    "SELECT 1, MIN(id_setor_industria), MIN(id_motivo_bloqueio), 'RNC-2', 'x', db_user(), sysdate() "
    "FROM velda_pcp.setor_industria, velda_pcp.motivo_bloqueio "
    "RETURNING id_bloqueio_lote_entrada";

// The staged keys read once into a table of the session's own, as the module does: reading the
// session-private list row by row in each statement costs more than the writes.
const char *const kRawTargets[] = {
    "CREATE TEMP TABLE IF NOT EXISTS qc_raw_alvo (id_lote_entrada BIGINT)",
    "DELETE FROM qc_raw_alvo",
    "INSERT INTO qc_raw_alvo SELECT numero FROM velda.clausula_in WHERE chave = 1",
};

// Builds one history row per staged id. The document goes in as bare SQL, either an id's digits or
// the word NULL: with blocked 1 and document "42" the select list reads 1, sysdate(), db_user(),
// 42.
QString rawHistory(int blocked, const QString &document)
{
    return QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, "
                          "id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada, "
                          "numero_documento, observacao_parecer) SELECT numero, "
                          "(SELECT MIN(id_setor_industria) FROM velda_pcp.setor_industria), "
                          "(SELECT MIN(id_motivo_bloqueio) FROM velda_pcp.motivo_bloqueio), %1, sysdate(), db_user(), %2, "
                          "'RNC-2', 'x' FROM qc_raw_alvo")
        .arg(blocked)
        .arg(document);
}

// Relies on qc_raw_alvo already holding the ids of this run.
QString rawFlags(int blocked)
{
    return QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = %1 WHERE id_lote_entrada IN "
                          "(SELECT id_lote_entrada FROM qc_raw_alvo)")
        .arg(blocked);
}

// The ids as one array literal: "{1,2,3}" for PostgreSQL, "[1,2,3]" (JSON) for SQLite.
QByteArray idArray(const std::vector<qint64> &ids, char open, char close)
{
    // An empty list gives just the two brackets, which expand to no rows.
    QByteArray text(1, open);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += ',';
        text += QByteArray::number(ids[i]);
    }
    return text + close;
}

void rawBlockSqlite(sqlite3 *db, const std::vector<qint64> &ids, int blocked)
{
    const auto exec = [db](const QString &sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); };
    exec(QStringLiteral("BEGIN"));
    // Rows left under key 1 by an earlier run would otherwise be blocked along with the new ids.
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    sqlite3_stmt *stage = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO velda.clausula_in (chave, numero) SELECT 1, value FROM json_each(?1)", -1, &stage,
                       nullptr);
    const QByteArray array = idArray(ids, '[', ']');
    // SQLITE_STATIC avoids a copy; array must therefore outlive the statement, which is finalized
    // below.
    sqlite3_bind_text(stage, 1, array.constData(), int(array.size()), SQLITE_STATIC);
    sqlite3_step(stage);
    sqlite3_finalize(stage);
    // The temporary table outlasts the transaction, so a repeat run finds it and has to empty it
    // before copying.
    for (const char *sql : kRawTargets)
        exec(QString::fromLatin1(sql));
    // Unblocking creates no document, so its history rows carry NULL here.
    QString document = QStringLiteral("NULL");
    if (blocked) {
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, kRawDocument, -1, &insert, nullptr);
        sqlite3_step(insert);
        // The id has to be read before finalize, which discards the current row.
        document = QString::number(sqlite3_column_int64(insert, 0));
        sqlite3_finalize(insert);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
}

void rawBlockPostgres(PGconn *conn, const std::vector<qint64> &ids, int blocked)
{
    const auto exec = [conn](const QString &sql) { PQclear(PQexec(conn, sql.toUtf8().constData())); };
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = 1"));
    const QByteArray array = idArray(ids, '{', '}');
    // The ids travel as one text parameter, and the CAST gives it its array type: "{4,9}" unnests
    // into the rows (1, 4) and (1, 9).
    const char *values[] = {array.constData()};
    PQclear(PQexecParams(conn, "INSERT INTO velda.clausula_in (chave, numero) SELECT 1, unnest(CAST($1 AS BIGINT[]))", 1,
                         nullptr, values, nullptr, nullptr, 0));
    for (const char *sql : kRawTargets)
        exec(QString::fromLatin1(sql));
    QString document = QStringLiteral("NULL");
    if (blocked) {
        PGresult *res = PQexec(conn, kRawDocument);
        // The value belongs to the result, so it is copied into the string before PQclear frees
        // it.
        document = QString::fromLatin1(PQgetvalue(res, 0, 0));
        PQclear(res);
    }
    exec(rawHistory(blocked, document));
    exec(rawFlags(blocked));
    exec(QStringLiteral("COMMIT"));
}

} // namespace

void rawExec(db::Connection &connection, const char *sql)
{
    if (connection.engine() == db::Engine::Sqlite)
        sqlite3_exec(static_cast<sqlite3 *>(connection.native()), sql, nullptr, nullptr, nullptr);
    else
        PQclear(PQexec(static_cast<PGconn *>(connection.native()), sql));
}

// The measured seconds include building the id array and the COMMIT, not just the writes.
double rawBlock(db::Connection &connection, const std::vector<qint64> &ids, int blocked)
{
    const auto start = Clock::now();
    if (connection.engine() == db::Engine::Sqlite)
        rawBlockSqlite(static_cast<sqlite3 *>(connection.native()), ids, blocked);
    else
        rawBlockPostgres(static_cast<PGconn *>(connection.native()), ids, blocked);
    return secondsSince(start);
}

// The returned row count lets a caller compare runs; errors from either engine arrive as
// db::Error.
int rawRun(db::Connection &connection, const RawStatement &statement)
{
    return connection.engine() == db::Engine::Sqlite ? rawSqlite(static_cast<sqlite3 *>(connection.native()), statement)
                                                     : rawPostgres(static_cast<PGconn *>(connection.native()), statement);
}

} // namespace bench
