/*
 * Presents the rows of a query as a tree of group rows, records and footers for a Qt item view. A
 * change of columns, query, sorting, filters or grouping ends in rebuild(), which filters and
 * sorts record numbers, splits them into nested groups with their summaries, and notes where each
 * displayed record stands. A model index carries a pointer to the group around its row, not to the
 * row itself, so a rebuild invalidates earlier indexes. Cell values stay in the query and are read
 * through the column-to-field map that reload() fills.
 */
#include "grid_model.h"

#include "formats.h"
#include "gridstyles.h"
#include "query.h"

#include <QFont>

#include <algorithm>

namespace toolkit {

// A node of the tree; the root stands for the whole view and has no parent. A group holds either
// children or records, and neither when nothing is displayed. Children sit behind pointers so that
// their addresses survive growth of the vector, which parent and the model indexes depend on.
struct GridModel::Group {
    const Group *parent = nullptr;
    int row = 0; // within the parent
    // The grid column this group was split by; -1 in the root.
    int column = -1;
    QString keyText;
    std::vector<std::unique_ptr<Group>> children; // grouped further
    std::vector<int> records;                     // the deepest level only
    // Counts the records at any depth below, while records is filled at the deepest level only.
    int recordCount = 0;
    std::vector<QString> footer; // per grid column

    // The root gets no footer row; its summaries are read through footerText().
    bool hasFooterRow(bool footersOn) const { return footersOn && parent; }
    int childCount() const { return children.empty() ? int(records.size()) : int(children.size()); }
};

namespace {

// Three-way comparison for sorting and grouping: nulls come first and equal each other, numbers
// compare as doubles, texts ignore case. The type of a picks the branch, so both values are
// expected to be of the same kind.
int compareValues(const db::Value &a, const db::Value &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    switch (a.type()) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case db::FieldType::DateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        // Two texts compare in place: a sort makes millions of comparisons.
        if (b.type() == db::FieldType::Text)
            return a.textView().compare(b.textView(), Qt::CaseInsensitive);
        return a.toText().compare(b.toText(), Qt::CaseInsensitive);
    }
}

// Counts the characters after the first point: ",0.00" gives 2 and ",0" gives 0. The caller cuts
// off the literal first, so a point in it does not count.
int decimalsOf(const QString &format)
{
    const qsizetype point = format.indexOf(u'.');
    return point < 0 ? 0 : int(format.size() - point - 1);
}

} // namespace

QString formatCell(const db::Value &value, const QString &displayFormat)
{
    if (value.isNull())
        return {};
    switch (value.type()) {
    case db::FieldType::DateTime: {
        const QDateTime when = value.toDateTime();
        // A time of exactly midnight is read as a plain date and left out.
        return when.time() == QTime(0, 0) ? formatDate(when.date())
                                          : when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case db::FieldType::Integer:
    case db::FieldType::Decimal: {
        // Text before the pattern is a literal: "Total:,0" gives "Total:1.234".
        const qsizetype pattern = displayFormat.lastIndexOf(QLatin1String(",0"));
        if (pattern >= 0)
            return displayFormat.left(pattern)
                   + formatNumber(value.toDouble(), decimalsOf(displayFormat.mid(pattern)));
        // Without a pattern a decimal keeps its own digits, ungrouped; only the point becomes a
        // comma.
        if (value.type() == db::FieldType::Decimal)
            return value.toText().replace(u'.', u',');
        return value.toText();
    }
    default:
        return value.toText();
    }
}

// The empty root exists from the start, so a view may ask for rows before the first rebuild().
GridModel::GridModel(QObject *parent) : QAbstractItemModel(parent), root_(std::make_unique<Group>()) {}

// Defined here because unique_ptr needs the complete Group to delete it, and the header only
// declares that type.
GridModel::~GridModel() = default;

void GridModel::setColumns(std::vector<GridColumn> columns)
{
    columns_ = std::move(columns);
    // filters_ must match columns_ in size before setQuery() triggers the rebuild, which uses the
    // same index for both.
    filters_.assign(columns_.size(), QString());
    setQuery(query_);
}

int GridModel::columnIndex(const QString &nameOrField) const
{
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].name.compare(nameOrField, Qt::CaseInsensitive) == 0
            || columns_[c].field.compare(nameOrField, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

void GridModel::setQuery(db::Query *query)
{
    query_ = query;
    reload();
}

void GridModel::reload()
{
    // A column left at -1, as all are while the query is inactive, reads as null in value() and is
    // skipped by setValue().
    fieldOfColumn_.assign(columns_.size(), -1);
    if (query_ && query_->isActive())
        for (size_t c = 0; c < columns_.size(); ++c)
            fieldOfColumn_[c] = query_->fieldIndex(columns_[c].field);
    rebuild();
}

void GridModel::sortBy(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    rebuild();
}

void GridModel::setFilter(int column, const QString &text)
{
    // Unchanged text returns early and spares the view a full reset. A column out of range makes
    // at() throw.
    if (filters_.at(column) == text)
        return;
    filters_.at(column) = text;
    rebuild();
}

QString GridModel::filter(int column) const
{
    return filters_.at(column);
}

void GridModel::clearFilters()
{
    filters_.assign(columns_.size(), QString());
    rebuild();
}

// The first column is the outermost level; an empty list puts the records directly under the root.
void GridModel::setGrouping(const std::vector<int> &columns)
{
    grouping_ = columns;
    rebuild();
}

void GridModel::setGroupFooters(bool on)
{
    groupFooters_ = on;
    rebuild();
}

const db::Value &GridModel::value(int record, int column) const
{
    // Static, so that the returned reference stays valid after the call for a column without a
    // field.
    static const db::Value null;
    const int field = fieldOfColumn_[size_t(column)];
    return field < 0 ? null : query_->value(record, field);
}

// Cells, filters and group captions all take this text, so a filter matches what the user sees,
// not the stored value.
QString GridModel::displayText(int record, int column) const
{
    const GridColumn &col = columns_[column];
    const QString text = formatCell(value(record, column), col.displayFormat);
    return col.shownAs ? col.shownAs(text) : text;
}

// Nothing is rebuilt here: order, filter result, groups and footers stay as the last rebuild()
// left them, even if the new value would change them.
void GridModel::setValue(int record, int column, const db::Value &value)
{
    const int field = fieldOfColumn_.at(column);
    if (field >= 0)
        query_->setValue(record, field, value);
}

std::vector<int> GridModel::filteredSortedRecords() const
{
    std::vector<int> records;
    const int count = query_ && query_->isActive() ? query_->recordCount() : 0;
    records.reserve(count);
    std::vector<int> filtered;
    // Collecting the columns with a filter once keeps the loop over records from testing the empty
    // ones. With none, all_of is true and each record stays.
    for (size_t c = 0; c < filters_.size(); ++c)
        if (!filters_[c].isEmpty())
            filtered.push_back(int(c));
    for (int r = 0; r < count; ++r) {
        const bool keep = std::all_of(filtered.begin(), filtered.end(), [&](int c) {
            return displayText(r, c).contains(filters_[c], Qt::CaseInsensitive);
        });
        if (keep)
            records.push_back(r);
    }
    // A sort column outside the range, such as the initial -1, leaves the query's own order.
    if (sortColumn_ >= 0 && sortColumn_ < int(columns_.size())) {
        const int c = sortColumn_;
        const bool descending = sortOrder_ == Qt::DescendingOrder;
        std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
            const int cmp = compareValues(value(a, c), value(b, c));
            // Turning the comparison round, instead of reversing the sorted list, keeps equal
            // records in query order when descending too.
            return descending ? cmp > 0 : cmp < 0;
        });
    }
    return records;
}

// A count includes records whose value is null and falls back to the format ",0"; a sum falls back
// to the column's display format.
QString GridModel::summaryText(int column, const std::vector<int> &records) const
{
    const GridColumn &col = columns_[column];
    if (col.footer == Summary::Count)
        return formatCell(qint64(records.size()), col.footerFormat.isEmpty() ? QStringLiteral(",0") : col.footerFormat);
    if (col.footer == Summary::Sum) {
        double sum = 0;
        for (int r : records)
            sum += value(r, column).toDouble();
        return formatCell(sum, col.footerFormat.isEmpty() ? col.displayFormat : col.footerFormat);
    }
    return {};
}

void GridModel::rebuild()
{
    // Must come before root_ is replaced, because indexes held by views point into the old tree.
    // Each path from here has to reach endResetModel().
    beginResetModel();
    root_ = std::make_unique<Group>();
    std::vector<int> records = filteredSortedRecords();

    // Splits records into groups by the grouping columns, keys ascending, record order kept.
    std::function<void(Group &, std::vector<int> &&, size_t)> build = [&](Group &group, std::vector<int> &&recs,
                                                                          size_t level) {
        group.recordCount = int(recs.size());
        group.footer.resize(columns_.size());
        // Each level summarises its records directly, not from its subgroups, so this must run
        // before recs is moved away below.
        for (size_t c = 0; c < columns_.size(); ++c)
            group.footer[c] = summaryText(int(c), recs);
        if (level >= grouping_.size()) {
            group.records = std::move(recs);
            return;
        }
        const int column = grouping_[level];
        // The scan below cuts runs of neighbouring equal keys, so equal keys must stand together.
        // Keys B, A, b become A, B, b and give two groups, the second with two records.
        std::stable_sort(recs.begin(), recs.end(),
                         [&](int a, int b) { return compareValues(value(a, column), value(b, column)) < 0; });
        for (size_t begin = 0; begin < recs.size();) {
            size_t end = begin + 1;
            while (end < recs.size() && compareValues(value(recs[begin], column), value(recs[end], column)) == 0)
                ++end;
            auto child = std::make_unique<Group>();
            child->parent = &group;
            // The size before push_back is the row this child is about to take; parent() later
            // hands it out.
            child->row = int(group.children.size());
            child->column = column;
            // The first record names the group, so keys that differ only in case appear in its
            // spelling.
            child->keyText = displayText(recs[begin], column);
            build(*child, std::vector<int>(recs.begin() + begin, recs.begin() + end), level + 1);
            group.children.push_back(std::move(child));
            begin = end;
        }
    };
    build(*root_, std::move(records), 0);

    displayed_.clear();
    const int count = query_ && query_->isActive() ? query_->recordCount() : 0;
    // Sized by all records of the query, since record numbers index it directly; those filtered
    // out keep the null.
    groupOfRecord_.assign(count, nullptr);
    rowOfRecord_.assign(count, -1);
    std::function<void(const Group &)> walk = [&](const Group &group) {
        for (const auto &child : group.children)
            walk(*child);
        for (size_t i = 0; i < group.records.size(); ++i) {
            displayed_.push_back(group.records[i]);
            groupOfRecord_[group.records[i]] = &group;
            rowOfRecord_[group.records[i]] = int(i);
        }
    };
    walk(*root_);
    endResetModel();
    // Sent after the reset has ended, so listeners can already query the new tree.
    Q_EMIT layoutRebuilt();
}

QString GridModel::footerText(int column) const
{
    // Before the first rebuild the root has no footers, and the text is empty.
    return column < int(root_->footer.size()) ? root_->footer[column] : QString();
}

QModelIndex GridModel::indexOfRecord(int record, int column) const
{
    if (record < 0 || record >= int(groupOfRecord_.size()) || !groupOfRecord_[record])
        return {};
    return createIndex(rowOfRecord_[record], column, const_cast<Group *>(groupOfRecord_[record]));
}

int GridModel::recordAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    const auto *parent = static_cast<const Group *>(index.internalPointer());
    // In a group of three records, rows 0 to 2 are records and row 3 is the footer, which gives
    // -1.
    if (!parent->children.empty() || index.row() >= int(parent->records.size()))
        return -1;
    return parent->records[index.row()];
}

bool GridModel::isGroupRow(const QModelIndex &index) const
{
    // An invalid index also answers true, since groupOf() maps it to the root.
    return groupOf(index) != nullptr;
}

// Gives the group a row stands for, the root for an invalid index, and null for records and
// footers. A footer follows the children, so its row fails the bound check.
const GridModel::Group *GridModel::groupOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return root_.get();
    const auto *parent = static_cast<const Group *>(index.internalPointer());
    return index.row() < int(parent->children.size()) ? parent->children[index.row()].get() : nullptr;
}

QModelIndex GridModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= columnCount() || row < 0)
        return {};
    const Group *group = groupOf(parent);
    // Records and footers have no group of their own and therefore no children.
    if (!group || row >= rowCount(parent))
        return {};
    return createIndex(row, column, const_cast<Group *>(group));
}

QModelIndex GridModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const auto *group = static_cast<const Group *>(index.internalPointer());
    if (!group->parent)
        return {};
    // Column 0, because rowCount() gives children to that column only.
    return createIndex(group->row, 0, const_cast<Group *>(group->parent));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const Group *group = groupOf(parent);
    if (!group)
        return 0;
    // The footer row is counted last, after the children or records; without grouping there is
    // none.
    return group->childCount() + (group->hasFooterRow(groupFooters_ && !grouping_.empty()) ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex &) const
{
    return int(columns_.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn &col = columns_[index.column()];
    const GridStyleSheet &style = defaultGridStyle();
    // Groups must be tested before recordAt(), which gives -1 for them as well as for footers.
    if (const Group *group = groupOf(index)) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return QStringLiteral("%1: %2 (%3)")
                .arg(columns_[group->column].caption, group->keyText)
                .arg(group->recordCount);
        if (role == Qt::BackgroundRole)
            return style.group.background;
        if (role == Qt::ForegroundRole)
            return style.group.text;
        return {};
    }
    const int record = recordAt(index);
    if (record < 0) { // a group footer
        const auto *parent = static_cast<const Group *>(index.internalPointer());
        if (role == Qt::DisplayRole)
            return parent->footer[index.column()];
        if (role == Qt::BackgroundRole)
            return style.footer.background;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A check column shows no text; its state goes out under CheckStateRole.
        if (col.kind == ColumnKind::Check)
            return {};
        // Line breaks become blanks to keep the cell on one line; the tooltip gives the text
        // unaltered.
        if (col.kind == ColumnKind::Memo)
            return displayText(record, index.column()).replace(u'\n', u' ');
        return displayText(record, index.column());
    case Qt::CheckStateRole:
        if (col.kind != ColumnKind::Check)
            return {};
        return value(record, index.column()).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
        return col.kind == ColumnKind::Memo ? QVariant(displayText(record, index.column())) : QVariant();
    case Qt::TextAlignmentRole: {
        const db::FieldType type = value(record, index.column()).type();
        const bool number = type == db::FieldType::Integer || type == db::FieldType::Decimal;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int record = recordAt(index);
    // The record test comes first: an invalid index stops there, before its column -1 could index
    // columns_.
    if (record < 0 || role != Qt::CheckStateRole || columns_[index.column()].kind != ColumnKind::Check)
        return false;
    setValue(record, index.column(), qint64(value.toInt() == Qt::Checked ? 1 : 0));
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    // Emitted after the value is stored, so a listener that recounts reads the new state.
    Q_EMIT checkChanged(record, index.column());
    return true;
}

void GridModel::valuesChanged(int)
{
    // One notice for the whole batch: a per-range dataChanged makes the view measure every
    // row of a 100,000-row range, where a repaint of the visible rows is all that is needed.
    Q_EMIT valuesUpdated();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section].caption;
    if (role == Qt::BackgroundRole)
        return defaultGridStyle().header.background;
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Group and footer rows stay selectable, but only a record in a check column can be ticked.
    if (recordAt(index) >= 0 && columns_[index.column()].kind == ColumnKind::Check)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

} // namespace toolkit
