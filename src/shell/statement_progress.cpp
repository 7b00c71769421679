#include "statement_progress.h"

#include "database.h"
#include "error.h"
#include "guard.h"
#include "messages.h"
#include "progress_window.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <memory>

namespace shell {

void installStatementProgress(db::Database &database)
{
    // While a statement runs on the worker, the screens keep handling events; one of them must
    // never start a second statement on the same connection.
    auto busy = std::make_shared<bool>(false);
    database.setStatementRunner([busy](db::Connection &connection, const QString &activity,
                                       const std::function<void()> &call) {
        if (*busy)
            throw db::Error(QCoreApplication::translate("shell::StatementProgress",
                                                        "O banco de dados ainda está respondendo à operação "
                                                        "anterior. Aguarde o fim dela e tente novamente."));
        *busy = true;
        const auto idle = qScopeGuard([busy] { *busy = false; });
        try {
            toolkit::runWithProgress(
                activity, call, [&connection] { return connection.rowsFetched(); },
                [&connection] { connection.interrupt(); });
        } catch (const db::Cancelled &cancelled) {
            *busy = false;
            toolkit::information(cancelled.message());
            toolkit::silentAbort();
        }
    });
}

} // namespace shell
