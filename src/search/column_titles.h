#pragma once

#include <QString>

namespace search {

// The title a pick list shows for a column of its statement. A statement names its columns by
// their Portuguese titles: the name stays the column's identity (the search condition and the
// ordering use it), the title follows the session's language. A name the module's pick lists
// never use is shown as it is.
QString columnTitle(const QString &name);

} // namespace search
