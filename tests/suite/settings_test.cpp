/*
 * Checks which connection settings are refused and which are accepted, and that a configured
 * PostgreSQL role takes effect. The refusals are read from the db::Error that suite::open throws,
 * with its exact text, while accepted engine names go through check alone and open nothing. The
 * PostgreSQL tests call openFreshSuite first, because scratchSettings only points at the scratch
 * database and doesn't create it.
 */
#include "error.h"
#include "engines.h"
#include "settings.h"
#include "suite.h"
#include "suite_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using db::Engine;

namespace {

suite::Settings scratchSettings()
{
    suite::Settings settings;
    settings.engine = QStringLiteral("postgresql");
    // The blank before dbname matters: it separates the keyword from the last value of the
    // conninfo in front of it.
    settings.serverName =
        testing_support::postgresConninfo() + QStringLiteral(" dbname=") + testing_support::postgresScratchName();
    return settings;
}

// Needs a query that gives at least one row, as only the first value of the first row is read.
QString text(db::Connection &connection, const char *sql)
{
    return connection.run(QString::fromUtf8(sql), {}).rows.at(0).at(0).toText();
}

// What the settings name but the connection would ignore is refused, naming the key, before
// anything is opened (the SQLite folder is not even looked for).
TEST(Settings, AnUnknownEngineOrARoleOrAStandbyOnSqliteIsRefusedWithAMessage)
{
    QTemporaryDir folder;
    // The mixed-case "SQLite" row shows that the engine's name is matched without regard to case,
    // and the "mysql" row that an unknown engine is reported before a role.
    const struct {
        const char *engine, *role, *standby, *message;
    } cases[] = {
        {"foo", "", "", "A configuração engine = \"foo\" não é válida: use sqlite ou postgresql."},
        {"mysql", "velda_user", "", "A configuração engine = \"mysql\" não é válida: use sqlite ou postgresql."},
        {"sqlite", "velda_user", "",
         "A configuração role = \"velda_user\" só vale para o PostgreSQL: o SQLite não tem papéis. Retire-a (ou deixe "
         "QC_ROLE vazio) para usar o SQLite."},
        {"SQLite", "x", "", "A configuração role = \"x\" só vale para o PostgreSQL: o SQLite não tem papéis. Retire-a (ou "
                            "deixe QC_ROLE vazio) para usar o SQLite."},
        {"sqlite", "", "host=replica port=5433",
         "A configuração standby só vale para o PostgreSQL: o SQLite não tem servidor de leitura. Retire-a (ou deixe "
         "QC_STANDBY vazio) para usar o SQLite."},
    };
    for (const auto &c : cases) {
        suite::Settings settings;
        settings.engine = QString::fromUtf8(c.engine);
        settings.role = QString::fromUtf8(c.role);
        settings.standby = QString::fromUtf8(c.standby);
        // The path doesn't exist, so an attempt to open it first would bring another error than
        // the expected text.
        settings.serverName = folder.filePath(QStringLiteral("missing"));
        try {
            suite::open(settings);
            ADD_FAILURE() << c.engine << " was accepted";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    for (const char *engine : {"sqlite", "postgresql", "postgres", "PostgreSQL"}) {
        suite::Settings settings;
        settings.engine = QString::fromUtf8(engine);
        EXPECT_NO_THROW(settings.check()) << engine;
    }
}

// The host's connection and the module's own both come from suite::open: both take the role.
TEST(Settings, APostgresConnectionSwitchesToTheConfiguredRole)
{
    testing_support::openFreshSuite(Engine::Postgres); // creates the suite and its velda_user role
    suite::Settings settings = scratchSettings();
    settings.role = QStringLiteral("velda_user");
    auto connection = suite::open(settings);
    EXPECT_EQ(text(*connection, "SELECT CAST(current_user AS VARCHAR(64))"), "velda_user");
    // current_user follows the role switch, while db_user must still name the login.
    EXPECT_EQ(text(*connection, "SELECT db_user()"), testing_support::suiteUser(Engine::Postgres));
}

TEST(Settings, TheRoleNameIsNeverSpliced)
{
    testing_support::openFreshSuite(Engine::Postgres);
    suite::Settings settings = scratchSettings();
    settings.role = QStringLiteral("velda_user; DROP SCHEMA velda_pcp CASCADE");
    // Taken whole, the text names no existing role, so opening fails.
    EXPECT_THROW(suite::open(settings), db::Error);
    auto connection = testing_support::openSameSuite(Engine::Postgres);
    // Would throw if the DROP SCHEMA inside the role name had been run, since the table would be
    // gone.
    EXPECT_NO_THROW(connection->run(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.lote_entrada"), {}));
}

} // namespace
