#pragma once

#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}

// Signed release: the company settings, the signers' names and SQLite passwords, the check of a
// typed password, and the failed attempts. No password is kept: every function that takes one
// overwrites the caller's buffer before it returns.
namespace suite::signing {

// Whether the suite has the signing tables: one made before them and not upgraded yet has no
// settings, so every release goes as before.
bool installed(db::Connection &connection);

// What a company asks of a release.
struct CompanySettings {
    bool signature = false; // a release is signed with login and password
    bool otherUser = false; // by a login other than the one who blocked
};

// The settings in force for the company; off when it never had any.
CompanySettings companySettings(db::Connection &connection, qint64 company);
// Records new settings for the company (a new row: the old ones stay as history). Owner only.
void setCompanySettings(db::Connection &connection, qint64 company, CompanySettings settings);

// Sets a login's printed name and, on SQLite, its signing password (kept only as a salted
// yescrypt hash). An empty password leaves the stored one as it is. Owner only.
void setSigner(db::Connection &connection, const QString &login, const QString &name, QByteArray &password);

// A salted slow hash of the password, in crypt(3) form; the password is wiped.
QByteArray hashPassword(QByteArray &password);

enum class Verdict {
    Valid,
    Empty,           // nothing typed
    Wrong,           // the password does not match
    NotVerifiable,   // the login gets in without a password, or has none set: signing cannot be checked
    ServerRefused,   // the server refused a new connection (too many clients, ...); nothing is known
    ConnectionLost,  // the session's own connection is gone
};

struct CheckResult {
    Verdict verdict = Verdict::Wrong;
    QString detail; // the server's own text when it refused; never holds the password
};

// Checks `password` for the session's login (db_user()). On PostgreSQL the server checks it: a
// second connection to the same host, port and database as that login, closed at once, which
// must have used the password. On SQLite the login's stored hash. The password is wiped.
CheckResult checkPassword(db::Connection &connection, QByteArray &password);

// Overwrites a buffer that held a password, then empties it.
void wipe(QByteArray &secret);
void wipe(QString &secret);

// The failed attempts, newest first, one line each: "dd/mm/yyyy hh:mm:ss login: operation".
// Owner only on PostgreSQL.
QStringList failedAttempts(db::Connection &connection);

} // namespace suite::signing
