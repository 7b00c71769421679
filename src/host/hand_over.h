#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace db {
class Database;
}

// Writes the session parameters the module reads at DBSync, in their order.
void writeHandOver(db::Database &database, const QList<QPair<QString, QString>> &parameters);
