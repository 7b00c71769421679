// qc-suite as a person runs it: what it refuses, what it leaves behind, what it tells.
#include "command_line.h"
#include "database.h"
#include "engines.h"
#include "suite.h"
#include "suite_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

using db::Engine;

namespace {

// Starts the qc-suite binary as a child process and judges it from outside, by exit code, exact
// text on standard error and what a separate connection then finds in the database. runSuiteTool
// carries a command line to its result, and scalarOf reads the counts that confirm it. The
// SuiteCommand fixture runs the same tests on SQLite and PostgreSQL, while the plain tests below
// it cover behaviour that belongs to one engine. SQLite tests work in a temporary folder of their
// own; those that write to PostgreSQL share one scratch database, so it has to be reset before the
// first run.
struct SuiteToolRun {
    // The tests below expect 0 for success, 1 for a run that was refused or failed, and 2 for an
    // argument that is not valid.
    int exitCode;
    QString output, errors;
};

// Blocks until the tool ends or two minutes pass. The wait is an EXPECT because ASSERT cannot be
// used in a function that returns a value, so a timeout is recorded and the caller still gets a
// result. Output is decoded as UTF-8 because the messages compared below carry Portuguese accents.
SuiteToolRun runSuiteTool(const QStringList &arguments)
{
    QProcess tool;
    // The arguments go as a list without a shell, so a connection string with spaces, or an empty
    // value for --labels, reaches the tool as one argument.
    tool.start(QStringLiteral(QC_SUITE_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// Adds the database name as one more key=value pair, so postgresConninfo() has to be in that form
// and not a URI.
QString scratchTarget()
{
    return testing_support::postgresConninfo() + QStringLiteral(" dbname=") + testing_support::postgresScratchName();
}

// Takes the first column of the first row, so the query must return a row, as COUNT(*) does even
// on an empty table.
qint64 scalarOf(db::Connection &connection, const char *sql)
{
    return connection.run(QString::fromUtf8(sql), {}).rows.at(0).at(0).toInt();
}

class SuiteCommand : public ::testing::TestWithParam<Engine> {
protected:
    // Only the server database outlives a test. GoogleTest builds a new fixture for each test and
    // parameter, so SQLite starts with a new folder_.
    void SetUp() override
    {
        if (GetParam() == Engine::Postgres)
            testing_support::resetPostgresScratch();
    }
    // The SQLite path names a subfolder that is not there yet, which lets suiteExists() take its
    // mere presence as a sign that the tool wrote something.
    QStringList target() const
    {
        return GetParam() == Engine::Sqlite ? QStringList{QStringLiteral("--sqlite"), folder_.filePath(QStringLiteral("suite"))}
                                            : QStringList{QStringLiteral("--postgres"), scratchTarget()};
    }
    // Whether the run left any object of the suite behind.
    bool suiteExists() const
    {
        if (GetParam() == Engine::Sqlite)
            return QFileInfo::exists(folder_.filePath(QStringLiteral("suite")));
        return scalarOf(*testing_support::openPostgresScratch(),
                      "SELECT COUNT(*) FROM pg_namespace WHERE nspname LIKE 'velda%'") > 0;
    }
    QTemporaryDir folder_;
};

TEST_P(SuiteCommand, ALabelCountThatIsNoNumberOrBeyondTheBoundIsRefusedBeforeAnythingIsWritten)
{
    // "1e3" and "12abc" start with digits, so a parser that stops at the first bad character would
    // take them as 1 and 12. "0" and "10000001" lie one step outside the range, and "99999999999"
    // does not fit in 32 bits.
    for (const char *count : {"abc", "", "0", "-5", "1e3", "12abc", "10000001", "99999999999"}) {
        // --create is passed too, so a count checked too late would leave a suite for
        // suiteExists() to find. The rounds share one target, which works because none of them may
        // write.
        const SuiteToolRun run = runSuiteTool(target() + QStringList{"--create", "--labels", count});
        EXPECT_EQ(run.exitCode, 2) << count;
        EXPECT_EQ(run.errors, QString::fromUtf8("--labels espera um número inteiro de 1 a 10000000.\n")) << count;
        EXPECT_FALSE(suiteExists()) << count;
    }
}

// The demo, and the generation that starts from it, go into an empty suite only; a run that
// fails changes nothing and says why.
TEST_P(SuiteCommand, ASecondDemoIsRefusedWithAMessageAndChangesNothing)
{
    ASSERT_EQ(runSuiteTool(target() + QStringList{"--create", "--demo"}).exitCode, 0);
    // The summary is the baseline: the refused runs must leave its text identical, which would
    // show a partial load in whatever figures it prints.
    const QString summary = runSuiteTool(target() + QStringList{"--summary"}).output;
    for (const QStringList &again : {QStringList{"--demo"}, QStringList{"--labels", "5"}}) {
        const SuiteToolRun run = runSuiteTool(target() + again);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, QString::fromUtf8("O banco já tem empresas cadastradas: a planta de demonstração só é "
                                                "carregada num banco vazio.\n"));
    }
    EXPECT_EQ(runSuiteTool(target() + QStringList{"--summary"}).output, summary);
}

// An existing suite made before the recall cases (and, on PostgreSQL, before sysdate_utc()):
// --upgrade gives it the objects a new suite has, grants and triggers included, keeps its rows,
// and a second run changes nothing.
TEST_P(SuiteCommand, UpgradeGivesAnOlderSuiteWhatANewOneHasAndASecondRunChangesNothing)
{
    ASSERT_EQ(runSuiteTool(target() + QStringList{"--create", "--demo"}).exitCode, 0);
    const bool sqlite = GetParam() == Engine::Sqlite;
    // Opens a new connection per call. Used as open()->..., it is closed at the end of the
    // statement, so the test holds no session while the tool runs and reads what the tool
    // committed.
    const auto open = [&] {
        return sqlite ? suite::openSqlite(folder_.filePath(QStringLiteral("suite")), QStringLiteral("demo"))
                      : testing_support::openPostgresScratch();
    };
    // Every object with its definition and, on PostgreSQL, its privileges.
    const char *objects =
        sqlite ? "SELECT group_concat(type || ' ' || name || ' ' || COALESCE(sql, ''), char(10))"
                 "  FROM (SELECT * FROM velda_pcp.sqlite_master ORDER BY type, name)"
               : "SELECT string_agg(o, chr(10) ORDER BY o) FROM ("
                 " SELECT c.relkind::text || ' ' || n.nspname || '.' || c.relname || ' ' || COALESCE(c.relacl::text, '') o"
                 "   FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname LIKE 'velda%'"
                 " UNION ALL SELECT 'f ' || p.oid::regprocedure::text || ' ' || COALESCE(p.proacl::text, '') || ' '"
                 "        || md5(p.prosrc) || p.prosecdef::text"
                 "   FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                 "  WHERE n.nspname = 'public' OR n.nspname LIKE 'velda%'"
                 " UNION ALL SELECT 't ' || pg_get_triggerdef(t.oid) FROM pg_trigger t WHERE NOT t.tgisinternal"
                 " UNION ALL SELECT 'k ' || c.conrelid::regclass::text || ' ' || pg_get_constraintdef(c.oid)"
                 "   FROM pg_constraint c JOIN pg_namespace n ON n.oid = c.connamespace WHERE n.nspname LIKE 'velda%') x";
    // Folds the catalogue into one sorted text, so two states can be compared as strings. COALESCE
    // matters: joining a NULL, such as the privileges of an object that has only the defaults,
    // would make the whole line NULL, and the aggregate would silently skip that object.
    const auto fingerprint = [&] { return open()->run(QString::fromUtf8(objects), {}).rows.at(0).at(0).toText(); };
    const QString fresh = fingerprint();
    // Guards the comparisons below: a fingerprint that missed these tables could match without
    // proving anything.
    ASSERT_TRUE(fresh.contains("recolhimento_caixa"));
    ASSERT_TRUE(fresh.contains("recolhimento_etapa"));
    // What a suite lacks: made before the cases, or upgraded when only the cases had come.
    const QString followUp =
        sqlite ? QStringLiteral("DROP TABLE velda_pcp.recolhimento_etapa; DROP TABLE velda_pcp.recolhimento_justificativa;"
                                "DROP VIEW velda_pcp.v_recolhimento_cliente;"
                                "DROP TRIGGER velda_pcp.tg_recolhimento_encerramento;"
                                "DROP INDEX velda_pcp.ix_recolhimento_caixa_cliente;")
               : QStringLiteral("DROP TABLE velda_pcp.recolhimento_etapa, velda_pcp.recolhimento_justificativa;"
                                "DROP VIEW velda_pcp.v_recolhimento_cliente;"
                                "DROP INDEX velda_pcp.ix_recolhimento_caixa_cliente;"
                                "DROP FUNCTION velda_pcp.tg_recolhimento_acompanhamento();"
                                "DROP FUNCTION velda_pcp.tg_recolhimento_encerramento() CASCADE;");
    // Runs only after followUp. PostgreSQL refuses to drop a function that a trigger still uses,
    // so the tables, which take their triggers with them, go before tg_recolhimento_imutavel(). In
    // followUp the table velda_pcp.recolhimento stays, hence the CASCADE on
    // tg_recolhimento_encerramento().
    const QString cases =
        sqlite ? QStringLiteral("DROP TABLE velda_pcp.recolhimento_bloqueio; DROP TABLE velda_pcp.recolhimento_caixa;"
                                "DROP TABLE velda_pcp.recolhimento; DROP TABLE velda_pcp.recolhimento_numero;")
               : QStringLiteral("DROP TABLE velda_pcp.recolhimento_bloqueio, velda_pcp.recolhimento_caixa,"
                                " velda_pcp.recolhimento, velda_pcp.recolhimento_numero;"
                                "DROP FUNCTION velda_pcp.tg_recolhimento_imutavel(), public.sysdate_utc();");
    const char *rows = "SELECT (SELECT COUNT(*) FROM velda_pcp.lote_entrada) || '/' ||"
                       " (SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada) || '/' ||"
                       " (SELECT COUNT(*) FROM velda_fis.empresa_usuario)";
    const QString demoRows = open()->run(QString::fromUtf8(rows), {}).rows.at(0).at(0).toText();
    // The second round starts from the suite the first one upgraded, case included. Its script
    // drops the case tables, so the inserted case disappears with them and both rounds end with
    // exactly one closed case and one justification.
    for (const QString &lacking : {followUp, followUp + cases}) {
        SCOPED_TRACE(lacking.toStdString());
        open()->runScript(lacking);
        const QString older = fingerprint();
        // Proves that the script removed something; otherwise the upgrade would be tried on a
        // complete suite.
        ASSERT_NE(older, fresh);

        const SuiteToolRun first = runSuiteTool(target() + QStringList{"--upgrade"});
        EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
        EXPECT_EQ(fingerprint(), fresh);
        // A case saved and closed between the runs stays as it is.
        open()->runScript(QStringLiteral(
            "INSERT INTO velda_pcp.recolhimento (codigo_empresa, numero, tipo, motivo, chave, valor_chave,"
            " id_lote_entrada_inicial, numero_caixa_inicial) VALUES (1, 1, 'S', 'Teste', 'lote', 'L', 1, '1');"
            "INSERT INTO velda_pcp.recolhimento_justificativa (id_recolhimento, justificativa)"
            " SELECT MAX(id_recolhimento), 'Sem clientes' FROM velda_pcp.recolhimento;"
            "UPDATE velda_pcp.recolhimento SET data_encerramento = '2024-05-01 10:00:00';"));
        const SuiteToolRun second = runSuiteTool(target() + QStringList{"--upgrade"});
        EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
        EXPECT_EQ(fingerprint(), fresh);
        EXPECT_EQ(open()->run(QString::fromUtf8(rows), {}).rows.at(0).at(0).toText(), demoRows);
        EXPECT_EQ(scalarOf(*open(), "SELECT COUNT(*) FROM velda_pcp.recolhimento WHERE data_encerramento IS NOT NULL"), 1);
        EXPECT_EQ(scalarOf(*open(), "SELECT COUNT(*) FROM velda_pcp.recolhimento_justificativa"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SuiteCommand, testing_support::kEngines, testing_support::engineName);

// A run is one transaction on the server too: killed while it generates the plant, after the
// demo, it leaves no demo row, and the same command runs again.
TEST(SuiteCommandOnTheServer, ARunKilledPartWayLeavesNothingAndRunsAgain)
{
    testing_support::resetPostgresScratch();
    // Creating the suite in a run of its own commits the tables first. The locking session needs
    // velda_fin.cliente to exist, and the killed run then has only rows to lose.
    ASSERT_EQ(runSuiteTool({"--postgres", scratchTarget(), "--create"}).exitCode, 0);
    auto locker = testing_support::openPostgresScratch();
    auto watcher = testing_support::openPostgresScratch();
    // Holds, uncommitted, the first customer the generation adds after the demo's 101 to 104.
    locker->runScript("BEGIN; INSERT INTO velda_fin.cliente (codigo_cliente, razao_social) VALUES (105, 'Outra')");
    QProcess tool;
    // Started without waiting for its end, unlike runSuiteTool: the tool cannot finish while the
    // other session holds customer 105, because its own insert of that key waits to see whether
    // the first one commits.
    tool.start(QStringLiteral(QC_SUITE_TOOL), {"--postgres", scratchTarget(), "--labels", "5"});
    // It waits for the other session, its demo rows written in the transaction that waits.
    const char *const waiting = "SELECT COUNT(*) FROM pg_stat_activity "
                                "WHERE datname = current_database() AND wait_event_type = 'Lock'";
    // Polls for up to 300 pauses of 100 ms, about 30 seconds, and stops as soon as a session waits
    // on a lock.
    for (int i = 0; i < 300 && scalarOf(*watcher, waiting) == 0; ++i)
        QThread::msleep(100);
    ASSERT_EQ(scalarOf(*watcher, waiting), 1);
    // An INSERT takes RowExclusiveLock on its table and keeps it until the transaction ends.
    // Finding it on empresa, held by the very session that waits, shows that the demo rows belong
    // to the transaction about to be killed.
    EXPECT_EQ(scalarOf(*watcher, "SELECT COUNT(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                               "JOIN pg_stat_activity a ON a.pid = l.pid "
                               "WHERE c.relname = 'empresa' AND l.mode = 'RowExclusiveLock' "
                               "AND a.datname = current_database() AND a.wait_event_type = 'Lock'"),
              1);
    // The kill must come before the ROLLBACK. Releasing customer 105 first would let the tool go
    // on and perhaps commit.
    tool.kill();
    tool.waitForFinished();
    locker->runScript("ROLLBACK");
    EXPECT_EQ(scalarOf(*watcher, "SELECT COUNT(*) FROM velda_fis.empresa"), 0);

    // The lock is gone by now, so this run does not wait on 105. It needs no --create, since the
    // first run's tables were committed.
    const SuiteToolRun again = runSuiteTool({"--postgres", scratchTarget(), "--labels", "5"});
    EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_EQ(scalarOf(*watcher, "SELECT COUNT(*) FROM velda_fis.empresa"), 3);
}

// SQLite makes a commit atomic across files only for files with a rollback journal: a file that
// another program switched to WAL is named, and nothing is written.
TEST(SuiteCommandOnSqlite, RefusesToWriteAcrossFilesWhenAFileIsInWalMode)
{
    QTemporaryDir folder;
    const QString suiteFolder = folder.filePath(QStringLiteral("suite"));
    // The returned connection is discarded here and so closed, leaving the file free: SQLite needs
    // exclusive access to switch a database to WAL.
    suite::createSqlite(suiteFolder, QStringLiteral("demo"));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(suiteFolder).filePath(QStringLiteral("velda_ven.db")).toUtf8().constData(), &db),
              SQLITE_OK);
    // WAL is recorded in the database file itself, so it outlasts this connection and the tool
    // meets it on opening.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const SuiteToolRun run = runSuiteTool({"--sqlite", suiteFolder, "--demo"});
    EXPECT_EQ(run.exitCode, 1);
    // synchronous = 2 is FULL in SQLite, so the journal mode alone causes this refusal.
    EXPECT_EQ(run.errors, QString::fromUtf8("O arquivo velda_ven.db da suíte está com journal_mode = wal e "
                                            "synchronous = 2: uma gravação em vários arquivos não seria atômica "
                                            "(use journal_mode = DELETE e synchronous diferente de OFF).\n"));
    EXPECT_EQ(scalarOf(*suite::openSqlite(suiteFolder, QStringLiteral("demo")), "SELECT COUNT(*) FROM velda_fis.empresa"), 0)
        << "the suite still opens for reading";
}

// A creation stopped before its commit leaves empty files: opening them says so, and --create
// takes them over.
TEST(SuiteCommandOnSqlite, AStoppedCreationIsNamedAndMadeAgain)
{
    QTemporaryDir folder;
    const QString suiteFolder = folder.filePath(QStringLiteral("suite"));
    suite::attachNewSqlite(suiteFolder, QStringLiteral("demo")); // the files, nothing in them
    const SuiteToolRun opened = runSuiteTool({"--sqlite", suiteFolder, "--demo"});
    EXPECT_EQ(opened.exitCode, 1);
    EXPECT_EQ(opened.errors, QStringLiteral("O banco de dados da suíte em \"%1\" está vazio: a sua criação não "
                                            "terminou. Crie-o de novo.\n")
                                 .arg(suiteFolder));
    // Uses the same folder with its empty files still in place, so creation has to accept them and
    // then load the demo and print the summary in one run.
    const SuiteToolRun created = runSuiteTool({"--sqlite", suiteFolder, "--create", "--demo", "--summary"});
    EXPECT_EQ(created.exitCode, 0) << created.errors.toStdString();
    EXPECT_TRUE(created.output.startsWith(QStringLiteral("Empresas: 3\n")));
}

// A suite made before the connection's main database was a file opens as it did, and gets one.
TEST(SuiteCommandOnSqlite, ASuiteWithoutItsMainFileOpensAndGetsOne)
{
    QTemporaryDir folder;
    const QString suiteFolder = folder.filePath(QStringLiteral("suite"));
    suite::createSqlite(suiteFolder, QStringLiteral("demo"));
    const QString mainFile = QDir(suiteFolder).filePath(suite::sqliteMainFile());
    // Stands in for the older suite; the assertion also shows that a new suite does have this
    // file.
    ASSERT_TRUE(QFile::remove(mainFile));
    const SuiteToolRun run = runSuiteTool({"--sqlite", suiteFolder, "--demo", "--summary"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.output.startsWith(QStringLiteral("Empresas: 3\n")));
    EXPECT_TRUE(QFileInfo::exists(mainFile));
}

TEST(PasswordWarning, NamesThePasswordFileWhenTheConnectionStringCarriesAPassword)
{
    // A password counts in any of its three places: a key=value pair, the user part of a URI or a
    // URI parameter. An empty password, or text that cannot be parsed, gives no warning.
    const struct {
        const char *conninfo;
        bool warned;
    } cases[] = {
        {"host=db dbname=suite password=segredo", true},
        {"postgresql://maria:segredo@db/suite", true},
        {"postgresql:///suite?password=segredo", true},
        {"host=db dbname=suite user=maria", false},
        {"postgresql://maria@db/suite", false},
        {"host=db dbname=suite password=", false},
        {"not a connection string", false},
    };
    for (const auto &c : cases) {
        const QString warning = suite::passwordWarning(QString::fromUtf8(c.conninfo));
        EXPECT_EQ(!warning.isEmpty(), c.warned) << c.conninfo;
        if (c.warned) {
            EXPECT_TRUE(warning.contains(QStringLiteral("~/.pgpass")) && warning.contains(QStringLiteral("PGPASSFILE")))
                << warning.toStdString();
        }
    }
    // The tool prints it before it connects, whether the connection then works or not.
    const SuiteToolRun run = runSuiteTool({"--postgres", "host=/nonexistent-socket-folder dbname=suite password=segredo", "--summary"});
    // libpq reads a host that begins with a slash as a socket directory, so the connection fails
    // locally without any network.
    EXPECT_EQ(run.exitCode, 1);
    // Compared with the warning for a much shorter string, so the text may not depend on the rest
    // of the connection string. Only the start is checked because the connection error follows it.
    EXPECT_TRUE(run.errors.startsWith(suite::passwordWarning("password=segredo"))) << run.errors.toStdString();
}

} // namespace
