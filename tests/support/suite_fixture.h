#pragma once

#include "connection.h"

#include <QString>

#include <memory>

namespace testing_support {

// A new, empty suite database of the engine (schema and routines, no rows). On SQLite the
// session works as `user`; on PostgreSQL it is the scratch database's login role.
std::unique_ptr<db::Connection> openFreshSuite(db::Engine engine, const QString &user = QStringLiteral("demo"));

// Another connection to the suite that the last openFreshSuite() made for the engine.
std::unique_ptr<db::Connection> openSameSuite(db::Engine engine, const QString &user = QStringLiteral("demo"));

// The database user as the suite sees it (what db_user() answers on that engine).
QString suiteUser(db::Engine engine, const QString &user = QStringLiteral("demo"));

// Gives the session's user the companies the demo data grants to "demo": on PostgreSQL the
// session is the scratch database's login, not demo, and sees only its own companies.
void grantDemoCompanies(db::Connection &connection);

} // namespace testing_support
