/*
 * Runs statements on one SQLite handle and returns their rows as a ResultSet. run() compiles the
 * text, binds the values by position, settles the column types and then steps the statement while
 * a SqliteRowReader collects the rows. Errors from preparing and stepping go through fail(), which
 * reads them from the handle, so it has to run before another call replaces them. A cancel travels
 * through a shared flag: interrupt() sets it, and fail() uses it to tell a requested stop from
 * other errors. open() configures its handle with prepareSqlite(), while the constructor takes a
 * handle as it is.
 */
#include "sqlite_connection.h"

#include "error.h"
#include "sqlite_rows.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace db {

namespace {

// The first matching test wins, so the order matters: VARCHAR(20) becomes Text and NUMERIC(10,2)
// Decimal, but any name containing INT is Integer before the later tests run. BLOB matches none
// and stays Unknown, leaving the type to the first value read.
FieldType declaredType(const char *decl)
{
    // SQLite gives no declared type for an expression or a subquery column.
    if (!decl)
        return FieldType::Unknown;
    const QByteArray t = QByteArray(decl).toUpper();
    if (t.contains("INT"))
        return FieldType::Integer;
    if (t.contains("DATE") || t.contains("TIME"))
        return FieldType::DateTime;
    if (t.contains("CHAR") || t.contains("TEXT") || t.contains("CLOB"))
        return FieldType::Text;
    if (t.contains("NUM") || t.contains("DEC") || t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB"))
        return FieldType::Decimal;
    return FieldType::Unknown;
}

void bind(sqlite3_stmt *stmt, int index, const Value &value)
{
    switch (value.type()) {
    case FieldType::Integer:
        sqlite3_bind_int64(stmt, index, value.toInt());
        return;
    case FieldType::Decimal:
        sqlite3_bind_double(stmt, index, value.toDouble());
        return;
    case FieldType::Text:
    case FieldType::DateTime: {
        const QByteArray utf8 = value.toText().toUtf8();
        // An empty text is bound as NULL, so a comparison such as "col = ?1" with it matches no
        // row.
        if (utf8.isEmpty())
            sqlite3_bind_null(stmt, index);
        else
            sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    case FieldType::Unknown:
        sqlite3_bind_null(stmt, index);
        return;
    }
}

// Convert is the const-lvalue overload of toUpper or toLower. The converted text may differ in
// length from the input (one "ß" becomes "SS"), so the result's size comes from the new bytes.
template <QString (QString::*Convert)() const &>
void convertCase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    // The bytes die with this scope, which is why the result is passed as SQLITE_TRANSIENT: SQLite
    // then makes its own copy.
    const QByteArray out = (QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).*Convert)().toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Finalizes on scope exit, so a failed step never leaks the statement.
struct StatementGuard {
    sqlite3_stmt *stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// Holds the connection's own mutex across a whole statement. Each step takes it anyway; held
// here, the many calls that read a row take it again as its owner, which costs no atomic
// operation (a large search reads ten million values). sqlite3_interrupt takes no mutex, so a
// cancel still reaches the statement.
class ConnectionLock {
public:
    // In a threading mode without connection mutexes the handle returns null here, and entering or
    // leaving a null mutex does nothing.
    explicit ConnectionLock(sqlite3 *db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
    ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
    ConnectionLock(const ConnectionLock &) = delete;
    ConnectionLock &operator=(const ConnectionLock &) = delete;

private:
    sqlite3_mutex *mutex_;
};

} // namespace

void prepareSqlite(sqlite3 *db)
{
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;", nullptr, nullptr, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // These replace the built-in one-argument functions, which only convert ASCII letters.
    // SQLITE_DETERMINISTIC lets SQLite accept them in places such as an index on an expression.
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &convertCase<&QString::toUpper>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &convertCase<&QString::toLower>, nullptr, nullptr, nullptr);
}

SqliteConnection::SqliteConnection(sqlite3 *db, Ownership ownership)
    : db_(db), ownership_(ownership)
{
    if (!db_)
        throw Error(QCoreApplication::translate("db::SqliteConnection",
                                                "Conexão SQLite inválida: o identificador recebido é nulo."));
}

SqliteConnection::~SqliteConnection()
{
    if (ownership_ == Ownership::Owned)
        sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // A failed open can still return a handle that must be closed; closing null does nothing.
        // The message is copied first because it belongs to the handle.
        sqlite3_close_v2(db);
        throw Error(message);
    }
    prepareSqlite(db);
    return std::make_unique<SqliteConnection>(db, Ownership::Owned);
}

void SqliteConnection::fail() const
{
    if (sqlite3_errcode(db_) == SQLITE_INTERRUPT && interruptRequested_.load())
        throw Cancelled();
    throw Error(QString::fromUtf8(sqlite3_errmsg(db_)));
}

void SqliteConnection::interrupt()
{
    // Set before the engine is told to stop, so the thread that sees SQLITE_INTERRUPT in fail()
    // already finds the flag and reports Cancelled.
    interruptRequested_.store(true);
    sqlite3_interrupt(db_);
}

sqlite3_stmt *SqliteConnection::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // No tail pointer is requested, so only the first statement of the text is compiled;
    // runScript() handles several.
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        fail();
    // SQLite reports success with a null statement when the text holds only blanks or comments.
    if (!stmt)
        throw Error(QCoreApplication::translate("db::SqliteConnection", "Comando SQL vazio."));
    return stmt;
}

ResultSet SqliteConnection::run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared)
{
    statementStarting();
    // Declared before the guard so that the statement is finalized while the mutex is still held.
    const ConnectionLock lock(db_);
    StatementGuard guard{prepare(sql)};
    sqlite3_stmt *stmt = guard.stmt;
    // SQLite counts parameters from 1, so params[0] fills ?1.
    for (size_t i = 0; i < params.size(); ++i)
        bind(stmt, int(i + 1), params[i]);

    // Each column's type once: the caller's, else the declared type of its table column; a
    // computed column takes the type of its first value.
    ResultSet result;
    const int columnCount = sqlite3_column_count(stmt);
    result.columns.resize(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        // The lookup uses the upper-cased name, so the keys of `declared` must be in upper case.
        result.columns[c] = {name, declared.value(name.toUpper(), declaredType(sqlite3_column_decltype(stmt, c)))};
    }
    // The reader keeps references into `result` and copies the types now, so the columns must be
    // complete here. Being declared after `result`, it is destroyed first, which ends its thread
    // before the vectors go away if a step throws.
    SqliteRowReader reader(result.columns, result.rows);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        reader.read(stmt);
        rowFetched();
    }
    if (rc != SQLITE_DONE)
        fail();
    reader.finish();
    // SQLite keeps the count of the last change, so after a plain SELECT it would still report an
    // earlier statement's rows.
    if (!sqlite3_stmt_readonly(stmt))
        result.rowsAffected = sqlite3_changes64(db_);
    return result;
}

void SqliteConnection::runScript(const QString &script)
{
    char *message = nullptr;
    // Statements run in order up to the first failure; the earlier ones keep their effect unless a
    // transaction around them is rolled back.
    if (sqlite3_exec(db_, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw Error(text);
    }
}

bool SqliteConnection::inTransaction() const
{
    // Autocommit is off while a transaction is open, whoever began it on this handle, and comes
    // back on if SQLite itself rolls back after an error.
    return !sqlite3_get_autocommit(db_);
}

} // namespace db
