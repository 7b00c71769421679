// A search that takes long shows the progress window, and "Cancelar" stops it on the server.
#include "screen_fixture.h"

#include "block_dialog_driver.h"
#include "grid_driver.h"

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

// Runs the screen against a database that can be made slow and quick again. What slowDown or
// slowEveryStatement sets up stays until speedUp takes it away, so each test has to call speedUp
// before it counts on quick statements.
class SearchCancel : public ScreenTest {
protected:
    // The next label search is slow: SQLite crawls, and on PostgreSQL another session holds
    // the label table, so the search waits for it as it would for a colleague's long write.
    void slowDown()
    {
        if (GetParam() == db::Engine::Sqlite) {
            // The 1 asks SQLite to call the handler after about every virtual machine instruction,
            // so even a small query is held up many times.
            sqlite3_progress_handler(handle(), 1, testing_support::crawl, nullptr);
            return;
        }
        colleague = testing_support::openSameSuite(db::Engine::Postgres);
        // ACCESS EXCLUSIVE is the one lock mode that blocks a plain SELECT too. The transaction
        // stays open on purpose: the lock lasts until the ROLLBACK in speedUp or the end of this
        // connection.
        colleague->runScript("BEGIN; LOCK TABLE velda_pcp.lote_entrada IN ACCESS EXCLUSIVE MODE");
    }

    void speedUp()
    {
        // A colleague exists only after slowDown on PostgreSQL, so the branches follow from who
        // slowed things: release the lock, remove the SQLite handler, or drop the triggers. IF
        // EXISTS lets the last branch run with no triggers in place.
        if (colleague)
            colleague->runScript("ROLLBACK");
        else if (GetParam() == db::Engine::Sqlite)
            sqlite3_progress_handler(handle(), 0, nullptr, nullptr);
        else
            run("DROP TRIGGER IF EXISTS passo_lento ON velda_pcp.lote_entrada;"
                "DROP TRIGGER IF EXISTS passo_lento ON velda_pcp.hist_bloqueio_lote_entrada;"
                "DROP TRIGGER IF EXISTS passo_lento ON velda_pcp.bloqueio_lote_entrada");
    }

    // Every statement of a block takes a tenth of a second or two, none as long as the
    // window's delay: SQLite crawls; on PostgreSQL each write waits a little.
    void slowEveryStatement()
    {
        if (GetParam() == db::Engine::Sqlite) {
            sqlite3_progress_handler(handle(), 1, testing_support::crawl, nullptr);
            return;
        }
        // The result of an AFTER trigger is ignored, so returning NULL loses no row. Being per
        // statement, the trigger adds 0.2 seconds once, however many rows the statement writes.
        run("CREATE OR REPLACE FUNCTION velda_pcp.passo_lento() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN PERFORM pg_sleep(0.2); RETURN NULL; END $$");
        for (const char *table : {"lote_entrada", "hist_bloqueio_lote_entrada", "bloqueio_lote_entrada"})
            run(QStringLiteral("CREATE TRIGGER passo_lento AFTER INSERT OR UPDATE ON velda_pcp.%1 "
                               "FOR EACH STATEMENT EXECUTE FUNCTION velda_pcp.passo_lento()")
                    .arg(QLatin1String(table)));
    }

    // The cast holds only for a SQLite connection; the callers check the engine first.
    sqlite3 *handle() { return static_cast<sqlite3 *>(database.connection().native()); }

    std::unique_ptr<db::Connection> colleague;
};

TEST_P(SearchCancel, CancelEmptiesTheGridChangesNothingAndTheNextSearchWorks)
{
    auto &s = showScreen();
    // Installed before the quick search as well, so that the first count also shows that a short
    // statement gets through unhindered.
    shell::installStatementProgress(database);
    s.edtEmpresa->setValue(1);
    s.TbS_Etiquetas->edtAlmoxarifado->setValue(10);
    s.B_Localizar->click();
    ASSERT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.recordCount(), 2) << "a quick search shows no window";
    const QString history = QStringLiteral("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada");
    const qint64 historyBefore = scalar(database, history).toInt();

    slowDown();
    {
        // Has to exist before the click, because the click returns only when the search has ended,
        // and somebody must press "Cancelar" meanwhile.
        testing_support::ProgressCanceller canceller;
        s.B_Localizar->click();
        EXPECT_EQ(canceller.activity, "Localizando etiquetas...");
        EXPECT_LT(canceller.clock.elapsed(), 5000) << "stopped on the server";
    }
    // Comes before any further reading: on PostgreSQL the next search would otherwise wait for the
    // same lock again.
    speedUp();
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive()) << "the grid is left as after a close";
    EXPECT_FALSE(s.B_Bloquear->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("A operação foi cancelada. Nenhum dado foi gravado.")});
    EXPECT_EQ(scalar(database, history).toInt(), historyBefore);

    s.B_Localizar->click();
    EXPECT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.recordCount(), 2) << "the connection works on";
    messages.clear();
}

// A block is many statements, each shorter than the window's delay: the block as a whole shows
// one window, and "Cancelar" leaves no document, no history row and no flag.
TEST_P(SearchCancel, ABlockOfShortStatementsShowsOneWindowAndCancelWritesNothing)
{
    // The department and the reason with code 1 are what the dialog's two code fields refer to
    // when "1" is typed in them.
    run("INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (11, 1, 'Qualidade')");
    run("INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) "
        "VALUES (21, 1, 'Temperatura', 'B')");
    auto &s = showScreen();
    shell::installStatementProgress(database);
    s.edtEmpresa->setValue(1);
    s.TbS_Etiquetas->edtAlmoxarifado->setValue(10);
    s.B_Localizar->click();
    toolkit::DataGrid &grid = *s.TbS_Etiquetas->cxGridLoteEntrada;
    for (const char *box : {"000123", "p12"})
        quality_test::tickWhere(grid, "NUMERO_CAIXA", QString::fromLatin1(box));

    QString activity;
    QStringList said;
    // The answer is queued ahead, since the confirmation is asked in the middle of the click on
    // the dialog's button.
    messages.answerNext(toolkit::Answer::Yes);
    // The driver is set up before the screen's button is clicked, because the click does not
    // return while the modal dialog is open.
    quality_test::OnBlockDialog blocking([&](quality::TF_BloqueioProducaoDetalhe &d) {
        d.SetorResponsavel->edit()->setText("1");
        d.MotivoBloqueio->edit()->setText("1");
        d.Edt_NumeroDocumento->setText("RNC-60");
        // Slowed only now, so that the search, the ticking and the code fields before it run at
        // full speed and the window can only come from the block.
        slowEveryStatement();
        testing_support::ProgressCanceller canceller;
        d.B_Bloquear->click();
        activity = canceller.activity;
        // Copied while the dialog is still up, so that the comparison below sees the question and
        // the cancel message and nothing said later.
        said = messages.texts();
        speedUp();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for another try";
    });
    s.B_Bloquear->click();
    // If the dialog never came up, the function above did not run, and the empty activity and
    // texts would only mislead.
    ASSERT_TRUE(blocking.shown);
    EXPECT_EQ(activity, "Bloqueando os produtos...");
    EXPECT_EQ(said, (QStringList{QString::fromUtf8("Confirma o Bloqueio dos Produtos selecionados?"),
                                 QString::fromUtf8("A operação foi cancelada. Nenhum dado foi gravado.")}));
    // Cancelling partway must undo the statements that had already finished, so the document, its
    // history and the flag on the labels are each counted.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), 0);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt(), 0);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1").toInt(), 0);
    messages.clear();
}

INSTANTIATE_TEST_SUITE_P(Engines, SearchCancel, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
