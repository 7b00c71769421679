#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// The plant's number and date formats: decimal comma, "." between thousands, dd/mm/yyyy.
namespace toolkit {

// Fixed decimals with "." between thousands and the decimal comma.
QString formatNumber(double value, int decimals);
// "###,###,##0.00": 1234567.5 gives "1.234.567,50", 0 gives "0,00".
QString formatQuantity(double value);
// "###,###,##0.000": 1234.5 gives "1.234,500".
QString formatWeight(double value);
// A whole number with "." between thousands: 1234567 gives "1.234.567".
QString formatThousands(qint64 value);

inline constexpr const char *ShortDateFormat = "dd/MM/yyyy";

// "dd/mm/yyyy"; a null date gives an empty text.
QString formatDate(const QDate &date);
// "dd/mm/yyyy hh:mm:ss"; an invalid date-time gives an empty text.
QString formatDateTime(const QDateTime &when);
// Day and month of one or two digits, year of four, separated by "/", blanks around each part
// allowed (so the empty mask "  /  /    " reads as empty). Empty or impossible gives a null date.
QDate parseDate(const QString &text);
// A date as parseDate reads it, optionally followed by a blank and "hh:mm" or "hh:mm:ss".
// The result is a naive wall-clock value like the database's; empty or impossible gives an
// invalid one.
QDateTime parseDateTime(const QString &text);
// A number as the user types it: an optional sign, digits (with "." between every three, or
// none) and an optional decimal comma. Whole numbers come back exact; anything else, nothing.
std::optional<std::variant<qint64, double>> parseNumber(const QString &text);

} // namespace toolkit
