#include "session.h"

#include "database.h"
#include "query.h"

#include <cmath>

namespace shell {

namespace {

const QString kHandOverPrefix = QStringLiteral("*BDE*");

const QStringList kSelectHandOver = {
    QStringLiteral("SELECT * FROM velda.velda_session"),
    QStringLiteral("WHERE name LIKE '*BDE*%'"),
    QStringLiteral("ORDER BY n_value")};
const QStringList kDeleteHandOver = {
    QStringLiteral("DELETE FROM velda.velda_session WHERE name LIKE '*BDE*%'")};
const QStringList kSetNlsParameters = {QStringLiteral("SELECT velda_set_nls_parameters()")};
const QStringList kSetEmpresa = {QStringLiteral("SELECT velda_set_empresa(:EMPRESA)")};
const QStringList kRemoveEndedSessions = {QStringLiteral("SELECT velda_limpa_sessoes_encerradas()")};

void exec(db::Database &database, const QStringList &sql, const QString &param = {}, const db::Value &value = {})
{
    db::Query query(database);
    query.setSql(sql);
    if (!param.isEmpty())
        query.setParam(param, value);
    query.open();
}

} // namespace

QStringList defaultDatabaseParams(const suite::Settings &settings)
{
    return {
        QStringLiteral("SERVER NAME=") + settings.serverName,
        QStringLiteral("USER NAME=") + settings.userName,
        QStringLiteral("PASSWORD=") + settings.password,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

QString fetchSessionParameters(db::Database &database)
{
    QStringList lines;
    {
        db::Query query(database);
        query.setSql(kSelectHandOver);
        query.open();
        for (query.first(); !query.eof(); query.next())
            lines << query.field(QStringLiteral("NAME")).toText().remove(kHandOverPrefix) + u'='
                         + query.field(QStringLiteral("C_VALUE")).toText();
    }
    db::Query remove(database);
    remove.setSql(kDeleteHandOver);
    remove.execSql();
    exec(database, kRemoveEndedSessions);
    return lines.join(u'\n');
}

db::Value defaultCompany(const db::Database &database)
{
    bool ok = false;
    const double company = database.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(company) || std::fabs(company) >= 1e18)
        return 1; // "inf", "nan" and beyond any code are no company at all
    if (const std::optional<qint64> whole = db::wholeNumber(company))
        return *whole;
    return company;
}

void database1AfterConnect(db::Database &database)
{
    exec(database, kSetNlsParameters);
    exec(database, kRemoveEndedSessions);
    setEmpresa(database, defaultCompany(database));
}

void setEmpresa(db::Database &database, const db::Value &codigoEmpresa)
{
    exec(database, kSetEmpresa, QStringLiteral("EMPRESA"), codigoEmpresa);
}

} // namespace shell
