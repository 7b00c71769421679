// A tool's commit on SQLite spans the suite's files. Killed at any step of it (crash_vfs.cpp,
// preloaded into the real qc-suite), the suite is left as it was or as the whole run leaves it,
// never in between, and the same command can be run again.
#include "suite.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// The first column of every row; the engine's message when the statement fails.
QStringList column(sqlite3 *db, const QString &sql)
{
    QStringList values;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db))};
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    if (rc != SQLITE_DONE)
        values << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return values;
}

// What a folder holds, read through a connection to each file alone, not through the suite's
// opener: SQLite rolls a hot journal back (or drops a stale one) as the file is read.
struct Contents {
    QString data;   // each file's tables with their row counts, and a failed integrity check
    int statistics; // files holding the planner's statistics (ANALYZE, its own commit)
    bool operator==(const Contents &) const = default;
};

Contents contents(const QString &folder)
{
    QStringList files;
    int statistics = 0;
    for (const QString &schema : suite::sqliteSchemaFiles()) {
        const QString path = QDir(folder).filePath(schema + QStringLiteral(".db"));
        QString text = schema + u':';
        sqlite3 *db = nullptr;
        if (QFileInfo::exists(path)
            && sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            const QStringList integrity = column(db, QStringLiteral("PRAGMA integrity_check"));
            if (integrity != QStringList{QStringLiteral("ok")})
                text += u' ' + integrity.join(u',');
            for (const QString &table : column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                                  "AND name NOT LIKE 'sqlite_stat%' ORDER BY name")))
                text += QStringLiteral(" %1=%2").arg(
                    table, column(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).join(u','));
            statistics += column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'sqlite_stat1'")).size();
        }
        sqlite3_close(db);
        files << text;
    }
    return {files.join(u'\n'), statistics};
}

struct ToolRun {
    bool killed;
    int exitCode;
    QString errors;
};

// qc-suite with the counting VFS; killed at step `crashAt` (never when 0).
ToolRun runTool(const QStringList &arguments, long crashAt, bool deletesOnly)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QC_CRASH_VFS));
    environment.remove(QStringLiteral("QC_CRASH_AT"));
    environment.remove(QStringLiteral("QC_CRASH_DELETES_ONLY"));
    if (crashAt > 0)
        environment.insert(QStringLiteral("QC_CRASH_AT"), QString::number(crashAt));
    if (deletesOnly)
        environment.insert(QStringLiteral("QC_CRASH_DELETES_ONLY"), QStringLiteral("1"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(QC_SUITE_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitStatus() == QProcess::CrashExit, tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

TEST(AtomicCommit, AToolKilledAtAnyStepOfItsCommitLeavesAllOrNothingAndCanRunAgain)
{
    // Each command is one commit that writes every file of the suite (then, with labels, a
    // second one: the planner's statistics). A generated plant costs a fraction of a second
    // even with one label, so its commits are killed at each of their deletes only: the
    // moments the journals go one by one, where a kill used to leave labels without companies.
    const struct {
        const char *what;
        QStringList arguments;
        bool deletesOnly;
        int atLeast; // steps the commits take
    } commands[] = {
        {"creation and demo", {"--create", "--demo"}, false, 50},
        {"creation, demo and generated plant", {"--create", "--labels", "1"}, true, 16},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const auto command = [&](const QString &folder) { return QStringList{"--sqlite", folder} + c.arguments; };
        const Contents before = contents(root.filePath(QStringLiteral("none")));
        const ToolRun reference = runTool(command(root.filePath(QStringLiteral("reference"))), 0, c.deletesOnly);
        ASSERT_FALSE(reference.killed);
        ASSERT_EQ(reference.exitCode, 0) << reference.errors.toStdString();
        const Contents after = contents(root.filePath(QStringLiteral("reference")));
        ASSERT_NE(after.data, before.data);
        // Each commit all or nothing: the data, then the statistics when there are any.
        const Contents dataOnly{after.data, 0};

        int leftBefore = 0, leftAfter = 0;
        long step = 1;
        for (;; ++step) {
            const QString folder = root.filePath(QString::number(step));
            const ToolRun run = runTool(command(folder), step, c.deletesOnly);
            if (!run.killed) {
                ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
                break; // the commits have fewer steps: every one was tried
            }
            bool allOrNothing;
            if (step % 10 == 0) {
                // Run again over what the kill left, hot journals included: it finishes the work,
                // or refuses because the work was done.
                const ToolRun again = runTool(command(folder), 0, false);
                EXPECT_TRUE(again.exitCode == 0 || again.errors.contains(QStringLiteral("Já existe")))
                    << "step " << step << ": " << again.errors.toStdString();
                const Contents left = contents(folder);
                allOrNothing = left.data == after.data;
                EXPECT_TRUE(allOrNothing) << "step " << step << ", run again:\n" << left.data.toStdString();
            } else {
                const Contents left = contents(folder);
                allOrNothing = left == before || left == dataOnly || left == after;
                EXPECT_TRUE(allOrNothing) << "step " << step << ", " << left.statistics << " files with statistics:\n"
                                          << left.data.toStdString();
                (left == before ? leftBefore : leftAfter) += 1;
            }
            QDir(folder).removeRecursively();
            if (!allOrNothing || step > 2000)
                break;
        }
        EXPECT_GT(step, c.atLeast) << "the preloaded VFS counted the steps";
        EXPECT_GT(leftBefore, 0);
        EXPECT_GT(leftAfter, 0) << "kills after the commit point were tried too";
    }
}

} // namespace
