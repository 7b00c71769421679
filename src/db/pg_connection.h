#pragma once

#include "connection.h"

#include <memory>

struct pg_cancel;
struct pg_conn;
struct pg_result;

namespace db {

class PgConnection final : public Connection {
public:
    PgConnection(pg_conn *conn, Ownership ownership);
    ~PgConnection() override;

    // Opens a connection from a libpq connection string; the password, if any, travels in
    // `password` so that it never has to be written into the string. Waits at most 10 s for the
    // server unless the string's connect_timeout or PGCONNECT_TIMEOUT says otherwise.
    static std::unique_ptr<PgConnection> open(const QString &conninfo, const QString &user = {},
                                              const QString &password = {});
    // Opens another server (a standby) as the login of `other`, an open PostgreSQL connection,
    // with the password libpq used for it (given, from ~/.pgpass or PGPASSWORD): the password
    // never leaves the driver.
    static std::unique_ptr<PgConnection> openAsLoginOf(const QString &conninfo, const Connection &other);

    Engine engine() const override { return Engine::Postgres; }
    void *native() const override { return conn_; }
    using Connection::run;
    ResultSet run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared) override;
    void runScript(const QString &script) override;
    bool inTransaction() const override;
    void interrupt() override;

private:
    [[noreturn]] void raise(const pg_result *res) const;

    pg_conn *conn_;
    pg_cancel *cancel_ = nullptr; // made once: PQcancel on it is safe from another thread
    Ownership ownership_;
    // How the loss of the connection was first worded; empty while it is alive.
    mutable QString lostWording_;
};

} // namespace db
