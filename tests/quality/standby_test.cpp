// Reads on a PostgreSQL standby: which reads go there, as whom, what a write's refresh shows, and a
// standby that cannot serve. The tests that need a real standby of the test cluster skip when none
// answers; scripts/test.sh starts one (scripts/start-standby.sh).
#include "recall_plant.h"
#include "screen_fixture.h"

#include "block_execution.h"
#include "counting_connection.h"
#include "dashboard_data.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "inquiry_statements.h"
#include "label_search.h"
#include "lineedits.h"
#include "logins.h"
#include "pg_connection.h"
#include "query.h"
#include "recall_trace.h"
#include "routines.h"
#include "session.h"
#include "suite_fixture.h"
#include "transaction.h"

#include <QElapsedTimer>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using db::Engine;
using testing_support::CountingConnection;

namespace {

// An ordinary login, granted companies 1 and 2 in the fixture. What it can see tells its reads
// apart from those of the superuser that made the plant.
const QString kLogin = QStringLiteral("qc_leitor");

// The standby of the test cluster (QC_TEST_STANDBY), else the local socket on port 5433.
QString standbyServer()
{
    // A variable that is set but empty counts as not set.
    const QString fromEnv = qEnvironmentVariable("QC_TEST_STANDBY");
    return fromEnv.isEmpty() ? QStringLiteral("host=/var/run/postgresql port=5433") : fromEnv;
}

// The standby's copy of this process's scratch suite.
QString standbyConninfo()
{
    // A standby copies the whole cluster, so the scratch database has the same name there and only
    // the server part differs.
    return standbyServer() + QStringLiteral(" dbname=") + testing_support::postgresScratchName();
}

// Runs on the given connection itself, past the choice between primary and standby that a
// db::Database makes. No rows give a default value.
db::Value scalarOn(db::Connection &connection, const QString &sql, const std::vector<db::Value> &params = {})
{
    const db::ResultSet result = connection.run(sql, params);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

// Asks in the database "postgres", which is there before any scratch suite has been made and
// replayed. A server that answers but is not in recovery counts as no standby, and so does any
// connection error.
bool standbyAnswers()
{
    try {
        return scalarOn(*db::PgConnection::open(standbyServer() + QStringLiteral(" dbname=postgres")),
                        QStringLiteral("SELECT pg_is_in_recovery()"))
                   .toInt()
            == 1;
    } catch (const db::Error &) {
        return false;
    }
}

// Until the standby has replayed what the primary has written so far (at most a minute).
void awaitReplay()
{
    // The position is read once, before the wait, so only what was written up to this call is
    // awaited. Call it after the writes a test depends on.
    const db::Value position = scalarOn(*db::PgConnection::open(testing_support::postgresConninfo()),
                                        QStringLiteral("SELECT CAST(pg_current_wal_lsn() AS text)"));
    auto standby = db::PgConnection::open(standbyServer() + QStringLiteral(" dbname=postgres"));
    QElapsedTimer waited;
    waited.start();
    while (scalarOn(*standby, QStringLiteral("SELECT pg_last_wal_replay_lsn() >= CAST($1 AS pg_lsn)"), {position})
               .toInt()
           != 1) {
        // In a function of its own this ASSERT fails the test but returns only from here; the
        // caller goes on with its next line.
        ASSERT_LT(waited.elapsed(), 60000) << "the standby did not replay up to " << position.toText().toStdString();
        QThread::msleep(20);
    }
}

// Replay stopped on the standby while it lives: the standby keeps what it had.
class ReplayPaused {
public:
    ReplayPaused() : standby_(db::PgConnection::open(standbyServer() + QStringLiteral(" dbname=postgres")))
    {
        // This stops replay for the whole standby server, not just for the scratch database.
        standby_->run(QStringLiteral("SELECT pg_wal_replay_pause()"), {});
    }
    // Runs on every way out of the scope. If replay stayed paused, a later awaitReplay() would
    // wait its full minute and fail.
    ~ReplayPaused() { standby_->run(QStringLiteral("SELECT pg_wal_replay_resume()"), {}); }

private:
    std::unique_ptr<db::PgConnection> standby_;
};

// A Qt message handler is a plain function pointer, so the lambda below cannot capture an object
// and writes to this global instead.
QStringList g_warnings;

// The warnings the module logs while it lives.
class WarningLog {
public:
    // Starts from an empty list, so a test counts only the warnings logged since this object was
    // made. Messages of other types are dropped while it lives.
    WarningLog()
    {
        g_warnings.clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                g_warnings << text;
        });
    }
    ~WarningLog() { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_;
};

// A database whose standby session is counted: what the standby was sent, apart from the checks
// that decide whether a read may go there.
class ProbedStandby {
public:
    // Hands the database a way to open the standby instead of an open session, so nothing connects
    // until a read wants to go there. The lambda keeps `this`, which must still exist whenever the
    // database opens a standby.
    void attach(db::Database &database, const QString &conninfo)
    {
        database.setStandby(conninfo, [this, conninfo](db::Connection &primary) {
            // Counted before the attempt, so a standby that fails to open is counted as well. In
            // that case `probe` is left as it was.
            ++opened;
            auto counted = std::make_unique<CountingConnection>(shell::openStandbySession(primary, conninfo));
            // The database receives the connection and owns it; this is a borrowed pointer for
            // reading the texts it was sent.
            probe = counted.get();
            return counted;
        });
    }
    int reads() const
    {
        if (!probe)
            return 0;
        int count = 0;
        // Each text adds 1 unless it names one of the two functions the checks use: two checks and
        // one search count as 1. A query a test sends straight through `probe` is counted by the
        // same rule.
        for (const QString &text : probe->texts)
            count += !text.contains(u"pg_is_in_recovery") && !text.contains(u"pg_last_wal_replay_lsn");
        return count;
    }

    CountingConnection *probe = nullptr;
    int opened = 0;
};

// The box numbers a label search finds in a company's warehouse (situation 0 free, 1 blocked, 2 all).
QStringList searchBoxes(db::Database &database, qint64 company, qint64 warehouse, int situation)
{
    db::Query query(database);
    quality::prepareLabelSearch(query);
    quality::LabelFilters filters;
    filters.empresa = company;
    filters.almoxarifado = warehouse;
    filters.situacao = situation;
    filters.somenteAtivas = false;
    quality::bindLabelSearch(query, filters);
    query.open();
    QStringList boxes;
    for (query.first(); !query.eof(); query.next())
        boxes << query.field(QStringLiteral("NUMERO_CAIXA")).toText();
    // Sorted so that the tests compare which boxes were found, not the order in which the search
    // lists them.
    boxes.sort();
    return boxes;
}

// The recall plant read by an ordinary login granted companies 1 and 2 (the superuser that made
// it holds no grant), with the test cluster's standby.
class StandbyReads : public ::testing::Test {
protected:
    // The superuser makes the plant and the grants first, then the session is replaced by one of
    // the ordinary login, and only then is the standby attached. The wait comes last, because
    // until the replay is through the standby may lack the plant or the login.
    void SetUp() override
    {
        if (!standbyAnswers())
            GTEST_SKIP() << "No standby of the test cluster answers at \"" << standbyServer().toStdString()
                         << "\": scripts/start-standby.sh starts one (scripts/test.sh runs it).";
        quality_test::openRecallPlant(database, Engine::Postgres);
        testing_support::ensureLogins(database.connection(), {kLogin});
        // Leaves no grant but the two given next, so a read under any other login comes back
        // empty.
        testing_support::exec(database, "DELETE FROM velda_fis.empresa_usuario");
        testing_support::exec(database,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)",
                              {{"U", kLogin}});
        database.adopt(testing_support::openAsLogin(kLogin));
        standby.attach(database, standbyConninfo());
        awaitReplay();
    }

    QStringList search(qint64 company, qint64 warehouse, int situation = 2)
    {
        return searchBoxes(database, company, warehouse, situation);
    }

    // Box 1 blocked by the module's own write.
    void blockBox1()
    {
        // The block goes through the module's own write and not through plain SQL, because the
        // tests are about what reads do after such a write.
        shell::stageKeyList(database, 1, {1});
        quality::BlockOperation block;
        block.idSetorIndustria = 1;
        block.idMotivoBloqueio = 1;
        block.numeroDocumento = QStringLiteral("STBY-1");
        block.codigoEmpresa = 1;
        quality::executeBlockOperation(database, block);
    }

    db::Database database;
    ProbedStandby standby;
};

// Each read must return what this login is allowed to see and must also raise the standby's count.
// The right rows alone would not do, since the primary holds the same ones.
TEST_F(StandbyReads, EveryScreenReadGoesToTheStandbyAsTheSessionsLogin)
{
    // Set on the primary before any standby session exists, so the check at the end shows that the
    // company is carried over when that session opens.
    shell::setEmpresa(database, 2);
    const auto trace = [this] {
        db::Query query(database);
        quality::recall::prepareTrace(query);
        quality::recall::bindTrace(query, *quality::recall::findStartLabel(database, 1),
                                   quality::recall::RecallKey::SlaughterAndSif);
        quality::recall::openTrace(query);
        QStringList boxes;
        for (int row = 0; row < query.recordCount(); ++row)
            boxes << query.value(row, query.fieldIndex(QStringLiteral("NUMERO_CAIXA"))).toText();
        boxes.sort();
        return boxes;
    };
    // Two queries make up the inquiry, the label and its history. The second text is "1" when the
    // history has at least one row.
    const auto inquiry = [this] {
        db::Query label(database), history(database);
        inquiry::prepareLabelQuery(label);
        label.setParam(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("0002"));
        label.open();
        inquiry::prepareHistoryQuery(history);
        history.setParam(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("0002"));
        history.open();
        return QStringList{label.field(QStringLiteral("NUMERO_CAIXA")).toText(),
                           QString::number(history.recordCount() > 0)};
    };
    const auto dashboard = [this] {
        const auto figures = quality::dashboard::compute(database, {});
        return QStringList{QString::number(figures.boxes)};
    };
    // A session of anyone but the login would see nothing: the superuser holds no grant.
    const struct {
        const char *read;
        std::function<QStringList()> run;
        QStringList expected;
    } cases[] = {
        {"label search in company 2", [this] { return search(2, 20); }, {"0010"}},
        {"label search in company 3, not granted", [this] { return search(3, 30); }, {}},
        {"recall trace", trace, {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0010"}},
        {"label inquiry", inquiry, {"0002", "1"}},
        {"dashboard, box 2 held", dashboard, {"1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.read);
        // Matters most for company 3: its empty result would look the same if no query had been
        // sent at all.
        const int before = standby.reads();
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_GT(standby.reads(), before) << "it did not read on the standby";
    }
    ASSERT_NE(standby.probe, nullptr);
    // Sent on the very connection the reads used. The text names pg_is_in_recovery, so reads()
    // leaves it out.
    const db::Row session = standby.probe->run(
        QStringLiteral("SELECT pg_is_in_recovery(), session_user, velda_get_empresa()"), {}).rows.at(0);
    EXPECT_EQ(session.at(0).toInt(), 1) << "the connection the reads used is a standby's";
    EXPECT_EQ(session.at(1).toText(), kLogin);
    EXPECT_EQ(session.at(2).toInt(), 2) << "the session's company holds there too";
    // One session served all the reads above; it is not opened again for each of them.
    EXPECT_EQ(standby.opened, 1);
}

TEST_F(StandbyReads, TheRefreshAfterAWriteShowsItBeforeTheStandbyHasReplayedIt)
{
    // Besides showing that nothing is blocked yet, this first search opens the standby session
    // that `probe` is used for below.
    EXPECT_EQ(search(1, 10, 1), QStringList{});
    {
        // Paused before the write, so the standby cannot catch up while the refresh is being
        // checked.
        const ReplayPaused paused;
        blockBox1();
        const int before = standby.reads();
        EXPECT_EQ(search(1, 10, 1), QStringList{"0001"}) << "the refresh shows the block";
        EXPECT_EQ(standby.reads(), before) << "it read on the primary";
        // Asks the standby directly, which shows that the row above can only have come from the
        // primary. This query raises reads() itself, so it has to follow the comparison of the
        // counts.
        EXPECT_EQ(scalarOn(*standby.probe, QStringLiteral("SELECT bloqueado FROM velda_pcp.lote_entrada "
                                                           "WHERE id_lote_entrada = 1")).toInt(),
                  0)
            << "the standby has not replayed the block yet";
    }
    // The pause ended with the block above. Without this wait the next search might still be
    // answered by the primary.
    awaitReplay();
    const int before = standby.reads();
    EXPECT_EQ(search(1, 10, 1), QStringList{"0001"});
    EXPECT_GT(standby.reads(), before) << "once it has replayed the block, reads go back to the standby";
}

// The host's transaction or the module's: only the primary's session sees its uncommitted rows.
TEST_F(StandbyReads, AReadInsideATransactionOfThePrimaryStaysInIt)
{
    EXPECT_EQ(search(1, 10, 1), QStringList{});
    // Not committed anywhere in this test, so the blocked box is visible only in the session that
    // wrote it; a read sent to the standby would miss it.
    const db::Transaction transaction(database);
    blockBox1();
    const int before = standby.reads();
    EXPECT_EQ(search(1, 10, 1), QStringList{"0001"});
    EXPECT_EQ(standby.reads(), before);
}

TEST_F(StandbyReads, AStandbyLostMidSessionLeavesTheSearchToThePrimary)
{
    EXPECT_EQ(search(2, 20), QStringList{"0010"});
    ASSERT_NE(standby.probe, nullptr);
    // The session gives its own process id, which a second connection then uses to end it. The
    // database is not told and finds out on its next read.
    const db::Value backend = scalarOn(*standby.probe, QStringLiteral("SELECT pg_backend_pid()"));
    scalarOn(*db::PgConnection::open(standbyServer() + QStringLiteral(" dbname=postgres")),
             QStringLiteral("SELECT pg_terminate_backend(CAST($1 AS integer))"), {backend});

    // Started after the loss, so the one warning expected is the one logged by the search that
    // meets the dead session.
    const WarningLog log;
    EXPECT_EQ(search(2, 20), QStringList{"0010"}) << "answered by the primary";
    ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join(u'\n').toStdString();
    EXPECT_TRUE(g_warnings.front().contains(u"não responde mais; as leituras vão ao servidor principal"))
        << g_warnings.front().toStdString();
}

// A standby that is down, or a server that is no standby: the search answers from the primary,
// the log says why once, and the standby is left alone for a while. SQLite has no standby.
class StandbyRefused : public ::testing::TestWithParam<Engine> {};

TEST_P(StandbyRefused, TheSearchAnswersFromThePrimaryAndTheLogSaysWhy)
{
    db::Database database;
    quality_test::openRecallPlant(database, GetParam());
    // The primary's own scratch database: a server that answers and has all the data but is not in
    // recovery, so it must be turned down for what it is.
    const QString primary = testing_support::postgresConninfo() + QStringLiteral(" dbname=")
                          + testing_support::postgresScratchName();
    // For port 1 libpq looks for a socket file whose name ends in PGSQL.1, so finding that text in
    // the warning shows that the connection's own error is passed on. Both conninfos have a
    // password, for the masking check below.
    const struct {
        const char *standby;
        QString conninfo;
        const char *why;
    } cases[] = {
        {"down", QStringLiteral("host=/var/run/postgresql port=1 password=segredo"), "PGSQL.1"},
        {"no standby", primary + QStringLiteral(" password=segredo"), "não é um standby em recuperação"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.standby);
        ProbedStandby standby;
        standby.attach(database, c.conninfo);
        const WarningLog log;
        EXPECT_EQ(searchBoxes(database, 2, 20, 2), QStringList{"0010"});
        // The second search finds the standby already marked as failed: it must answer again
        // without another attempt or another warning.
        EXPECT_EQ(searchBoxes(database, 2, 20, 2), QStringList{"0010"});
        // On SQLite the attached standby is ignored: nothing is opened and nothing is logged.
        if (GetParam() == Engine::Sqlite) {
            EXPECT_EQ(standby.opened, 0);
            EXPECT_TRUE(g_warnings.isEmpty());
            continue;
        }
        EXPECT_EQ(standby.opened, 1) << "left alone after it failed";
        ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join(u'\n').toStdString();
        const QString &warning = g_warnings.front();
        EXPECT_TRUE(warning.contains(u"indisponível; as leituras vão ao servidor principal")) << warning.toStdString();
        EXPECT_TRUE(warning.contains(QString::fromUtf8(c.why))) << warning.toStdString();
        // The warning quotes the conninfo to say which standby failed, so the password in it has
        // to be masked.
        EXPECT_TRUE(warning.contains(u"password=****")) << warning.toStdString();
        EXPECT_FALSE(warning.contains(u"segredo")) << warning.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StandbyRefused, testing_support::kEngines, testing_support::engineName);

} // namespace

namespace quality_test {
namespace {

// The screen's searches: the labels and the two block lists read on the standby.
class StandbyScreen : public ScreenTest {};

// Skips in the test itself, before a standby is attached or the screen shown. The standby is in
// place and caught up before the screen opens, so all its searches can go there.
TEST_P(StandbyScreen, EveryTabSearchesOnTheStandby)
{
    if (!standbyAnswers())
        GTEST_SKIP() << "No standby of the test cluster answers at \"" << standbyServer().toStdString()
                     << "\": scripts/start-standby.sh starts one (scripts/test.sh runs it).";
    ProbedStandby standby;
    standby.attach(database, standbyConninfo());
    awaitReplay();
    auto &s = showScreen();
    s.edtEmpresa->setValue(1);
    s.TbS_Etiquetas->edtAlmoxarifado->setValue(10);
    const struct {
        const char *tab;
        QWidget *page;
        // A reference to the screen's own query, so its state after the click is what gets
        // checked.
        db::Query &list;
    } tabs[] = {
        {"labels", s.TbS_Etiquetas, s.TbS_Etiquetas->Q_LoteEntrada},
        {"documents", s.TbS_DocumentosBloqueados, s.TbS_DocumentosBloqueados->Qr_Bloqueio_Lote_Entrada},
        {"returns", s.TbS_Devolucoes, s.TbS_Devolucoes->Qr_Bloqueio_Devolucao},
    };
    for (const auto &t : tabs) {
        SCOPED_TRACE(t.tab);
        // One button serves all the tabs and searches the one in front, so the page has to be
        // changed before the click.
        s.PgC_ControleQualidade->setCurrentWidget(t.page);
        const int before = standby.reads();
        s.B_Localizar->click();
        // A search the screen refused would leave its list closed; the messages shown to the user
        // are printed to say why.
        EXPECT_TRUE(t.list.isActive()) << messages.transcript().toStdString();
        EXPECT_GT(standby.reads(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StandbyScreen, ::testing::Values(Engine::Postgres), testing_support::engineName);

} // namespace
} // namespace quality_test
