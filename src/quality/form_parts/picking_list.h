#pragma once

#include "grid_selection.h"

#include <vector>

class QObject;
class QToolButton;

namespace db {
class Database;
class Query;
} // namespace db

// What the three tabs' picking grids share: the selection bar's wiring, the export, and the
// ticked rows the block and release actions walk and stage.
namespace quality {

// The key lists the block statements read: labels, and block documents.
constexpr int kLabelKeyList = 1;
constexpr int kDocumentKeyList = 9;

// Ticking recomputes the totals; the bar's buttons select all, none, or invert. `selection`
// must outlive the grid.
void connectSelectionBar(QObject *context, const toolkit::SelectionGrid &selection, QToolButton *selectAll,
                         QToolButton *deselectAll, QToolButton *invert);
// The grid as a spreadsheet without its selection column; nothing when `list` is empty.
void exportPickingGrid(const db::Query &list, toolkit::DataGrid &grid);

// The records a grid shows whose selection reads "1", in display order.
std::vector<int> selectedRecords(const toolkit::DataGrid &grid);
// The block documents of the ticked rows, in display order.
std::vector<qint64> selectedBlocks(const toolkit::DataGrid &grid);

} // namespace quality
