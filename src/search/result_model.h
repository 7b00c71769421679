#pragma once

#include "value.h"

#include <QAbstractTableModel>

namespace db {
class Query;
}

namespace search {

// The fetched rows of a query as a read-only table: one column per field, titled with the
// field's name in the session's language (columnTitle), each value as a grid cell without a format shows it. Call refresh() whenever
// the query opens or closes.
class ResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultModel(const db::Query &query, QObject *parent = nullptr);

    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool holds(int row, int column) const;

    const db::Query &query_;
};

} // namespace search
