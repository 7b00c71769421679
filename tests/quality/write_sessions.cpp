/*
 * Stages the keys of a user's request and runs its write path, either directly or in a session
 * with a connection and a thread of its own. start() stages on the caller's thread, then
 * startWrite() runs the write on the new thread and stops it after a chosen statement. The two
 * threads share paused_, resumed_ and done_ under mutex_, and changed_ announces their changes. A
 * test calls waitPausedOrDone(), makes its own moves, then calls resume() and join(), after which
 * the outcome or the error can be read.
 */
#include "write_sessions.h"

#include "engines.h"
#include "error.h"
#include "routines.h"
#include "suite_fixture.h"

#include <chrono>

namespace quality_test {

const char *pathName(WritePath path)
{
    switch (path) {
    case WritePath::Block: return "block";
    case WritePath::LabelRelease: return "label release";
    case WritePath::TabRelease: return "document release from the tab";
    case WritePath::WindowRelease: return "document release from its window";
    case WritePath::ReturnPart: return "part of a return";
    }
    return "";
}

namespace {

void stage(db::Database &database, int list, const QList<qint64> &keys)
{
    // Keys left by an earlier request would otherwise be written along with these.
    shell::clearKeyList(database, list);
    for (qint64 key : keys)
        shell::addKeyToList(database, list, key);
}

} // namespace

void stageRequest(db::Database &database, const Request &request, qint64 document)
{
    switch (request.path) {
    case WritePath::Block:
    case WritePath::LabelRelease:
        stage(database, 1, request.labels);
        break;
    case WritePath::TabRelease:
        stage(database, 9, {document});
        break;
    case WritePath::ReturnPart:
        stage(database, 10, request.labels);
        break;
    case WritePath::WindowRelease:
        // The document reaches this write as an argument, so nothing is staged.
        break;
    }
}

quality::WriteOutcome writeRequest(db::Database &database, const Request &request, qint64 document)
{
    const bool block = request.path == WritePath::Block;
    quality::BlockOperation op;
    op.idSetorIndustria = 1;
    op.idMotivoBloqueio = block ? 1 : 2;
    op.tipoOperacao = block ? QStringLiteral("B") : QStringLiteral("D");
    op.numeroDocumento = block ? QStringLiteral("RNC-") + request.opinion : QString();
    op.observacaoParecer = request.opinion;
    op.codigoEmpresa = 1;
    op.onlyInStock = request.onlyInStock;
    op.documentPerCompany = request.onlyInStock; // a recall's block, as its window runs it
    op.tipoOperacaoDocumento = request.path == WritePath::TabRelease ? 1 : 0;
    const quality::DocumentRelease release{document, 2, 2, request.opinion};
    switch (request.path) {
    case WritePath::WindowRelease:
        return quality::releaseBlockDocument(database, quality::ReleaseScope::OpenDocument, release);
    case WritePath::ReturnPart:
        return quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, release);
    default:
        return quality::executeBlockOperation(database, op);
    }
}

SteppedSession::SteppedSession(db::Engine engine)
{
    database_.adopt(testing_support::openSameSuite(engine));
    if (engine == db::Engine::Postgres)
        pid_ = testing_support::scalar(database_, QStringLiteral("SELECT pg_backend_pid()")).toInt();
}

SteppedSession::~SteppedSession()
{
    // Resume comes first: a thread still stopped at its step would never end, and join() would
    // wait forever.
    resume();
    join();
}

void SteppedSession::start(const Request &request, qint64 document, int pauseAfter)
{
    // Staged before the hook is set, so these statements do not count towards pauseAfter.
    stageRequest(database_, request, document);
    startWrite([this, request, document](db::Database &database) { outcome = writeRequest(database, request, document); },
               pauseAfter);
}

void SteppedSession::startWrite(std::function<void(db::Database &)> write, int pauseAfter)
{
    thread_ = std::thread([this, write = std::move(write), pauseAfter] {
        int statements = 0;
        database_.setAfterStatement([&](db::Database &) {
            // The count starts at 1, so a pauseAfter of 0 never matches and the write runs
            // through.
            if (++statements != pauseAfter)
                return;
            std::unique_lock lock(mutex_);
            paused_ = true;
            changed_.notify_all();
            // resumed_ stays true once set, so a resume() that comes early is not lost. The wait
            // gives up the mutex but leaves the transaction open with its locks.
            changed_.wait(lock, [this] { return resumed_; });
        });
        // An exception leaving the thread's function would end the whole process, so it is kept as
        // text for the test.
        try {
            write(database_);
        } catch (const db::ConnectionLost &e) {
            error = e.message();
            lostConnection = true;
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // The hook refers to the local counter and must go before it does.
        database_.setAfterStatement({});
        std::lock_guard lock(mutex_);
        done_ = true;
        changed_.notify_all();
    });
}

bool SteppedSession::waitPausedOrDone()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return paused_ || done_; });
    // paused_ stays true after resume(), so a finished write has to be told apart by done_.
    return paused_ && !done_;
}

bool SteppedSession::done() const
{
    std::lock_guard lock(mutex_);
    return done_;
}

void SteppedSession::resume()
{
    std::lock_guard lock(mutex_);
    resumed_ = true;
    changed_.notify_all();
}

void SteppedSession::join()
{
    if (thread_.joinable())
        thread_.join();
}

bool waitsOnALock(db::Database &monitor, qint64 pid)
{
    return testing_support::scalar(monitor, QStringLiteral("SELECT cardinality(pg_blocking_pids(CAST(:P AS INTEGER)))"), {{"P", pid}})
               .toInt()
           > 0;
}

bool eventually(const std::function<bool()> &condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace quality_test
