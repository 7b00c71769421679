#pragma once

#include "connection.h"

#include "fixed_words.h"
#include "grid_model.h"

// Column builders shared by the screen's grids: each column is named after its view, as the
// screen names them (view prefix + field). Captions come translated by the caller.
namespace quality::columns {

// The grid widens a column to its caption in the language it came translated in; the user can
// still narrow or widen it.
inline toolkit::GridColumn plain(const QString &view, const char *field, const QString &caption = {},
                                 int width = 90)
{
    return {.name = view + QString::fromLatin1(field), .field = QString::fromLatin1(field), .caption = caption, .width = width};
}

inline toolkit::GridColumn hidden(toolkit::GridColumn c, bool customizable = true)
{
    c.visible = false;
    c.customizable = customizable;
    return c;
}

// The check-box column the selection walks read; never filtered nor offered in the menu.
inline toolkit::GridColumn selection(const QString &view)
{
    toolkit::GridColumn c = plain(view, "SELECIONADO", {}, 24);
    c.kind = toolkit::ColumnKind::Check;
    c.filterable = false;
    c.customizable = false;
    return c;
}

inline toolkit::GridColumn summed(toolkit::GridColumn c, toolkit::Summary summary, const char *format)
{
    c.footer = summary;
    c.footerFormat = QString::fromLatin1(format);
    return c;
}

// A weight in kilograms: three decimals in the cells and in the summed footer.
inline toolkit::GridColumn weight(const QString &view, const char *field, const QString &caption, int width = 90)
{
    toolkit::GridColumn c = summed(plain(view, field, caption, width), toolkit::Summary::Sum, ",0.000");
    c.displayFormat = QStringLiteral(",0.000");
    return c;
}

// A column of the module's fixed words (a status, yes or no), shown in the session's language.
inline toolkit::GridColumn fixedWords(toolkit::GridColumn c)
{
    c.shownAs = shell::fixedWordText;
    return c;
}

// A long text, read in a pop-up.
inline toolkit::GridColumn memo(const QString &view, const char *field, const QString &caption, int width = 200)
{
    toolkit::GridColumn c = plain(view, field, caption, width);
    c.kind = toolkit::ColumnKind::Memo;
    return c;
}

// A column of an in-memory table a window fills itself, named by a literal.
inline db::Column dataColumn(const char *name, db::FieldType type)
{
    return {QString::fromLatin1(name), type};
}

} // namespace quality::columns
