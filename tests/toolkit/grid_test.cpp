/*
 * Runs a data grid over an in-memory SQLite table and checks display, sorting, filtering,
 * grouping, tick-box selection and column widths. The fixture fills the table, opens a query on
 * it, binds the query to the grid and describes the selection. Tests then act through the grid,
 * its model or the selection functions and read back the query, the labels or the view. Ticks live
 * in the query's rows, and selection totals depend on the order in which the rows are displayed.
 * After the table changes, the query is closed and reopened before the grid reloads.
 */
#include "data_grid.h"
#include "database.h"
#include "grid_selection.h"
#include "pictures.h"
#include "query.h"
#include "sqlite_connection.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using toolkit::ColumnKind;
using toolkit::DataGrid;
using toolkit::GridColumn;
using toolkit::Summary;

namespace {

// Labels as the label search lists them: one row per history row, so a label may repeat.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new fixture and with it a new in-memory database, so changes made by
        // one test do not reach the next.
        database.adopt(db::SqliteConnection::open(QStringLiteral(":memory:")));
        // Six rows for five labels: label 1 appears twice, with orders 1 and 9, so sorting by
        // ordem can put other labels between its rows. Each quantity is 1 while the labels'
        // weights differ, so the weight total tells which labels were counted.
        database.connection().runScript(R"(
            CREATE TABLE etiqueta (id INTEGER, caixa TEXT, status TEXT, quantidade INTEGER, peso NUMERIC, obs TEXT,
                                   ordem INTEGER);
            INSERT INTO etiqueta VALUES
              (1, '0001', 'Produzida', 1, 10.5, NULL, 1),
              (1, '0001', 'Produzida', 1, 10.5, NULL, 9),
              (2, '0002', 'Bloqueada', 1, 20.25, 'linha 1
linha 2', 2),
              (3, '0003', 'Produzida', 1, 5, NULL, 3),
              (4, '0004', 'Bloqueada', 1, 1234.5, NULL, 4),
              (5, '0005', 'Expedida', 1, 2, NULL, 5);)");
        // The constant 0 gives each result row a tick that has no column in the table. The ORDER
        // BY fixes the record numbers used below: records 0 and 1 are label 1, and records 2 to 5
        // are labels 2 to 5.
        query.sql() << "SELECT 0 SELECIONADO, id ID_LOTE_ENTRADA, caixa NUMERO_CAIXA, status STATUS,"
                    << "quantidade QUANTIDADE_ETIQUETA, peso PESO, obs OBSERVACAO, ordem ORDEM"
                    << "FROM etiqueta ORDER BY id, ordem";
        query.open();
        // Model columns are numbered in this order, which differs from the query's fields: PESO is
        // column 4 here but field 5 there, and the hidden id is 6 here but 1 there. Only
        // SELECIONADO (0) and ORDEM (7) agree, so look up the others with columnIndex.
        grid.setColumns({
            {.name = "colSel", .field = "SELECIONADO", .width = 20, .customizable = false, .filterable = false,
             .kind = ColumnKind::Check},
            {.name = "colCaixa", .field = "NUMERO_CAIXA", .caption = "Etiqueta", .width = 80},
            {.name = "colStatus", .field = "STATUS", .caption = "Status", .width = 80},
            {.name = "colQtd", .field = "QUANTIDADE_ETIQUETA", .caption = "Quantidade", .width = 60,
             .footer = Summary::Count, .footerFormat = ",0"},
            {.name = "colPeso", .field = "PESO", .caption = "Peso", .width = 80, .displayFormat = ",0.000",
             .footer = Summary::Sum, .footerFormat = ",0.000"},
            {.name = "colObs", .field = "OBSERVACAO", .caption = "Observação", .width = 80, .kind = ColumnKind::Memo},
            {.name = "colId", .field = "ID_LOTE_ENTRADA", .width = 0, .visible = false, .customizable = false},
            {.name = "colOrdem", .field = "ORDEM", .caption = "Ordem", .width = 40},
        });
        grid.setQuery(&query);
        // The id serves as the key by which repeated rows of one label are recognised, and the two
        // labels receive the totals.
        selection = {&grid, "SELECIONADO", "ID_LOTE_ENTRADA", "QUANTIDADE_ETIQUETA", "PESO", &quantity, &weight};
    }

    // Lists the box numbers in display order. Group rows and footers are not records, so they do
    // not appear.
    QStringList boxes()
    {
        QStringList out;
        for (int record : grid.model().displayedRecords())
            out << grid.value(record, "NUMERO_CAIXA").toText();
        return out;
    }
    // Reads the ticks in the query's record order, so sorting, filtering and grouping do not shift
    // positions in the list.
    QList<qint64> ticks()
    {
        QList<qint64> out;
        for (int r = 0; r < query.recordCount(); ++r)
            out << query.value(r, 0).toInt();
        return out;
    }
    // Writes the check state through the model, with the record number translated to its current
    // index so that sorting and grouping do not matter. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    void tick(int record, bool on)
    {
        const QModelIndex index = grid.model().indexOfRecord(record, 0);
        ASSERT_TRUE(grid.model().setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }

    // Members are destroyed in reverse order, so the database outlives the query that uses it and
    // the query outlives the grid bound to it. Keep this order when adding members.
    db::Database database;
    db::Query query{database};
    DataGrid grid;
    QLabel quantity, weight;
    toolkit::SelectionGrid selection;
};

TEST_F(GridTest, ShowsCaptionsFormatsHiddenColumnsAndFooter)
{
    EXPECT_TRUE(grid.view()->isColumnHidden(grid.model().columnIndex("ID_LOTE_ENTRADA")));
    EXPECT_EQ(grid.model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Etiqueta");
    const int peso = grid.model().columnIndex("PESO");
    EXPECT_EQ(grid.model().data(grid.model().indexOfRecord(4, peso), Qt::DisplayRole).toString(), "1.234,500");
    EXPECT_EQ(grid.model().footerText(grid.model().columnIndex("QUANTIDADE_ETIQUETA")), "6");
    // The footer adds up all six rows, with label 1 in twice: 10.5 + 10.5 + 20.25 + 5 + 1234.5 + 2
    // = 1282.75. Selection totals treat repeated labels differently.
    EXPECT_EQ(grid.model().footerText(peso), "1.282,750");
    // Column 6 is missing because it is the hidden id. Hiding column 0 below must likewise make
    // column 1 the front.
    EXPECT_EQ(grid.visibleColumnsInDisplayOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
    grid.setColumnVisible("colSel", false);
    EXPECT_EQ(grid.visibleColumnsInDisplayOrder().front(), 1);
}

TEST_F(GridTest, AColumnGrowsToShowItsWholeTotalAndKeepsAWiderWidth)
{
    const int peso = grid.model().columnIndex("PESO");
    QHeaderView *header = grid.view()->header();
    const auto totalFits = [&] {
        return header->sectionSize(peso) >= grid.fontMetrics().horizontalAdvance(grid.model().footerText(peso));
    };
    // A plant-sized weight in a column sized for a box's.
    header->resizeSection(peso, 30);
    // Six rows of 1234567.5 add up to 7407405, a text far wider than the 30 pixels just set, so
    // the reload has to widen the column.
    database.connection().runScript("UPDATE etiqueta SET peso = 1234567.5");
    query.close();
    query.open();
    grid.model().reload();
    EXPECT_EQ(grid.model().footerText(peso), "7.407.405,000");
    EXPECT_TRUE(totalFits()) << header->sectionSize(peso);

    // 400 pixels are more than the total needs, and the reload must not shrink the column back to
    // fit.
    header->resizeSection(peso, 400);
    grid.model().reload();
    EXPECT_EQ(header->sectionSize(peso), 400);
}

// Texts sort ignoring case, nulls first, ties in load order either way: checked against the same
// texts sorted apart by QString's own comparison.
TEST_F(GridTest, TextsSortIgnoringCaseWithNullsFirstAndTiesInLoadOrder)
{
    // Pairs such as "picanha" and "Picanha" differ only in case and so are ties that reveal the
    // load order. "acem" and "ácem" differ by an accent and are not ties.
    const QStringList texts = {"picanha", "Ácem", "ALCATRA", "", "acem", "Picanha", "alcatra ç", "", "açougue",
                               "Alcatra", "ácem"}; // "" is a null
    QStringList selects;
    // N carries the load position into the result, so the shown order can be compared directly
    // with indexes into texts.
    for (int i = 0; i < texts.size(); ++i)
        selects << QStringLiteral("SELECT %1 N, %2 T").arg(i).arg(texts[i].isEmpty() ? "NULL" : "'" + texts[i] + "'");
    db::Query words(database);
    words.sql() << selects.join(" UNION ALL ");
    words.open();
    DataGrid sorted;
    sorted.setColumns({{.name = "colN", .field = "N"}, {.name = "colT", .field = "T"}});
    sorted.setQuery(&words);
    // A null comes before a text, and of two nulls neither comes first. This keeps the order
    // strict, as std::stable_sort requires.
    const auto before = [&](int a, int b) {
        if (texts[a].isEmpty() || texts[b].isEmpty())
            return texts[a].isEmpty() && !texts[b].isEmpty();
        return texts[a].compare(texts[b], Qt::CaseInsensitive) < 0;
    };
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        std::vector<int> expected(texts.size()), shown;
        std::iota(expected.begin(), expected.end(), 0);
        // Descending swaps the arguments instead of reversing the sorted list. Reversing would
        // also turn ties around, whereas this keeps them in load order and puts the nulls last.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? before(a, b) : before(b, a);
        });
        sorted.model().sortBy(1, order);
        for (const int record : sorted.model().displayedRecords())
            shown.push_back(int(words.value(record, 0).toInt()));
        EXPECT_EQ(shown, expected) << int(order);
    }
}

TEST_F(GridTest, SortFilterAndGroupShapeTheDisplayOrder)
{
    grid.model().sortBy(grid.model().columnIndex("PESO"), Qt::DescendingOrder);
    EXPECT_EQ(boxes(), (QStringList{"0004", "0002", "0001", "0001", "0003", "0005"}));
    // The filter matches part of the text and ignores case, so "produz" finds "Produzida". The
    // descending weight order stays in force.
    grid.model().setFilter(grid.model().columnIndex("STATUS"), "produz");
    EXPECT_EQ(boxes(), (QStringList{"0001", "0001", "0003"}));
    grid.model().clearFilters();
    grid.groupBy({grid.model().columnIndex("STATUS")});
    EXPECT_EQ(boxes(), (QStringList{"0004", "0002", "0005", "0001", "0001", "0003"})) << "groups by key, sort within";
    const QModelIndex first = grid.model().index(0, 0);
    EXPECT_TRUE(grid.model().isGroupRow(first));
    EXPECT_EQ(grid.model().data(first, Qt::DisplayRole).toString(), "Status: Bloqueada (2)");
    EXPECT_EQ(grid.model().rowCount(first), 3) << "two records and the group footer";
    // Row 2 follows the group's two records and is its footer. It sums that group alone: 1234.5 +
    // 20.25 = 1254.75.
    EXPECT_EQ(grid.model().data(grid.model().index(2, grid.model().columnIndex("PESO"), first), Qt::DisplayRole)
                  .toString(),
              "1.254,750");
}

TEST_F(GridTest, ACheckBoxClickPostsIntoTheRowAndTotalsFollow)
{
    QSignalSpy changed(&grid, &DataGrid::checkChanged);
    tick(0, true);
    tick(1, true); // the same label again, right after: counted once
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(1).toString(), "SELECIONADO");
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "1,00");
    // Both rows of label 1 are ticked, yet its weight is taken once: 10.5 and not 21.
    EXPECT_EQ(weight.text(), "10,500");
    tick(0, false);
    tick(1, false);
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "0,00");
    EXPECT_EQ(weight.text(), "0,000");
    // Ticking edits the opened result and must neither add rows to the table nor remove them.
    EXPECT_EQ(database.connection().run("SELECT COUNT(*) FROM etiqueta", {}).rows.at(0).at(0).toInt(), 6);
}

TEST_F(GridTest, SameKeyCountsAgainAfterAnotherCountedRow)
{
    // Records 0 and 1 are the two rows of label 1, and record 5 is label 5.
    tick(0, true);
    tick(1, true);
    tick(5, true);
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "2,00") << "label 1 twice in a row: once";

    // Sorted by the order column, label 5 is counted between the two rows of label 1.
    grid.model().sortBy(grid.model().columnIndex("ORDEM"), Qt::AscendingOrder);
    // The ticked rows now come in the order 1, 5, 1. The last one no longer follows its own key,
    // so label 1 counts twice: 10.5 + 2 + 10.5 = 23.
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "3,00");
    EXPECT_EQ(weight.text(), "23,000");

    // Filtering label 5 away makes the two rows of label 1 neighbours again.
    grid.model().setFilter(grid.model().columnIndex("STATUS"), "Produzida");
    // Label 3 still stands between the two rows, but it is not ticked. Only a counted row ends a
    // run of the same key, so label 1 counts once.
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "1,00");

    // Grouped by status they stay apart from label 5, which sits in its own group.
    grid.model().clearFilters();
    grid.groupBy({grid.model().columnIndex("STATUS")});
    // Groups come in key order, so label 5 under "Expedida" precedes both rows of label 1 under
    // "Produzida". That gives one for label 5 and one for label 1.
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "2,00");
}

TEST_F(GridTest, SelectAllTouchesOnlyTheRowsTheFilterShows)
{
    grid.model().setFilter(grid.model().columnIndex("STATUS"), "Bloq");
    // setSelection refreshes the totals itself, so the labels can be read without a call to
    // recalcSelectionTotals.
    toolkit::setSelection(selection, 1);
    EXPECT_EQ(ticks(), (QList<qint64>{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(quantity.text(), "2,00");
    EXPECT_EQ(weight.text(), "1.254,750");
    EXPECT_EQ(query.recNo(), 4) << "the last row walked is current";
    // The filter has to go first, since setSelection would otherwise reach only the rows it shows.
    grid.model().clearFilters();
    toolkit::setSelection(selection, 0);
    EXPECT_EQ(ticks(), (QList<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(quantity.text(), "0,00");
}

TEST_F(GridTest, InvertShowsTheSameTotalsAClickWould)
{
    tick(2, true);
    tick(3, true);
    grid.groupBy({grid.model().columnIndex("STATUS")});
    // Collapsing hides the records from view, but the inversion must still reach each of them.
    grid.view()->collapseAll();
    toolkit::invertSelection(selection);
    EXPECT_EQ(ticks(), (QList<qint64>{1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(quantity.text(), "3,00") << "label 1 twice in a row counts once, as after a click";
    // Labels 1, 4 and 5 are ticked after the inversion: 10.5 + 1234.5 + 2 = 1247, with label 1
    // taken once.
    EXPECT_EQ(weight.text(), "1.247,000");
    const QString afterInvert = quantity.text();
    // A fresh count over the same ticks must agree, so the inversion and the recalculation have to
    // follow the same rule for repeated keys.
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), afterInvert);
}

TEST_F(GridTest, GroupedViewWithFootersLooksLikeAGrid)
{
    grid.resize(760, 300);
    grid.groupBy({grid.model().columnIndex("STATUS")});
    grid.setFilterRowVisible(true);
    tick(2, true);
    grid.show();
    // The picture needs a window that is really on screen, so wait for exposure before taking it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_TRUE(grid.view()->isExpanded(grid.model().index(0, 0)));
    testing_support::keepPicture(grid, "DataGrid_grouped");
}

TEST_F(GridTest, TotalsCountRowsInsideCollapsedGroups)
{
    tick(4, true);
    grid.groupBy({grid.model().columnIndex("STATUS")});
    grid.view()->collapseAll();
    toolkit::recalcSelectionTotals(selection);
    EXPECT_EQ(quantity.text(), "1,00");
}

TEST_F(GridTest, CurrentRowDrivesTheQueryAndDoubleClickNamesTheRecord)
{
    int scrolled = 0;
    // Counts the moves of the query's cursor. Setting the current record once must move it once,
    // with no second move as grid and query follow each other.
    query.afterScroll = [&](db::Query &) { ++scrolled; };
    grid.setCurrentRecord(3);
    EXPECT_EQ(query.recNo(), 3);
    EXPECT_EQ(grid.currentRecord(), 3);
    EXPECT_EQ(scrolled, 1);
    QSignalSpy doubleClicked(&grid, &DataGrid::recordDoubleClicked);
    // Emitting the view's signal directly avoids working out a mouse position. The grid has to
    // turn the index back into record 3.
    Q_EMIT grid.view()->doubleClicked(grid.model().indexOfRecord(3, 1));
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 3);
}

TEST_F(GridTest, EveryRebuildHighlightsTheQuerysRecordOrTheFirstShownOne)
{
    const int status = grid.model().columnIndex("STATUS"), peso = grid.model().columnIndex("PESO");
    // Record 2 is "Bloqueada" and survives the filter, while record 0 is "Produzida" and does not,
    // so the highlight falls to the first shown row. Reopening starts the query again at record 0.
    const struct {
        const char *rebuild;
        int currentBefore;
        std::function<void()> act;
        int currentAfter; // -1: the first shown record
    } cases[] = {
        {"reopen", 3, [&] { query.close(); query.open(); grid.refresh(); }, 0},
        {"sort", 3, [&] { grid.model().sortBy(peso, Qt::DescendingOrder); }, 3},
        {"filter that keeps the row", 2, [&] { grid.model().setFilter(status, "Bloq"); }, 2},
        {"filter that hides the row", 0, [&] { grid.model().setFilter(status, "Bloq"); }, -1},
        {"grouping", 5, [&] { grid.groupBy({status}); }, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rebuild);
        // Each case starts without filter, sort or groups, so nothing carries over from the one
        // before. Column -1 stands for no sort column.
        grid.model().clearFilters();
        grid.model().sortBy(-1, Qt::AscendingOrder);
        grid.groupBy({});
        grid.setCurrentRecord(c.currentBefore);
        c.act();
        const int expected = c.currentAfter >= 0 ? c.currentAfter : grid.model().displayedRecords().front();
        // Grid and query are checked separately, because either one could move while the other
        // stays behind.
        EXPECT_EQ(grid.currentRecord(), expected) << "the highlighted row";
        EXPECT_EQ(query.recNo(), expected) << "the query's current record";
    }
}

TEST_F(GridTest, ReloadAfterTheQueryClosesEmptiesTheGrid)
{
    query.close();
    grid.refresh();
    EXPECT_TRUE(grid.model().displayedRecords().empty());
    EXPECT_EQ(grid.model().rowCount(), 0);
    // With no records left, the sum shows a formatted zero and not an empty text.
    EXPECT_EQ(grid.model().footerText(grid.model().columnIndex("PESO")), "0,000");
}

} // namespace

// A grid fitted to its width fills the rows' area exactly, wider or a little narrower than its
// columns want, with no horizontal scroll bar and every title and total whole; only where the
// titles and totals need more than the room does it scroll.
TEST_F(GridTest, AGridFittedToItsWidthFillsItWithoutAHorizontalScrollBar)
{
    grid.setColumnsFitToWidth(true);
    QTabWidget tabs; // on a page shown only after its window is
    tabs.addTab(new QLabel("primeira"), "1");
    tabs.addTab(&grid, "2");
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    tabs.setCurrentIndex(1);
    QTreeView *view = grid.view();
    QHeaderView *header = view->header();
    const int observacao = grid.model().columnIndex("OBSERVACAO"), peso = grid.model().columnIndex("PESO");
    // Columns without a caption, such as the tick column, have no title to cut and are skipped.
    // The weight total is measured apart from the titles because it can be the wider of the two.
    const auto wholeTitlesAndTotal = [&] {
        for (int c : grid.visibleColumnsInDisplayOrder())
            if (!grid.model().columns()[c].caption.isEmpty() && header->sectionSize(c) < header->sectionSizeHint(c))
                return false;
        return header->sectionSize(peso) >= grid.fontMetrics().horizontalAdvance(grid.model().footerText(peso));
    };
    // Room for the rows' area: the columns' own widths plus or less some pixels.
    const auto sized = [&](int change) {
        // Adds up the configured widths, not the current section sizes, which the fitting has
        // already changed.
        int wanted = 0;
        for (int c : grid.visibleColumnsInDisplayOrder())
            wanted += grid.model().columns()[c].width;
        // Resizing by the difference between the wanted and the present rows' area cancels out
        // frames and tabs. With 500 wanted, a change of -50 and a viewport of 400, the window
        // grows by 50.
        tabs.resize(tabs.width() + wanted + change - view->viewport()->width(), 300);
        // Layout and scroll bars settle through events, so these must run before anything is
        // measured.
        QCoreApplication::processEvents();
    };
    // A title-sized total and a wide observation column: the one column with room to give.
    grid.model().column(observacao).width = header->sectionSizeHint(observacao) + 60;
    // The observation column has 60 spare pixels, enough to absorb -1 and -50. At -500 titles and
    // total must stay whole, so the scroll bar appears instead.
    for (int change : {200, -1, -50, -500}) {
        sized(change);
        EXPECT_TRUE(wholeTitlesAndTotal()) << change;
        EXPECT_EQ(view->horizontalScrollBar()->isVisible(), change == -500) << change;
        if (change != -500)
            EXPECT_EQ(header->length(), view->viewport()->width()) << change;
    }
    // More rows than fit, and a total that needs more than its column.
    sized(-20);
    // The first insert adds six rows with weights 100000 times larger, and the second doubles the
    // table to 24 rows. The total becomes 256.552.565,500 just as the vertical scroll bar takes
    // width away.
    database.connection().runScript("INSERT INTO etiqueta SELECT id + 10, caixa, status, quantidade, peso * 100000, "
                                    "obs, ordem FROM etiqueta; INSERT INTO etiqueta SELECT * FROM etiqueta;");
    query.close();
    query.open();
    grid.refresh();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wholeTitlesAndTotal()) << grid.model().footerText(peso).toStdString();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(header->length(), view->viewport()->width());
    // The tab widget deletes its child pages, but the grid is a member of the fixture. removeTab
    // leaves the page's parent in place, so the parent must be cleared as well, or the grid would
    // be destroyed twice.
    tabs.removeTab(1);
    grid.setParent(nullptr);
}
