#pragma once

#include <QString>

namespace db {

// A libpq connection string with any password in it replaced by ****: the value of a
// password keyword ("host=x password=secret", quoted or not) and the password of a URI's user
// part or query ("postgresql://ana:secret@x/db?password=secret"). Anything else stays as it
// is, so the text can be shown or stored; a SQLite folder comes back unchanged.
QString withoutPassword(const QString &conninfo);

} // namespace db
