/*
 * Checks the password of the login behind an open database session, and keeps the signers, the
 * signature settings of companies and the list of failed attempts. SQL is written once with $n
 * placeholders and goes through run, which adapts it to the engine. checkPassword asks the
 * database for the login, then takes one of two paths: on PostgreSQL a second, short-lived
 * connection lets the server judge the password, otherwise crypt compares it with the hash that
 * setSigner stored. Passwords travel in mutable byte arrays that are overwritten once used, so a
 * caller cannot pass the same array twice.
 */
#include "signing.h"

#include "connection.h"
#include "error.h"

#include <crypt.h>
#include <libpq-fe.h>
#include <poll.h>

#include <QDateTime>
#include <QRegularExpression>

#include <chrono>
#include <cstring>

namespace suite::signing {

namespace {

// A statement's n-th placeholder in the engine's own style.
QString placeholder(const db::Connection &connection, int n)
{
    return (connection.engine() == db::Engine::Postgres ? QStringLiteral("$%1") : QStringLiteral("?%1")).arg(n);
}

QString withPlaceholders(const db::Connection &connection, QString sql)
{
    // On SQLite "VALUES ($1, $2)" becomes "VALUES (?1, ?2)"; on PostgreSQL each replacement puts
    // back the same text. The replacement is purely textual, so a "$1" inside an SQL literal would
    // change too.
    for (int n = 9; n >= 1; --n)
        sql.replace(QStringLiteral("$%1").arg(n), placeholder(connection, n));
    return sql;
}

db::ResultSet run(db::Connection &connection, const QString &sql, const std::vector<db::Value> &params = {})
{
    return connection.run(withPlaceholders(connection, sql), params);
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool sameText(const char *a, const char *b)
{
    const size_t length = std::strlen(a);
    if (length != std::strlen(b))
        return false;
    // Equal bytes XOR to 0, and OR keeps any bit once it is set: 'a' against 'b' leaves 3, and no
    // later match can bring that back to 0.
    unsigned char difference = 0;
    for (size_t i = 0; i < length; ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QString sessionLogin(db::Connection &connection)
{
    return run(connection, QStringLiteral("SELECT db_user()")).rows.at(0).at(0).toText();
}

// The session's own connection still answers; a lost one raises db::ConnectionLost.
bool ownConnectionAlive(db::Connection &connection)
{
    // Only a lost connection counts as "not alive"; any other database error passes through to the
    // caller.
    try {
        run(connection, QStringLiteral("SELECT 1"));
        return true;
    } catch (const db::ConnectionLost &) {
        return false;
    }
}

// The SQLSTATE a verbose libpq message carries ("FATAL:  28P01: ..."), whatever the server's language.
QString sqlState(const char *message)
{
    // The lookahead demands a digit among the five characters. In "failed: FATAL:  28P01: ..." the
    // word FATAL also stands between colons and has five capitals, but it holds no digit, so the
    // match moves on to 28P01.
    static const QRegularExpression code(QStringLiteral(":\\s+((?=[0-9A-Z]*[0-9])[0-9A-Z]{5}):"));
    const QRegularExpressionMatch match = code.match(QString::fromUtf8(message));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Waits for a started libpq connection to finish connecting, at most ten seconds.
PostgresPollingStatusType finishConnecting(PGconn *conn)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once and shared by all rounds: if the first wait takes 3 seconds, the
    // next poll gets at most 7000 ms. A steady clock keeps changes of the system time out of it.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    // libpq asks that the first wait after starting a connection be for writing, as if
    // PQconnectPoll had just said so.
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return PGRES_POLLING_FAILED;
        // The socket is asked for again in each round because libpq may switch to another one
        // while connecting, for example when it tries the next address.
        pollfd waiting{PQsocket(conn), short(status == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (poll(&waiting, 1, int(left)) < 0 && errno != EINTR)
            return PGRES_POLLING_FAILED;
        status = PQconnectPoll(conn);
    }
    return status;
}

CheckResult checkOnServer(db::Connection &connection, const QString &login, QByteArray &password)
{
    auto *own = static_cast<PGconn *>(connection.native());
    const QByteArray user = login.toUtf8();
    // Keyword by keyword: a quote, backslash or non-ASCII letter in the password is just bytes.
    const char *keywords[] = {"host", "port", "dbname", "user", "password", "application_name", nullptr};
    const char *values[] = {PQhost(own), PQport(own), PQdb(own), user.constData(), password.constData(),
                            "qc-assinatura", nullptr};
    // The final 0 keeps libpq from expanding dbname as a connection string. libpq copies the
    // values during this call, which is why the password can be wiped right after it.
    PGconn *check = PQconnectStartParams(keywords, values, 0);
    wipe(password);
    if (!check)
        return {Verdict::ServerRefused, QString()};
    // Must come before the polling: verbose messages carry the SQLSTATE that sqlState looks for
    // below.
    PQsetErrorVerbosity(check, PQERRORS_VERBOSE);
    // The returned status is not needed. After a timeout PQstatus is still not CONNECTION_OK, so
    // the attempt ends as ServerRefused.
    if (PQstatus(check) != CONNECTION_BAD)
        finishConnecting(check);
    CheckResult result;
    if (PQstatus(check) == CONNECTION_OK) {
        // A server that lets the login in without asking for a password, as with trust or peer
        // authentication, has proved nothing about what was typed.
        result.verdict = PQconnectionUsedPassword(check) ? Verdict::Valid : Verdict::NotVerifiable;
    } else {
        const char *message = PQerrorMessage(check);
        result.detail = QString::fromUtf8(message).trimmed();
        // 28P01 is PostgreSQL's code for an invalid password. Other failures, such as a full
        // server or an unreachable host, must not be reported as a wrong password.
        result.verdict = sqlState(message) == u"28P01" ? Verdict::Wrong : Verdict::ServerRefused;
    }
    PQfinish(check);
    // Valid and Wrong are answers from the server and stand as they are. For the rest, a probe of
    // the session's own connection tells a refused check from a session that is itself gone.
    if (result.verdict != Verdict::Valid && result.verdict != Verdict::Wrong && !ownConnectionAlive(connection))
        result.verdict = Verdict::ConnectionLost;
    return result;
}

CheckResult checkStoredHash(db::Connection &connection, const QString &login, QByteArray &password)
{
    const db::ResultSet stored =
        run(connection, QStringLiteral("SELECT senha FROM velda_pcp.assinante WHERE usuario = $1"), {login});
    const QByteArray hash = stored.rows.empty() ? QByteArray() : stored.rows.front().front().toText().toUtf8();
    // A login with no row or no stored hash cannot be judged, which differs from a wrong password.
    if (hash.isEmpty()) {
        wipe(password);
        return {Verdict::NotVerifiable, QString()};
    }
    crypt_data work{};
    // The stored hash doubles as the setting, since it holds the method and salt, so the right
    // password reproduces the same string. A null result or one starting with '*' means crypt
    // failed and never counts as a match.
    const char *computed = crypt_rn(password.constData(), hash.constData(), &work, sizeof work);
    const bool valid = computed && computed[0] != '*' && sameText(computed, hash.constData());
    // computed points into work, so the comparison has to be finished before this.
    explicit_bzero(&work, sizeof work);
    wipe(password);
    return {valid ? Verdict::Valid : Verdict::Wrong, QString()};
}

} // namespace

bool installed(db::Connection &connection)
{
    // Looks the view up in the catalog instead of selecting from it, so a missing view gives a
    // count of 0 rather than an error.
    const QString sql = connection.engine() == db::Engine::Postgres
                            ? QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_class C"
                                             "  JOIN pg_catalog.pg_namespace S ON S.oid = C.relnamespace"
                                             " WHERE S.nspname = 'velda_pcp' AND C.relname = 'v_assinatura_configuracao'")
                            : QStringLiteral("SELECT COUNT(*) FROM velda_pcp.sqlite_master"
                                             " WHERE type = 'view' AND name = 'v_assinatura_configuracao'");
    return run(connection, sql).rows.front().front().toInt() > 0;
}

void wipe(QByteArray &secret)
{
    // explicit_bzero is used because the compiler may drop a plain memset on memory that is about
    // to be released. data() detaches a shared array first, so the caller must hold the only copy
    // for the secret to be gone.
    if (!secret.isEmpty())
        explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

void wipe(QString &secret)
{
    // The size is in bytes: 8 UTF-16 units take 16.
    if (!secret.isEmpty())
        explicit_bzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

CompanySettings companySettings(db::Connection &connection, qint64 company)
{
    const db::ResultSet found = run(connection,
                                    QStringLiteral("SELECT exige_assinatura, exige_outro_usuario"
                                                   "  FROM velda_pcp.v_assinatura_configuracao WHERE codigo_empresa = $1"),
                                    {company});
    // A company without a row gets default settings, not an error.
    if (found.rows.empty())
        return {};
    return {found.rows.front()[0].toInt() == 1, found.rows.front()[1].toInt() == 1};
}

void setCompanySettings(db::Connection &connection, qint64 company, CompanySettings settings)
{
    if (run(connection, QStringLiteral("SELECT COUNT(*) FROM velda_fis.empresa WHERE codigo_empresa = $1"), {company})
            .rows.front()
            .front()
            .toInt()
        == 0)
        throw db::Error(QStringLiteral("A empresa %1 não está cadastrada.").arg(company));
    // A plain INSERT without a conflict clause; companySettings reads back through the view, not
    // from this table.
    run(connection,
        QStringLiteral("INSERT INTO velda_pcp.assinatura_configuracao"
                       "       (codigo_empresa, exige_assinatura, exige_outro_usuario, usuario, data_alteracao)"
                       " VALUES ($1, $2, $3, db_user(), sysdate())"),
        {company, settings.signature ? 1 : 0, settings.otherUser ? 1 : 0});
}

QByteArray hashPassword(QByteArray &password)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // "$y$" selects yescrypt, 0 its default cost, and the null pointer makes the library draw the
    // random bytes itself.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt)) {
        wipe(password);
        throw db::Error(QStringLiteral("Não foi possível gerar o sal da senha."));
    }
    crypt_data work{};
    const char *hash = crypt_rn(password.constData(), salt, &work, sizeof work);
    // The hash is copied out before work, which it points into, is zeroed. Failure is only thrown
    // after both wipes.
    const QByteArray result = hash && hash[0] != '*' ? QByteArray(hash) : QByteArray();
    explicit_bzero(&work, sizeof work);
    wipe(password);
    if (result.isEmpty())
        throw db::Error(QStringLiteral("Não foi possível calcular o hash da senha."));
    return result;
}

void setSigner(db::Connection &connection, const QString &login, const QString &name, QByteArray &password)
{
    if (login.trimmed().isEmpty() || name.trimmed().isEmpty()) {
        wipe(password);
        throw db::Error(QStringLiteral("Informe o usuário e o nome do assinante."));
    }
    if (connection.engine() == db::Engine::Postgres) {
        // Remembered first, because wipe leaves the array empty.
        const bool typed = !password.isEmpty();
        wipe(password);
        if (typed)
            throw db::Error(QStringLiteral("No PostgreSQL a senha de assinatura é a do próprio login no servidor "
                                           "(ALTER ROLE ... PASSWORD); nada foi gravado."));
        run(connection,
            QStringLiteral("INSERT INTO velda_pcp.assinante (usuario, nome) VALUES ($1, $2)"
                           " ON CONFLICT (usuario) DO UPDATE SET nome = EXCLUDED.nome"),
            {login, name});
        return;
    }
    // An empty password binds NULL, and COALESCE then keeps the hash already stored, so a signer
    // can be renamed without retyping the password.
    const db::Value hash = password.isEmpty() ? db::Value() : db::Value(QString::fromUtf8(hashPassword(password)));
    run(connection,
        QStringLiteral("INSERT INTO velda_pcp.assinante (usuario, nome, senha) VALUES ($1, $2, $3)"
                       " ON CONFLICT (usuario) DO UPDATE SET nome = excluded.nome,"
                       "        senha = COALESCE(excluded.senha, assinante.senha)"),
        {login, name, hash});
}

CheckResult checkPassword(db::Connection &connection, QByteArray &password)
{
    if (password.isEmpty())
        return {Verdict::Empty, QString()};
    QString login;
    try {
        // The login comes from the session, not from the caller, so only the connected user's own
        // password can be checked.
        login = sessionLogin(connection);
    } catch (const db::ConnectionLost &) {
        wipe(password);
        return {Verdict::ConnectionLost, QString()};
    }
    return connection.engine() == db::Engine::Postgres ? checkOnServer(connection, login, password)
                                                        : checkStoredHash(connection, login, password);
}

QStringList failedAttempts(db::Connection &connection)
{
    const db::ResultSet rows = run(connection, QStringLiteral("SELECT data_falha, usuario, operacao"
                                                              "  FROM velda_pcp.assinatura_falha"
                                                              " ORDER BY id_assinatura_falha DESC"));
    QStringList lines;
    // The three values go into one arg call, so a "%2" inside a login or operation text is not
    // taken for a placeholder.
    for (const db::Row &row : rows.rows)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(row[0].toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), row[1].toText(),
                          row[2].toText());
    return lines;
}

} // namespace suite::signing
