#pragma once

#include "data_grid.h"
#include "grid_model.h"

#include <gtest/gtest.h>

#include <QStringList>

// Reading and ticking the rows of a grid as the user sees them.
namespace quality_test {

// The value of `field` on every row the grid shows, in display order.
inline QStringList shownValues(const toolkit::DataGrid &grid, const char *field)
{
    QStringList values;
    for (int record : grid.model().displayedRecords())
        values << grid.value(record, QString::fromLatin1(field)).toText();
    return values;
}

// The first shown record whose `field` reads `value`; -1, failing the test, when none does.
inline int recordWhere(const toolkit::DataGrid &grid, const char *field, const QString &value)
{
    for (int record : grid.model().displayedRecords())
        if (grid.value(record, QString::fromLatin1(field)).toText() == value)
            return record;
    ADD_FAILURE() << value.toStdString() << " is not shown";
    return -1;
}

// Ticks the check box of every shown row whose `field` reads `value`, as a click would.
inline void tickWhere(toolkit::DataGrid &grid, const char *field, const QString &value)
{
    auto &model = grid.model();
    for (int record : model.displayedRecords())
        if (grid.value(record, QString::fromLatin1(field)).toText() == value)
            model.setData(model.indexOfRecord(record, 0), Qt::Checked, Qt::CheckStateRole);
}

} // namespace quality_test
