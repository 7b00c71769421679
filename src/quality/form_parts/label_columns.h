#pragma once

#include "grid_model.h"

#include <vector>

namespace quality {

// The labels tab's grid: check box, label, document, origin, production and block columns,
// named after `view`.
std::vector<toolkit::GridColumn> labelColumns(const QString &view);

// The labels under one block document: the same columns without the document number and the
// origin columns, the opinion hidden at the end; the check box only where labels are picked.
std::vector<toolkit::GridColumn> blockLabelColumns(const QString &view, bool withSelection);

} // namespace quality
