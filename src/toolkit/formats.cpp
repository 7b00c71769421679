#include "formats.h"

#include <QStringList>

#include <algorithm>

namespace toolkit {

namespace {

// Inserts "." every three digits of a run of digits.
QString groupDigits(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString formatNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString result = groupDigits(point < 0 ? text : text.left(point));
    if (point >= 0)
        result += QLatin1Char(',') + text.mid(point + 1);
    // A value that rounds to zero shows no sign, like the old format routine.
    if (negative && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('.');
        }))
        negative = false;
    return negative ? QLatin1Char('-') + result : result;
}

QString formatQuantity(double value)
{
    return formatNumber(value, 2);
}

QString formatWeight(double value)
{
    return formatNumber(value, 3);
}

QString formatThousands(qint64 value)
{
    const QString digits = QString::number(value);
    if (value < 0)
        return QLatin1Char('-') + groupDigits(digits.mid(1));
    return groupDigits(digits);
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QLatin1String(ShortDateFormat)) : QString();
}

QString formatDateTime(const QDateTime &when)
{
    return when.isValid() ? formatDate(when.date()) + when.toString(QStringLiteral(" HH:mm:ss")) : QString();
}

QDate parseDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    int numbers[3] = {0, 0, 0};
    const int maxDigits[3] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty() || part.size() > maxDigits[i])
            return {};
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        numbers[i] = part.toInt();
    }
    if (parts.at(2).trimmed().size() != 4)
        return {};
    return QDate(numbers[2], numbers[1], numbers[0]); // invalid for 31/02 etc.
}

} // namespace toolkit
