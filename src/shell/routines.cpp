#include "routines.h"

#include "database.h"
#include "error.h"
#include "query.h"

namespace shell {

namespace {

const QStringList kCompanyName = {
    QStringLiteral("SELECT razao_social NOME FROM velda_fis.empresa WHERE codigo_empresa = :EMPRESA")};
const QStringList kCurrentCompany = {QStringLiteral("SELECT velda_get_empresa() EMPRESA")};
const QStringList kServerDateTime = {QStringLiteral("SELECT sysdate() \"Data\"")};
const QStringList kClearKeyList = {QStringLiteral("DELETE FROM velda.clausula_in WHERE chave = :CHAVE")};
const QString kAddKeyHead = QStringLiteral("INSERT INTO velda.clausula_in ( chave , ");
const QString kAddKeyTail = QStringLiteral("VALUES ( :CHAVE , :DADOS )");

// The staging column for a value's type and the value as text in the form the engines read
// back into that column; an empty column name means the type cannot be staged.
std::pair<QString, QString> stagingColumn(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UChar:
        return {QStringLiteral("numero ) "), QString::number(value.toLongLong())};
    case QMetaType::Float:
    case QMetaType::Double:
        return {QStringLiteral("numero ) "), QString::number(value.toDouble(), 'g', 17)};
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return {QStringLiteral("data )"), db::toIsoText(db::Value(value.toDateTime()).toDateTime())};
    case QMetaType::QString:
        return {QStringLiteral("caracter ) "), value.toString()};
    default:
        return {};
    }
}

} // namespace

QString companyName(db::Database &database, qint64 codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query query(database);
    query.setSql(kCompanyName);
    query.setParam(QStringLiteral("EMPRESA"), codigoEmpresa);
    query.open();
    return query.field(QStringLiteral("NOME")).toText().toUpper();
}

db::Value lookupValue(db::Database &database, const QString &table, const QString &column,
                      const QString &keyColumn, const QString &condition, const db::Value &key)
{
    db::Query query(database);
    query.sql() << QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1").arg(column, table, keyColumn);
    if (!condition.isEmpty())
        query.sql() << QStringLiteral("AND (%1)").arg(condition);
    query.setParam(QStringLiteral("1"), key.toText());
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

QDateTime serverDateTime(db::Database &database)
{
    db::Query query(database);
    query.setSql(kServerDateTime);
    query.declareFieldType(QStringLiteral("Data"), db::FieldType::DateTime);
    query.open();
    return query.field(QStringLiteral("Data")).toDateTime();
}

void clearKeyList(db::Database &database, int list)
{
    db::Query query(database);
    query.setSql(kClearKeyList);
    query.setParam(QStringLiteral("CHAVE"), list);
    query.execSql();
}

void addKeyToList(db::Database &database, int list, const QVariant &value)
{
    const auto [column, text] = stagingColumn(value);
    if (column.isEmpty())
        throw db::Error(QStringLiteral("Tipo de dado inválido!"));
    db::Query query(database);
    query.setSql({kAddKeyHead, column, kAddKeyTail});
    query.setParam(QStringLiteral("CHAVE"), list);
    query.setParam(QStringLiteral("DADOS"), text);
    query.execSql();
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
