#pragma once

#include "grid_model.h"

#include <vector>

class QWidget;

namespace db {
class Query;
}

namespace toolkit {
class DataGrid;
}

namespace inquiry {

// The detail views' list: read-only, the last column taking the width the others leave, bound to
// the query and refreshed whenever it opens or closes.
toolkit::DataGrid *readOnlyGrid(QWidget *parent, const QString &objectName, db::Query &query,
                                std::vector<toolkit::GridColumn> columns);

// A plain column of such a list.
toolkit::GridColumn listColumn(const char *field, const QString &caption, int width, const char *displayFormat = "");

} // namespace inquiry
