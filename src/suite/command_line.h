#pragma once

#include <QString>

namespace suite {

// A warning for the tools to print, ending in a newline, when a connection string given on their
// command line carries a password (as password=... or in a URI): other users of the machine see
// a command line. Empty when there is none.
QString passwordWarning(const QString &conninfo);

} // namespace suite
