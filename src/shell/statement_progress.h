#pragma once

namespace db {
class Database;
}

namespace shell {

// Runs every statement of `database` behind the progress window: a statement that outlasts
// the delay shows what is being done and the rows so far, and "Cancelar" interrupts it on the
// server. A cancelled statement is said in a message and ends the handler silently; what it
// was part of rolls back as any failure does.
void installStatementProgress(db::Database &database);

} // namespace shell
