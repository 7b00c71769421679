/*
 * Inserts one row for each name and value pair, reusing one query whose parameters are overwritten
 * before every execution.
 */
#include "hand_over.h"

#include "conninfo.h"
#include "query.h"

namespace {
const QStringList kInsertHandOver = {
    QStringLiteral("INSERT INTO velda.velda_session (name, c_value, n_value) VALUES (:NAME, :VALUE, :ORDEM)")};
}

void writeHandOver(db::Database &database, const QList<QPair<QString, QString>> &parameters)
{
    db::Query insert(database);
    insert.setSql(kInsertHandOver);
    int order = 0;
    for (const auto &[name, value] : parameters) {
        insert.setParam(QStringLiteral("NAME"), QStringLiteral("*BDE*") + name);
        // A connection string handed over (SERVER NAME) never leaves its password in the rows.
        insert.setParam(QStringLiteral("VALUE"), db::withoutPassword(value));
        // Counts from 1 in list order, so four pairs get 1 to 4.
        insert.setParam(QStringLiteral("ORDEM"), ++order);
        insert.execSql();
    }
}
