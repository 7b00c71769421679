/*
 * Wires the selection bar of a picking grid and reads back which rows are ticked. The check column
 * SELECIONADO links the parts: the export hides it, and selectedRecords turns it into record
 * numbers, from which selectedBlocks takes the document ids.
 */
#include "picking_list.h"

#include "data_grid.h"
#include "grid_export.h"
#include "grid_sheet.h"
#include "guard.h"
#include "query.h"
#include "routines.h"

#include <QToolButton>

namespace quality {

using toolkit::guarded;

void connectSelectionBar(QObject *context, const toolkit::SelectionGrid &selection, QToolButton *selectAll,
                         QToolButton *deselectAll, QToolButton *invert)
{
    // The slots copy this pointer, not the struct, so the caller's SelectionGrid has to stay in
    // place while the connections live.
    const toolkit::SelectionGrid *grid = &selection;
    QObject::connect(selection.grid, &toolkit::DataGrid::checkChanged, context,
                     guarded([grid] { toolkit::recalcSelectionTotals(*grid); }));
    QObject::connect(selectAll, &QToolButton::clicked, context, guarded([grid] { toolkit::setSelection(*grid, 1); }));
    QObject::connect(deselectAll, &QToolButton::clicked, context, guarded([grid] { toolkit::setSelection(*grid, 0); }));
    QObject::connect(invert, &QToolButton::clicked, context, guarded([grid] { toolkit::invertSelection(*grid); }));
}

void exportPickingGrid(const db::Query &list, toolkit::DataGrid &grid)
{
    if (list.recordCount() == 0)
        return;
    // A named object, so that it lives until the export below has returned.
    toolkit::HiddenColumn selection(grid, QStringLiteral("SELECIONADO"));
    shell::exportGridToExcel(grid);
}

// Each column is looked up once, not once per row.
std::vector<int> selectedRecords(const toolkit::DataGrid &grid)
{
    const toolkit::GridModel &model = grid.model();
    const int selection = model.columnIndex(QStringLiteral("SELECIONADO"));
    std::vector<int> records;
    for (int record : model.displayedRecords())
        if (model.value(record, selection).toText() == u"1")
            records.push_back(record);
    return records;
}

std::vector<qint64> selectedBlocks(const toolkit::DataGrid &grid)
{
    const int id = grid.model().columnIndex(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"));
    std::vector<qint64> blocks;
    // One entry per ticked row: rows of the same document repeat its id, and text that is no
    // number gives 0.
    for (int record : selectedRecords(grid))
        blocks.push_back(grid.model().value(record, id).toText().toLongLong());
    return blocks;
}

} // namespace quality
