#pragma once

namespace db {

class Connection;
class Database;

// An explicit transaction that rolls back unless commit() ran. Inside a transaction the host
// already holds, it becomes a savepoint, so the host's own work is neither committed nor lost.
class Transaction {
public:
    explicit Transaction(Database &database);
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
