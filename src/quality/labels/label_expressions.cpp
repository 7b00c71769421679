#include "label_expressions.h"

#include "query.h"
#include "routines.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace quality::label {

namespace {

db::Value dayStart(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? db::Value(QDateTime(date, QTime(0, 0), Qt::UTC)) : db::Value();
}

db::Value dayEnd(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? db::Value(QDateTime(date.addDays(1), QTime(0, 0), Qt::UTC)) : db::Value();
}

// A whole number as formata_cod_rastreabilidade words it: rounded, at least three digits.
QString companyText(const db::Value &company)
{
    const qint64 number = company.type() == db::FieldType::Decimal ? qRound64(company.toDouble()) : company.toInt();
    return QString::number(number).rightJustified(3, u'0');
}

// TRIM as both engines' SQL does it: blanks only, not other white space.
QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

bool allDigits(QStringView text, qsizetype count)
{
    return text.size() == count && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

db::Value printedCode(const PrintedCodeInputs &in)
{
    const QString stored = in.storedCode.toText();
    const QStringView code = trimBlanks(stored);
    QString text;
    if (code.isEmpty()) {
        const QDateTime day = in.day.toDateTime();
        if (in.company.isNull() || !day.isValid())
            return {};
        const QString sif = trimBlanks(in.sif.toText()).toString();
        text = companyText(in.company) + u'-' + sif.rightJustified(4, u'0') + u'-'
             + day.date().toString(QStringLiteral("ddMM")) + QString::number(day.date().year() % 100).rightJustified(2, u'0');
    } else if (allDigits(code, 13)) {
        text = code.first(3).toString() + u'-' + code.sliced(3, 4).toString() + u'-' + code.sliced(7, 6).toString();
    } else if (allDigits(code, 10) && !in.warehouseCompany.isNull()) {
        text = companyText(in.warehouseCompany) + u'-' + code.first(4).toString() + u'-' + code.sliced(4, 6).toString();
    } else {
        text = code.toString();
    }
    return text.left(kCodeLength);
}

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
        const int year = 1900 + 100 * century + yy;
        query.setParam(QStringLiteral("RASTREIO_DIA_") + n, day.hasMatch() ? dayStart(year, mm, dd) : db::Value());
        query.setParam(QStringLiteral("RASTREIO_FIM_") + n, day.hasMatch() ? dayEnd(year, mm, dd) : db::Value());
    }
    query.setParam(QStringLiteral("RASTREIO_ANTES"), day.hasMatch() ? dayStart(1900, 1, 1) : db::Value());
    query.setParam(QStringLiteral("RASTREIO_DEPOIS"), day.hasMatch() ? dayStart(2200, 1, 1) : db::Value());
    static const QRegularExpression companyPart(QStringLiteral("^([0-9]{1,18})-"));
    const QRegularExpressionMatch company = companyPart.match(code);
    query.setParam(QStringLiteral("RASTREIO_EMPRESA"),
                   company.hasMatch() ? db::Value(company.captured(1).toLongLong()) : db::Value());
    query.setParam(QStringLiteral("RASTREABILIDADE"), code);
}

} // namespace quality::label
