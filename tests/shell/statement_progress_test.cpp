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

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using testing_support::exec;
using testing_support::ProgressCanceller;
using testing_support::crawl;
using testing_support::scalar;

const QString kCancelled = QStringLiteral("A operação foi cancelada. Nenhum dado foi gravado.");

class StatementProgress : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openEmpty(GetParam()));
        exec(database, "CREATE TABLE amostra (id INTEGER PRIMARY KEY, valor INTEGER)");
        exec(database, "INSERT INTO amostra (id, valor) VALUES (1, 0)");
        shell::installStatementProgress(database);
    }

    bool sqlite() const { return GetParam() == db::Engine::Sqlite; }

    // Many seconds of work on either engine, returning rows as it goes on SQLite.
    QString slowStatement()
    {
        if (!sqlite())
            return QStringLiteral("SELECT 1 FROM pg_sleep(60)");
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
    const qint64 stoppedAfterMs = canceller.clock.elapsed();
    stopCrawling();

    EXPECT_TRUE(aborted) << "the cancel ends the handler silently";
    EXPECT_EQ(canceller.activity, "Gravando o bloqueio ou desbloqueio...");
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
        scalar(database, slow);
    } catch (const db::Cancelled &) {
        ADD_FAILURE() << "reported as the user's cancel";
    } catch (const db::Error &) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(messages.texts().isEmpty());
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
    grid.setQuery(&rows);

    QTemporaryDir folder;
    toolkit::ScriptedMessages messages;
    toolkit::ScriptedSaveFiles files;
    files.answerNext(folder.filePath("caixas.xlsx"));
    ProgressCanceller canceller;
    shell::exportGridToExcel(grid);

    EXPECT_EQ(canceller.activity, "Exportando dados do grid...");
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Exportação cancelada. Nenhum arquivo foi gravado.")});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "neither the file nor its temporary one";
}

} // namespace
