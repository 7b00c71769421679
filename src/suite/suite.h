#pragma once

#include "connection.h"
#include "settings.h"

#include <QStringList>

#include <memory>

namespace suite {

// The schemas that live in files of their own on SQLite; velda is private to each connection.
QStringList sqliteSchemaFiles();

// A connection to an existing suite, ready for the module: on SQLite the schema files
// attached, the session objects created and the suite's routines registered for `user`.
std::unique_ptr<db::Connection> openSqlite(const QString &folder, const QString &user);
std::unique_ptr<db::Connection> openPostgres(const QString &conninfo, const QString &user = {},
                                             const QString &password = {});
std::unique_ptr<db::Connection> open(const Settings &settings);

// Creates the suite's objects: a new SQLite folder, or an empty PostgreSQL database.
std::unique_ptr<db::Connection> createSqlite(const QString &folder, const QString &user);
void createPostgres(db::Connection &connection);

// Fills a new suite with the demo plant.
void loadDemoData(db::Connection &connection);

} // namespace suite
