#include "grid_selection.h"

#include "data_grid.h"
#include "formats.h"

#include <QLabel>

namespace toolkit {

namespace {

void showTotals(const SelectionGrid &grid, qint64 quantity, double weight)
{
    grid.quantityLabel->setText(formatQuantity(double(quantity)));
    grid.weightLabel->setText(formatWeight(weight));
}

// Writes one value into the selection column of every displayed row, then counts.
template <class NewValue>
void rewriteSelection(const SelectionGrid &grid, NewValue newValue)
{
    GridModel &model = grid.grid->model();
    const int column = model.columnIndex(grid.selectionField);
    int last = -1;
    grid.grid->forEachDisplayedRecord([&](int record) {
        const int current = int(model.value(record, column).toInt());
        const int next = newValue(current);
        if (next != current)
            model.setValue(record, column, qint64(next));
        last = record;
    });
    model.valuesChanged(column);
    if (last >= 0)
        grid.grid->setCurrentRecord(last);
    recalcSelectionTotals(grid);
}

} // namespace

void recalcSelectionTotals(const SelectionGrid &grid)
{
    DataGrid &g = *grid.grid;
    qint64 quantity = 0;
    double weight = 0;
    db::Value lastKey(qint64(0));
    for (int record : g.model().displayedRecords()) {
        const db::Value key = g.value(record, grid.keyField);
        if (key.toText() == lastKey.toText())
            continue;
        if (g.value(record, grid.selectionField).toInt() != 1)
            continue;
        quantity += g.value(record, grid.quantityField).toInt();
        weight += g.value(record, grid.weightField).toDouble();
        lastKey = key;
    }
    showTotals(grid, quantity, weight);
}

void setSelection(const SelectionGrid &grid, int value)
{
    rewriteSelection(grid, [value](int current) { return value == 1 ? 1 : (current == 1 ? 0 : current); });
}

void invertSelection(const SelectionGrid &grid)
{
    rewriteSelection(grid, [](int current) { return current == 0 ? 1 : 0; });
}

void resetSelectionTotals(const SelectionGrid &grid)
{
    showTotals(grid, 0, 0.0);
}

} // namespace toolkit
