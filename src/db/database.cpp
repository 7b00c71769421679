#include "database.h"

#include "error.h"
#include "pg_connection.h"
#include "query.h"
#include "sqlite_connection.h"

#include <QCoreApplication>

#include <algorithm>

namespace db {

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
    connection_.reset();
    ownsConnection_ = false;
}

Connection &Database::connection()
{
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
