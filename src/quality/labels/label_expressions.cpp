/*
 * Turns a traceability code into the parameters kCandidateLabels reads. The code's last six digits
 * give one day in each of three centuries, its leading digits the company. A code too long to
 * bound leaves the query untouched, so the caller switches the tag off beforehand, as
 * bindLabelSearch does.
 */
#include "label_expressions.h"

#include "query.h"
#include "routines.h"

#include <QDateTime>
#include <QRegularExpression>

namespace quality::label {

namespace {

db::Value dayStart(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? db::Value(QDateTime(date, QTime(0, 0), Qt::UTC)) : db::Value();
}

// Exclusive end, the next midnight, so that any time within the day passes the statement's < test.
db::Value dayEnd(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? db::Value(QDateTime(date.addDays(1), QTime(0, 0), Qt::UTC)) : db::Value();
}

} // namespace

void narrowToCandidates(db::Query &query, const QString &code)
{
    if (code.size() >= kCodeLength)
        return;
    shell::switchSqlTags(query, {kCandidatesTag}, true);
    // A whole code ends in its day; its company is the digits before the first dash.
    static const QRegularExpression dayPart(QStringLiteral("-([0-9]{2})([0-9]{2})([0-9]{2})$"));
    const QRegularExpressionMatch day = dayPart.match(code);
    const int dd = day.hasMatch() ? day.captured(1).toInt() : 0, mm = day.hasMatch() ? day.captured(2).toInt() : 0,
              yy = day.hasMatch() ? day.captured(3).toInt() : 0;
    for (int century = 0; century < 3; ++century) {
        const QString n = QString::number(century + 1);
        // For "-290200" only 2000 has a 29 February; 1900 and 2100 bind nulls, which match no
        // label.
        const int year = 1900 + 100 * century + yy;
        query.setParam(QStringLiteral("RASTREIO_DIA_") + n, day.hasMatch() ? dayStart(year, mm, dd) : db::Value());
        query.setParam(QStringLiteral("RASTREIO_FIM_") + n, day.hasMatch() ? dayEnd(year, mm, dd) : db::Value());
    }
    // Labels dated before 1900 or from 2200 on stay candidates whatever day the code names.
    query.setParam(QStringLiteral("RASTREIO_ANTES"), day.hasMatch() ? dayStart(1900, 1, 1) : db::Value());
    query.setParam(QStringLiteral("RASTREIO_DEPOIS"), day.hasMatch() ? dayStart(2200, 1, 1) : db::Value());
    // Eighteen digits fit a 64-bit integer, so the conversion cannot overflow.
    static const QRegularExpression companyPart(QStringLiteral("^([0-9]{1,18})-"));
    const QRegularExpressionMatch company = companyPart.match(code);
    query.setParam(QStringLiteral("RASTREIO_EMPRESA"),
                   company.hasMatch() ? db::Value(company.captured(1).toLongLong()) : db::Value());
    query.setParam(QStringLiteral("RASTREABILIDADE"), code);
}

} // namespace quality::label
