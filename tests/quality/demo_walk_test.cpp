// A person's walk through the demo plant: a block document released from its detail window, a
// return analysed in part finished label by label, and the README's mock recall of lot L2403-09
// saved, followed up and closed.
#include "block_dialog_driver.h"
#include "grid_driver.h"

#include "bloqueio_producao.h"
#include "case_follow_up.h"
#include "recall_case.h"
#include "documents_tab.h"
#include "returns_tab.h"
#include "choices.h"
#include "data_grid.h"
#include "database.h"
#include "document_block_detail.h"
#include "engines.h"
#include "lineedits.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "query.h"
#include "return_block_detail.h"
#include "shared_search.h"
#include "suite.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace quality_test {

namespace {

using testing_support::scalar;

// Opens the production block screen on the demo data, in company 1, for each engine. The tests
// then work through its tabs and detail windows as a user would, and check the result both on
// screen and in the database.
class DemoWalk : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        // Kept in a local variable first, because the demo data is loaded through the bare
        // connection before the database object takes ownership of it.
        auto connection = testing_support::openFreshSuite(GetParam());
        suite::loadDemoData(*connection);
        database.adopt(std::move(connection));
        if (GetParam() == db::Engine::Postgres) // the demo grants its companies to "demo"
            testing_support::exec(database,
                                  "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U)",
                                  {{"U", testing_support::suiteUser(GetParam())}});
        testing_support::exec(database, "SELECT velda_set_empresa(1)");
        // The shared search dialog is registered before the screen is built. The registration
        // takes a plain pointer, so this fixture stays the owner.
        search = std::make_unique<search::TF_PesquisaGlobal5>(database);
        search::setSharedSearchDialog(search.get());
        screen = std::make_unique<quality::TF_BloqueioProducao>(database);
        screen->show();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->edtEmpresa->setValue(1);
    }

    void TearDown() override
    {
        // The screen goes first, then the shared pointer is cleared. The dialog itself is
        // destroyed later with the fixture's members, so the pointer never refers to a dead
        // object.
        screen.reset();
        search::setSharedSearchDialog(nullptr);
    }

    // Fills in and confirms a release in either detail window, as both are accepted as a
    // ReleaseDetailForm. It is called from an OnDialog callback, while the window is open. A
    // confirmation question needs its answer queued beforehand.
    static void releaseWith(quality::ReleaseDetailForm &w, const char *opinion)
    {
        w.Edt_SetorResponsavel->setText("10");
        w.Edt_MotivoBloqueio->setText("11");
        w.DBMemo2->setPlainText(QString::fromUtf8(opinion));
        w.B_Desbloqueio->click();
    }

    db::Database database;
    // Records the messages shown and answers questions with what answerNext queued, so no message
    // box waits for a person.
    toolkit::ScriptedMessages messages;
    std::unique_ptr<search::TF_PesquisaGlobal5> search;
    std::unique_ptr<quality::TF_BloqueioProducao> screen;
};

TEST_P(DemoWalk, ADocumentReleasedFromItsDetailWindowLeavesTheList)
{
    auto &s = *screen;
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_DocumentosBloqueados);
    s.B_Localizar->click();
    // Taken before the release, so the later checks can show that exactly one row went, and which
    // one.
    const QStringList before = shownValues(*s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO");
    ASSERT_TRUE(before.contains("NC-2024-015")) << before.join(u',').toStdString();
    s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados->setCurrentRecord(recordWhere(*s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO", "NC-2024-015"));

    QStringList labels;
    // Set up before the click, because the callback has to run while the detail window is open.
    // What the test needs afterwards is copied into outer variables, and `shown` tells whether the
    // window appeared at all.
    OnDialog<quality::TF_BloqueioProducaoDetalheDocumento> detail([&](auto &w) {
        labels = shownValues(*w.Grid_LoteEntrada, "NUMERO_CAIXA");
        releaseWith(w, "Temperatura normalizada e conferida.");
    });
    s.TbS_DocumentosBloqueados->Spb_DetalhesDocumentosBloqueio->click();
    ASSERT_TRUE(detail.shown);
    EXPECT_EQ(labels.size(), 3);
    EXPECT_FALSE(shownValues(*s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO").contains("NC-2024-015"));
    EXPECT_EQ(shownValues(*s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados, "NUMERO_DOCUMENTO").size(), before.size() - 1);
    // All three labels must be free, not just the document gone from the list.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE id_lote_entrada IN (24, 25, 26) "
                               "AND bloqueado = 0").toInt(),
              3);
    // Releasing a whole document asks no question and gives no warning, unlike the return's
    // release below, which needs a Yes.
    EXPECT_EQ(messages.transcript(), "");
}

TEST_P(DemoWalk, AReturnAnalysedInPartIsFinishedLabelByLabel)
{
    auto &s = *screen;
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Devolucoes);
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    s.B_Localizar->click();
    // Finds the record again at each call, so it stays right after a release has refreshed the
    // list.
    const auto rowOf = [&](const char *document) {
        return recordWhere(*s.TbS_Devolucoes->Grid_Devolucao, "NUMERO_DOCUMENTO", QString::fromLatin1(document));
    };
    const auto resultOf = [&](const char *document) {
        return s.TbS_Devolucoes->Grid_Devolucao->value(rowOf(document), "RESULTADO").toText();
    };
    ASSERT_TRUE(shownValues(*s.TbS_Devolucoes->Grid_Devolucao, "NUMERO_DOCUMENTO").contains("BO-1"));
    EXPECT_EQ(resultOf("BO-1"), "Liberado parcial");

    // First pass: one more label.
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(rowOf("BO-1"));
    ASSERT_TRUE(s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->isEnabled());
    int listed = 0;
    OnDialog<quality::TF_BloqueioProducaoDetalheDevolucao> first([&](auto &w) {
        listed = int(w.Grid_LoteEntrada->model().displayedRecords().size());
        auto &model = w.Grid_LoteEntrada->model();
        // Ticks the first label through the model's check state in column 0, the way a click on
        // the check box would.
        model.setData(model.indexOfRecord(model.displayedRecords().front(), 0), Qt::Checked, Qt::CheckStateRole);
        // Queued before the release, since the question comes up during the click inside
        // releaseWith.
        messages.answerNext(toolkit::Answer::Yes);
        releaseWith(w, "Segunda caixa conferida.");
    });
    s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->click();
    ASSERT_TRUE(first.shown);
    ASSERT_EQ(listed, 2) << "two of the return's three labels are still blocked";
    // Two of three labels are now released, so the result is still partial, while the situation
    // already reads "Analisado": the two columns are independent.
    EXPECT_EQ(resultOf("BO-1"), "Liberado parcial");
    EXPECT_EQ(s.TbS_Devolucoes->Grid_Devolucao->value(rowOf("BO-1"), "SITUACAO_DESCRICAO").toText(), "Analisado");

    // Second pass: the rest.
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(rowOf("BO-1"));
    ASSERT_TRUE(s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->isEnabled()) << "a label is still blocked";
    OnDialog<quality::TF_BloqueioProducaoDetalheDevolucao> rest([&](auto &w) {
        EXPECT_EQ(int(w.Grid_LoteEntrada->model().displayedRecords().size()), 1);
        // Takes the place of ticking the remaining label by hand; the release that follows covers
        // it.
        w.SpeedButton7->click();
        messages.answerNext(toolkit::Answer::Yes);
        releaseWith(w, "Última caixa conferida.");
    });
    s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->click();
    ASSERT_TRUE(rest.shown);
    EXPECT_EQ(resultOf("BO-1"), "Liberado Integral");
    // The detail button follows the current record, so the row is made current before the check.
    // With no label left blocked, the button is off.
    s.TbS_Devolucoes->Grid_Devolucao->setCurrentRecord(rowOf("BO-1"));
    EXPECT_FALSE(s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->isEnabled());
    messages.clear();
}

TEST_P(DemoWalk, AMockRecallOfTheDemoLotIsSavedFollowedUpAndClosed)
{
    using namespace quality::recall;
    // The box number is a text, leading zeros included. The result is empty when no label matches,
    // hence the fatal check before it is dereferenced.
    const std::optional<StartLabel> start = findStartLabelByBox(database, QStringLiteral("0000100049"));
    ASSERT_TRUE(start);
    const SavedCase saved = saveCase(database, {*start, RecallKey::ProductionLot, CaseKind::Mock,
                                                QStringLiteral("Teste anual de rastreabilidade"), {}});
    // Nine boxes in the case, of which the customers below account for 2 + 1 + 2 = 5.
    EXPECT_EQ(saved.boxes, 9);
    QStringList customers;
    // The loop may use a member of the temporary record: binding the range to it keeps the whole
    // record alive until the loop ends.
    for (const CaseCustomer &c : loadCase(database, saved.id).customers) {
        customers << QStringLiteral("%1: %2").arg(c.cliente).arg(c.boxes);
        StepRecord step;
        // The steps carry the case's own moment, which is why the time to notification comes out
        // as exactly 0 seconds further down.
        step.when = saved.data;
        step.contact = QStringLiteral("Gerente da loja");
        step.boxes = c.boxes;
        step.weight = c.weight;
        step.document = QStringLiteral("Termo de destruição 1");
        // Records every step for every customer with that customer's full boxes and weight. The
        // one record is reused, and only its kind changes.
        for (Step kind : kAllSteps) {
            step.step = kind;
            ASSERT_TRUE(recordStep(database, saved.id, c.codigoCliente, step).written);
        }
    }
    EXPECT_EQ(customers, (QStringList{"Churrascaria Fogo Alto Ltda: 2", "Distribuidora de Carnes Sul Ltda: 1",
                                      QStringLiteral("Supermercados Bom Preço Ltda: 2")}));
    // With all steps recorded, the case closes even though the text passed is empty.
    ASSERT_TRUE(closeCase(database, saved.id, QString()).closed);
    // Loaded again, because the closing is not in anything read earlier.
    const CaseRecord closed = loadCase(database, saved.id);
    EXPECT_EQ(mockTiming(closed).secondsToNotified, std::optional<qint64>(0));
    // Only its presence is checked: the closing moment comes from the run itself, so its value
    // differs each time.
    EXPECT_TRUE(mockTiming(closed).secondsToClosed.has_value());
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoWalk, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
