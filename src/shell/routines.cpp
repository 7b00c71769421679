#include "routines.h"

#include "codefield.h"
#include "company_grant.h"
#include "database.h"
#include "error.h"
#include "query.h"
#include "transaction.h"

#include <QCoreApplication>

#include <cmath>

namespace shell {

namespace {

// Only a company granted to the session's user has a name to show.
const QStringList kCompanyName = {
    QStringLiteral("SELECT razao_social NOME FROM velda_fis.empresa WHERE codigo_empresa = :EMPRESA"),
    QStringLiteral("   AND ") + shell::sql::grantedCompany(QStringLiteral("codigo_empresa"))};
const QStringList kCurrentCompany = {QStringLiteral("SELECT velda_get_empresa() EMPRESA")};
const QStringList kServerDateTime = {QStringLiteral("SELECT sysdate() \"Data\"")};
const QStringList kServerUtcDateTime = {QStringLiteral("SELECT sysdate_utc() \"Data\"")};
const QString kClearKeyLists = QStringLiteral("DELETE FROM velda.clausula_in WHERE chave IN (%1)");
const QString kAddKeyHead = QStringLiteral("INSERT INTO velda.clausula_in ( chave , ");
const QString kAddKeyTail = QStringLiteral("VALUES ( :CHAVE , :DADOS )");
// Whole-number keys in one statement, whatever their number: all of them travel as one bound
// text, an array literal for PostgreSQL and a JSON array for SQLite. 10,000 keys take 75 ms on
// PostgreSQL and 8 ms on SQLite this way, against 112 and 20 ms at 250 keys a statement and
// 590 and 62 ms at one a statement; a statement with one parameter a key costs more to parse
// than it saves. Over a link with 1.3 ms of latency a statement a key adds 13 s.
const QString kAddKeysPostgres =
    QStringLiteral("INSERT INTO velda.clausula_in (chave, numero) SELECT :CHAVE, unnest(CAST(:CHAVES AS BIGINT[]))");
const QString kAddKeysSqlite =
    QStringLiteral("INSERT INTO velda.clausula_in (chave, numero) SELECT :CHAVE, value FROM json_each(:CHAVES)");
const QString kLookup = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1");
const QString kLookupCondition = QStringLiteral("AND (%1)");
const QString kKeyColumnProbe = QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0");

// A staged key: its column and its text in the form the engines read back into that column.
struct StagedKey {
    QString column;
    QString text;
};

[[noreturn]] void refuseKey(const QString &why)
{
    throw db::Error(QCoreApplication::translate("shell::Routines", "Chave inválida para a lista: %1").arg(why));
}

// The column for a value's type; a value of another type, or one the column cannot hold,
// is refused before anything is sent, so both engines give the same answer.
StagedKey stagedKey(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UChar:
        return {QStringLiteral("numero ) "), QString::number(value.toLongLong())};
    case QMetaType::Float:
    case QMetaType::Double: {
        // NUMERO holds whole numbers: the keys are ids.
        const std::optional<qint64> whole = db::wholeNumber(value.toDouble());
        if (!whole)
            refuseKey(QCoreApplication::translate("shell::Routines", "%1 não é um número inteiro.")
                          .arg(value.toDouble(), 0, 'g', 17));
        return {QStringLiteral("numero ) "), QString::number(*whole)};
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QString iso = db::toIsoText(db::Value(value.toDateTime()).toDateTime());
        if (iso.isEmpty())
            refuseKey(QCoreApplication::translate("shell::Routines", "a data não é válida."));
        return {QStringLiteral("data )"), iso};
    }
    case QMetaType::QString:
        if (value.toString().isEmpty())
            refuseKey(QCoreApplication::translate("shell::Routines", "o texto está vazio."));
        return {QStringLiteral("caracter ) "), value.toString()};
    default:
        throw db::Error(QCoreApplication::translate("shell::Routines", "Tipo de dado inválido!"));
    }
}

// The key column's type, read from a statement that fetches no row.
db::FieldType keyColumnType(db::Database &database, const QString &table, const QString &keyColumn)
{
    db::Query probe(database);
    probe.sql() << kKeyColumnProbe.arg(keyColumn, table);
    probe.open();
    return probe.fieldDef(0).type;
}

// The key as a value of the key column's type, so both engines compare the same values; a key
// that cannot be one is refused the same way on both.
db::Value lookupKey(db::FieldType type, const db::Value &key, const QString &keyColumn)
{
    if (key.isNull())
        return key;
    const QString text = key.toText().trimmed();
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal: {
        if (key.type() == db::FieldType::Integer || key.type() == db::FieldType::Decimal)
            return key;
        bool ok = false;
        if (const qint64 whole = text.toLongLong(&ok); ok)
            return whole;
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            throw db::Error(QCoreApplication::translate("shell::Routines",
                                                        "Chave inválida para %1: \"%2\" não é um número.")
                                .arg(keyColumn, text));
        return number;
    }
    case db::FieldType::DateTime: {
        const QDateTime when = key.toDateTime();
        if (!when.isValid())
            throw db::Error(QCoreApplication::translate("shell::Routines",
                                                        "Chave inválida para %1: \"%2\" não é uma data.")
                                .arg(keyColumn, text));
        return when;
    }
    default:
        return key.toText();
    }
}

} // namespace

QString companyName(db::Database &database, qint64 codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return toolkit::emptyCaptionText(toolkit::EmptyCaption::Todas);
    db::Query query(database);
    query.setSql(kCompanyName);
    query.setParam(QStringLiteral("EMPRESA"), codigoEmpresa);
    query.open();
    return query.field(QStringLiteral("NOME")).toText().toUpper();
}

db::Value lookupValue(db::Database &database, const QString &table, const QString &column,
                      const QString &keyColumn, const QString &condition, const db::Value &key)
{
    const db::Value typedKey = lookupKey(keyColumnType(database, table, keyColumn), key, keyColumn);
    db::Query query(database);
    query.sql() << kLookup.arg(column, table, keyColumn);
    if (!condition.isEmpty())
        query.sql() << kLookupCondition.arg(condition);
    query.setParam(QStringLiteral("1"), typedKey);
    query.open();
    return query.recordCount() == 0 ? db::Value() : query.value(0, 0);
}

int currentCompany(db::Database &database)
{
    db::Query query(database);
    query.setSql(kCurrentCompany);
    query.open();
    return int(query.field(QStringLiteral("EMPRESA")).toInt());
}

namespace {

QDateTime clockReading(db::Database &database, const QStringList &sql)
{
    db::Query query(database);
    query.setSql(sql);
    query.declareFieldType(QStringLiteral("Data"), db::FieldType::DateTime);
    query.open();
    return query.field(QStringLiteral("Data")).toDateTime();
}

} // namespace

QDateTime serverDateTime(db::Database &database)
{
    return clockReading(database, kServerDateTime);
}

QDateTime serverUtcDateTime(db::Database &database)
{
    // Read as a naive value like every date-time, then said to be UTC, whatever convention naive values follow.
    const QDateTime reading = clockReading(database, kServerUtcDateTime);
    return QDateTime(reading.date(), reading.time(), Qt::UTC);
}

namespace {

// Empties the lists in one statement.
void clearKeyLists(db::Database &database, const std::vector<int> &lists)
{
    QStringList placeholders;
    for (size_t i = 0; i < lists.size(); ++i)
        placeholders << QStringLiteral(":L%1").arg(i);
    db::Query query(database);
    query.sql() << kClearKeyLists.arg(placeholders.join(QStringLiteral(", ")));
    for (size_t i = 0; i < lists.size(); ++i)
        query.setParam(QStringLiteral("L%1").arg(i), lists[i]);
    query.execSql();
}

} // namespace

void clearKeyList(db::Database &database, int list)
{
    clearKeyLists(database, {list});
}

void addKeyToList(db::Database &database, int list, const QVariant &value)
{
    const auto [column, text] = stagedKey(value);
    db::Query query(database);
    query.setSql({kAddKeyHead, column, kAddKeyTail});
    query.setParam(QStringLiteral("CHAVE"), list);
    query.setParam(QStringLiteral("DADOS"), text);
    query.execSql();
}

void addKeysToList(db::Database &database, int list, const std::vector<qint64> &keys)
{
    const bool postgres = database.connection().engine() == db::Engine::Postgres;
    QString array;
    array.reserve(qsizetype(keys.size()) * 8 + 2);
    array += postgres ? u'{' : u'[';
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            array += u',';
        array += QString::number(keys[i]);
    }
    array += postgres ? u'}' : u']';
    db::Query insert(database);
    insert.sql() << (postgres ? kAddKeysPostgres : kAddKeysSqlite);
    insert.setParam(QStringLiteral("CHAVE"), list);
    insert.setParam(QStringLiteral("CHAVES"), array);
    insert.execSql();
}

void stageKeyList(db::Database &database, int list, const std::vector<qint64> &keys, std::initializer_list<int> alsoCleared)
{
    database.runOperation(QCoreApplication::translate("shell::Routines", "Preparando os registros selecionados..."),
                          [&] {
                              std::vector<int> lists{list};
                              lists.insert(lists.end(), alsoCleared.begin(), alsoCleared.end());
                              db::Transaction staging(database);
                              clearKeyLists(database, lists);
                              addKeysToList(database, list, keys);
                              staging.commit();
                          });
}

QString replaceAll(const QString &text, const QString &pattern, const QString &replacement)
{
    if (pattern.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(pattern, from)) >= 0; from = at + pattern.size())
        result.append(QStringView(text).sliced(from, at - from)).append(replacement);
    return result.append(QStringView(text).sliced(from));
}

void switchSqlTags(db::Query &query, const QStringList &tags, bool include)
{
    QString text = query.sql().join(u'\n');
    for (const QString &tag : tags) {
        const QString included[2] = {QStringLiteral("/*%1(I)*/").arg(tag), QStringLiteral("/*%1(F)*/").arg(tag)};
        const QString removed[2] = {QStringLiteral("/*%1(R)").arg(tag), QStringLiteral("%1(R)*/").arg(tag)};
        const QString *search = include ? removed : included;
        const QString *replace = include ? included : removed;
        const QString colonFrom = include ? QStringLiteral("::") : QStringLiteral(":");
        const QString colonTo = include ? QStringLiteral(":") : QStringLiteral("::");
        for (;;) {
            const qsizetype open = text.indexOf(search[0]);
            const qsizetype close = text.indexOf(search[1]);
            if (open < 0 || close < open)
                break; // nothing (left) to pair; a closing marker first cannot be paired either
            const qsizetype end = close + search[1].size();
            QString block = text.sliced(open, end - open);
            block = replaceAll(block, search[0], replace[0]);
            block = replaceAll(block, search[1], replace[1]);
            block = replaceAll(block, colonFrom, colonTo);
            text = text.first(open) + block + text.sliced(end);
        }
    }
    query.close();
    query.setSql(text.split(u'\n'));
}

} // namespace shell
