#pragma once

namespace db {
class Database;
}

namespace shell {

// Runs every statement of `database` behind the progress window: a statement that outlasts
// the delay shows what is being done and the rows so far, and "Cancelar" interrupts it on the
// server. Work of many statements (Database::runOperation) gets one window for the whole of it:
// a cancel stops it before its next statement or at its commit, so nothing of it is kept. A
// cancelled statement or operation is said in a message and ends the handler silently; what it
// was part of rolls back as any failure does. A cancel that comes once a commit has begun is too
// late, and the message says the operation had already finished.
void installStatementProgress(db::Database &database);

} // namespace shell
