#pragma once

#include "label_search.h"

namespace db {
class Query;
}

// The label search's statement as it was before it was reworked for speed: the reference the
// reworked one must agree with.
namespace reference {

void prepareLabelSearch(db::Query &query);
bool bindLabelSearch(db::Query &query, const quality::LabelFilters &filters);

} // namespace reference
