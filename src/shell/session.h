#pragma once

#include "settings.h"
#include "value.h"

#include <QStringList>

#include <memory>

namespace db {
class Connection;
class Database;
} // namespace db

namespace shell {

// The shared database's parameter list when no host has handed one over.
QStringList defaultDatabaseParams(const suite::Settings &settings);

// Reads the host's hand-over rows as NAME=VALUE lines in their order and deletes them, then
// deletes the private rows of sessions that have ended: every session the host starts passes here.
QString fetchSessionParameters(db::Database &database);

// Session set-up of a connection the module opened itself (suite::open has switched the role):
// the national-language formats, the private rows of ended sessions deleted, and the default
// company of the parameter list.
void database1AfterConnect(db::Database &database);

// Makes the company current in the database session; a standby's session copies it afresh.
void setEmpresa(db::Database &database, const db::Value &codigoEmpresa);

// A session on the read-only standby `conninfo` that reads as `primary`'s does, writing nothing:
// the same login and password, the same role, the national-language formats and the current
// company, so every grant in a statement holds there alike. Refused when the login differs.
std::unique_ptr<db::Connection> openStandbySession(db::Connection &primary, const QString &conninfo);

// "DEFAULT COMPANY" read as a number; 1 when missing, not a number, infinite or beyond any
// company code.
db::Value defaultCompany(const db::Database &database);

} // namespace shell
