#pragma once

#include "value.h"

#include <QString>

#include <vector>

namespace db {

enum class Engine { Sqlite, Postgres };

struct Column {
    QString name;
    FieldType type = FieldType::Unknown;
};

using Row = std::vector<Value>;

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

    virtual ResultSet run(const QString &sql, const std::vector<Value> &params) = 0;
    // Several statements with no parameters, such as a schema script.
    virtual void runScript(const QString &script) = 0;
    // True while an explicit transaction is open on the native connection.
    virtual bool inTransaction() const = 0;

protected:
    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
};

} // namespace db
