#pragma once

#include "value.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace toolkit {

enum class ColumnKind { Plain, Check, Memo };
enum class Summary { None, Count, Sum };

// One column of a grid: which field it shows and how.
struct GridColumn {
    QString name{};    // the column's object name
    QString field{};   // the dataset field
    QString caption{};
    int width = 100;   // widened to the caption's room unless widthGiven
    bool widthGiven = false; // a width the screen's design fixes, kept as it is
    bool visible = true;
    bool customizable = true; // offered to the user in the column menu
    bool filterable = true;
    ColumnKind kind = ColumnKind::Plain;
    QString displayFormat{}; // "" | ",0" | ",0.00" | ",0.000", after an optional literal ("Total:,0")
    Summary footer = Summary::None;
    QString footerFormat{};  // format of the footer and group footer value
    // Shows a text value through this mapping (fixed words of the module in the session's
    // language); the value itself, which sorting and the screens read, stays as stored.
    QString (*shownAs)(const QString &) = nullptr;
};

// The rows of a query as a grid shows them: filtered and sorted by the user, grouped by one
// or more columns. Only the groups are objects; a record is an index into the query's rows,
// and its selection flag is the query row's own value, so 100,000 rows cost a few vectors.
class GridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return columns_; }
    GridColumn &column(int c) { return columns_.at(c); }
    int columnIndex(const QString &nameOrField) const; // -1 when absent

    // Binds the query's current rows; call again after the query opens or closes.
    void setQuery(db::Query *query);
    db::Query *query() const { return query_; }
    void reload();

    void sortBy(int column, Qt::SortOrder order);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // Keeps the records whose text in the column contains the filter (ignoring case).
    void setFilter(int column, const QString &text);
    QString filter(int column) const;
    void clearFilters();

    void setGrouping(const std::vector<int> &columns);
    const std::vector<int> &grouping() const { return grouping_; }
    void setGroupFooters(bool on);

    // Records in display order (every group expanded), and where a record stands.
    const std::vector<int> &displayedRecords() const { return displayed_; }
    QModelIndex indexOfRecord(int record, int column = 0) const;
    int recordAt(const QModelIndex &index) const; // -1 for group and footer rows
    bool isGroupRow(const QModelIndex &index) const;

    const db::Value &value(int record, int column) const;
    QString displayText(int record, int column) const;
    // Writes a value into the fetched row, silently; announce a batch with valuesChanged(),
    // which views answer with a repaint (valuesUpdated).
    void setValue(int record, int column, const db::Value &value);
    void valuesChanged(int column);

    // Footer of the whole view or of one group.
    QString footerText(int column) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user ticked or cleared a check box of the record.
    void checkChanged(int record, int column);
    // The displayed rows changed (filter, sort, grouping, reload).
    void layoutRebuilt();
    void valuesUpdated();

private:
    struct Group;

    void rebuild();
    std::vector<int> filteredSortedRecords() const;
    QString summaryText(int column, const std::vector<int> &records) const;
    const Group *groupOf(const QModelIndex &index) const;

    std::vector<GridColumn> columns_;
    std::vector<int> fieldOfColumn_;
    db::Query *query_ = nullptr;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<QString> filters_;
    std::vector<int> grouping_;
    bool groupFooters_ = true;

    std::unique_ptr<Group> root_;
    std::vector<int> displayed_;
    std::vector<const Group *> groupOfRecord_; // per query record; null when not displayed
    std::vector<int> rowOfRecord_;             // its row within that group
};

// Formats a value for display: ",0" and ",0.000" with the decimal comma, dates dd/mm/yyyy. Text
// before a number pattern is written as it is: "Total:,0" gives "Total:1.234".
QString formatCell(const db::Value &value, const QString &displayFormat);

} // namespace toolkit
