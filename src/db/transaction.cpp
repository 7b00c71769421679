#include "transaction.h"

#include "connection.h"
#include "database.h"

namespace db {

namespace {
constexpr auto kSavepoint = "qc_transaction";
}

Transaction::Transaction(Database &database)
    : database_(database), nested_(database.connection().inTransaction())
{
    database_.connection().runScript(nested_ ? QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kSavepoint))
                                  : QStringLiteral("BEGIN"));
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
    try {
        finish("COMMIT", "RELEASE SAVEPOINT %1");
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
    if (!database_.connected())
        return; // the transaction went with the connection
    database_.connection().runScript(nested_ ? QString::fromLatin1(savepointStatement).arg(QLatin1String(kSavepoint))
                                  : QString::fromLatin1(statement));
}

} // namespace db
