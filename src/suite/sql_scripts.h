#pragma once

namespace suite::sql {
extern const char *const postgresSchema;
extern const char *const sqliteSchema;
// What was added after the first schema: run after the schema, and alone on an existing suite.
extern const char *const postgresUpgrade;
extern const char *const sqliteUpgrade;
extern const char *const sqliteSession; // run on every new SQLite connection
extern const char *const demoData;
} // namespace suite::sql
