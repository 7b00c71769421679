#include "transaction.h"

#include "connection.h"
#include "database.h"

namespace db {

namespace {

constexpr auto kSavepoint = "qc_transaction";

QString beginStatement(const Connection &connection, Transaction::Kind kind)
{
    return kind == Transaction::Kind::Write && connection.engine() == Engine::Sqlite
               ? QStringLiteral("BEGIN IMMEDIATE")
               : QStringLiteral("BEGIN");
}

} // namespace

Transaction::Transaction(Database &database, Kind kind)
    : database_(database), nested_(database.connection().inTransaction())
{
    Connection &connection = database_.connection();
    connection.runScript(nested_ ? QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kSavepoint))
                                 : beginStatement(connection, kind));
    ++database_.transactionDepth_;
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        rollback();
    } catch (...) {
        // The engine already lost the transaction (a dropped connection); nothing to undo.
    }
}

void Transaction::commit()
{
    if (open_ && database_.transactionDepth_ == 1 && database_.beforeCommit_)
        database_.beforeCommit_(database_);
    try {
        finish("COMMIT", "RELEASE SAVEPOINT %1");
        database_.wrote();
    } catch (...) {
        // A refused COMMIT can leave the transaction open (SQLite when busy): end it here.
        try {
            if (!nested_ && database_.connected() && database_.connection().inTransaction())
                database_.connection().runScript(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

void Transaction::rollback()
{
    finish("ROLLBACK", "ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1");
}

void Transaction::finish(const char *statement, const char *savepointStatement)
{
    if (!open_)
        return;
    open_ = false;
    --database_.transactionDepth_;
    if (!database_.connected())
        return; // the transaction went with the connection
    if (nested_ && !database_.connection().inTransaction())
        return; // a statement inside ended the host's transaction, and the savepoint with it
    database_.connection().runScript(nested_ ? QString::fromLatin1(savepointStatement).arg(QLatin1String(kSavepoint))
                                  : QString::fromLatin1(statement));
}

} // namespace db
