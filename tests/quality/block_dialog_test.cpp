/*
 * Drives the block and release dialog through its own widgets, then judges it by the message texts
 * it raised and the rows it left behind. In the parametrized tests SetUp() opens and seeds a
 * database and stages two boxes in key list 1; dialog() configures and shows a window, fill()
 * types into it and press() clicks its button. The database and the message recorder outlive a
 * single dialog, so tests that loop over cases clear the messages, and restage the keys where a
 * case writes. The lost-connection test builds its own setup, because it needs a Postgres session
 * that a second one can end.
 */
#include "block_dialog.h"
#include "codefield.h"
#include "database.h"
#include "engines.h"
#include "guard.h"
#include "label_block_detail.h"
#include "lineedits.h"
#include "messages.h"
#include "pictures.h"
#include "printers.h"
#include "query.h"
#include "routines.h"
#include "suite_fixture.h"
#include "translation.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using db::Engine;
using quality::TF_BloqueioProducaoDetalhe;
using testing_support::scalar;

namespace {

// Ids differ from codes on purpose of the checks: sector code 1 has id 11 and reason code 2 has id
// 22, so an id mistaken for a code shows up. Sector 3 and reason 4 are inactive, reason 1 has type
// B and reason 2 type D, which gives the refusal cases a row to hit. Both boxes start free.
const char *const kFixture = R"(
INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, db_user());
INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Central');
INSERT INTO velda_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 100, 'Picanha');
INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo)
  VALUES (11, 1, 'Qualidade', 1), (13, 3, 'Antigo', 0);
INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo)
  VALUES (21, 1, 'Temperatura', 'B', 1), (22, 2, 'Liberado pelo SIF', 'D', 1), (24, 4, 'Velho', 'B', 0);
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado)
  VALUES (1, '01', 1, 10, '2024-05-01 08:00:00', 0), (2, '02', 1, 10, '2024-05-01 08:00:00', 0);
)";

// The colour most of a widget's pixels show on screen: its background.
QColor backgroundOf(QWidget &widget)
{
    // Grabbing paints the widget, so what gets counted is the colour really drawn and not the one
    // its palette claims.
    const QImage image = widget.grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // A colour that was not counted yields 0 from value(), so the first counted colour beats this
    // start value. With 900 white and 40 black pixels the result is white whatever order the hash
    // is walked in; on a tie the colour met first stays.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    // fromRgb() ignores the alpha bits, so the result is opaque.
    return QColor::fromRgb(most);
}

// Runs once per engine. Dialogs are locals of the test bodies, so they are gone before the
// database they were given is destroyed with the fixture.
class BlockDialog : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // The connection has to be adopted before the script and the key calls, which work through
        // it. A fresh suite per test lets the counts below start from zero.
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(kFixture));
        // Key list 1 carries the boxes the dialog works on, by id_lote_entrada and not by box
        // number: keys 1 and 2 are boxes 01 and 02.
        shell::clearKeyList(database, 1);
        shell::addKeyToList(database, 1, 1);
        shell::addKeyToList(database, 1, 2);
    }

    // Sets the operation, "B" to block or "D" to release, and the company before show(), so the
    // window is configured when it first appears. The caller owns the dialog and may keep several
    // open at once.
    std::unique_ptr<TF_BloqueioProducaoDetalhe> dialog(const QString &operation)
    {
        auto d = std::make_unique<TF_BloqueioProducaoDetalhe>(database);
        d->tipoOperacao = operation;
        d->V_CodigoEmpresa = 1;
        d->show();
        d->activateWindow();
        // Focus changes take effect only in the active window, and the tests that leave a field to
        // trigger its lookup depend on them. EXPECT is used because ASSERT cannot return from a
        // function that has a return value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    // Sector and reason are the codes a user types, not ids. Setting the text moves no focus, so
    // the lookup that runs on leaving a field is not what resolves them here; the checks behind
    // the button have to.
    void fill(TF_BloqueioProducaoDetalhe &d, const QString &sector, const QString &reason, const QString &document,
              const QString &note)
    {
        d.SetorResponsavel->edit()->setText(sector);
        d.MotivoBloqueio->edit()->setText(reason);
        d.Edt_NumeroDocumento->setText(document);
        d.Memo_Observacao->setPlainText(note);
    }

    // Presses the dialog's button as a user would: inside the handler guard.
    void press(TF_BloqueioProducaoDetalhe &d) { d.B_Bloquear->click(); }

    // Reads through the session the dialog writes with, so a write left uncommitted would be
    // counted too.
    qint64 count(const char *sql) { return scalar(database, QString::fromUtf8(sql)).toInt(); }

    db::Database database;
    // Tests compare texts() as a whole list, so one message too many fails them, and so do
    // messages left over from an earlier step.
    toolkit::ScriptedMessages messages;
};

// Both windows are alive together, which also shows that the captions belong to the dialog
// instance and not to some shared state. The document number can be typed for a block and is
// disabled for a release.
TEST_P(BlockDialog, CaptionsFollowTheOperation)
{
    auto block = dialog("B");
    EXPECT_EQ(block->windowTitle(), QString::fromUtf8("Bloquear Produção"));
    EXPECT_EQ(block->B_Bloquear->text(), "&Bloquear");
    EXPECT_TRUE(block->Edt_NumeroDocumento->isEnabled());
    auto release = dialog("D");
    EXPECT_EQ(release->windowTitle(), QString::fromUtf8("Desbloquear Produção"));
    EXPECT_EQ(release->B_Bloquear->text(), "Des&bloquear");
    EXPECT_EQ(release->B_Bloquear->toolTip(), QString::fromUtf8("Desbloquear Produção"));
    EXPECT_EQ(release->lblMotivoBloqueio->text(), "Motivo Desbloqueio");
    EXPECT_EQ(release->Lbl_ObservacaoParecer->text(), "Parecer");
    EXPECT_FALSE(release->Edt_NumeroDocumento->isEnabled());
    testing_support::keepPicture(*release, "TF_BloqueioProducaoDetalhe");
}

// The release dialog in each language of the catalogues the build compiles.
TEST_P(BlockDialog, SpeaksTheLanguageOfTheActiveCatalogue)
{
    // A code not found is named by the field's internal name in Portuguese, as the plant knows
    // the message, and by its caption in the other languages.
    const struct {
        // The number passed to activate(). The strings after it are UTF-8 and go through
        // fromUtf8() before they are compared.
        int language;
        const char *title, *button, *opinion, *warning, *notFound;
    } cases[] = {
        {1, "Desbloquear Produção", "Des&bloquear", "Parecer",
         "OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!.",
         "ATENÇÃO! SetorResponsavel não localizada.Por favor verifique."},
        {2, "Desbloquear producción", "Des&bloquear", "Dictamen",
         "¡OPERACIÓN NO PERMITIDA! ¡Para realizar el desbloqueo, es necesario informar el dictamen!.",
         "¡ATENCIÓN! Sector responsable no encontrado. Por favor, verifique."},
        {3, "Release production", "&Release", "Opinion",
         "OPERATION NOT ALLOWED! To release, an opinion must be entered!.",
         "WARNING! Responsible sector not found. Please check."},
    };
    for (const auto &c : cases) {
        // Declared before the dialog, so the catalogue is still there when the dialog is destroyed
        // at the end of the pass, and the next language starts with a new object.
        toolkit::LanguageCatalogues catalogues;
        ASSERT_TRUE(catalogues.activate(c.language));
        auto release = dialog("D");
        EXPECT_EQ(release->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(release->B_Bloquear->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(release->Lbl_ObservacaoParecer->text(), QString::fromUtf8(c.opinion));
        // Sector 1 and release reason 2 are valid, which leaves the opinion as the sole fault.
        // Three spaces count as no opinion, so the expected text asks for one and says nothing of
        // its length.
        fill(*release, "1", "2", "", "   ");
        press(*release);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)}) << c.language;
        messages.clear();
        // Now the opinion has its ten characters and the sector code 9 has no row, so the refusal
        // must come from the sector.
        fill(*release, "9", "2", "", "0123456789");
        press(*release);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.notFound)}) << c.language;
        messages.clear();
    }
}

TEST_P(BlockDialog, RefusalsStopBeforeAnythingIsWritten)
{
    // In Portuguese the placeholder takes the field's internal name, not its caption.
    const QString notFound = QString::fromUtf8("ATENÇÃO! %1 não localizada.Por favor verifique.");
    // Each row breaks one input and keeps the others valid. An empty sector and the reason "0" get
    // the "enter a valid one" text, while a code without a usable row gets "not found"; inactive
    // rows and reasons of the other operation's type count as not found. A document number of
    // blanks is treated as missing. The opinion " 123456789 " has 11 characters as typed but 9
    // without the outer spaces, so it is too short.
    const struct {
        const char *operation, *sector, *reason, *document, *note;
        QString warning;
    } cases[] = {
        {"B", "9", "1", "RNC", "", notFound.arg("SetorResponsavel")},
        {"B", "3", "1", "RNC", "", notFound.arg("SetorResponsavel")}, // inactive
        {"B", "", "1", "RNC", "",
         QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É necessário informar um Setor Responsável Válido. Por favor verifique.")},
        {"B", "1", "4", "RNC", "", notFound.arg("MotivoBloqueio")}, // inactive
        {"B", "1", "2", "RNC", "", notFound.arg("MotivoBloqueio")}, // a release reason
        {"D", "1", "1", "", "0123456789", notFound.arg("MotivoBloqueio")}, // a block reason
        {"B", "1", "0", "RNC", "",
         QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É necessário informar um Motivo Válido. Por favor verifique.")},
        {"B", "1", "1", "   ", "",
         QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo \"Número Documento\".")},
        {"D", "1", "2", "", "   ",
         QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!.")},
        {"D", "1", "2", "", " 123456789 ",
         QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer com "
                           "valor maior que 10 caracteres!.")},
    };
    for (const auto &c : cases) {
        messages.clear();
        auto d = dialog(c.operation);
        fill(*d, c.sector, c.reason, c.document, c.note);
        press(*d);
        EXPECT_EQ(messages.texts(), QStringList{c.warning}) << c.sector << "/" << c.reason;
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    }
    // Checked once after the loop, so a history row written by whichever case fails the test.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), 0);
}

// A box changed by someone else between the staging and the block is left alone and named
// afterwards; a recall's block names shipping and cancelling too, since it leaves those alone.
TEST_P(BlockDialog, LeftAloneBoxesAreNamedInTheWordingOfTheBlock)
{
    // The flag decides what counts as taken meanwhile: without it the case uses a blocked box,
    // with it a shipped one, and the warning's wording changes accordingly.
    const struct {
        bool onlyInStock;
        const char *meanwhile;
        const char *warning;
    } cases[] = {
        {false, "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE numero_caixa = '02'",
         "ATENÇÃO! 1 etiqueta(s) já havia(m) sido bloqueada(s) por outro usuário e não foi(ram) bloqueada(s) "
         "novamente: 02."},
        {true, "UPDATE velda_pcp.lote_entrada SET expedido = 1 WHERE numero_caixa = '02'",
         "ATENÇÃO! 1 etiqueta(s) já havia(m) sido bloqueada(s), expedida(s) ou cancelada(s) por outro usuário e "
         "não foi(ram) bloqueada(s): 02."},
    };
    for (const auto &c : cases) {
        // The first pass leaves both boxes blocked. Without this reset the second would find box
        // 01 taken as well and name two boxes.
        testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 0, expedido = 0, cancelado = 0");
        shell::clearKeyList(database, 1);
        shell::addKeyToList(database, 1, 1);
        shell::addKeyToList(database, 1, 2);
        // Runs after the staging and before the button, so box 02 is free when picked and taken
        // when the block reaches it.
        testing_support::exec(database, QString::fromUtf8(c.meanwhile));
        auto d = dialog("B");
        d->V_SomenteEmEstoque = c.onlyInStock;
        fill(*d, "1", "1", "RNC", "");
        press(*d);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)}) << c.meanwhile;
        messages.clear();
        // One skipped box does not stop the rest: box 01 is still blocked.
        EXPECT_EQ(count("SELECT bloqueado FROM velda_pcp.lote_entrada WHERE numero_caixa = '01'"), 1);
    }
}

// The lookup runs when the field loses focus, hence the steps of setting the text, entering the
// field and moving on to the document number.
TEST_P(BlockDialog, ANotFoundCodeLeavesTheDescriptionEmpty)
{
    auto d = dialog("B");
    d->SetorResponsavel->edit()->setText("1");
    d->SetorResponsavel->edit()->setFocus();
    d->Edt_NumeroDocumento->setFocus();
    EXPECT_EQ(d->SetorResponsavel->caption()->text(), "Qualidade");
    // The id of the row found, 11, and not the typed code 1.
    EXPECT_EQ(TF_BloqueioProducaoDetalhe::fieldId(d->SetorResponsavel->edit()), 11);
    // Starts from a field already resolved to id 11, so the checks below show that the earlier
    // description and id are dropped; 0 stands for no row.
    d->SetorResponsavel->edit()->setText("9");
    d->SetorResponsavel->edit()->setFocus();
    d->Edt_NumeroDocumento->setFocus();
    EXPECT_EQ(d->SetorResponsavel->caption()->text(), "");
    EXPECT_EQ(TF_BloqueioProducaoDetalhe::fieldId(d->SetorResponsavel->edit()), 0);
}

TEST_P(BlockDialog, AnOpinionOfExactlyTenCharactersReleases)
{
    // Held without a document number, as the labels tab releases them.
    database.connection().runScript("UPDATE velda_pcp.lote_entrada SET bloqueado = 1");

    auto release = dialog("D");
    // Twelve characters as typed, ten without the outer spaces: the shortest opinion that passes.
    fill(*release, "1", "2", "", " 0123456789 ");
    press(*release);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.transcript().toStdString();
    EXPECT_EQ(release->result(), QDialog::Accepted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1"), 0);
    // The spaces are left out for the length check but stored with the text. Reason code 2 is
    // saved as id 22, and the two rows are the two staged boxes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0 "
                    "AND id_motivo_bloqueio = 22 AND observacao_parecer = ' 0123456789 '"),
              2);
}

TEST_P(BlockDialog, ADatabaseFailureIsReportedAndRolledBack)
{
    // The session may read but not write, so the block's first write fails.
    database.connection().runScript(GetParam() == Engine::Sqlite ? "PRAGMA query_only = ON"
                                                                 : "SET default_transaction_read_only = on");
    auto d = dialog("B");
    fill(*d, "1", "1", "RNC-6", "");
    press(*d);
    // ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QString::fromUtf8("Falha ao Bloquear os Produtos da Produção!\n")))
        << messages.transcript().toStdString();
    // The fixed first line takes 43 characters with its line break, so a total above 45 needs at
    // least three more after it.
    EXPECT_GT(messages.texts().first().size(), 45) << "the database's own message follows";
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1"), 0);
}

TEST_P(BlockDialog, LabelDetailShowsTheHistoryRowAndAcceptsNothing)
{
    // The detail window shows a stored history row, so a real block has to write one first.
    auto block = dialog("B");
    fill(*block, "1", "1", "RNC-7", "Temperatura acima de 7 graus");
    press(*block);
    // The block writes one row for each of the two boxes, alike in the fields checked below, so
    // the lowest id serves.
    const db::Value idHist = scalar(database, "SELECT MIN(id_hist_bloqueio_lote_entrada) FROM velda_pcp.hist_bloqueio_lote_entrada");

    quality::TF_BloqueioProducaoDetalheEtiqueta detail(database);
    detail.showHistoryRow(idHist);
    detail.show();
    EXPECT_EQ(detail.windowTitle(), "Detalhes Bloqueio");
    // The sector appears as its code 1, with the description beside it, though the row refers to
    // it by id 11.
    EXPECT_EQ(detail.Edt_SetorResponsavel->text(), "1");
    EXPECT_EQ(detail.DBText2->text(), "Qualidade");
    EXPECT_EQ(detail.DBText3->text(), "Temperatura");
    EXPECT_EQ(detail.Edt_NumeroDocumento->text(), "RNC-7");
    EXPECT_EQ(detail.DBMemo1->toPlainText(), "Temperatura acima de 7 graus");
    EXPECT_EQ(detail.DBText5->text(), testing_support::suiteUser(GetParam()));
    EXPECT_FALSE(detail.DBText1->text().isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{detail.Edt_SetorResponsavel, detail.Edt_MotivoBloqueio,
                                                       detail.Edt_NumeroDocumento, detail.btnSetorResponsavel,
                                                       detail.btnMotivoBloqueio, detail.B_Grava, detail.B_Novo})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Read-only and not disabled, so a long text can still be scrolled and selected.
    EXPECT_TRUE(detail.DBMemo1->isReadOnly());
    // Taken from the running palette and not written as a literal, so the comparison holds under
    // whatever style the tests run with.
    const QColor buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Button);
    for (QWidget *w : std::initializer_list<QWidget *>{detail.Edt_SetorResponsavel, detail.Edt_MotivoBloqueio,
                                                       detail.Edt_NumeroDocumento, detail.DBMemo1})
        EXPECT_EQ(backgroundOf(*w).name(), buttonFace.name()) << w->objectName().toStdString() << " is read-only";
    testing_support::keepPicture(detail, "TF_BloqueioProducaoDetalheEtiqueta");

    // An id without a row leaves the fields empty and raises nothing.
    quality::TF_BloqueioProducaoDetalheEtiqueta missing(database);
    missing.showHistoryRow(qint64(987654));
    EXPECT_EQ(missing.Edt_NumeroDocumento->text(), "");
    EXPECT_EQ(missing.DBText2->text(), "");
}

// The TEST_P bodies above run only through this line, once per entry of kEngines.
INSTANTIATE_TEST_SUITE_P(Engines, BlockDialog, testing_support::kEngines, testing_support::engineName);

// The server ends the session while the dialog is open: the failure is worded on the client,
// nothing is written, and what the user tries next says the same instead of crashing.
TEST(BlockDialogOnALostConnection, SaysTheConnectionIsGoneNowAndLater)
{
    // The same seed as the fixture, but with a single box staged and Postgres fixed as the engine,
    // because ending a session needs a server.
    db::Database database;
    database.adopt(testing_support::openFreshSuite(Engine::Postgres));
    database.connection().runScript(QString::fromUtf8(kFixture));
    shell::clearKeyList(database, 1);
    shell::addKeyToList(database, 1, 1);
    toolkit::ScriptedMessages messages;
    TF_BloqueioProducaoDetalhe d(database);
    d.V_CodigoEmpresa = 1;
    d.show();
    d.SetorResponsavel->edit()->setText("1");
    d.MotivoBloqueio->edit()->setText("1");
    d.Edt_NumeroDocumento->setText("RNC-9");

    // A second session is needed to end the first and to read the tables afterwards.
    db::Database other;
    other.adopt(testing_support::openSameSuite(Engine::Postgres));
    // Has to be read while the first session still lives, and through that session, since the
    // function returns its caller's own process id.
    const qint64 pid = scalar(database, "SELECT pg_backend_pid()").toInt();
    scalar(other, "SELECT pg_terminate_backend(CAST(:P AS INTEGER))", {{"P", pid}});
    // pg_terminate_backend() sends a signal and returns without waiting for the process to end.
    // Polling until the row is gone keeps the click from reaching a connection that is still
    // alive.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return scalar(other, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :P", {{"P", pid}}).toInt() == 0;
    }));

    const QString gone = QString::fromUtf8("Feche a tela e entre novamente no sistema.");
    d.B_Bloquear->click();
    ASSERT_EQ(messages.texts().size(), 1) << messages.transcript().toStdString();
    // The dialog's code checks meet the dead connection before the block statements do.
    EXPECT_TRUE(messages.texts().first().startsWith(QString::fromUtf8("A conexão com o banco de dados foi")));
    EXPECT_TRUE(messages.texts().first().endsWith(gone)) << messages.transcript().toStdString();
    EXPECT_EQ(d.result(), QDialog::Rejected);

    messages.clear();
    // A new dialog on the same dead connection: this time the failure comes from the lookup on
    // leaving a field and not from the button.
    TF_BloqueioProducaoDetalhe again(database);
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    again.SetorResponsavel->edit()->setFocus();
    again.SetorResponsavel->edit()->setText("1");
    again.Edt_NumeroDocumento->setFocus(); // leaving the field looks the sector up
    ASSERT_EQ(messages.texts().size(), 1) << messages.transcript().toStdString();
    EXPECT_TRUE(messages.texts().first().endsWith(gone)) << messages.transcript().toStdString();

    // Counted through the second session, which still works and sees committed rows only.
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt(), 0);
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), 0);
}

} // namespace
