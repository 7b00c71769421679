#include "labels_filter_sql.h"

namespace quality::sql {

QString withNumbers(const QString &statement, qint64 first)
{
    return statement.arg(first);
}

QString withNumbers(const QString &statement, qint64 first, qint64 second)
{
    return statement.arg(QString::number(first), QString::number(second));
}

QString originTraceList(const QString &columns, const QString &order, qint64 company, qint64 receivingOrder)
{
    // One pass over every marker: the column list is never scanned for markers itself.
    return OriginTracePickList.arg(columns, QString::number(company), QString::number(receivingOrder), order);
}

} // namespace quality::sql
