#pragma once

namespace db {

class Connection;
class Database;

// An explicit transaction that rolls back unless commit() ran. Inside a transaction the host
// already holds, it becomes a savepoint, so the host's own work is neither committed nor lost.
class Transaction {
public:
    // A write transaction takes SQLite's write lock at its start, so a check it makes still
    // holds when it writes (PostgreSQL locks rows with FOR UPDATE instead).
    enum class Kind { Read, Write };

    explicit Transaction(Database &database, Kind kind = Kind::Read);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    void finish(const char *statement, const char *savepointStatement);

    Database &database_;
    bool nested_;
    bool open_ = true;
};

} // namespace db
