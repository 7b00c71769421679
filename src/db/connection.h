#pragma once

#include "value.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <vector>

namespace db {

enum class Engine { Sqlite, Postgres };

struct Column {
    QString name;
    FieldType type = FieldType::Unknown;
};

using Row = std::vector<Value>;

// The column of that name, matched without regard to case; -1 when there is none.
inline int columnIndex(const std::vector<Column> &columns, QStringView name)
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Types a statement's caller gives some result columns (upper-case names), over what the engine
// says: a driver reads those columns' values as that type straight away.
using FieldTypes = QHash<QString, FieldType>;

struct ResultSet {
    std::vector<Column> columns;
    std::vector<Row> rows;
    qint64 rowsAffected = 0;
};

// Whether dropping the driver closes the native connection. A host's handle is only borrowed.
enum class Ownership { Owned, Borrowed };

// One engine's connection. Statements arrive with numbered placeholders already in the
// engine's own style; every failure throws db::Error with the engine's message.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Engine engine() const = 0;
    virtual void *native() const = 0;

    virtual ResultSet run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared) = 0;
    ResultSet run(const QString &sql, const std::vector<Value> &params) { return run(sql, params, {}); }
    // Several statements with no parameters, such as a schema script.
    virtual void runScript(const QString &script) = 0;
    // True while an explicit transaction is open on the native connection.
    virtual bool inTransaction() const = 0;

    // Asks the statement running now, on another thread, to stop: it then fails with
    // db::Cancelled. Safe from any thread; a request made while no statement runs is dropped
    // when the next statement starts.
    virtual void interrupt() = 0;
    // Rows the running statement (or the last one) has fetched so far; readable from any thread.
    virtual qint64 rowsFetched() const { return rowsFetched_.load(std::memory_order_relaxed); }

protected:
    Connection() = default;
    // Called by a driver as a statement starts: counts from zero, forgets a stale interrupt.
    void statementStarting()
    {
        rowsFetched_.store(0, std::memory_order_relaxed);
        interruptRequested_.store(false);
    }
    void rowFetched() { rowsFetched_.fetch_add(1, std::memory_order_relaxed); }
    // Set by interrupt(): tells a driver that an interrupted statement was the user's wish,
    // not a server-side timeout.
    std::atomic<bool> interruptRequested_{false};

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

private:
    std::atomic<qint64> rowsFetched_{0};
};

} // namespace db
