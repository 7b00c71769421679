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

// A list tab searches as soon as it is shown, when the company is known.
void BlockListTab::pageChanged(bool current)
{
    if (current && host_.company() != 0)
        host_.search();
}

int BlockListTab::countSelectedRows() const
{
    return int(selectedRecords(*grid()).size());
}

std::vector<qint64> BlockListTab::selectedKeys(const QString &)
{
    return selectedBlocks(*grid());
}

} // namespace quality
