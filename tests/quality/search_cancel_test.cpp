// A search that takes long shows the progress window, and "Cancelar" stops it on the server.
#include "screen_fixture.h"

#include "data_grid.h"
#include "engines.h"
#include "lineedits.h"
#include "progress_driver.h"
#include "query.h"
#include "statement_progress.h"
#include "suite_fixture.h"

#include <QToolButton>

#include <sqlite3.h>

namespace quality_test {

namespace {

using testing_support::scalar;

class SearchCancel : public ScreenTest {
protected:
    // The next label search is slow: SQLite crawls, and on PostgreSQL another session holds
    // the label table, so the search waits for it as it would for a colleague's long write.
    void slowDown()
    {
        if (GetParam() == db::Engine::Sqlite) {
            sqlite3_progress_handler(handle(), 1, testing_support::crawl, nullptr);
            return;
        }
        colleague = testing_support::openSameSuite(db::Engine::Postgres);
        colleague->runScript("BEGIN; LOCK TABLE velda_pcp.lote_entrada IN ACCESS EXCLUSIVE MODE");
    }

    void speedUp()
    {
        if (colleague)
            colleague->runScript("ROLLBACK");
        else
            sqlite3_progress_handler(handle(), 0, nullptr, nullptr);
    }

    sqlite3 *handle() { return static_cast<sqlite3 *>(database.connection().native()); }

    std::unique_ptr<db::Connection> colleague;
};

TEST_P(SearchCancel, CancelEmptiesTheGridChangesNothingAndTheNextSearchWorks)
{
    auto &s = showScreen();
    shell::installStatementProgress(database);
    s.edtEmpresa->setValue(1);
    s.TbS_Etiquetas->edtAlmoxarifado->setValue(10);
    s.B_Localizar->click();
    ASSERT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.recordCount(), 2) << "a quick search shows no window";
    const QString history = QStringLiteral("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada");
    const qint64 historyBefore = scalar(database, history).toInt();

    slowDown();
    {
        testing_support::ProgressCanceller canceller;
        s.B_Localizar->click();
        EXPECT_EQ(canceller.activity, "Localizando etiquetas...");
        EXPECT_LT(canceller.clock.elapsed(), 5000) << "stopped on the server";
    }
    speedUp();
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive()) << "the grid is left as after a close";
    EXPECT_FALSE(s.B_Bloquear->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("A operação foi cancelada. Nenhum dado foi gravado.")});
    EXPECT_EQ(scalar(database, history).toInt(), historyBefore);

    s.B_Localizar->click();
    EXPECT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.recordCount(), 2) << "the connection works on";
    messages.clear();
}

INSTANTIATE_TEST_SUITE_P(Engines, SearchCancel, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
