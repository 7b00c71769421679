#pragma once

#include "grid_model.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QTimer;
class QTreeView;

namespace toolkit {

class GridFooter;

// The screens' data grid: a read-only view of a query with a check-box column, sorting by a
// click on a title, a filter row, grouping with group footers, a footer row, and walks over
// the rows in the order the user sees them.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    GridModel &model() { return *model_; }
    const GridModel &model() const { return *model_; }
    QTreeView *view() const { return view_; }

    void setColumns(std::vector<GridColumn> columns);
    // Binds the query; call refresh() after it opens or closes.
    void setQuery(db::Query *query);
    void refresh();

    void setColumnVisible(const QString &nameOrField, bool visible);
    bool isColumnVisible(const QString &nameOrField) const;
    // Visible columns in the order the user arranged them.
    std::vector<int> visibleColumnsInDisplayOrder() const;
    // Columns widen to fill the view, never narrower than their own width.
    void setColumnsFitToWidth(bool fit);
    bool columnsFitToWidth() const;
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    void groupBy(const std::vector<int> &columns);

    // Expands every group, so every displayed record has a visible row.
    void expandAll();
    // Calls fn(record) for each record in display order (every group expanded).
    void forEachDisplayedRecord(const std::function<void(int record)> &fn);

    int currentRecord() const; // -1 when the current row is no record
    // Makes the record's row current; the query follows (its after-scroll event fires).
    void setCurrentRecord(int record);

    // Value of a field in a record, by field name.
    db::Value value(int record, const QString &field) const;

signals:
    void recordDoubleClicked(int record);
    // Right click on the rows: the screen's own pop-up menu.
    void contextMenuRequested(const QPoint &globalPos);
    // A check box was clicked and its value posted into the row.
    void checkChanged(int record, const QString &field);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeaderMenu(const QPoint &pos);
    void fitColumns();
    void afterRebuild();
    void followQueryRecord();
    void placeFilterEdits();
    void showMemo(int record, int column);

    GridModel *model_;
    QTreeView *view_;
    QLabel *groupBar_;
    QWidget *filterRow_;
    std::vector<QLineEdit *> filterEdits_;
    QTimer *filterTimer_;
    GridFooter *footer_;
    bool fitToWidth_ = false;
};

} // namespace toolkit
