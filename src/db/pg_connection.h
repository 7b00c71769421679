#pragma once

#include "connection.h"

#include <memory>

struct pg_conn;

namespace db {

class PgConnection final : public Connection {
public:
    PgConnection(pg_conn *conn, Ownership ownership);
    ~PgConnection() override;

    // Opens a connection from a libpq connection string; the password, if any, travels in
    // `password` so that it never has to be written into the string.
    static std::unique_ptr<PgConnection> open(const QString &conninfo, const QString &user = {},
                                              const QString &password = {});

    Engine engine() const override { return Engine::Postgres; }
    void *native() const override { return conn_; }
    ResultSet run(const QString &sql, const std::vector<Value> &params) override;
    void runScript(const QString &script) override;
    bool inTransaction() const override;

private:
    pg_conn *conn_;
    Ownership ownership_;
};

} // namespace db
