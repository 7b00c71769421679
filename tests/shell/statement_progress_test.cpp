/*
 * Checks the progress window that long statements, operations and grid exports bring up, and what
 * a cancel from it does. Tests start slow work while a ProgressCanceller is alive, then look at
 * what it recorded, at the messages shown, and at the data left behind. A cancel that wins
 * surfaces as toolkit::Abort and leaves the transaction rolled back; one that comes too late
 * leaves the work in place and tells the user so. The slow work is pg_sleep on PostgreSQL and a
 * recursive query held back by a progress handler on SQLite, which has to be removed before the
 * results are read.
 */
#include "statement_progress.h"

#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "grid_export.h"
#include "guard.h"
#include "messages.h"
#include "progress_driver.h"
#include "query.h"
#include "services.h"
#include "sqlite_connection.h"
#include "transaction.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using testing_support::exec;
using testing_support::ProgressCanceller;
using testing_support::crawl;
using testing_support::scalar;

// Compared as a whole with the message shown, so a change of wording in the shell has to be
// repeated here.
const QString kCancelled = QStringLiteral("A operação foi cancelada. Nenhum dado foi gravado.");

class StatementProgress : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openEmpty(GetParam()));
        exec(database, "CREATE TABLE amostra (id INTEGER PRIMARY KEY, valor INTEGER)");
        exec(database, "INSERT INTO amostra (id, valor) VALUES (1, 0)");
        // Installed last, so that the statements preparing the table run without it.
        shell::installStatementProgress(database);
    }

    bool sqlite() const { return GetParam() == db::Engine::Sqlite; }

    // Many seconds of work on either engine, returning rows as it goes on SQLite.
    QString slowStatement()
    {
        if (!sqlite())
            return QStringLiteral("SELECT 1 FROM pg_sleep(60)");
        // SQLite calls crawl about every 100 virtual machine instructions, so a lower number means
        // more calls and a slower statement. The handler belongs to the connection, not to this
        // statement, and stays until stopCrawling removes it.
        sqlite3_progress_handler(static_cast<sqlite3 *>(database.connection().native()), 100, crawl, nullptr);
        return QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 10000000) "
                              "SELECT x FROM c");
    }

    void stopCrawling()
    {
        if (sqlite())
            sqlite3_progress_handler(static_cast<sqlite3 *>(database.connection().native()), 0, nullptr, nullptr);
    }

    db::Database database;
    toolkit::ScriptedMessages messages;
};

TEST_P(StatementProgress, AQuickStatementShowsNoWindow)
{
    ProgressCanceller canceller;
    EXPECT_EQ(scalar(database, "SELECT valor FROM amostra WHERE id = 1").toInt(), 0);
    EXPECT_TRUE(canceller.activity.isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(StatementProgress, CancelStopsALongWriteOnTheServerAndNothingIsWritten)
{
    const QString slow = slowStatement();
    ProgressCanceller canceller;
    bool aborted = false;
    try {
        // Declared inside the try block so that the Abort thrown by the cancelled query destroys
        // it before the commit. That is what takes the UPDATE back: valor goes 0, 1 and again 0.
        db::Transaction transaction(database);
        exec(database, "UPDATE amostra SET valor = 1 WHERE id = 1");
        db::Query query(database);
        query.setActivity(QStringLiteral("Gravando o bloqueio ou desbloqueio..."));
        query.sql() << slow;
        query.open();
        transaction.commit();
    } catch (const toolkit::Abort &) {
        aborted = true;
    }
    // Read before the checks below, which run statements of their own and would add to the time.
    const qint64 stoppedAfterMs = canceller.clock.elapsed();
    stopCrawling();

    EXPECT_TRUE(aborted) << "the cancel ends the handler silently";
    EXPECT_EQ(canceller.activity, "Gravando o bloqueio ou desbloqueio...");
    // Left out on PostgreSQL, where pg_sleep(60) yields its single row at the end, so there is
    // nothing to count when the cancel comes.
    if (sqlite()) {
        EXPECT_NE(canceller.rows, "Registros lidos: 0") << "rows are counted as they come";
    }
    EXPECT_LT(stoppedAfterMs, 5000) << "interrupted on the server, not run to its end";
    std::cout << "cancel returned after " << stoppedAfterMs << " ms\n";
    EXPECT_EQ(messages.texts(), QStringList{kCancelled});
    EXPECT_EQ(scalar(database, "SELECT valor FROM amostra WHERE id = 1").toInt(), 0) << "the update rolled back";
    EXPECT_FALSE(database.connection().inTransaction());
    exec(database, "UPDATE amostra SET valor = 2 WHERE id = 1");
    EXPECT_EQ(scalar(database, "SELECT valor FROM amostra WHERE id = 1").toInt(), 2) << "the connection works on";
}

// A statement the server stops on its own (a timeout) is a failure, not the user's cancel.
TEST_P(StatementProgress, AServerSideInterruptIsAnErrorNotACancel)
{
    // Both engines are made to stop the statement by themselves. A progress handler that returns
    // non-zero makes SQLite interrupt the statement, here after about 1000 instructions of a query
    // that needs far more; PostgreSQL gives up after 50 ms of a 5 second sleep. Both settings stay
    // in force on the connection, so a long query added later in this test would be stopped as
    // well.
    if (sqlite()) {
        auto *handle = static_cast<sqlite3 *>(database.connection().native());
        sqlite3_progress_handler(handle, 1000, [](void *) { return 1; }, nullptr);
    } else {
        exec(database, "SET statement_timeout = 50");
    }
    const QString slow = sqlite() ? QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                                   "WHERE x < 1000000) SELECT count(*) FROM c")
                                  : QStringLiteral("SELECT 1 FROM pg_sleep(5)");
    bool failed = false;
    try {
        // db::Cancelled and db::Error are caught separately because the test is about which of the
        // two arrives, not just that the statement fails.
        scalar(database, slow);
    } catch (const db::Cancelled &) {
        ADD_FAILURE() << "reported as the user's cancel";
    } catch (const db::Error &) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A connection whose statements never hear the interrupt: a cancel then arrives as the
// statement ends, as it does when the user presses "Cancelar" at the last moment.
class LateToHear : public db::Connection {
public:
    explicit LateToHear(std::unique_ptr<db::Connection> inner) : inner_(std::move(inner)) {}
    db::Engine engine() const override { return inner_->engine(); }
    void *native() const override { return inner_->native(); }
    using db::Connection::run;
    // Overriding this overload would hide any other run of the base class; the using declaration
    // above keeps them callable.
    db::ResultSet run(const QString &sql, const std::vector<db::Value> &params, const db::FieldTypes &declared) override
    {
        return inner_->run(sql, params, declared);
    }
    void runScript(const QString &script) override { inner_->runScript(script); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    // Swallows the request instead of passing it to inner_, so the running statement goes on to
    // its end and the cancel is noticed only afterwards.
    void interrupt() override {}

private:
    std::unique_ptr<db::Connection> inner_;
};

// The case table of the test below holds lambdas that take a LateCancel reference. Through such a
// reference a derived test class may not reach protected members, which is why database,
// slowUpdate and valor are public here.
class LateCancel : public StatementProgress {
public:
    using StatementProgress::database;

protected:
    void SetUp() override
    {
        // The base set-up installs the progress on the Database object, and the test relies on it
        // still working once another connection is adopted. The new connection opens an empty
        // database, so the table and its row are created again.
        StatementProgress::SetUp();
        auto own = std::make_unique<LateToHear>(testing_support::openEmpty(GetParam()));
        database.adopt(std::move(own));
        exec(database, "CREATE TABLE amostra (id INTEGER PRIMARY KEY, valor INTEGER)");
        exec(database, "INSERT INTO amostra (id, valor) VALUES (1, 0)");
    }

public:
    // A statement of about a second that writes `valor`; the interrupt cannot stop it.
    QString slowUpdate(int valor)
    {
        if (!sqlite())
            return QStringLiteral("UPDATE amostra SET valor = %1 FROM (SELECT pg_sleep(1)) s WHERE id = 1").arg(valor);
        // The recursive part counts 50000 rows to take up time and is multiplied by 0, so the
        // value written is unchanged: for 2 it is 2 + 0 * 50000 = 2. Building the text also
        // installs the handler, so call this right before running the statement.
        sqlite3_progress_handler(static_cast<sqlite3 *>(database.connection().native()), 1000, crawl, nullptr);
        return QStringLiteral("UPDATE amostra SET valor = %1 + 0 * (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT "
                              "x + 1 FROM c WHERE x < 50000) SELECT COUNT(*) FROM c) WHERE id = 1")
            .arg(valor);
    }

    int valor() { return scalar(database, "SELECT valor FROM amostra WHERE id = 1").toInt(); }
};

// The cancel comes as the statement or the operation ends: before the commit it still wins and
// nothing is kept; once the commit has begun the user is told the work had already finished.
TEST_P(LateCancel, BeforeTheCommitItWinsAfterItTheUserIsTold)
{
    const QString tooLate = QString::fromUtf8("A operação já havia terminado quando o cancelamento chegou.");
    // What decides is whether something was already committed when the cancel is noticed. In the
    // third case 3 and 4 are written in one open transaction, so both go and valor is 0 again. In
    // the last case 5 is committed and the slow statement then writes 6 outside the transaction,
    // so 6 stays, no Abort is thrown and the user hears that the work had finished.
    const struct {
        const char *name;
        std::function<void(LateCancel &)> work;
        int valorAfter;
        QString said;
        bool aborted;
    } cases[] = {
        {"a statement inside a transaction",
         [](LateCancel &t) {
             db::Transaction transaction(t.database);
             exec(t.database, t.slowUpdate(1));
             transaction.commit();
         },
         0, kCancelled, true},
        {"a statement on its own", [](LateCancel &t) { exec(t.database, t.slowUpdate(2)); }, 2, tooLate, false},
        {"an operation's last statement before its commit",
         [](LateCancel &t) {
             t.database.runOperation("Gravando...", [&] {
                 db::Transaction transaction(t.database);
                 exec(t.database, "UPDATE amostra SET valor = 3 WHERE id = 1");
                 exec(t.database, t.slowUpdate(4));
                 transaction.commit();
             });
         },
         0, kCancelled, true},
        {"an operation after its commit",
         [](LateCancel &t) {
             t.database.runOperation("Gravando...", [&] {
                 db::Transaction transaction(t.database);
                 exec(t.database, "UPDATE amostra SET valor = 5 WHERE id = 1");
                 transaction.commit();
                 exec(t.database, t.slowUpdate(6));
             });
         },
         6, tooLate, false},
    };
    for (const auto &c : cases) {
        exec(database, "UPDATE amostra SET valor = 0 WHERE id = 1");
        bool aborted = false;
        {
            // A new canceller for each case, gone before the checks below run their own
            // statements.
            ProgressCanceller canceller;
            try {
                c.work(*this);
            } catch (const toolkit::Abort &) {
                aborted = true;
            }
            EXPECT_FALSE(canceller.activity.isEmpty()) << c.name << ": the window came up";
        }
        stopCrawling();
        EXPECT_EQ(aborted, c.aborted) << c.name;
        EXPECT_EQ(messages.texts(), QStringList{c.said}) << c.name;
        EXPECT_EQ(valor(), c.valorAfter) << c.name;
        EXPECT_FALSE(database.connection().inTransaction()) << c.name;
        // The messages pile up in the fixture, and each case expects exactly one.
        messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LateCancel, testing_support::kEngines, testing_support::engineName);

// Many statements each shorter than the window's delay: the operation as a whole shows the
// window, and a cancel stops it before its next statement with nothing kept.
TEST_P(StatementProgress, AnOperationOfManyShortStatementsShowsTheWindowAndCancelsWhole)
{
    // Created outside the transaction, so the rollback takes the rows but leaves the table that is
    // counted at the end.
    exec(database, "CREATE TABLE passo (n INTEGER)");
    const QString step = sqlite() ? QStringLiteral("INSERT INTO passo (n) SELECT COUNT(*) FROM (WITH RECURSIVE "
                                                   "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2500) "
                                                   "SELECT x FROM c)")
                                  : QStringLiteral("INSERT INTO passo (n) SELECT 1 FROM pg_sleep(0.05)");
    if (sqlite())
        sqlite3_progress_handler(static_cast<sqlite3 *>(database.connection().native()), 1000, crawl, nullptr);
    // Declared outside the lambda so that the count survives the Abort. It grows after a step has
    // returned, so a cancelled step is not counted. Run to the end, 400 steps of 0.05 s would take
    // at least 20 seconds on PostgreSQL.
    int steps = 0;
    bool aborted = false;
    ProgressCanceller canceller;
    try {
        database.runOperation("Gravando o bloqueio ou desbloqueio...", [&] {
            db::Transaction transaction(database);
            for (; steps < 400; ++steps)
                exec(database, step);
            transaction.commit();
        });
    } catch (const toolkit::Abort &) {
        aborted = true;
    }
    const qint64 stoppedAfterMs = canceller.clock.elapsed();
    stopCrawling();
    EXPECT_TRUE(aborted);
    EXPECT_EQ(canceller.activity, "Gravando o bloqueio ou desbloqueio...");
    EXPECT_LT(steps, 400) << "stopped before its end";
    EXPECT_LT(stoppedAfterMs, 2000);
    EXPECT_EQ(messages.texts(), QStringList{kCancelled});
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM passo").toInt(), 0) << "nothing of it is kept";
    EXPECT_FALSE(database.connection().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementProgress, testing_support::kEngines, testing_support::engineName);

// Enough rows that no machine writes them within the window's delay.
TEST(ExportProgress, CancelLeavesNoFileAndSaysSo)
{
    db::Database database;
    database.adopt(db::SqliteConnection::open(QStringLiteral(":memory:")));
    db::Query rows(database);
    rows.sql() << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1500000) "
                  "SELECT x NUMERO, 'Caixa ' || x PRODUTO, x * 1.5 PESO FROM c";
    rows.open();
    toolkit::DataGrid grid;
    grid.setColumns({{.name = "colNumero", .field = "NUMERO", .caption = "Número"},
                     {.name = "colProduto", .field = "PRODUTO", .caption = "Produto"},
                     {.name = "colPeso", .field = "PESO", .caption = "Peso", .displayFormat = ",0.000"}});
    // The grid is given the query's address, so rows must outlive it; being declared earlier, it
    // is destroyed later.
    grid.setQuery(&rows);

    QTemporaryDir folder;
    toolkit::ScriptedMessages messages;
    toolkit::ScriptedSaveFiles files;
    // The answer to the save dialog has to be queued before the export asks for a file name.
    files.answerNext(folder.filePath("caixas.xlsx"));
    ProgressCanceller canceller;
    // Not wrapped in a try block: the export is expected to deal with the cancel itself and
    // return, and an Abort escaping from it would fail the test.
    shell::exportGridToExcel(grid);

    EXPECT_EQ(canceller.activity, "Exportando dados do grid...");
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Exportação cancelada. Nenhum arquivo foi gravado.")});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "neither the file nor its temporary one";
}

} // namespace
