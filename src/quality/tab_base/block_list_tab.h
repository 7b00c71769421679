#pragma once

#include "grid_selection.h"
#include "pick_buttons.h"
#include "screen_tab.h"

namespace quality {

// A tab that lists block documents (blocked documents, returns): it searches by opening its
// list, whose before-open handler binds the filters, and stages the ticked documents.
class BlockListTab : public ScreenTab {
public:
    BlockListTab(db::Database &database, TabHost &host, QWidget *parent);

    void search() override;
    void pageChanged(bool current) override;
    Staging staging() const override { return Staging::Documents; }
    int countSelectedRows() const override;
    void checkSelection(const QString &) override {}
    std::vector<qint64> selectedKeys(const QString &operation) override;

protected:
    db::Database &database_;
    TabHost &host_;
    PickButtons pickButtons_;
    toolkit::SelectionGrid selection_; // the tab's grid, ticks and totals
};

} // namespace quality
