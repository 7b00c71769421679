/*
 * Prepares the database sessions the program works in. The host's hand-over rows become NAME=VALUE
 * lines, and a newly opened connection gets its formats, clean-up and company, in that order, from
 * database1AfterConnect. A change of company goes through setEmpresa, which closes the standby so
 * that the next one, built by openStandbySession, copies the new company from the primary. The
 * set-up statements are SELECTs, run through exec, which hands back their first value.
 */
#include "session.h"

#include "borrowed_connection.h"
#include "database.h"
#include "error.h"
#include "pg_connection.h"
#include "query.h"

#include <cmath>

namespace shell {

namespace {

const QString kHandOverPrefix = QStringLiteral("*BDE*");

// In LIKE only % and _ are wildcards, so the asterisks match themselves.
const QStringList kSelectHandOver = {
    QStringLiteral("SELECT * FROM velda.velda_session"),
    QStringLiteral("WHERE name LIKE '*BDE*%'"),
    QStringLiteral("ORDER BY n_value")};
const QStringList kDeleteHandOver = {
    QStringLiteral("DELETE FROM velda.velda_session WHERE name LIKE '*BDE*%'")};
const QStringList kSetNlsParameters = {QStringLiteral("SELECT velda_set_nls_parameters()")};
const QStringList kSetEmpresa = {QStringLiteral("SELECT velda_set_empresa(:EMPRESA)")};
const QStringList kRemoveEndedSessions = {QStringLiteral("SELECT velda_limpa_sessoes_encerradas()")};
// What a standby's session copies from the primary's ('none' when no role was switched to).
const QString kPrimarySession =
    QStringLiteral("SELECT session_user, current_setting('role'), velda_get_empresa()");
const QStringList kSessionUser = {QStringLiteral("SELECT session_user")};
// A superuser's session acting as a login (SET SESSION AUTHORIZATION) acts as it there too.
const QStringList kSetSessionLogin = {QStringLiteral("SELECT set_config('session_authorization', :LOGIN, false)")};
// The false makes the setting last for the whole session rather than the current transaction.
const QStringList kSetRole = {QStringLiteral("SELECT set_config('role', :ROLE, false)")};

// Opens the statement, since these SELECTs return rows, and gives the first column of the first
// one; null when no row comes back. An empty param means nothing is bound.
db::Value exec(db::Database &database, const QStringList &sql, const QString &param = {}, const db::Value &value = {})
{
    db::Query query(database);
    query.setSql(sql);
    if (!param.isEmpty())
        query.setParam(param, value);
    query.open();
    return query.recordCount() ? query.value(0, 0) : db::Value();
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
        // The block destroys this query before the rows it read are deleted. A row named *BDE*USER
        // NAME with the value ana becomes USER NAME=ana.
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
    // Staying under 1e18 keeps the value within qint64, whose limit is about 9.2e18.
    if (!ok || !std::isfinite(company) || std::fabs(company) >= 1e18)
        return 1; // "inf", "nan" and beyond any code are no company at all
    if (const std::optional<qint64> whole = db::wholeNumber(company))
        return *whole;
    // A fraction such as 2.5 goes on unrounded as a double; "3" has already left above as an
    // integer.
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
    // The primary changes first: if this throws, the standby is left open.
    exec(database, kSetEmpresa, QStringLiteral("EMPRESA"), codigoEmpresa);
    database.closeStandby();
}

std::unique_ptr<db::Connection> openStandbySession(db::Connection &primary, const QString &conninfo)
{
    // A SELECT without FROM gives one row, so at(0) holds; the columns follow the order in
    // kPrimarySession.
    const db::Row state = primary.run(kPrimarySession, {}).rows.at(0);
    const db::Value &login = state.at(0), &role = state.at(1), &company = state.at(2);
    auto standby = db::PgConnection::openAsLoginOf(conninfo, primary);
    // A wrapper just for the set-up: the connection stays owned by standby, which is declared
    // earlier and so outlives session if a step throws.
    db::Database session(QStringLiteral("Standby"));
    session.adopt(std::make_unique<db::BorrowedConnection>(*standby));
    if (exec(session, kSessionUser).toText() != login.toText())
        exec(session, kSetSessionLogin, QStringLiteral("LOGIN"), login);
    // The role comes after the login because PostgreSQL resets the role when the session
    // authorization changes.
    if (role.toText() != QStringLiteral("none"))
        exec(session, kSetRole, QStringLiteral("ROLE"), role);
    exec(session, kSetNlsParameters);
    if (!company.isNull())
        exec(session, kSetEmpresa, QStringLiteral("EMPRESA"), company);
    // The grants of every statement are the login's: a standby session as anyone else reads wrong.
    const QString standbyLogin = exec(session, kSessionUser).toText();
    // Checked even when no switch was needed; a throw here destroys the new connection, so the
    // caller never gets one under another login.
    if (standbyLogin != login.toText())
        throw db::Error(QStringLiteral("a sessão no standby é de %1, não de %2").arg(standbyLogin, login.toText()));
    return standby;
}

} // namespace shell
