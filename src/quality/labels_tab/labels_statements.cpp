#include "labels_statements.h"

namespace quality::sql {

QString originTraceList(const QString &columns, const QString &order, qint64 company, qint64 receivingOrder)
{
    // One pass over every marker: the column list is never scanned for markers itself.
    return OriginTracePickList.arg(columns, QString::number(company), QString::number(receivingOrder), order);
}

} // namespace quality::sql
