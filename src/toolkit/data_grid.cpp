/*
 * Puts a tree view over a GridModel, with a group bar, a filter row and a footer stacked around
 * it, and keeps them in step. Clicks, menu choices and filter texts go into the model; its
 * layoutRebuilt signal leads to afterRebuild(), which refits widths, spans group rows, updates the
 * group bar and sort arrow and makes a row current again. A change of the current row moves the
 * query in turn. Filter edits and footer cells take their positions from the header's sections, so
 * a resize, move or scroll there has to reach both.
 */
#include "data_grid.h"

#include "gridstyles.h"
#include "query.h"
#include "texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace toolkit {

// The footer row under the view: one summary per column, aligned with the header sections.
class GridFooter : public QWidget {
public:
    // The lambdas are connected with the footer as context, so they are disconnected when it is
    // destroyed. A header change needs just a repaint, because paintEvent() reads the section
    // positions afresh.
    GridFooter(QTreeView *view, GridModel *model, QWidget *parent)
        : QWidget(parent), view_(view), model_(model)
    {
        setFixedHeight(fontMetrics().height() + 6);
        const QHeaderView *header = view->header();
        connect(header, &QHeaderView::sectionResized, this, [this] { update(); });
        connect(header, &QHeaderView::sectionMoved, this, [this] { update(); });
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
        connect(model, &GridModel::layoutRebuilt, this, [this] { fitTotals(); });
        connect(model, &GridModel::valuesUpdated, this, [this] { update(); });
    }

    // What the column's total needs to show whole; 0 without a total.
    int neededWidth(int column) const
    {
        const QString text = model_->footerText(column);
        // paintEvent() insets the text by 3 pixels on both sides; 8 covers these 6 and leaves 2 to
        // spare.
        return text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 8;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const StyleRole &role = defaultGridStyle().footer;
        QPainter painter(this);
        painter.fillRect(rect(), role.background);
        painter.setPen(role.text.isValid() ? role.text : palette().color(QPalette::WindowText));
        const QHeaderView *header = view_->header();
        // Section positions count from the viewport's left edge, while the footer starts at the
        // grid's edge, so the view's frame has to be added.
        const int offset = view_->viewport()->x();
        for (int c = 0; c < model_->columnCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString text = model_->footerText(c);
            if (text.isEmpty())
                continue;
            const QRect cell(offset + header->sectionViewportPosition(c), 0, header->sectionSize(c), height());
            painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // the cell shrinks by one to keep its right and bottom lines inside.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

private:
    // A total is never cut: a column grows to show its whole summary (a plant's weight runs to
    // millions), and never shrinks, so a width the user chose stays.
    void fitTotals()
    {
        QHeaderView *header = view_->header();
        for (int c = 0; c < model_->columnCount(); ++c) {
            const int needed = neededWidth(c);
            // A hidden section reports size 0 and would look too narrow for its total, hence the
            // first test.
            if (!header->isSectionHidden(c) && header->sectionSize(c) < needed)
                header->resizeSection(c, needed);
        }
        // Needed even when no column grew: the totals may have changed without a resize to trigger
        // a repaint.
        update();
    }

    // Borrowed from the grid, which is the parent of both.
    QTreeView *view_;
    GridModel *model_;
};

// footer_ starts as null because its constructor needs the finished view and model; the body
// creates it.
DataGrid::DataGrid(QWidget *parent)
    : QWidget(parent), model_(new GridModel(this)), view_(new QTreeView(this)), groupBar_(new QLabel(this)),
      filterRow_(new QWidget(this)), filterTimer_(new QTimer(this)), footer_(nullptr)
{
    const GridStyleSheet &style = defaultGridStyle();
    view_->setModel(model_);
    view_->setProperty("advancedGrid", true);
    // Lets the view measure one row and use that height for all, which matters with many records.
    // It holds as long as no row is taller than the others.
    view_->setUniformRowHeights(true);
    view_->setIndentation(14);
    // The ungrouped state; afterRebuild() turns the decoration on while there are groups to open
    // and close.
    view_->setRootIsDecorated(false);
    view_->setAlternatingRowColors(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setPalette(gridPalette(style, view_->palette()));
    view_->setStyleSheet(gridStyleSheetText(style));
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->header()->setSectionsMovable(true);
    // Without this the header does not emit sectionClicked, and a click on a title would not sort.
    view_->header()->setSectionsClickable(true);
    view_->header()->setSortIndicatorShown(true);
    view_->header()->setContextMenuPolicy(Qt::CustomContextMenu);

    groupBar_->setObjectName(QStringLiteral("groupBar"));
    // A plain child widget does not paint its palette's Window colour by itself; the colour set
    // below needs this.
    groupBar_->setAutoFillBackground(true);
    QPalette barPalette = groupBar_->palette();
    barPalette.setColor(QPalette::Window, style.groupByBox.background);
    barPalette.setColor(QPalette::WindowText, style.groupByBox.text);
    groupBar_->setPalette(barPalette);
    groupBar_->setContentsMargins(4, 2, 4, 2);
    groupBar_->hide();

    // The edits are placed by hand, not by a layout, so the row has no height of its own. A
    // temporary edit supplies it.
    filterRow_->setFixedHeight(QLineEdit().sizeHint().height());
    filterRow_->hide();
    // Each change of text restarts the timer, so filtering waits for a pause of 250 ms instead of
    // running at every key.
    filterTimer_->setSingleShot(true);
    filterTimer_->setInterval(250);
    connect(filterTimer_, &QTimer::timeout, this, [this] {
        // The timer does not know which edit changed, so the texts of all columns are passed on.
        // Columns that cannot be filtered have a null slot.
        for (size_t c = 0; c < filterEdits_.size(); ++c)
            if (filterEdits_[c])
                model_->setFilter(int(c), filterEdits_[c]->text());
    });

    // Created before layoutRebuilt is connected to afterRebuild() below. Slots run in the order of
    // connection, so fitTotals() comes first and fitColumns() has the last word on the widths.
    footer_ = new GridFooter(view_, model_, this);
    view_->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupBar_);
    layout->addWidget(filterRow_);
    layout->addWidget(view_, 1);
    layout->addWidget(footer_);

    connect(model_, &GridModel::layoutRebuilt, this, &DataGrid::afterRebuild);
    // New values in the same layout need a repaint and no rebuild, so the current row and the
    // spans stay.
    connect(model_, &GridModel::valuesUpdated, view_->viewport(), qOverload<>(&QWidget::update));
    // The query's current row follows the grid's.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // A group row gives a negative record and leaves the query where it is.
        const int record = model_->recordAt(current);
        db::Query *query = model_->query();
        // The recNo() test keeps the query from being moved again to the record it is on, as when
        // followQueryRecord() selects the query's own record.
        if (record >= 0 && query && query->isActive() && query->recNo() != record)
            query->moveTo(record);
    });
    connect(model_, &GridModel::checkChanged, this,
            [this](int record, int column) { Q_EMIT checkChanged(record, model_->columns()[column].field); });
    connect(view_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A click on another column sorts it ascending; further clicks on the same one alternate:
        // descending, ascending and so on.
        const bool ascending = model_->sortColumn() != section || model_->sortOrder() == Qt::DescendingOrder;
        model_->sortBy(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(view_->header(), &QHeaderView::customContextMenuRequested, this, &DataGrid::buildHeaderMenu);
    connect(view_->header(), &QHeaderView::sectionResized, this, &DataGrid::placeFilterEdits);
    connect(view_->header(), &QHeaderView::sectionMoved, this, &DataGrid::placeFilterEdits);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &DataGrid::placeFilterEdits);
    // A scroll area reports this position in viewport coordinates, so the viewport has to map it.
    connect(view_, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint &pos) { Q_EMIT contextMenuRequested(view_->viewport()->mapToGlobal(pos)); });
    connect(view_, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        const int record = model_->recordAt(index);
        if (record < 0)
            return;
        // A memo cell opens its text in a pop-up instead of emitting recordDoubleClicked, so a
        // screen's handler does not run for it.
        if (model_->columns()[index.column()].kind == ColumnKind::Memo)
            showMemo(record, index.column());
        else
            Q_EMIT recordDoubleClicked(record);
    });
}

DataGrid::~DataGrid() = default;

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    // Goes first: the edits and widths below are built from the model's new columns.
    model_->setColumns(std::move(columns));
    for (QLineEdit *edit : filterEdits_)
        delete edit;
    // One slot per logical column, null until an edit is made, so that filterEdits_[c] and model
    // column c stay matched.
    filterEdits_.assign(model_->columnCount(), nullptr);
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn &column = model_->columns()[c];
        // The caption's room as the header measures it: its font as the style sheet gives it,
        // margins and sort arrow. A hidden section has no size hint.
        view_->setColumnHidden(c, false);
        // A caption wider than the column raises its width: 40 with a hint of 62 becomes 62. The
        // variable column refers to the model's own entry, so resizeSection() below reads the
        // raised value. A width that was given explicitly is left alone.
        if (!column.widthGiven && !column.caption.isEmpty())
            model_->column(c).width = std::max(column.width, view_->header()->sectionSizeHint(c));
        view_->setColumnHidden(c, !column.visible);
        // For a hidden section the header stores this size and uses it once the section is shown.
        view_->header()->resizeSection(c, column.width);
        if (!column.filterable)
            continue;
        auto *edit = new QLineEdit(filterRow_);
        edit->setObjectName(QStringLiteral("filter_") + column.name);
        edit->setClearButtonEnabled(true);
        // QTimer::start has an overload that takes an interval; qOverload picks the one without
        // arguments, which restarts with the interval already set.
        connect(edit, &QLineEdit::textChanged, filterTimer_, qOverload<>(&QTimer::start));
        filterEdits_[c] = edit;
    }
    placeFilterEdits();
}

void DataGrid::setQuery(db::Query *query)
{
    model_->setQuery(query);
}

void DataGrid::refresh()
{
    model_->reload();
}

void DataGrid::setColumnVisible(const QString &nameOrField, bool visible)
{
    // An unknown name changes nothing.
    const int c = model_->columnIndex(nameOrField);
    if (c < 0)
        return;
    // Visibility is held twice, in the model's column and in the view's header; both must change
    // together.
    model_->column(c).visible = visible;
    view_->setColumnHidden(c, !visible);
    placeFilterEdits();
    footer_->update();
}

bool DataGrid::isColumnVisible(const QString &nameOrField) const
{
    const int c = model_->columnIndex(nameOrField);
    return c >= 0 && !view_->isColumnHidden(c);
}

std::vector<int> DataGrid::visibleColumnsInDisplayOrder() const
{
    std::vector<int> columns;
    const QHeaderView *header = view_->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The header counts positions as the user sees them, the model counts columns. With column
        // 2 dragged to the front and column 1 hidden, columns 0 to 2 give 2, 0.
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.push_back(logical);
    }
    return columns;
}

void DataGrid::setColumnsFitToWidth(bool fit)
{
    fitToWidth_ = fit;
    // A stretching last section would take the spare width for itself and undo the shares that
    // fitColumns() hands out.
    view_->header()->setStretchLastSection(!fit);
    fitColumns();
}

bool DataGrid::columnsFitToWidth() const
{
    return fitToWidth_;
}

void DataGrid::fitColumns()
{
    if (!fitToWidth_)
        return;
    // Each column wants its own width and its total's; it may give up what its title and total
    // do not need. Wider than the columns want: each grows in proportion to its width; narrower:
    // each gives up a like share of what it may spare; narrower than they need: each keeps what
    // it needs and the view scrolls, so no caption is cut. The user can still resize.
    QHeaderView *header = view_->header();
    const std::vector<int> shown = visibleColumnsInDisplayOrder();
    std::vector<int> wanted, least;
    int wantedSum = 0, leastSum = 0;
    for (int c : shown) {
        const GridColumn &column = model_->columns()[c];
        const int total = footer_->neededWidth(c);
        // The header would not make a section smaller than its minimum, so a lower value here
        // would make the sums disagree with the real widths.
        const int want = std::max({column.width, total, header->minimumSectionSize()}); // the header's floor
        // A given width or an empty caption sets title to want, so that column has nothing to
        // spare and does not shrink.
        const int title = column.widthGiven || column.caption.isEmpty() ? want : header->sectionSizeHint(c);
        wanted.push_back(want);
        // Width 100, title 60 and total 80 give want 100 and least 80, so 20 can be given up. The
        // min keeps least from exceeding want, so the spare part is not negative.
        least.push_back(std::min(want, std::max(title, total)));
        wantedSum += want;
        leastSum += least.back();
    }
    const int room = view_->viewport()->width();
    // Past this test room is greater than leastSum and wantedSum is positive, so base below cannot
    // be 0 in either direction.
    if (shown.empty() || wantedSum <= 0 || room <= leastSum) {
        for (size_t i = 0; i < shown.size(); ++i)
            header->resizeSection(shown[i], least[i]);
        return;
    }
    const bool grow = room >= wantedSum;
    // 64-bit, because parts * share multiplies two pixel sums and could overflow an int.
    const qint64 share = grow ? room - wantedSum : wantedSum - room;
    const qint64 base = grow ? wantedSum : wantedSum - leastSum;
    // Shares of running totals: they add up to the room exactly and none overdraws its column.
    qint64 parts = 0, given = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Growing, three columns of 100 in a room of 400 share 100: the running totals are 33, 66
        // and 100, so the columns gain 33, 33 and 34.
        parts += grow ? wanted[i] : wanted[i] - least[i];
        const qint64 upTo = parts * share / base;
        // Shrinking, wants of 100 and 100 with leasts of 40 and 80 in a room of 160 must lose 40
        // out of 80 to spare. The running totals are 30 and 40, so the columns become 70 and 90.
        const int change = int(upTo - given);
        given = upTo;
        header->resizeSection(shown[i], wanted[i] + (grow ? change : -change));
    }
}

void DataGrid::setFilterRowVisible(bool visible)
{
    filterRow_->setVisible(visible);
    // Comes after setVisible(), since placeFilterEdits() skips a hidden row and the edits may have
    // missed header changes in the meantime.
    placeFilterEdits();
}

bool DataGrid::isFilterRowVisible() const
{
    // isVisibleTo() tells whether the row would show within the grid, so the answer is right even
    // before the grid itself is on screen.
    return filterRow_->isVisibleTo(this);
}

void DataGrid::groupBy(const std::vector<int> &columns)
{
    model_->setGrouping(columns);
}

void DataGrid::expandAll()
{
    if (!model_->grouping().empty()) // a flat view has nothing to expand, however many rows
        view_->expandAll();
}

void DataGrid::forEachDisplayedRecord(const std::function<void(int)> &fn)
{
    expandAll();
    // Hands fn the record numbers in the model's display order, not row numbers of the view.
    for (int record : model_->displayedRecords())
        fn(record);
}

int DataGrid::currentRecord() const
{
    return model_->recordAt(view_->currentIndex());
}

void DataGrid::setCurrentRecord(int record)
{
    // Keeps the column the user was in, so moving to another record does not jump sideways;
    // without a current cell it uses column 0.
    const QModelIndex index = model_->indexOfRecord(record, view_->currentIndex().isValid()
                                                                ? view_->currentIndex().column()
                                                                : 0);
    // A record without a row, such as one filtered out, leaves both the current row and the query
    // as they are.
    if (!index.isValid())
        return;
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
}

db::Value DataGrid::value(int record, const QString &field) const
{
    const int c = model_->columnIndex(field);
    // A grid column takes precedence; a field without a column is read from the query. With no
    // query or an unknown field the result is a default Value.
    if (c >= 0)
        return model_->value(record, c);
    db::Query *query = model_->query();
    const int f = query ? query->fieldIndex(field) : -1;
    return f < 0 ? db::Value() : query->value(record, f);
}

void DataGrid::afterRebuild()
{
    // A std::function, because a lambda cannot call itself by name. It goes down the group levels
    // and stops where records begin.
    std::function<void(const QModelIndex &)> spanGroups = [&](const QModelIndex &parent) {
        for (int row = 0; row < model_->rowCount(parent); ++row) {
            const QModelIndex index = model_->index(row, 0, parent);
            if (!model_->isGroupRow(index))
                break; // a group holds groups or records, never both
            // The group's text may run across all columns instead of being cut at the first one's
            // width.
            view_->setFirstColumnSpanned(row, parent, true);
            spanGroups(index);
        }
    };
    // Has to come before the indentation check below, which would otherwise see its extra width
    // taken away again.
    fitColumns(); // the totals may need other widths
    const bool grouped = !model_->grouping().empty();
    view_->setRootIsDecorated(grouped);
    if (grouped) {
        // The tree's indentation lives in the first column: keep its own content visible.
        const int first = view_->header()->logicalIndex(0);
        // Room for one indentation step per group level and one for the records: two levels at 14
        // pixels and a width of 100 need 14 * 3 + 100 = 142.
        const int needed = view_->indentation() * int(model_->grouping().size() + 1) + model_->columns()[first].width;
        if (view_->header()->sectionSize(first) < needed)
            view_->header()->resizeSection(first, needed);
        spanGroups({});
        view_->expandAll();
        QStringList captions;
        for (int c : model_->grouping())
            captions << model_->columns()[c].caption;
        groupBar_->setText(toolkitText(text_id::GridGroupedBy).arg(captions.join(QStringLiteral(" > "))));
    }
    groupBar_->setVisible(grouped);
    // Taken from the model, so a sort chosen in the menu moves the arrow too; column -1 removes
    // it.
    view_->header()->setSortIndicator(model_->sortColumn(), model_->sortOrder());
    followQueryRecord();
}

void DataGrid::followQueryRecord()
{
    // A rebuild leaves the view without a current row: highlight the query's record while it is
    // still shown, else the first shown one, which the query then moves to.
    const db::Query *query = model_->query();
    const std::vector<int> &shown = model_->displayedRecords();
    if (!query || !query->isActive() || shown.empty())
        return;
    // An invalid index means the query's record is no longer shown. Then setCurrentRecord()
    // selects the first shown record, and the currentChanged handler moves the query there.
    const int record = model_->indexOfRecord(query->recNo()).isValid() ? query->recNo() : shown.front();
    setCurrentRecord(record);
}

void DataGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Earlier calls returned at once because nothing was visible yet, so the edits get their first
    // positions here.
    placeFilterEdits();
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The rows' area, not the grid, knows the width left beside a scroll bar.
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is only observed: the base returns false, and the viewport still handles its own
    // resize.
    return QWidget::eventFilter(watched, event);
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFilterEdits();
}

void DataGrid::placeFilterEdits()
{
    // isVisible() is also false while the grid itself is hidden; showEvent() makes up for the
    // skipped calls.
    if (!filterRow_->isVisible())
        return;
    const QHeaderView *header = view_->header();
    const int offset = view_->viewport()->x();
    for (size_t c = 0; c < filterEdits_.size(); ++c) {
        QLineEdit *edit = filterEdits_[c];
        if (!edit)
            continue;
        const bool shown = !header->isSectionHidden(int(c));
        edit->setVisible(shown);
        // The position is negative for a column scrolled off to the left. The edit then slides out
        // of the row, which clips it as its parent.
        if (shown)
            edit->setGeometry(offset + header->sectionViewportPosition(int(c)), 0, header->sectionSize(int(c)),
                              filterRow_->height());
    }
}

void DataGrid::buildHeaderMenu(const QPoint &pos)
{
    // Negative beside the last column; the menu then leaves out the entries that need a column.
    const int section = view_->header()->logicalIndexAt(pos);
    QMenu menu(this);
    if (section >= 0) {
        menu.addAction(toolkitText(text_id::GridSortAscending),
                       [this, section] { model_->sortBy(section, Qt::AscendingOrder); });
        menu.addAction(toolkitText(text_id::GridSortDescending),
                       [this, section] { model_->sortBy(section, Qt::DescendingOrder); });
        menu.addAction(toolkitText(text_id::GridGroupByColumn), [this, section] {
            // Works on a copy and adds the column as the innermost level: {2} and section 0 give
            // {2, 0}. A column that is already grouped is not added twice.
            std::vector<int> grouping = model_->grouping();
            if (std::find(grouping.begin(), grouping.end(), section) == grouping.end())
                grouping.push_back(section);
            model_->setGrouping(grouping);
        });
    }
    // Column -1 stands for no sorting.
    menu.addAction(toolkitText(text_id::GridClearSort), [this] { model_->sortBy(-1, Qt::AscendingOrder); });
    menu.addAction(toolkitText(text_id::GridClearGrouping), [this] { model_->setGrouping({}); });
    menu.addAction(toolkitText(text_id::GridExpandAll), [this] { view_->expandAll(); });
    menu.addAction(toolkitText(text_id::GridCollapseAll), [this] { view_->collapseAll(); });
    menu.addSeparator();
    // The handler is connected to triggered, which setChecked() below does not emit, so showing
    // the current state does not run it.
    QAction *filterRow = menu.addAction(toolkitText(text_id::GridFilterRow),
                                        [this](bool on) { setFilterRowVisible(on); });
    filterRow->setCheckable(true);
    filterRow->setChecked(filterRow_->isVisible());
    menu.addAction(toolkitText(text_id::GridClearFilters), [this] {
        for (QLineEdit *edit : filterEdits_)
            if (edit)
                edit->clear();
        // Clearing the edits just starts the timer; this call drops the filters at once instead of
        // 250 ms later.
        model_->clearFilters();
    });
    QAction *fit = menu.addAction(toolkitText(text_id::GridFitColumns), [this](bool on) { setColumnsFitToWidth(on); });
    fit->setCheckable(true);
    fit->setChecked(fitToWidth_);
    QMenu *columns = menu.addMenu(toolkitText(text_id::GridColumns));
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn &column = model_->columns()[c];
        if (!column.customizable)
            continue;
        // A column without a caption is listed by its field. The handler keeps the index and looks
        // the name up when the entry is chosen, since setColumnVisible() takes a name.
        QAction *toggle = columns->addAction(column.caption.isEmpty() ? column.field : column.caption,
                                             [this, c](bool on) { setColumnVisible(model_->columns()[c].name, on); });
        toggle->setCheckable(true);
        toggle->setChecked(!view_->isColumnHidden(c));
    }
    // Blocks until the menu closes, so the menu and its submenu can live on the stack.
    menu.exec(view_->header()->mapToGlobal(pos));
}

void DataGrid::showMemo(int record, int column)
{
    QDialog popup(this);
    popup.setWindowTitle(model_->columns()[column].caption);
    // The dialog owns the text, the buttons and the layout, so they go with it when the function
    // returns.
    auto *text = new QPlainTextEdit(model_->displayText(record, column), &popup);
    text->setReadOnly(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &popup);
    // The Close button has the reject role, so it arrives as rejected; without this connection it
    // would not close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, &popup, &QDialog::reject);
    auto *layout = new QVBoxLayout(&popup);
    layout->addWidget(text);
    layout->addWidget(buttons);
    popup.resize(480, 300);
    popup.exec();
}

} // namespace toolkit
