#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Pieces of portable SQL the inquiry's statements are written with.
namespace inquiry::sql {

// A column as text inside a concatenation: null reads as empty text, so one missing value never
// blanks the whole line.
inline QString text(const char *column)
{
    return QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(200)), '')").arg(QLatin1String(column));
}

// A quoted literal.
inline QString literal(const char *utf8)
{
    return u'\'' + QString::fromUtf8(utf8) + u'\'';
}

// A caption of the module inside a line the statement builds, in the session's language, as a
// quoted literal; `source` is marked with QT_TRANSLATE_NOOP("inquiry::HistoryCards", ...).
inline QString caption(const char *source)
{
    QString text = QCoreApplication::translate("inquiry::HistoryCards", source);
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Parts joined by the concatenation operator.
inline QString concat(const QStringList &parts)
{
    return parts.join(QStringLiteral(" || "));
}

// A date-time column as "dd/mm/yyyy", with " hh:mm:ss" when withTime; empty text when null. Both
// engines hand date-times out as ISO text, so the parts are cut out of it.
inline QString dayFirst(const char *column, bool withTime)
{
    const QString iso = QStringLiteral("CAST(%1 AS VARCHAR(19))").arg(QLatin1String(column));
    QString parts = QStringLiteral("SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4)").arg(iso);
    if (withTime)
        parts += QStringLiteral(" || SUBSTR(%1, 11, 9)").arg(iso);
    return QStringLiteral("COALESCE(%1, '')").arg(parts);
}

} // namespace inquiry::sql
