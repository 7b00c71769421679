#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace suite {

// What a suite database holds, one line per kind of row, for a person to read.
QString summary(db::Connection &connection);

} // namespace suite
