#include "suite.h"

#include "error.h"
#include "pg_connection.h"
#include "sql_scripts.h"
#include "sqlite_connection.h"
#include "sqlite_routines.h"

#include <QDir>
#include <QFileInfo>

namespace suite {

namespace {

QString schemaPath(const QString &folder, const QString &schema)
{
    return QDir(folder).filePath(schema + QStringLiteral(".db"));
}

// A script as one transaction: on SQLite that makes it atomic across the attached files.
void runAtomically(db::Connection &connection, const char *script)
{
    connection.runScript(QStringLiteral("BEGIN"));
    try {
        connection.runScript(QString::fromUtf8(script));
        connection.runScript(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            connection.runScript(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

std::unique_ptr<db::Connection> attachSqlite(const QString &folder, const QString &user)
{
    auto connection = db::SqliteConnection::open(QStringLiteral(":memory:"));
    for (const QString &schema : sqliteSchemaFiles())
        connection->run(QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema), {schemaPath(folder, schema)});
    connection->runScript(QStringLiteral("ATTACH DATABASE ':memory:' AS velda"));
    if (registerSuiteRoutines(static_cast<sqlite3 *>(connection->native()), user) != 0)
        throw db::Error(QStringLiteral("Não foi possível registrar as rotinas da suíte no SQLite."));
    return connection;
}

} // namespace

QStringList sqliteSchemaFiles()
{
    return {QStringLiteral("velda_pcp"), QStringLiteral("velda_pec"), QStringLiteral("velda_ven"),
            QStringLiteral("velda_mat"), QStringLiteral("velda_fis"), QStringLiteral("velda_fin"),
            QStringLiteral("velda_nfe")};
}

std::unique_ptr<db::Connection> openSqlite(const QString &folder, const QString &user)
{
    for (const QString &schema : sqliteSchemaFiles())
        if (!QFileInfo::exists(schemaPath(folder, schema)))
            throw db::Error(QStringLiteral("Banco de dados da suíte não encontrado em \"%1\" (falta %2.db).")
                                .arg(folder, schema));
    auto connection = attachSqlite(folder, user);
    connection->runScript(QString::fromUtf8(sql::sqliteSession));
    return connection;
}

std::unique_ptr<db::Connection> openPostgres(const QString &conninfo, const QString &user, const QString &password)
{
    return db::PgConnection::open(conninfo, user, password);
}

std::unique_ptr<db::Connection> open(const Settings &settings)
{
    if (settings.isPostgres())
        return openPostgres(settings.serverName, settings.userName, settings.password);
    return openSqlite(settings.serverName, settings.userName);
}

std::unique_ptr<db::Connection> createSqlite(const QString &folder, const QString &user)
{
    for (const QString &schema : sqliteSchemaFiles())
        if (QFileInfo::exists(schemaPath(folder, schema)))
            throw db::Error(QStringLiteral("Já existe um banco de dados da suíte em \"%1\".").arg(folder));
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(folder));
    auto connection = attachSqlite(folder, user);
    runAtomically(*connection, sql::sqliteSchema);
    connection->runScript(QString::fromUtf8(sql::sqliteSession));
    return connection;
}

void createPostgres(db::Connection &connection)
{
    runAtomically(connection, sql::postgresSchema);
}

void loadDemoData(db::Connection &connection)
{
    runAtomically(connection, sql::demoData);
}

} // namespace suite
