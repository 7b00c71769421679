#pragma once

#include <QString>

// What the statement files of the screen and its tabs share: description lookups through
// LookupValue, and filling "%1"-style markers with whole numbers the screen formats itself
// from numeric edits (typed text is always bound, never written into a statement).
namespace quality::sql {

struct Lookup {
    QString table;
    QString column;
    QString keyColumn;
};

inline QString withNumbers(const QString &statement, qint64 first)
{
    return statement.arg(first);
}

inline QString withNumbers(const QString &statement, qint64 first, qint64 second)
{
    return statement.arg(QString::number(first), QString::number(second));
}

} // namespace quality::sql
