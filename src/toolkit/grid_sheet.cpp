/*
 * Reads a grid as a sheet of captions and values, and hides a grid column for the length of a
 * scope.
 */
#include "grid_sheet.h"

#include "data_grid.h"

namespace toolkit {

// Both lists are copies, so later sorting or filtering does not change the sheet's rows, while
// values are still read live.
GridSheet::GridSheet(const DataGrid &grid)
    : grid_(grid), columns_(grid.visibleColumnsInDisplayOrder()), records_(grid.model().displayedRecords())
{
}

SheetColumn GridSheet::column(int c) const
{
    const GridColumn &column = grid_.model().columns()[columns_[c]];
    return {column.caption.isEmpty() ? column.field : column.caption, column.displayFormat};
}

db::Value GridSheet::value(qint64 row, int c) const
{
    const db::Value &value = grid_.model().value(records_[size_t(row)], columns_[c]);
    const auto shownAs = grid_.model().columns()[columns_[c]].shownAs;
    // A null skips the mapping and stays null.
    return shownAs && !value.isNull() ? db::Value(shownAs(value.toText())) : value;
}

HiddenColumn::HiddenColumn(DataGrid &grid, const QString &nameOrField)
    : grid_(grid), column_(nameOrField), wasVisible_(grid.isColumnVisible(nameOrField))
{
    // wasVisible_ was read before this call, so a column already hidden stays hidden afterwards.
    grid_.setColumnVisible(column_, false);
}

HiddenColumn::~HiddenColumn()
{
    grid_.setColumnVisible(column_, wasVisible_);
}

} // namespace toolkit
