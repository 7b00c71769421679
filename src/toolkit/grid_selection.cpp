/*
 * Changes the tick values of a grid's displayed rows in bulk and totals the quantity and weight of
 * the ticked ones. Both bulk operations pass a rule from old to new value to rewriteSelection(),
 * which writes, announces the batch once and then recounts. Records that a filter hides are
 * neither changed nor counted.
 */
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
        // Only real changes are written; the visit itself still moves last.
        if (next != current)
            model.setValue(record, column, qint64(next));
        last = record;
    });
    // setValue() is silent, so the view learns of the batch here.
    model.valuesChanged(column);
    if (last >= 0)
        grid.grid->setCurrentRecord(last);
    recalcSelectionTotals(grid);
}

// Keys are ids: compare numbers as numbers whatever the engine typed them as.
bool sameKey(const db::Value &a, const db::Value &b)
{
    const auto numeric = [](const db::Value &v) {
        return v.type() == db::FieldType::Integer || v.type() == db::FieldType::Decimal;
    };
    if (numeric(a) && numeric(b))
        return a.toDouble() == b.toDouble();
    return a.toText() == b.toText();
}

} // namespace

void recalcSelectionTotals(const SelectionGrid &grid)
{
    const GridModel &model = grid.grid->model();
    const int selection = model.columnIndex(grid.selectionField), key = model.columnIndex(grid.keyField),
              quantityColumn = model.columnIndex(grid.quantityField), weightColumn = model.columnIndex(grid.weightField);
    qint64 quantity = 0;
    double weight = 0;
    db::Value lastKey(qint64(0));
    for (int record : model.displayedRecords()) {
        const db::Value &current = model.value(record, key);
        // lastKey moves only when a row counts: ticked rows with keys 5, 5, 7 count the first and
        // third. An unticked row between two ticked 5s does not make the second one count.
        if (sameKey(current, lastKey) || model.value(record, selection).toInt() != 1)
            continue;
        quantity += model.value(record, quantityColumn).toInt();
        weight += model.value(record, weightColumn).toDouble();
        lastKey = current;
    }
    showTotals(grid, quantity, weight);
}

void setSelection(const SelectionGrid &grid, int value)
{
    // Clearing turns only 1 into 0 and leaves other values alone.
    rewriteSelection(grid, [value](int current) { return value == 1 ? 1 : (current == 1 ? 0 : current); });
}

void invertSelection(const SelectionGrid &grid)
{
    // Here a value other than 0 becomes 0, not just 1.
    rewriteSelection(grid, [](int current) { return current == 0 ? 1 : 0; });
}

void resetSelectionTotals(const SelectionGrid &grid)
{
    showTotals(grid, 0, 0.0);
}

} // namespace toolkit
