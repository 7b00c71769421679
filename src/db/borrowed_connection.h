#pragma once

#include "connection.h"

namespace db {

// Another owner's connection lent to a Database, which then never closes it: every call goes
// through to the owner's connection.
class BorrowedConnection : public Connection {
public:
    explicit BorrowedConnection(Connection &owner) : owner_(owner) {}

    Engine engine() const override { return owner_.engine(); }
    void *native() const override { return owner_.native(); }
    using Connection::run;
    ResultSet run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared) override
    {
        return owner_.run(sql, params, declared);
    }
    void runScript(const QString &script) override { owner_.runScript(script); }
    bool inTransaction() const override { return owner_.inTransaction(); }
    void interrupt() override { owner_.interrupt(); }
    // The owner's driver counts the rows it fetches.
    qint64 rowsFetched() const override { return owner_.rowsFetched(); }

private:
    Connection &owner_;
};

} // namespace db
