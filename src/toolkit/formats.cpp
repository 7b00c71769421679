/*
 * Converts numbers and dates between values and the text a user reads or types, without consulting
 * the system locale. Formatting takes plain digits from Qt, then groups them and swaps the
 * separators. Parsing checks the shape of the text before it converts, and reports failure through
 * a null date, an invalid date-time or an empty optional.
 */
#include "formats.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Inserts "." every three digits of a run of digits.
QString groupDigits(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes where the digits still to come are a multiple of three: 1234567 gets one at i
        // = 1 and i = 4. The test on i keeps 123456 from starting with a dot.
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
    // The sign comes off first because groupDigits counts every character: "-123" would turn into
    // "-.123".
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
    // Cutting the sign from the text also works for the smallest qint64, whose negation does not
    // fit the type.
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
        // The length limit also keeps toInt() far from overflow.
        if (part.isEmpty() || part.size() > maxDigits[i])
            return {};
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        numbers[i] = part.toInt();
    }
    // The loop only caps the year at four digits; this refuses 01/02/24.
    if (parts.at(2).trimmed().size() != 4)
        return {};
    return QDate(numbers[2], numbers[1], numbers[0]); // invalid for 31/02 etc.
}

QDateTime parseDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // The year, then the time after a blank.
    const QString tail = trimmed.mid(slash + 1).trimmed();
    // Only the text after the last slash is searched, so "1 / 2 / 2024 10:30" keeps the blanks
    // inside its date.
    const qsizetype blank = tail.indexOf(QLatin1Char(' '));
    const QDate date = parseDate(trimmed.left(slash + 1) + (blank < 0 ? tail : tail.left(blank)));
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    if (blank >= 0) {
        const QString clock = tail.mid(blank + 1).trimmed();
        time = QTime::fromString(clock, clock.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        if (!time.isValid())
            return {};
    }
    // UTC has no daylight-saving gaps, so each typed time exists and stays as typed.
    return QDateTime(date, time, Qt::UTC);
}

std::optional<std::variant<qint64, double>> parseNumber(const QString &text)
{
    // Dots must stand at every group of three or not at all: 1.234,5 and 1234,5 match, 12.34 does
    // not.
    static const QRegularExpression shape(QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(1) + match.captured(2).remove(QLatin1Char('.'));
    bool ok = false;
    // Without a comma the result is a qint64; digits too large for it fall through to the double
    // below.
    if (!match.hasCaptured(3)) {
        const qint64 number = whole.toLongLong(&ok);
        if (ok)
            return number;
    }
    const QString decimals = match.captured(3);
    const double number = (decimals.isEmpty() ? whole : whole + QLatin1Char('.') + decimals).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace toolkit
