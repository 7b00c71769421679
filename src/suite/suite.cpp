/*
 * Opens, creates and fills the suite's database on SQLite or PostgreSQL. The SQLite paths meet in
 * attachSqlite, which puts the main file, the schema files, an in-memory velda schema and the
 * suite's routines on one connection. An existing suite gets its session script from openSqlite; a
 * new one gets it from write(), once the schema is committed. createSqlite, createPostgres and
 * loadDemoData are write() with different Contents. Refusals are thrown as db::Error with a
 * message in Portuguese.
 */
#include "suite.h"

#include "database.h"
#include "error.h"
#include "pg_connection.h"
#include "plant_generator.h"
#include "sql_scripts.h"
#include "sqlite_connection.h"
#include "sqlite_routines.h"
#include "transaction.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace suite {

namespace {

QString schemaPath(const QString &folder, const QString &schema)
{
    return QDir(folder).filePath(schema + QStringLiteral(".db"));
}

qint64 count(db::Connection &connection, const QString &sql)
{
    return connection.run(sql, {}).rows.at(0).at(0).toInt();
}

// SQLite can create a missing file when it attaches it, so a caller that needs an existing suite
// must test for the files first.
std::unique_ptr<db::Connection> attachSqlite(const QString &folder, const QString &user)
{
    auto connection = db::SqliteConnection::open(QDir(folder).filePath(sqliteMainFile()));
    // The path is a bound value, but a schema name cannot be one and is put into the text; it
    // comes only from the fixed list. Seven files plus velda make eight attached databases, under
    // SQLite's default limit of ten.
    for (const QString &schema : sqliteSchemaFiles())
        connection->run(QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema), {schemaPath(folder, schema)});
    connection->runScript(QStringLiteral("ATTACH DATABASE ':memory:' AS velda"));
    if (registerSuiteRoutines(static_cast<sqlite3 *>(connection->native()), user) != 0)
        throw db::Error(QStringLiteral("Não foi possível registrar as rotinas da suíte no SQLite."));
    return connection;
}

// SQLite makes a commit atomic across files only with a main database on disk, and only over
// files with a rollback journal that is synced (see vdbeCommit in SQLite's sources).
void requireAtomicCommit(db::Connection &connection)
{
    // SQLite reports an empty file name for a main database that is in memory or temporary.
    if (connection.run(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'"), {})
            .rows.at(0).at(0).toText().isEmpty())
        throw db::Error(QStringLiteral("A conexão SQLite não tem um banco principal em arquivo: uma gravação em "
                                       "vários arquivos da suíte não seria atômica."));
    for (const QString &schema : sqliteSchemaFiles()) {
        const QString mode =
            connection.run(QStringLiteral("PRAGMA %1.journal_mode").arg(schema), {}).rows.at(0).at(0).toText();
        // Synchronous 0 is OFF. A file in mode delete with synchronous 2 passes; wal with 2, or
        // delete with 0, is refused.
        const qint64 sync = count(connection, QStringLiteral("PRAGMA %1.synchronous").arg(schema));
        const QStringList rollbackJournals = {QStringLiteral("delete"), QStringLiteral("truncate"),
                                              QStringLiteral("persist")};
        if (!rollbackJournals.contains(mode.toLower()) || sync == 0)
            throw db::Error(QStringLiteral("O arquivo %1.db da suíte está com journal_mode = %2 e synchronous = %3: "
                                           "uma gravação em vários arquivos não seria atômica (use journal_mode = "
                                           "DELETE e synchronous diferente de OFF).")
                                .arg(schema, mode)
                                .arg(sync));
    }
}

// Counts only the schema files: main and velda are not in the list, so the in-memory schema never
// makes a folder look used.
bool holdsObjects(db::Connection &connection)
{
    const QStringList schemas = sqliteSchemaFiles();
    return std::any_of(schemas.begin(), schemas.end(), [&](const QString &schema) {
        return count(connection, QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema)) > 0;
    });
}

// Reads velda_fis.empresa, so the schema must already be in place, if only earlier in the same
// transaction.
void requireNoCompanies(db::Connection &connection)
{
    if (count(connection, QStringLiteral("SELECT COUNT(*) FROM velda_fis.empresa")) > 0)
        throw db::Error(QStringLiteral("O banco já tem empresas cadastradas: a planta de demonstração só é carregada "
                                       "num banco vazio."));
}

} // namespace

// Each name is both the attached schema and its file, velda_pcp being velda_pcp.db. A name added
// here makes openSqlite refuse folders that lack the new file.
QStringList sqliteSchemaFiles()
{
    return {QStringLiteral("velda_pcp"), QStringLiteral("velda_pec"), QStringLiteral("velda_ven"),
            QStringLiteral("velda_mat"), QStringLiteral("velda_fis"), QStringLiteral("velda_fin"),
            QStringLiteral("velda_nfe")};
}

QString sqliteMainFile()
{
    return QStringLiteral("suite.db");
}

std::unique_ptr<db::Connection> openSqlite(const QString &folder, const QString &user)
{
    // Tested before attaching, so that a wrong folder is reported with the first file it lacks
    // instead of being filled with empty ones.
    for (const QString &schema : sqliteSchemaFiles())
        if (!QFileInfo::exists(schemaPath(folder, schema)))
            throw db::Error(QStringLiteral("Banco de dados da suíte não encontrado em \"%1\" (falta %2.db).")
                                .arg(folder, schema));
    auto connection = attachSqlite(folder, user);
    if (!holdsObjects(*connection))
        throw db::Error(QStringLiteral("O banco de dados da suíte em \"%1\" está vazio: a sua criação não terminou. "
                                       "Crie-o de novo.")
                            .arg(folder));
    // Comes last because the session objects read the schema files and call the routines
    // registered by attachSqlite.
    connection->runScript(QString::fromUtf8(sql::sqliteSession));
    return connection;
}

std::unique_ptr<db::Connection> openPostgres(const QString &conninfo, const QString &user, const QString &password)
{
    return db::PgConnection::open(conninfo, user, password);
}

std::unique_ptr<db::Connection> open(const Settings &settings)
{
    settings.check();
    // serverName has two meanings: the suite's folder on SQLite, the connection string on
    // PostgreSQL.
    if (!settings.isPostgres())
        return openSqlite(settings.serverName, settings.userName);
    // The login comes first and the role after it; the false given to set_config keeps the role
    // for the whole session, not just one transaction.
    auto connection = openPostgres(settings.serverName, settings.userName, settings.password);
    // A bound value: set_config does what SET ROLE does, membership check included.
    if (!settings.role.isEmpty())
        connection->run(QStringLiteral("SELECT set_config('role', $1, false)"), {settings.role});
    return connection;
}

bool sqliteSuiteExists(const QString &folder)
{
    const QStringList schemas = sqliteSchemaFiles();
    // A folder with none of the files is answered without attaching, which could create them. One
    // file is enough to go on and look inside.
    if (std::none_of(schemas.begin(), schemas.end(),
                     [&](const QString &schema) { return QFileInfo::exists(schemaPath(folder, schema)); }))
        return false;
    // The empty user does no harm: this connection only counts objects and closes when the
    // statement ends.
    return holdsObjects(*attachSqlite(folder, QString()));
}

std::unique_ptr<db::Connection> attachNewSqlite(const QString &folder, const QString &user)
{
    if (sqliteSuiteExists(folder))
        throw db::Error(QStringLiteral("Já existe um banco de dados da suíte em \"%1\".").arg(folder));
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(folder));
    return attachSqlite(folder, user);
}

void write(db::Connection &connection, const Contents &contents)
{
    const bool sqlite = connection.engine() == db::Engine::Sqlite;
    // Checked before the transaction starts, so a refusal leaves nothing to undo.
    if (sqlite)
        requireAtomicCommit(connection);
    db::Database database(QStringLiteral("suite"));
    // The transaction works on this connection's own handle; on another connection it would not
    // cover the scripts below.
    database.adopt(qc_db_handle{sqlite ? QC_ENGINE_SQLITE : QC_ENGINE_POSTGRESQL, connection.native()});
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    if (contents.schema)
        connection.runScript(QString::fromUtf8(sqlite ? sql::sqliteSchema : sql::postgresSchema));
    // A new suite gets the later objects by the same script an existing one does.
    if (contents.schema || contents.upgrade)
        connection.runScript(QString::fromUtf8(sqlite ? sql::sqliteUpgrade : sql::postgresUpgrade));
    // Runs after the schema step, so one call can create the suite and fill it, and before
    // generatePlant, which builds over the demo.
    if (contents.demo) {
        requireNoCompanies(connection);
        connection.runScript(QString::fromUtf8(sql::demoData));
    }
    generatePlant(connection, contents.labels);
    // An exception in a step above skips this line, and none of the contents are kept.
    transaction.commit();
    // The session's own objects read the new schema; they live in this connection only.
    if (sqlite && contents.schema)
        connection.runScript(QString::fromUtf8(sql::sqliteSession));
}

// write() has already run the session script, so the connection can be used without reopening the
// suite.
std::unique_ptr<db::Connection> createSqlite(const QString &folder, const QString &user)
{
    auto connection = attachNewSqlite(folder, user);
    write(*connection, {.schema = true});
    return connection;
}

void createPostgres(db::Connection &connection)
{
    write(connection, {.schema = true});
}

// Creates no objects: the suite's schema must exist already.
void loadDemoData(db::Connection &connection)
{
    write(connection, {.demo = true});
}

} // namespace suite
