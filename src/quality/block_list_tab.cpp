/*
 * Runs a tab's list query and works on the rows picked in its grid, counting them or staging their
 * block keys for a later operation.
 */
#include "block_list_tab.h"
#include "picking_list.h"

#include "query.h"

namespace quality {

BlockListTab::BlockListTab(db::Database &database, TabHost &host, QWidget *parent)
    : ScreenTab(parent)
    , database_(database)
    , host_(host)
{
}

void BlockListTab::search()
{
    list().open();
}

int BlockListTab::countSelectedRows() const
{
    return int(selectedRecords(*grid()).size());
}

// The argument is ignored: what gets staged depends on the grid's selection alone.
bool BlockListTab::stageSelectedKeys(const QString &)
{
    return stageSelectedBlocks(database_, *grid());
}

} // namespace quality
