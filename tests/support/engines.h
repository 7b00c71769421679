#pragma once

#include "connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

// Every engine a database test runs on; PostgreSQL is never skipped.
inline const auto kEngines = ::testing::Values(db::Engine::Sqlite, db::Engine::Postgres);

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info);

// The libpq connection string of the server the tests use (QC_TEST_PG, else the local socket).
QString postgresConninfo();

// A PostgreSQL database of this test process, created on first use and dropped at exit;
// every call returns a new connection to it.
std::unique_ptr<db::Connection> openPostgresScratch();
QString postgresScratchName();

// Drops every schema of the scratch database that a test created, and public's tables.
void resetPostgresScratch();

// A fresh, empty database of the engine: an in-memory SQLite database or the reset
// PostgreSQL scratch database.
std::unique_ptr<db::Connection> openEmpty(db::Engine engine);

} // namespace testing_support

namespace db {
class Database;
}

namespace testing_support {

using Params = std::initializer_list<std::pair<QString, db::Value>>;

// Runs one statement with named parameters through a short-lived query.
qint64 exec(db::Database &database, const QString &sql, Params params = {});
// The first column of the first row; null when there is no row.
db::Value scalar(db::Database &database, const QString &sql, Params params = {});

} // namespace testing_support
