// soak_bench: N PostgreSQL sessions for T seconds blocking and releasing random, overlapping
// sets of the same few hundred labels of a generated plant, through the module's write paths,
// as quality staff at N desktops would; then the block verification. Prints operations per
// second, what the sessions were told they left alone, and the inconsistencies: any at all,
// before or after, fails the run.
//
//   cmake --build build --target soak_bench
//   ./build/bin/soak_bench [SESSIONS [SECONDS [LABELS]]]     # default 8 30 20000
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "bench_support.h"
#include "block_execution.h"
#include "database.h"
#include "error.h"
#include "plant_generator.h"
#include "query.h"
#include "routines.h"
#include "suite.h"
#include "verify.h"

#include <QCoreApplication>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The labels every session fights over: few enough that sets overlap all the time.
constexpr int kHotLabels = 300;

// The order matters twice: kKindNames is indexed by these values, and KindCount, being last, sizes
// the counters in Tally and bounds the random pick in desktop(). A new kind goes before KindCount,
// with a name at the same position and a case in act().
enum Kind { Block, Hold, LabelRelease, TabRelease, WindowRelease, ReturnPart, KindCount };
const char *const kKindNames[] = {"bloqueio", "bloqueio sem número", "desbloqueio de etiquetas",
                                  "desbloqueio de documentos (aba)", "desbloqueio de documento (janela)",
                                  "desbloqueio parcial de devolução"};

// One instance is shared by reference between the session threads. The counters are atomic, so the
// threads add to them without a lock, and main() reads them after joining.
struct Tally {
    std::atomic<long> operations[KindCount] = {};
    std::atomic<long> leftAlone{0};
    // Counts refused operations and sessions that could not connect alike; a single one makes the
    // run exit with 1.
    std::atomic<long> failures{0};
};

// Runs a one-column query and returns that column for each row. What `key` means depends on the
// query: a number of extra rows where the text says LIMIT 1 + :K, so the default 0 asks for one
// row, or a document id in kLabelsOfDocumentSeen.
QList<qint64> ids(db::Database &database, const QString &sql, qint64 key = 0)
{
    db::Query query(database);
    query.sql() << sql;
    query.setParam(QStringLiteral("K"), key);
    query.open();
    QList<qint64> values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.value(row, 0).toInt();
    return values;
}

// What a user sees before acting: a few labels in a given state, or an open document.
const QString kFreeSeen = QStringLiteral(
    "SELECT id_lote_entrada FROM qc_quentes Q JOIN velda_pcp.lote_entrada L USING (id_lote_entrada) "
    "WHERE COALESCE(L.bloqueado, 0) = 0 ORDER BY random() LIMIT 1 + :K");
// Restricted to blocked labels whose history row has no document number, so LabelRelease does not
// pick labels that are held under a numbered document.
const QString kHeldWithoutNumberSeen = QStringLiteral(
    "SELECT L.id_lote_entrada FROM qc_quentes Q JOIN velda_pcp.lote_entrada L USING (id_lote_entrada) "
    "JOIN velda_pcp.v_hist_bloqueio_lote_entrada H ON H.id_lote_entrada = L.id_lote_entrada "
    "WHERE L.bloqueado = 1 AND H.numero_documento IS NULL ORDER BY random() LIMIT 1 + :K");
// Open means no release date yet. The id floor comes from qc_soak_inicio, filled before the
// sessions start: had the highest id then been 500, only documents from 501 on would be picked,
// and the plant's own stay untouched.
const QString kOpenDocumentSeen = QStringLiteral(
    "SELECT D.id_bloqueio_lote_entrada FROM velda_pcp.bloqueio_lote_entrada D "
    "WHERE D.data_desbloqueio IS NULL AND D.id_bloqueio_lote_entrada > (SELECT primeiro FROM qc_soak_inicio) "
    "ORDER BY random() LIMIT 1 + :K");
// Here :K is the document id and there is no LIMIT: the labels still blocked under that document
// come back, or none if another session has just released them.
const QString kLabelsOfDocumentSeen = QStringLiteral(
    "SELECT H.id_lote_entrada FROM velda_pcp.v_hist_bloqueio_lote_entrada H "
    "WHERE H.id_bloqueio_lote_entrada = :K AND H.bloqueado = 1");

// The list number must be the one the following write reads: act() uses 1 for labels, 9 for
// documents and 10 for part of one document's labels.
void stage(db::Database &database, int list, const QList<qint64> &keys)
{
    shell::stageKeyList(database, list, std::vector<qint64>(keys.begin(), keys.end()));
}

// Performs one user action in three steps: read candidates, stage them, call the write path. Other
// sessions can change the same rows between the read and the write, and that window is what the
// soak exercises. With no open document to act on it returns an empty outcome, which the caller
// still counts as an operation.
quality::WriteOutcome act(db::Database &database, Kind kind, std::mt19937 &random)
{
    // Gives 0 to 11, so the label queries ask for 1 to 12 rows; fewer come back when fewer match.
    const int few = int(random() % 12);
    quality::BlockOperation op;
    op.idSetorIndustria = 1;
    op.idMotivoBloqueio = 1;
    op.codigoEmpresa = 1;
    op.observacaoParecer = QStringLiteral("Teste de carga");
    quality::DocumentRelease release{0, 1, 2, QStringLiteral("Teste de carga concluído")};
    switch (kind) {
    // Both kinds block free labels through the same call; only the document number differs, and
    // for Hold it is a null string.
    case Block:
    case Hold:
        stage(database, 1, ids(database, kFreeSeen, few));
        op.numeroDocumento = kind == Block ? QStringLiteral("SOAK") : QString();
        return quality::executeBlockOperation(database, op);
    case LabelRelease:
        stage(database, 1, ids(database, kHeldWithoutNumberSeen, few));
        op.tipoOperacao = QStringLiteral("D");
        op.idMotivoBloqueio = 2;
        return quality::executeBlockOperation(database, op);
    case TabRelease:
        // few % 3 is 0 to 2, so one to three documents are staged, by document id and not by
        // label.
        stage(database, 9, ids(database, kOpenDocumentSeen, few % 3));
        op.tipoOperacao = QStringLiteral("D");
        op.idMotivoBloqueio = 2;
        op.tipoOperacaoDocumento = 1;
        return quality::executeBlockOperation(database, op);
    case WindowRelease:
    case ReturnPart: {
        const QList<qint64> documents = ids(database, kOpenDocumentSeen, 0);
        if (documents.isEmpty())
            return {};
        release.idBloqueioLoteEntrada = documents.first();
        // The whole document is released by its id, so nothing is staged on this path.
        if (kind == WindowRelease)
            return quality::releaseBlockDocument(database, quality::ReleaseScope::OpenDocument, release);
        QList<qint64> labels = ids(database, kLabelsOfDocumentSeen, release.idBloqueioLoteEntrada);
        // Takes the first half, rounded down but at least one: 7 labels give 3, and 1 label gives
        // 1. An empty list stays empty.
        labels = labels.mid(0, qMax<qsizetype>(1, labels.size() / 2));
        stage(database, 10, labels);
        return quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, release);
    }
    // The modulo in desktop() never yields this value; the case only completes the switch over the
    // enum.
    case KindCount:
        break;
    }
    return {};
}

// Body of one session thread, with a connection of its own. The deadline is tested between
// operations, so one begun just before it still runs to its end. A session that cannot connect
// records one failure and stops, while the others carry on.
void desktop(const QString &conninfo, int seed, Clock::time_point until, Tally &tally)
{
    db::Database database;
    try {
        database.adopt(suite::openPostgres(conninfo));
    } catch (const db::Error &e) {
        tally.failures++;
        QTextStream(stderr) << e.message() << '\n';
        return;
    }
    // The seed is fixed per session, so each repeats its sequence of kinds and sizes from run to
    // run. The rows picked still vary, because the queries order by random() and the threads
    // interleave freely.
    std::mt19937 random(seed);
    while (Clock::now() < until) {
        // Declared outside the try so that the handler can name the operation that failed.
        const Kind kind = Kind(random() % KindCount);
        try {
            const quality::WriteOutcome outcome = act(database, kind, random);
            tally.operations[kind]++;
            tally.leftAlone += outcome.skippedLabels.size() + outcome.releasedDocuments.size();
        } catch (const db::Error &e) {
            tally.failures++;
            QTextStream(stderr) << kKindNames[kind] << ": " << e.message() << '\n';
        }
    }
}

} // namespace

// Builds a temporary database, verifies it, runs the sessions, verifies again and drops it. Exit
// status is 0 when both verifications find nothing and no operation failed, 1 otherwise, and 2
// when a database error stops the setup or a verification.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int sessions = args.size() > 1 ? args[1].toInt() : 8;
    const int seconds = args.size() > 2 ? args[2].toInt() : 30;
    const int labels = args.size() > 3 ? args[3].toInt() : 20000;
    QTextStream out(stdout);

    const QString admin = qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
    // The process id keeps simultaneous runs on one machine from choosing the same database name.
    const QString name = QStringLiteral("qc_soak_%1").arg(getpid());
    // This connection stays on the administrative database throughout, because PostgreSQL refuses
    // to drop the database a session is connected to.
    auto server = suite::openPostgres(admin);
    server->runScript(QStringLiteral("CREATE DATABASE %1").arg(name));
    // libpq takes the last value of a repeated keyword, so the appended dbname overrides the one
    // in `admin`. This needs the keyword=value form of connection string.
    const QString conninfo = admin + QStringLiteral(" dbname=") + name;
    int status = 0;
    try {
        auto setup = suite::openPostgres(conninfo);
        suite::createPostgres(*setup);
        suite::loadDemoData(*setup);
        suite::generatePlant(*setup, labels);
        bench::grantEveryCompany(*setup);
        // The documents the soak makes are told apart from the plant's by their ids.
        setup->runScript(QStringLiteral(
            "CREATE TABLE public.qc_soak_inicio AS SELECT COALESCE(MAX(id_bloqueio_lote_entrada), 0) primeiro "
            "FROM velda_pcp.bloqueio_lote_entrada;"
            "CREATE TABLE public.qc_quentes AS SELECT id_lote_entrada FROM velda_pcp.lote_entrada "
            "ORDER BY id_lote_entrada DESC LIMIT %1;")
                              .arg(kHotLabels));
        out << "Planta: " << labels << " etiquetas geradas; " << sessions << " sessões disputando " << kHotLabels
            << " etiquetas por " << seconds << " s.\n";
        const auto before = suite::verifyBlocks(*setup);
        for (const suite::Inconsistency &finding : before)
            out << "  " << suite::describe(finding) << '\n';
        out << "Inconsistências antes: " << before.size() << '\n';
        // Flushed now so that the starting state is visible while the sessions run.
        out.flush();

        Tally tally;
        const auto start = Clock::now(), until = start + std::chrono::seconds(seconds);
        std::vector<std::thread> desktops;
        // Seeds run from 1000 upwards, 1000 to 1007 for eight sessions. std::ref is needed because
        // std::thread copies its arguments and a struct of atomics cannot be copied.
        for (int s = 0; s < sessions; ++s)
            desktops.emplace_back(desktop, conninfo, 1000 + s, until, std::ref(tally));
        for (std::thread &t : desktops)
            t.join();
        // Measured after the joins, so it includes operations that ran past the deadline; the rate
        // is divided by this and not by the requested seconds.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

        long total = 0;
        for (int k = 0; k < KindCount; ++k) {
            out << QStringLiteral("  %1: %2\n").arg(QString::fromUtf8(kKindNames[k]), -36).arg(tally.operations[k].load());
            total += tally.operations[k];
        }
        // Runs only once every session has been joined, so it sees a database at rest.
        const auto after = suite::verifyBlocks(*setup);
        for (const suite::Inconsistency &finding : after)
            out << "  " << suite::describe(finding) << '\n';
        out << QStringLiteral("Operações: %1 em %2 s = %3 por segundo; deixadas de lado por mudança alheia: %4; "
                              "falhas: %5\nInconsistências depois: %6\n")
                   .arg(total)
                   .arg(elapsed, 0, 'f', 1)
                   .arg(total / elapsed, 0, 'f', 1)
                   .arg(tally.leftAlone.load())
                   .arg(tally.failures.load())
                   .arg(after.size());
        status = !before.empty() || !after.empty() || tally.failures ? 1 : 0;
    } catch (const db::Error &e) {
        out << e.message() << '\n';
        status = 2;
    }
    out.flush();
    // Reached after a caught database error too. FORCE ends sessions still connected to the
    // database, which would otherwise make the drop fail.
    server->runScript(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
    return status;
}
