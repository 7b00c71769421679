#pragma once

#include "connection.h"
#include "settings.h"

#include <QStringList>

#include <memory>

namespace suite {

// The schemas that live in files of their own on SQLite; velda is private to each connection.
QStringList sqliteSchemaFiles();
// The file a SQLite connection opens as its main database, beside the schema files. It holds
// nothing, but SQLite writes a commit's super-journal beside the main database, and without one
// a commit that changes several files is atomic in each file, not across them. Made when missing.
QString sqliteMainFile();

// A connection to an existing suite, ready for the module: on SQLite the schema files
// attached, the session objects created and the suite's routines registered for `user`.
std::unique_ptr<db::Connection> openSqlite(const QString &folder, const QString &user);
std::unique_ptr<db::Connection> openPostgres(const QString &conninfo, const QString &user = {},
                                             const QString &password = {});
// The installation's database as `settings` name it (checked first), on PostgreSQL switched to
// the configured role.
std::unique_ptr<db::Connection> open(const Settings &settings);

// Whether `folder` holds a SQLite suite's objects; empty files a stopped creation left do not count.
bool sqliteSuiteExists(const QString &folder);

// A connection for creating a SQLite suite in `folder` with write(): the folder made and the
// files attached. Refused when a file of the folder already holds objects; empty files that a
// stopped creation left are taken over.
std::unique_ptr<db::Connection> attachNewSqlite(const QString &folder, const QString &user);

// What the tools write into a suite.
struct Contents {
    bool schema = false;  // the suite's objects
    bool upgrade = false; // on an existing suite, the objects added since its schema that it lacks
    bool demo = false;   // the demo plant; refused when the suite already has companies
    int labels = 0;      // a generated plant over the demo (generatePlant)
};

// Writes `contents` in one transaction (a savepoint inside the caller's): all of it or, whatever
// stops the process, none of it. On SQLite the commit spans the schema files, so it is refused
// when SQLite could not make it atomic (no main database file, a file in WAL mode or without a
// journal or syncs).
void write(db::Connection &connection, const Contents &contents);

// Creates the suite's objects: a new SQLite folder, or an empty PostgreSQL database.
std::unique_ptr<db::Connection> createSqlite(const QString &folder, const QString &user);
void createPostgres(db::Connection &connection);

// Fills a new suite with the demo plant.
void loadDemoData(db::Connection &connection);

} // namespace suite
