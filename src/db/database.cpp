#include "database.h"

#include "borrowed_connection.h"
#include "error.h"
#include "pg_connection.h"
#include "query.h"
#include "sqlite_connection.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>

namespace db {

namespace {

// The standby as the statements of one read reach it: a failure there is kept, so that the read
// can run again on the primary, while any other failure goes on to the caller.
class StandbyRead final : public BorrowedConnection {
    template <class Call>
    auto kept(const Call &call)
    {
        try {
            return call();
        } catch (const Cancelled &) {
            throw; // the user's wish, not the standby's failure
        } catch (const Error &) {
            failure = std::current_exception();
            throw;
        }
    }

public:
    using BorrowedConnection::BorrowedConnection;
    using Connection::run;
    ResultSet run(const QString &sql, const std::vector<Value> &params, const FieldTypes &declared) override
    {
        return kept([&] { return BorrowedConnection::run(sql, params, declared); });
    }
    void runScript(const QString &script) override
    {
        kept([&] {
            BorrowedConnection::runScript(script);
            return 0;
        });
    }

    std::exception_ptr failure;
};

} // namespace

Database::Database(QString name) : name_(std::move(name)) {}

Database::~Database()
{
    disconnect();
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : params_) {
        const qsizetype eq = line.indexOf(u'=');
        const QStringView key = eq < 0 ? QStringView(line) : QStringView(line).first(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QStringLiteral("") : line.mid(eq + 1);
    }
    return {};
}

void Database::adopt(const qc_db_handle &handle)
{
    switch (handle.engine) {
    case QC_ENGINE_SQLITE:
        adopt(std::make_unique<SqliteConnection>(static_cast<sqlite3 *>(handle.native), Ownership::Borrowed));
        return;
    case QC_ENGINE_POSTGRESQL:
        adopt(std::make_unique<PgConnection>(static_cast<pg_conn *>(handle.native), Ownership::Borrowed));
        return;
    default:
        throw Error(QCoreApplication::translate("db::Database",
                                                "Tipo de banco de dados desconhecido no identificador de conexão: %1.")
                        .arg(handle.engine));
    }
}

void Database::adopt(std::unique_ptr<Connection> connection)
{
    disconnect();
    connection_ = std::move(connection);
    ownsConnection_ = false;
}

void Database::disconnect()
{
    std::vector<Query *> open;
    {
        const std::lock_guard lock(queriesMutex_);
        open = queries_;
    }
    for (Query *query : open)
        query->close();
    closeStandby();
    connection_.reset();
    ownsConnection_ = false;
}

Connection &Database::connection()
{
    if (reading_)
        return *reading_;
    if (connection_)
        return *connection_;
    if (!factory_)
        throw Error(
            QCoreApplication::translate("db::Database", "O banco de dados \"%1\" não está conectado.").arg(name_));
    connection_ = factory_(*this);
    ownsConnection_ = true;
    if (afterConnect_)
        afterConnect_(*this); // a failure here aborts the caller; the connection stays open
    return *connection_;
}

void Database::setStandby(const QString &conninfo, Standby::Opener open)
{
    standby_ = std::make_unique<Standby>(conninfo, std::move(open));
}

void Database::closeStandby()
{
    if (standby_)
        standby_->close();
}

void Database::read(const std::function<void()> &work)
{
    Connection *standby = nullptr;
    if (standby_ && !reading_) {
        Connection &primary = connection();
        if (!primary.inTransaction())
            standby = standby_->forRead(primary);
    }
    if (!standby || !readOnStandby(*standby, work))
        work();
}

bool Database::readOnStandby(Connection &standby, const std::function<void()> &work)
{
    StandbyRead scoped(standby);
    reading_ = &scoped;
    try {
        work();
        reading_ = nullptr;
        return true;
    } catch (const Error &) {
        reading_ = nullptr;
        if (!scoped.failure)
            throw;
    } catch (...) {
        reading_ = nullptr;
        throw;
    }
    try {
        std::rethrow_exception(scoped.failure);
    } catch (const Error &error) {
        standby_->failed(error);
    }
    return false;
}

void Database::runOperation(const QString &activity, const std::function<void()> &work)
{
    if (operationRunner_)
        operationRunner_(activity, work);
    else
        work();
}

void Database::unregisterQuery(Query *query)
{
    const std::lock_guard lock(queriesMutex_);
    queries_.erase(std::remove(queries_.begin(), queries_.end(), query), queries_.end());
}

} // namespace db
