#pragma once

#include <QString>
#include <QStringList>

namespace db {

enum class PlaceholderStyle { Sqlite, Postgres };

// A statement text with its named parameters (":NAME", ":1") turned into the engine's
// numbered placeholders. A name used several times maps to one placeholder; "::" is one
// literal colon; quoted literals and identifiers are copied untouched.
struct ParsedStatement {
    QString sql;
    QStringList parameterNames; // placeholder n is parameterNames[n - 1], upper-cased
};

ParsedStatement parseStatement(const QString &text, PlaceholderStyle style);

} // namespace db
