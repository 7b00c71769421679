#pragma once

#include "connection.h"
#include "standby.h"

#include "qc_handle.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace db {

class Query;

// The one shared connection every statement runs on. It either adopts a host's open handle,
// which a disconnect only detaches, or opens a connection of its own through the factory,
// after which the after-connect hook runs. Reads may go to a read-only standby of it.
class Database {
public:
    using Factory = std::function<std::unique_ptr<Connection>(const Database &)>;
    using Hook = std::function<void(Database &)>;
    // Runs one statement's engine call (`call`) on `connection`; `activity` says what it is for.
    using StatementRunner =
        std::function<void(Connection &connection, const QString &activity, const std::function<void()> &call)>;
    // Runs work made of several statements (`work`); `activity` says what it is for.
    using OperationRunner = std::function<void(const QString &activity, const std::function<void()> &work)>;

    explicit Database(QString name = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &name() const { return name_; }

    // The parameter list: text lines NAME=VALUE.
    const QStringList &params() const { return params_; }
    void setParams(const QStringList &lines) { params_ = lines; }
    // The value of the first line whose name matches without regard to case; null when absent.
    QString paramValue(const QString &name) const;

    void setConnectionFactory(Factory factory) { factory_ = std::move(factory); }
    void setAfterConnect(Hook hook) { afterConnect_ = std::move(hook); }
    // Runs after every statement a query ran; concurrency tests step sessions by it.
    void setAfterStatement(Hook hook) { afterStatement_ = std::move(hook); }
    // How statements run: the screens install one that runs them on a worker thread behind a
    // progress window that can interrupt them. Without one a statement runs on the caller's
    // thread.
    void setStatementRunner(StatementRunner runner) { statementRunner_ = std::move(runner); }
    // How work of many statements runs: the screens install one that shows one progress window
    // for the whole of it and cancels it as a whole. Without one the work runs here.
    void setOperationRunner(OperationRunner runner) { operationRunner_ = std::move(runner); }
    void runOperation(const QString &activity, const std::function<void()> &work);
    // Runs as the module's outermost transaction is about to commit; what it throws rolls the
    // transaction back.
    void setBeforeCommit(Hook hook) { beforeCommit_ = std::move(hook); }

    void adopt(const qc_db_handle &handle);
    void adopt(std::unique_ptr<Connection> connection);
    // Closes every open dataset, then closes a connection of its own or detaches an adopted one.
    void disconnect();

    bool connected() const { return bool(connection_); }
    bool ownsConnection() const { return connected() && ownsConnection_; }
    // The live connection, opening one of its own when none is there; inside read() on the
    // standby, the standby's.
    Connection &connection();

    // A PostgreSQL standby (`conninfo`) that read() may send reads to; `open` makes its session.
    void setStandby(const QString &conninfo, Standby::Opener open);
    // Runs `work`, statements that only read, on the standby when one is set, answers and has
    // replayed what this session wrote; else, or when the standby fails during it, here. A read
    // inside a transaction of the primary stays in it.
    void read(const std::function<void()> &work);
    // Closes the standby's session, so the next read opens one that copies the primary's again.
    void closeStandby();

    // True while a db::Transaction of the module is open on this database.
    bool inModuleTransaction() const { return transactionDepth_ > 0; }

private:
    friend class Query;
    friend class Transaction;
    void registerQuery(Query *query)
    {
        const std::lock_guard lock(queriesMutex_);
        queries_.push_back(query);
    }
    void unregisterQuery(Query *query);
    // A transaction or a statement outside one may have written on the primary.
    void wrote()
    {
        if (standby_ && !reading_)
            standby_->primaryWrote();
    }
    bool readOnStandby(Connection &standby, const std::function<void()> &work);

    QString name_;
    QStringList params_;
    Factory factory_;
    Hook afterConnect_;
    Hook afterStatement_;
    StatementRunner statementRunner_;
    OperationRunner operationRunner_;
    Hook beforeCommit_;
    std::unique_ptr<Connection> connection_;
    bool ownsConnection_ = false;
    // An operation makes and drops its queries on a worker thread while the screens keep theirs.
    std::mutex queriesMutex_;
    std::vector<Query *> queries_;
    int transactionDepth_ = 0;
    std::unique_ptr<Standby> standby_;
    // The standby while read() runs there.
    Connection *reading_ = nullptr;
};

} // namespace db
