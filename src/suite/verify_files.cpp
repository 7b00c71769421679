// The files of a SQLite suite.
#include "error.h"
#include "verify_checks.h"

#include <QFileInfo>

namespace suite::verify_checks {

// Turns what SQLite reports about each database file into findings. An error while one file is
// being checked becomes a finding of that file and the loop goes on to the next; an error from
// database_list itself leaves the function.
void checkFiles(db::Connection &connection, Findings &out)
{
    const auto finding = [&out](const QString &file, const QString &what) {
        Inconsistency found;
        // One arg call fills both places, so a %2 inside a file name is not replaced in turn.
        found.what = QStringLiteral("arquivo %1: %2").arg(file, what);
        out.push_back(std::move(found));
    };
    for (const db::Row &attached : connection.run(QStringLiteral("PRAGMA database_list"), {}).rows) {
        const QString schema = attached[1].toText(), path = attached[2].toText();
        if (path.isEmpty())
            continue; // in memory: the session's own objects
        const QString file = QFileInfo(path).fileName();
        try {
            for (const db::Row &problem :
                 connection.run(QStringLiteral("PRAGMA \"%1\".integrity_check").arg(schema), {}).rows)
                if (problem[0].toText() != QLatin1String("ok"))
                    finding(file, problem[0].toText());
            // integrity_check does not look at foreign keys, hence this second pass. The row id is
            // null for a WITHOUT ROWID table.
            for (const db::Row &orphan :
                 connection.run(QStringLiteral("PRAGMA \"%1\".foreign_key_check").arg(schema), {}).rows)
                finding(file, QStringLiteral("a linha %1 de %2 refere-se a %3 inexistente")
                                  .arg(orphan[1].toText(), orphan[0].toText(), orphan[2].toText()));
        } catch (const db::Error &e) {
            finding(file, e.message());
        }
    }
}

} // namespace suite::verify_checks
