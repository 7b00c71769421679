#pragma once

#include "connection.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteConnection final : public Connection {
public:
    SqliteConnection(sqlite3 *db, Ownership ownership);
    ~SqliteConnection() override;

    // Opens a database file (or ":memory:") prepared by prepareSqlite().
    static std::unique_ptr<SqliteConnection> open(const QString &path);

    Engine engine() const override { return Engine::Sqlite; }
    void *native() const override { return db_; }
    using Connection::run;
    ResultSet run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared) override;
    void runScript(const QString &script) override;
    bool inTransaction() const override;
    void interrupt() override;

private:
    sqlite3_stmt *prepare(const QString &sql);
    [[noreturn]] void fail() const;

    sqlite3 *db_;
    Ownership ownership_;
};

// What every connection of ours needs to behave like the server engine: foreign keys,
// case-sensitive LIKE, upper/lower that know accented letters, a busy timeout.
void prepareSqlite(sqlite3 *db);

} // namespace db
