#include "search_condition.h"

#include "formats.h"

#include <QCoreApplication>

#include <array>
#include <variant>

namespace search {

namespace {

const char *const kContext = "search::SearchCondition";

// The operator list: what the user picks, and what a comparison writes into the statement
// (patterns write LIKE). The caption is never SQL: it is in the user's language.
struct Operator {
    const char *caption;
    const char *symbol;
};
const std::array<Operator, 9> kOperators = {{
    {QT_TRANSLATE_NOOP("search::SearchCondition", "Iniciado"), ""},
    {QT_TRANSLATE_NOOP("search::SearchCondition", "Finalizado"), ""},
    {QT_TRANSLATE_NOOP("search::SearchCondition", "Contendo"), ""},
    {"=", "="},
    {"<", "<"},
    {"<=", "<="},
    {">", ">"},
    {">=", ">="},
    {"<>", "<>"},
}};

bool isNumber(db::FieldType type)
{
    return type == db::FieldType::Integer || type == db::FieldType::Decimal;
}

// Both engines know these routines by one name and word the value as a grid cell does.
QString shownText(const QString &column, db::FieldType type)
{
    switch (type) {
    case db::FieldType::Decimal:
        return QStringLiteral("velda_texto_numero(%1)").arg(column);
    case db::FieldType::DateTime:
        return QStringLiteral("velda_texto_data(%1)").arg(column);
    default:
        // Whole numbers read the same as text on both engines; VARCHAR lets PostgreSQL
        // compare a number as text at all.
        return QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(column);
    }
}

// Empty text binds as null, so an empty comparison finds nothing, as it always did.
std::optional<db::Value> typedValue(db::FieldType type, const QString &text)
{
    if (text.isEmpty())
        return db::Value();
    if (isNumber(type)) {
        const auto number = toolkit::parseNumber(text);
        if (!number)
            return std::nullopt;
        return std::visit([](auto n) { return db::Value(n); }, *number);
    }
    const QDateTime when = toolkit::parseDateTime(text);
    if (!when.isValid())
        return std::nullopt;
    return db::Value(when);
}

} // namespace

QStringList operatorCaptions()
{
    QStringList captions;
    for (const Operator &o : kOperators)
        captions << QCoreApplication::translate(kContext, o.caption);
    return captions;
}

QString quotedName(const QString &name)
{
    QString inner = name;
    inner.replace(u'"', QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

std::optional<SearchCondition> searchCondition(const QString &column, db::FieldType type, int op,
                                               LetterCase letterCase, const QString &typed, const QString &param)
{
    const QString name = quotedName(column);
    const QString text = typed.trimmed();
    const QString symbol = QString::fromLatin1(kOperators.at(size_t(op - 1)).symbol);
    const bool pattern = op <= opContendo;
    if (!pattern && (isNumber(type) || type == db::FieldType::DateTime)) {
        const std::optional<db::Value> value = typedValue(type, text);
        if (!value)
            return std::nullopt;
        return SearchCondition{QStringLiteral("WHERE %1 %2 :%3").arg(name, symbol, param), *value};
    }

    QString expression = shownText(name, type);
    QString value = text;
    switch (letterCase) {
    case LetterCase::Upper:
        expression = QStringLiteral("UPPER(%1)").arg(expression);
        value = value.toUpper();
        break;
    case LetterCase::Lower:
        expression = QStringLiteral("LOWER(%1)").arg(expression);
        value = value.toLower();
        break;
    case LetterCase::Identical:
        // A bare text column compares as stored; a pattern needs text.
        if (!pattern)
            expression = name;
        break;
    }
    if (!pattern)
        return SearchCondition{QStringLiteral("WHERE %1 %2 :%3").arg(expression, symbol, param), value};

    // The whole pattern is the bound value, so an empty text still matches every non-null
    // row. % and _ stay wildcards; a backslash is the escape on both engines and a typed one
    // is taken literally, as PostgreSQL would otherwise read it as its own escape.
    value.replace(u'\\', QLatin1String("\\\\"));
    if (op == opIniciado)
        value = value + u'%';
    else if (op == opFinalizado)
        value = u'%' + value;
    else
        value = u'%' + value + u'%';
    return SearchCondition{QStringLiteral("WHERE %1 LIKE :%2 ESCAPE '\\'").arg(expression, param), value};
}

QString unreadableValueWarning(const QString &column, db::FieldType type, const QString &typed)
{
    if (type == db::FieldType::DateTime)
        return QCoreApplication::translate("search::SearchCondition",
                                           "ATENÇÃO! \"%1\" não é uma data válida para a coluna %2. Informe a data "
                                           "como dd/mm/aaaa (e a hora como hh:mm:ss, se quiser). Por favor verifique.")
            .arg(typed.trimmed(), column);
    return QCoreApplication::translate("search::SearchCondition",
                                       "ATENÇÃO! \"%1\" não é um número válido para a coluna %2. Informe o número "
                                       "como a lista o mostra, com vírgula decimal (1.234,5). Por favor verifique.")
        .arg(typed.trimmed(), column);
}

} // namespace search
