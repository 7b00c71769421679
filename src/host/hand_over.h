#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace db {
class Database;
}

// Writes the session parameters the module reads at DBSync, in their order; a password inside
// a value (a connection string) is masked, so it is never stored.
void writeHandOver(db::Database &database, const QList<QPair<QString, QString>> &parameters);
