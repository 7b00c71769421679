// Two PostgreSQL sessions writing over the same labels, stepped statement by statement, and
// sessions whose backend is terminated in the middle of a write.
#include "block_plant.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "suite_fixture.h"
#include "verify.h"
#include "write_sessions.h"

#include <gtest/gtest.h>

using db::Engine;
using quality_test::Request;
using quality_test::SteppedSession;
using quality_test::WritePath;
using testing_support::scalar;

namespace {

// Back to five free labels and no block records nor their audit. Only a test (a superuser) may
// bypass the history guard and the audit.
const char *const kReset = R"(
SET session_replication_role = replica;
DELETE FROM velda_pcp.hist_bloqueio_lote_entrada;
DELETE FROM velda_pcp.bloqueio_lote_entrada;
DELETE FROM velda_pcp.auditoria_bloqueio;
UPDATE velda_pcp.lote_entrada SET bloqueado = 0;
SET session_replication_role = DEFAULT;
)";

// The hold a case starts from: labels blocked under one document, numbered or not (a hold
// without a number is released label by label on the labels tab).
struct Hold {
    QList<qint64> labels;
    QString number;
};

class WriteSessions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        db::Database setup;
        setup.adopt(testing_support::openFreshSuite(Engine::Postgres));
        setup.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
    }

    void SetUp() override { database.adopt(testing_support::openSameSuite(Engine::Postgres)); }

    // Resets the suite and makes the hold; returns its document (0 when there is none).
    qint64 start(const Hold &hold)
    {
        database.connection().runScript(QString::fromUtf8(kReset));
        if (hold.labels.isEmpty())
            return 0;
        const Request block{WritePath::Block, hold.labels, hold.number};
        quality_test::stageRequest(database, block, 0);
        quality::BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = hold.number;
        op.codigoEmpresa = 1;
        quality::executeBlockOperation(database, op);
        return count("SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada");
    }

    qint64 count(const char *sql) { return scalar(database, QString::fromUtf8(sql)).toInt(); }

    QString flags()
    {
        db::Query q(database);
        q.sql() << "SELECT bloqueado FROM velda_pcp.lote_entrada ORDER BY id_lote_entrada";
        q.open();
        QStringList values;
        for (int row = 0; row < q.recordCount(); ++row)
            values << q.value(row, 0).toText();
        return values.join(u',');
    }

    // Everything a write may change, to compare before and after.
    QString state()
    {
        return flags() + QStringLiteral(" / history %1 / documents %2, open %3")
                             .arg(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"))
                             .arg(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada"))
                             .arg(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada "
                                        "WHERE data_desbloqueio IS NULL"));
    }

    QStringList inconsistencies()
    {
        QStringList found;
        for (const suite::Inconsistency &finding : suite::verifyBlocks(database.connection()))
            found << suite::describe(finding);
        return found;
    }

    db::Database database;
};

// ---------------------------------------------------------------------------------------------
// Interleavings: session A stops after each of its statements in turn, holding what it has
// locked, while session B runs its whole request; then A goes on. B either finishes before A
// takes its locks (B first) or waits on them (A first). The outcome of either order is
// written down, as PostgreSQL's isolation tester does.

struct Outcome {
    int historyRows;     // rows the two requests wrote together
    const char *flags;   // the five labels afterwards
    int documents;       // block documents afterwards, the hold's included
    int reportedByA;     // labels or documents each session was told it left alone
    int reportedByB;
    char opinion = 0;    // whose opinion the hold's document carries afterwards, when released
};

struct Interleaving {
    const char *name;
    Hold hold;
    Request a, b;
    Outcome aFirst, bFirst;
};

const Interleaving kInterleavings[] = {
    {"BlockAgainstBlock", {}, {WritePath::Block, {1, 2, 3, 4}, "A"}, {WritePath::Block, {1, 2, 3, 4}, "B"},
     {4, "1,1,1,1,0", 1, 0, 4}, {4, "1,1,1,1,0", 1, 4, 0}},
    {"LabelReleaseAgainstBlock", {{1, 2}, {}}, {WritePath::LabelRelease, {1, 2}, "A"}, {WritePath::Block, {1, 2}, "B"},
     {4, "1,1,0,0,0", 2, 0, 0}, {2, "0,0,0,0,0", 1, 0, 2}},
    {"TabReleaseAgainstTabRelease", {{1, 2, 3}, "RNC-1"}, {WritePath::TabRelease, {}, "A"},
     {WritePath::TabRelease, {}, "B"}, {3, "0,0,0,0,0", 1, 0, 1, 'A'}, {3, "0,0,0,0,0", 1, 1, 0, 'B'}},
    {"TabReleaseAgainstWindowRelease", {{1, 2, 3}, "RNC-1"}, {WritePath::TabRelease, {}, "A"},
     {WritePath::WindowRelease, {}, "B"}, {3, "0,0,0,0,0", 1, 0, 1, 'A'}, {3, "0,0,0,0,0", 1, 1, 0, 'B'}},
    {"WindowReleaseAgainstWindowRelease", {{1, 2, 3}, "RNC-1"}, {WritePath::WindowRelease, {}, "A"},
     {WritePath::WindowRelease, {}, "B"}, {3, "0,0,0,0,0", 1, 0, 1, 'A'}, {3, "0,0,0,0,0", 1, 1, 0, 'B'}},
    {"ReturnPartAgainstTheSamePart", {{1, 2, 3, 4}, "DEV-1"}, {WritePath::ReturnPart, {1, 2}, "A"},
     {WritePath::ReturnPart, {1, 2}, "B"}, {2, "0,0,1,1,0", 1, 0, 2, 'A'}, {2, "0,0,1,1,0", 1, 2, 0, 'B'}},
    {"ReturnPartAgainstAnOverlappingPart", {{1, 2, 3, 4}, "DEV-1"}, {WritePath::ReturnPart, {1, 2}, "A"},
     {WritePath::ReturnPart, {2, 3}, "B"}, {3, "0,0,0,1,0", 1, 0, 1, 'B'}, {3, "0,0,0,1,0", 1, 1, 0, 'A'}},
    {"DocumentReleaseAgainstLabelRelease", {{1, 2, 3}, {}}, {WritePath::TabRelease, {}, "A"},
     {WritePath::LabelRelease, {2}, "B"}, {3, "0,0,0,0,0", 1, 0, 1, 'A'}, {3, "0,0,0,0,0", 1, 0, 0, 'A'}},
};

void PrintTo(const Interleaving &c, std::ostream *out) { *out << c.name; }

class Interleavings : public WriteSessions, public ::testing::WithParamInterface<Interleaving> {};

int reported(const quality::WriteOutcome &outcome)
{
    return int(outcome.skippedLabels.size() + outcome.releasedDocuments.size());
}

TEST_P(Interleavings, EveryStopOfTheFirstAgainstTheWholeSecond)
{
    const Interleaving &c = GetParam();
    db::Database monitor;
    monitor.adopt(testing_support::openSameSuite(Engine::Postgres));
    for (int stop = 1;; ++stop) {
        const qint64 document = start(c.hold);
        const qint64 rowsBefore = count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada");
        SteppedSession a, b;
        a.start(c.a, document, stop);
        const bool aStopped = a.waitPausedOrDone();
        b.start(c.b, document);
        bool bWaited = false;
        ASSERT_TRUE(quality_test::eventually(
            [&] { return b.done() || (bWaited = quality_test::waitsOnALock(monitor, b.backendPid())); }));
        a.resume();
        a.join();
        b.join();

        const bool aFirst = !aStopped || bWaited;
        const Outcome &expected = aFirst ? c.aFirst : c.bFirst;
        SCOPED_TRACE(QStringLiteral("A stopped after statement %1; %2 went first")
                         .arg(stop)
                         .arg(aFirst ? "A" : "B")
                         .toStdString());
        EXPECT_EQ(a.error, "");
        EXPECT_EQ(b.error, "");
        EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada") - rowsBefore,
                  expected.historyRows);
        EXPECT_EQ(flags(), expected.flags);
        EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada"), expected.documents);
        EXPECT_EQ(reported(a.outcome), expected.reportedByA) << a.outcome.skippedLabels.join(',').toStdString();
        EXPECT_EQ(reported(b.outcome), expected.reportedByB) << b.outcome.skippedLabels.join(',').toStdString();
        EXPECT_EQ(inconsistencies(), QStringList());
        if (expected.opinion) {
            EXPECT_EQ(scalar(database, "SELECT parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada "
                                       "WHERE id_bloqueio_lote_entrada = :D", {{"D", document}})
                          .toText(),
                      QString(QChar::fromLatin1(expected.opinion)))
                << "a release that freed nothing leaves the other's opinion";
        }
        if (!aStopped || HasFailure())
            break;
    }
}

// A recall's block of the boxes in stock while another desktop ships one of them: the shipment
// either commits before the block locks the labels (the block leaves that box alone and says
// so) or waits for the block to commit; never a box both shipped and blocked by the recall.
TEST_F(WriteSessions, RecallBlockAgainstAShipmentAtEveryStep)
{
    db::Database monitor, shipper;
    monitor.adopt(testing_support::openSameSuite(Engine::Postgres));
    shipper.adopt(testing_support::openSameSuite(Engine::Postgres));
    const qint64 shipperPid = scalar(shipper, "SELECT pg_backend_pid()").toInt();
    const char *const ship = "UPDATE velda_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 2";
    bool sawEach[2] = {false, false};
    for (int stop = 1;; ++stop) {
        start({});
        testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET expedido = 0");
        SteppedSession recall;
        recall.start(Request{WritePath::Block, {1, 2}, QStringLiteral("REC"), true}, 0, stop);
        const bool stopped = recall.waitPausedOrDone();
        std::thread shipment([&] { testing_support::exec(shipper, QString::fromUtf8(ship)); });
        bool waited = false;
        ASSERT_TRUE(quality_test::eventually([&] {
            return count("SELECT expedido FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 2") == 1
                || (waited = quality_test::waitsOnALock(monitor, shipperPid));
        }));
        recall.resume();
        recall.join();
        shipment.join();

        const bool recallFirst = !stopped || waited;
        sawEach[recallFirst] = true;
        SCOPED_TRACE(QStringLiteral("recall stopped after statement %1; %2 went first")
                         .arg(stop)
                         .arg(recallFirst ? "the recall" : "the shipment")
                         .toStdString());
        EXPECT_EQ(recall.error, "");
        EXPECT_EQ(recall.outcome.skippedLabels, recallFirst ? QStringList() : QStringList{"02"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), recallFirst ? 2 : 1);
        EXPECT_EQ(flags().left(3), recallFirst ? "1,1" : "1,0");
        EXPECT_EQ(inconsistencies(), QStringList());
        if (!stopped || HasFailure())
            break;
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1]) << "both orders were stepped";
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, Interleavings, ::testing::ValuesIn(kInterleavings),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Faults: the backend of a write is terminated between any two of its statements, or while it
// waits on another session's lock. Nothing is half-written and the error is worded.

struct Fault {
    const char *name;
    Hold hold;
    Request request;
};

const Fault kFaults[] = {
    {"Block", {}, {WritePath::Block, {1, 2, 3}}},
    {"LabelRelease", {{1, 2, 3}, {}}, {WritePath::LabelRelease, {1, 2, 3}}},
    {"TabRelease", {{1, 2, 3}, "RNC-1"}, {WritePath::TabRelease, {}}},
    {"WindowRelease", {{1, 2, 3}, "RNC-1"}, {WritePath::WindowRelease, {}}},
    {"ReturnPart", {{1, 2, 3}, "DEV-1"}, {WritePath::ReturnPart, {1, 2}}},
};

void PrintTo(const Fault &c, std::ostream *out) { *out << c.name; }

class Faults : public WriteSessions, public ::testing::WithParamInterface<Fault> {
protected:
    void terminate(qint64 pid)
    {
        testing_support::scalar(database, "SELECT pg_terminate_backend(CAST(:P AS INTEGER))", {{"P", pid}});
        ASSERT_TRUE(quality_test::eventually([&] {
            return scalar(database, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :P", {{"P", pid}}).toInt() == 0;
        }));
    }
};

const QString kWorded = QStringLiteral("Feche a tela e entre novamente no sistema.");

TEST_P(Faults, TerminatedBetweenAnyTwoStatementsWritesNothing)
{
    const Fault &c = GetParam();
    for (int stop = 1;; ++stop) {
        const qint64 document = start(c.hold);
        const QString before = state();
        db::Database session;
        session.adopt(testing_support::openSameSuite(Engine::Postgres));
        const qint64 pid = scalar(session, "SELECT pg_backend_pid()").toInt();
        quality_test::stageRequest(session, c.request, document);
        int statements = 0;
        bool terminated = false;
        session.setAfterStatement([&](db::Database &) {
            if (++statements == stop) {
                terminate(pid);
                terminated = true;
            }
        });
        SCOPED_TRACE("terminated after statement " + std::to_string(stop));
        bool lost = false;
        try {
            quality_test::writeRequest(session, c.request, document);
        } catch (const db::ConnectionLost &e) {
            lost = true;
            EXPECT_TRUE(e.message().endsWith(kWorded)) << e.message().toStdString();
            EXPECT_NE(e.technical(), e.message()) << "the engine's own text is kept";
        }
        EXPECT_EQ(lost, terminated);
        if (!terminated)
            break; // the write ran through: every stop has been tried
        EXPECT_EQ(state(), before);
        EXPECT_EQ(inconsistencies(), QStringList());
        if (HasFailure())
            break;
    }
}

TEST_P(Faults, TerminatedWhileWaitingOnALockWritesNothing)
{
    const Fault &c = GetParam();
    const qint64 document = start(c.hold);
    const QString before = state();
    db::Database holder;
    holder.adopt(testing_support::openSameSuite(Engine::Postgres));
    holder.connection().runScript(
        "BEGIN; SELECT 1 FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 1 FOR UPDATE");
    {
        SteppedSession session;
        session.start(c.request, document);
        ASSERT_TRUE(quality_test::eventually([&] { return quality_test::waitsOnALock(database, session.backendPid()); }));
        terminate(session.backendPid());
        session.join();
        EXPECT_TRUE(session.lostConnection) << session.error.toStdString();
        EXPECT_TRUE(session.error.endsWith(kWorded)) << session.error.toStdString();
    }
    holder.connection().runScript("ROLLBACK");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(inconsistencies(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
