/*
 * Builds the bound grid by handing it its columns and query, then hooking the query's open and
 * close events.
 */
#include "read_only_grid.h"

#include "data_grid.h"
#include "query.h"

namespace inquiry {

toolkit::DataGrid *readOnlyGrid(QWidget *parent, const QString &objectName, db::Query &query,
                                std::vector<toolkit::GridColumn> columns)
{
    auto *grid = new toolkit::DataGrid(parent);
    grid->setObjectName(objectName);
    grid->setColumns(std::move(columns));
    grid->setQuery(&query);
    // Assigning replaces whatever handlers the query held; both capture the raw pointer, so the
    // grid must outlive the query's last open or close.
    query.afterOpen = [grid](db::Query &) { grid->refresh(); };
    query.afterClose = [grid](db::Query &) { grid->refresh(); };
    return grid;
}

toolkit::GridColumn listColumn(const char *field, const QString &caption, int width, const char *displayFormat)
{
    return {.name = QString::fromLatin1(field),
            .field = QString::fromLatin1(field),
            .caption = caption,
            .width = width,
            .displayFormat = QString::fromLatin1(displayFormat)};
}

} // namespace inquiry
