#pragma once

#include <QString>

class QLabel;

namespace toolkit {

class DataGrid;

// A grid whose rows are picked with a check-box column, and where the picked quantity and
// weight are shown.
// The four fields are columns of the grid (hidden ones included).
struct SelectionGrid {
    DataGrid *grid = nullptr;
    QString selectionField; // 1 ticked, 0 not
    QString keyField;       // a row repeating the last counted key right after it counts once
    QString quantityField;
    QString weightField;
    QLabel *quantityLabel = nullptr;
    QLabel *weightLabel = nullptr;
};

// Recomputes both labels from the rows as the grid shows them now.
void recalcSelectionTotals(const SelectionGrid &grid);
// Ticks (1) or clears (0) every displayed row, groups expanded; the last row becomes current.
void setSelection(const SelectionGrid &grid, int value);
// Flips every displayed row, groups expanded; the last row becomes current.
void invertSelection(const SelectionGrid &grid);
// "0,00" and "0,000": the totals when nothing is listed.
void resetSelectionTotals(const SelectionGrid &grid);

} // namespace toolkit
