#pragma once

#include "value.h"

#include <QStringList>

#include <optional>

// The one-condition search of the pick-a-code dialog: the operators it offers and the WHERE
// line it builds for a column, an operator, a letter-case option and the typed text.
namespace search {

// Positions of the operator list, counted from 1 as callers pass them.
enum SearchOperator {
    opIniciado = 1,
    opFinalizado,
    opContendo,
    opIgual,
    opMenor,
    opMenorIgual,
    opMaior,
    opMaiorIgual,
    opDiferente,
};

// The operator list in its order, in the current language; positions 1 to 3 are patterns, the
// rest comparisons.
QStringList operatorCaptions();

enum class LetterCase { Upper, Lower, Identical };

// The condition line and the one value bound to it.
struct SearchCondition {
    QString where;
    db::Value value;
};

// A name written into a statement: double-quoted, a double quote inside doubled.
QString quotedName(const QString &name);

// The typed text is read the way the grid shows the column. Patterns match that shown text
// (dates dd/mm/yyyy, decimals with the comma), the same on both engines; a comparison on a
// number or date column compares the column itself with the text read as its type. Nothing
// when the text cannot be read for the column; `param` names the bound value.
std::optional<SearchCondition> searchCondition(const QString &column, db::FieldType type, int op,
                                               LetterCase letterCase, const QString &typed, const QString &param);

// What the user is told when the typed text cannot be read for the column.
QString unreadableValueWarning(const QString &column, db::FieldType type, const QString &typed);

} // namespace search
