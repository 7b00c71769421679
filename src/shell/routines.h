#pragma once

#include "value.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

namespace shell {

// "<Todas>" for 0 or less; the company's name in upper case, or empty when unknown or not
// granted to the session's user.
QString companyName(db::Database &database, qint64 codigoEmpresa);

// First column of the first row of "SELECT column FROM table WHERE keyColumn = :1", with an
// optional extra condition; null when no row. Table, column and condition are fixed texts of
// the calling code; the key always travels bound, as a value of the key column's type. A key
// that cannot be one (text that is no number for a number column) raises a db::Error.
db::Value lookupValue(db::Database &database, const QString &table, const QString &column,
                      const QString &keyColumn, const QString &condition, const db::Value &key);

// The session's current company; 0 when none.
int currentCompany(db::Database &database);

// The database server's clock: its wall-clock time, as every operation is stamped.
QDateTime serverDateTime(db::Database &database);
// The same clock as an instant, in UTC.
QDateTime serverUtcDateTime(db::Database &database);

// Key staging lists shared with the block statements ("SELECT NUMERO FROM VELDA.CLAUSULA_IN
// WHERE CHAVE = n"). addKeyToList raises "Tipo de dado inválido!" for a value that is not a
// number, a date-time or a text, and a db::Error for one that cannot be a key: a number that is
// not whole, an invalid date, an empty text.
void clearKeyList(db::Database &database, int list);
void addKeyToList(db::Database &database, int list, const QVariant &value);
// Any number of whole-number keys in one statement.
void addKeysToList(db::Database &database, int list, const std::vector<qint64> &keys);
// Makes `keys` the whole of `list`, and empties the lists `alsoCleared`, in one transaction run
// as one operation: the progress window covers it and a cancel leaves the lists as they were.
// Four statements (begin, clear, insert, commit), whatever the number of keys.
void stageKeyList(db::Database &database, int list, const std::vector<qint64> &keys,
                  std::initializer_list<int> alsoCleared = {});

// Replaces every occurrence of pattern, scanning left to right; replacements are not rescanned.
QString replaceAll(const QString &text, const QString &pattern, const QString &replacement);

// Switches the tagged optional blocks of a query's text on (include) or off.
void switchSqlTags(db::Query &query, const QStringList &tags, bool include);

} // namespace shell
