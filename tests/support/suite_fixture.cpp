/*
 * Creates and reopens suite databases for tests. Each new SQLite suite gets its own temporary
 * folder, and reopening uses the newest one; PostgreSQL suites all live in the scratch database,
 * which is reset first. A fresh suite must therefore be opened before a second connection to it.
 */
#include "suite_fixture.h"

#include "engines.h"
#include "suite.h"

#include <QTemporaryDir>

#include <list>

namespace testing_support {

namespace {

std::list<QTemporaryDir> g_folders; // removed at exit

QString lastSqliteFolder()
{
    return g_folders.empty() ? QString() : g_folders.back().path() + QStringLiteral("/suite");
}

} // namespace

std::unique_ptr<db::Connection> openFreshSuite(db::Engine engine, const QString &user)
{
    if (engine == db::Engine::Sqlite) {
        g_folders.emplace_back();
        return suite::createSqlite(lastSqliteFolder(), user);
    }
    resetPostgresScratch();
    auto connection = openPostgresScratch();
    suite::createPostgres(*connection);
    return connection;
}

// On PostgreSQL `user` has no effect, as the login comes from the connection string.
std::unique_ptr<db::Connection> openSameSuite(db::Engine engine, const QString &user)
{
    if (engine == db::Engine::Sqlite)
        return suite::openSqlite(lastSqliteFolder(), user);
    return openPostgresScratch();
}

QString suiteUser(db::Engine engine, const QString &user)
{
    if (engine == db::Engine::Sqlite)
        return user;
    auto connection = openPostgresScratch();
    return connection->run(QStringLiteral("SELECT session_user"), {}).rows.at(0).at(0).toText();
}

// NOT EXISTS makes a repeated call harmless: if demo has companies 1 and 2 and the user already
// has 1, only 2 is added.
void grantDemoCompanies(db::Connection &connection)
{
    connection.runScript(QStringLiteral(
        "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) "
        "SELECT g.codigo_empresa, db_user() FROM velda_fis.empresa_usuario g WHERE g.usuario = 'demo' "
        "AND NOT EXISTS (SELECT 1 FROM velda_fis.empresa_usuario u "
        "WHERE u.codigo_empresa = g.codigo_empresa AND u.usuario = db_user())"));
}

} // namespace testing_support
