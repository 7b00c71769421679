/*
 * Feeds a Qt view straight from a query, keeping no copy of the rows: counts, cells and titles are
 * read when the view asks. Reads check first that the query is active, so a closed one looks like
 * an empty table. refresh() then makes the view ask again.
 */
#include "result_model.h"

#include "column_titles.h"

#include "grid_model.h"
#include "query.h"

namespace search {

// Only a reference is kept, so the query must outlive the model.
ResultModel::ResultModel(const db::Query &query, QObject *parent) : QAbstractTableModel(parent), query_(query)
{
}

void ResultModel::refresh()
{
    // Nothing changes between the two calls: the query has changed already, and the reset makes
    // views drop their old indexes.
    beginResetModel();
    endResetModel();
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, which has no children in a flat table.
    return parent.isValid() || !query_.isActive() ? 0 : query_.recordCount();
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !query_.isActive() ? 0 : query_.fieldCount();
}

bool ResultModel::holds(int row, int column) const
{
    // The query may close before the view hears of it; never read past its rows.
    return query_.isActive() && row >= 0 && row < query_.recordCount() && column >= 0
        && column < query_.fieldCount();
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !holds(index.row(), index.column()))
        return {};
    const db::Value value = query_.value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return toolkit::formatCell(value, QString());
    case Qt::TextAlignmentRole: {
        const db::FieldType type = query_.fieldDef(index.column()).type;
        const bool number = type == db::FieldType::Integer || type == db::FieldType::Decimal;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers take Qt's default, numbered from 1: section 0 shows 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !query_.isActive() || section < 0
        || section >= query_.fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return columnTitle(query_.fieldDef(section).name);
}

Qt::ItemFlags ResultModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace search
