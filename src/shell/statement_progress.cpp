#include "statement_progress.h"

#include "connection.h"
#include "database.h"
#include "error.h"
#include "guard.h"
#include "messages.h"
#include "progress_window.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <atomic>
#include <memory>

namespace shell {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(shell::StatementProgress)
};

// Where an operation stands when a cancel arrives: before its commit the cancel wins; once
// the commit has begun the cancel comes too late.
class Operation {
public:
    // From the GUI thread, again and again while the window reads "Cancelando...".
    bool askCancel()
    {
        cancelAsked_ = true;
        Phase running = Phase::Running;
        return phase_.compare_exchange_strong(running, Phase::CancelAsked) || running == Phase::CancelAsked;
    }
    bool cancelAsked() const { return cancelAsked_; }

    // On the worker, before each statement.
    void checkCancel() const
    {
        if (phase_.load() == Phase::CancelAsked)
            throw db::Cancelled();
    }
    // On the worker, as the transaction commits.
    void enterCommit()
    {
        Phase running = Phase::Running;
        if (!phase_.compare_exchange_strong(running, Phase::Committing) && running == Phase::CancelAsked)
            throw db::Cancelled();
    }

private:
    enum class Phase { Running, CancelAsked, Committing };
    std::atomic<Phase> phase_{Phase::Running};
    bool cancelAsked_ = false; // GUI thread only
};

// The operation whose work runs on this thread; null on every other thread.
thread_local Operation *tOperation = nullptr;

QString stillRunningText()
{
    return Texts::tr("O banco de dados ainda está respondendo à operação anterior. Aguarde o fim dela e tente "
                     "novamente.");
}

QString tooLateText()
{
    return Texts::tr("A operação já havia terminado quando o cancelamento chegou.");
}

// The GUI thread runs one statement or one operation at a time: while one runs behind the
// progress window, the screens keep handling events, and none of them may start another on
// the same connection.
class Runner {
public:
    explicit Runner(db::Database &database) : database_(database) {}

    void statement(db::Connection &connection, const QString &activity, const std::function<void()> &call)
    {
        if (tOperation) {
            tOperation->checkCancel();
            call();
            return;
        }
        bool cancelAsked = false;
        run(activity, call, connection, [&] {
            cancelAsked = true;
            connection.interrupt();
        });
        if (!cancelAsked)
            return;
        // The statement ended as the cancel came. Inside a transaction nothing is kept yet: the
        // cancel still wins. On its own the statement has committed already.
        if (connection.inTransaction())
            cancelled(db::Cancelled());
        toolkit::information(tooLateText());
    }

    void operation(const QString &activity, const std::function<void()> &work)
    {
        if (tOperation) {
            work(); // part of the operation already running
            return;
        }
        db::Connection &connection = database_.connection();
        Operation operation;
        const auto onWorker = [&] {
            tOperation = &operation;
            const auto done = qScopeGuard([] { tOperation = nullptr; });
            work();
        };
        run(activity, onWorker, connection, [&] {
            if (operation.askCancel())
                connection.interrupt();
        });
        if (operation.cancelAsked())
            toolkit::information(tooLateText());
    }

    static void beforeCommit()
    {
        if (tOperation)
            tOperation->enterCommit();
    }

private:
    void run(const QString &activity, const std::function<void()> &work, db::Connection &connection,
             const std::function<void()> &interrupt)
    {
        if (busy_)
            throw db::Error(stillRunningText());
        busy_ = true;
        const auto idle = qScopeGuard([this] { busy_ = false; });
        try {
            toolkit::runWithProgress(activity, work, [&connection] { return connection.rowsFetched(); }, interrupt);
        } catch (const db::Cancelled &cancel) {
            busy_ = false;
            cancelled(cancel);
        }
    }

    [[noreturn]] void cancelled(const db::Cancelled &cancel)
    {
        busy_ = false;
        toolkit::information(cancel.message());
        toolkit::silentAbort();
    }

    db::Database &database_;
    bool busy_ = false;
};

} // namespace

void installStatementProgress(db::Database &database)
{
    auto runner = std::make_shared<Runner>(database);
    database.setStatementRunner([runner](db::Connection &connection, const QString &activity,
                                         const std::function<void()> &call) {
        runner->statement(connection, activity, call);
    });
    database.setOperationRunner([runner](const QString &activity, const std::function<void()> &work) {
        runner->operation(activity, work);
    });
    database.setBeforeCommit([](db::Database &) { Runner::beforeCommit(); });
}

} // namespace shell
