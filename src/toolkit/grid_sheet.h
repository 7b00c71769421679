#pragma once

#include "spreadsheet.h"

#include <vector>

namespace toolkit {

class DataGrid;

// What a grid shows, as a sheet: its visible columns in display order with their captions,
// and every record it displays (groups expanded), in display order.
class GridSheet : public SheetSource {
public:
    explicit GridSheet(const DataGrid &grid);

    int columnCount() const override { return int(columns_.size()); }
    SheetColumn column(int c) const override;
    qint64 rowCount() const override { return qint64(records_.size()); }
    db::Value value(qint64 row, int c) const override;

private:
    const DataGrid &grid_;
    std::vector<int> columns_;
    std::vector<int> records_;
};

// Hides a grid column for its lifetime and shows it again on every way out.
class HiddenColumn {
public:
    HiddenColumn(DataGrid &grid, const QString &nameOrField);
    ~HiddenColumn();
    HiddenColumn(const HiddenColumn &) = delete;
    HiddenColumn &operator=(const HiddenColumn &) = delete;

private:
    DataGrid &grid_;
    QString column_;
    bool wasVisible_;
};

} // namespace toolkit
