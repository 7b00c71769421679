/*
 * Rewrites named parameters as numbered placeholders in a single pass over the text.
 * closingQuote() lets parseStatement() copy each quoted stretch whole, so a colon inside it is not
 * taken for a parameter.
 */
#include "statement.h"

namespace db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Index of the quote that closes the literal opened at `open` (a doubled quote is part of
// the literal); the last index when it never closes.
qsizetype closingQuote(const QString &text, qsizetype open)
{
    const QChar quote = text[open];
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text[i] != quote)
            continue;
        // In 'it''s' the quote at index 3 is followed by another, so both are skipped and index 6
        // is returned.
        if (i + 1 < text.size() && text[i + 1] == quote)
            ++i;
        else
            return i;
    }
    return text.size() - 1;
}

} // namespace

// For SQLite, "a = :x OR b = :Y OR c = :X" becomes "a = ?1 OR b = ?2 OR c = ?1" with the names X
// and Y.
ParsedStatement parseStatement(const QString &text, PlaceholderStyle style)
{
    ParsedStatement out;
    out.sql.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype closing = closingQuote(text, i);
            out.sql += QStringView(text).sliced(i, closing - i + 1);
            i = closing;
            continue;
        }
        if (c != u':') {
            out.sql += c;
            continue;
        }
        // A PostgreSQL cast therefore needs four colons in the source text to send two.
        if (i + 1 < n && text[i + 1] == u':') {
            out.sql += u':';
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && isNameChar(text[end]))
            ++end;
        // A colon with no name after it stays as it is.
        if (end == i + 1) {
            out.sql += c;
            continue;
        }
        const QString name = text.mid(i + 1, end - i - 1).toUpper();
        qsizetype index = out.parameterNames.indexOf(name);
        if (index < 0) {
            out.parameterNames.append(name);
            index = out.parameterNames.size() - 1;
        }
        out.sql += (style == PlaceholderStyle::Sqlite ? u'?' : u'$');
        out.sql += QString::number(index + 1);
        // The loop's own increment then lands on the first character after the name.
        i = end - 1;
    }
    return out;
}

} // namespace db
