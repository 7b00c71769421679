#pragma once

#include "block_execution.h"
#include "database.h"

#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quality_test {

// The write paths of the screen and its windows, as a user starts them.
enum class WritePath { Block, LabelRelease, TabRelease, WindowRelease, ReturnPart };

const char *pathName(WritePath path);

// One user's request: the path, the keys the user ticked (labels, or the block document),
// and the opinion, so that who wrote a document's release can be told afterwards.
struct Request {
    WritePath path;
    QList<qint64> labels;
    QString opinion = QStringLiteral("Parecer da sessão");
    bool onlyInStock = false; // a recall's "Bloquear em Estoque"
};

// Stages the request's keys as the screen does; then runs its write path.
void stageRequest(db::Database &database, const Request &request, qint64 document);
quality::WriteOutcome writeRequest(db::Database &database, const Request &request, qint64 document);

// A session of its own on the suite the test made last (PostgreSQL unless told), running one
// request in a thread of its own. It can stop after its n-th statement, holding whatever it has
// locked (on SQLite, the write lock of its transaction), until told to go on: the two-session
// steps of a concurrency test.
class SteppedSession {
public:
    explicit SteppedSession(db::Engine engine = db::Engine::Postgres);
    ~SteppedSession();

    qint64 backendPid() const { return pid_; } // PostgreSQL

    // Starts the request; pauseAfter 0 runs it through.
    void start(const Request &request, qint64 document, int pauseAfter = 0);
    // Starts any write on the session's database, stopping as start() does.
    void startWrite(std::function<void(db::Database &)> write, int pauseAfter = 0);
    // Waits until the session stopped at its step or finished; true when it stopped.
    bool waitPausedOrDone();
    bool done() const;
    void resume();
    void join();

    // After join(): what the write left alone, or the error it raised.
    quality::WriteOutcome outcome;
    QString error;
    bool lostConnection = false;

private:
    db::Database database_;
    qint64 pid_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool paused_ = false, resumed_ = false, done_ = false;
};

// True once the backend waits on a lock another session holds.
bool waitsOnALock(db::Database &monitor, qint64 pid);

// Polls until `condition` holds; false after about ten seconds.
bool eventually(const std::function<bool()> &condition);

} // namespace quality_test
