#pragma once

namespace suite::sql {
extern const char *const postgresSchema;
extern const char *const sqliteSchema;
extern const char *const sqliteSession; // run on every new SQLite connection
extern const char *const demoData;
} // namespace suite::sql
