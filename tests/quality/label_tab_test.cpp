// The labels tab end to end: the search, the grid's selection and the block and release actions.
#include "screen_fixture.h"

#include "block_dialog_driver.h"
#include "grid_driver.h"
#include "marked_language.h"

#include "block_dialog.h"
#include "choices.h"
#include "codefield.h"
#include "consulta_etiqueta.h"
#include "impressao_etiquetas_mensagem.h"
#include "data_grid.h"
#include "engines.h"
#include "suite_fixture.h"
#include "grid_selection.h"
#include "pictures.h"
#include "lineedits.h"
#include "query.h"
#include "recolhimento_produto.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace quality_test {

namespace {

using testing_support::scalar;


// Drives the screen through its own fields and buttons. `listed()` and `tick()` reach the grid
// through the inherited `screen`, so a test calls `screenOn()` before either.
class LabelTab : public ScreenTest {
protected:
    // Shows the screen and fills in the two filters a plain search demands. The company goes first
    // because the warehouse belongs to it. With 0 in either, a plain search is refused as if the
    // field had been left empty.
    quality::TF_BloqueioProducao &screenOn(qint64 company, qint64 warehouse)
    {
        auto &s = showScreen();
        s.edtEmpresa->setValue(company);
        s.TbS_Etiquetas->edtAlmoxarifado->setValue(warehouse);
        return s;
    }

    QStringList listed()
    {
        // Sorted, so the expected lists say nothing about the order of the grid's rows.
        QStringList boxes = shownValues(*screen->TbS_Etiquetas->cxGridLoteEntrada, "NUMERO_CAIXA");
        boxes.sort();
        return boxes;
    }

    void tick(const QString &box) { tickWhere(*screen->TbS_Etiquetas->cxGridLoteEntrada, "NUMERO_CAIXA", box); }
};

TEST_P(LabelTab, SearchListsTheWarehousesActiveLabels)
{
    auto &s = screenOn(1, 10);
    s.B_Localizar->click();
    EXPECT_EQ(listed(), (QStringList{"000123", "p12"}));
    tick("p12");
    if (GetParam() == db::Engine::Sqlite)
        testing_support::keepPicture(s, "TF_BloqueioProducao_etiquetas");
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_PesoSelecionado->text(), "0,000") << "p12 has no weight";
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_QtdeSelecionado->text(), "1,00");
    EXPECT_TRUE(s.B_ConsultaEtiqueta->isEnabled());
    EXPECT_TRUE(s.B_Bloquear->isEnabled());
    // The list holds unblocked labels by default, so there is something to block and nothing to
    // release.
    EXPECT_FALSE(s.B_Desbloquear->isEnabled());
    s.TbS_Etiquetas->RdG_SituacaoEtiquetas->setItemIndex(1); // "Todas" searches again at once
    EXPECT_EQ(listed(), (QStringList{"000123", "000555", "000999", "p12"}));
    // Clearing the filters also empties the grid, and the totals of the ticked row go back to zero
    // with it.
    s.B_LimparFiltro->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_QtdeSelecionado->text(), "0,00");
}

TEST_P(LabelTab, SearchRefusesMissingFiltersWithTheirWarnings)
{
    // Each case breaks one condition and leaves those before it met, so its own warning is the one
    // that appears. The last has the end one day before the start, 01/03 against 02/03.
    const struct {
        qint64 company, warehouse;
        // A pointer to member, because the screen of a case is not shown yet when the table is
        // built; null means the case sets no date.
        QCheckBox *quality::LabelsTab::*box;
        const char *start, *end;
        const char *warning;
    } cases[] = {
        {0, 10, nullptr, "", "", "Atenção! Informe o campo Empresa!"},
        {1, 0, nullptr, "", "", "Atenção! Informe o campo Almoxarifado!"},
        {1, 10, &quality::LabelsTab::ckbDataAbate, "", "",
         "ATENÇÃO! É necessário informar a Data Abate Inicial. Por favor verifique."},
        {1, 10, &quality::LabelsTab::ckbDataAbate, "01/03/2024", "",
         "ATENÇÃO! É necessário informar a Data Abate Final. Por favor verifique."},
        {1, 10, &quality::LabelsTab::ckbDataAbate, "02/03/2024", "01/03/2024",
         "ATENÇÃO! A Data Abate Final deverá ser maior ou igual a Data Abate Inicial. Por favor verifique."},
    };
    for (const auto &c : cases) {
        auto &s = screenOn(c.company, c.warehouse);
        if (c.box) {
            (s.TbS_Etiquetas->*c.box)->setChecked(true);
            s.TbS_Etiquetas->edtDataAbateIni->setText(QString::fromUtf8(c.start));
            s.TbS_Etiquetas->edtDataAbateFim->setText(QString::fromUtf8(c.end));
        }
        s.B_Localizar->click();
        // Exactly one message: the search stops at the first failed check, before the query is
        // opened.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
        messages.clear();
    }
}

TEST_P(LabelTab, APalletReferenceShowsThatPalletsLabelsThroughTheButtonToo)
{
    // No company and no warehouse, which a plain search refuses: a pallet reference typed in the
    // label field does not need them. 'P900' leads to the pallet's first label and from there to a
    // search by product and pallet, and the fields used on the way are emptied afterwards.
    auto &s = screenOn(0, 0);
    s.TbS_Etiquetas->ckbEtiqueta->setChecked(true);
    s.TbS_Etiquetas->edtEtiqueta->setText("P900");
    s.B_Localizar->click();
    EXPECT_EQ(listed(), QStringList{"000124"}) << "the first label's product, on that pallet";
    EXPECT_EQ(s.TbS_Etiquetas->edtEtiqueta->text(), "");
    EXPECT_TRUE(s.TbS_Etiquetas->edtPallet->plainText().isEmpty()) << "the pallet filter is put back";
}

TEST_P(LabelTab, OriginItemOfAnotherReceivingOrderStopsTheSearchWithOneWarning)
{
    // A typed label number runs its own search when it is read: refused there, the search ends.
    for (const char *label : {"", "000123"}) {
        SCOPED_TRACE(label);
        auto &s = screenOn(1, 10);
        if (*label) {
            s.TbS_Etiquetas->ckbEtiqueta->setChecked(true);
            s.TbS_Etiquetas->edtEtiqueta->setText(QString::fromLatin1(label));
        }
        // Item 402 belongs to another order than 71, and the two fields are checked against each
        // other before the query opens.
        s.TbS_Etiquetas->edtOrdemRecebimento->setValue(71);
        s.TbS_Etiquetas->edtRastreioOrigem->setValue(402);
        s.B_Localizar->click();
        // A list of one string: were the refusal in the label's own search not passed on, the
        // button would go on and warn a second time.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(
                                        "Atenção! O Rastreio Origem \"402\" não pertence a Ordem de Recebimento \"71\"!")});
        EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
        messages.clear();
    }
}

TEST_P(LabelTab, OriginWarningTakesItsWordOrderFromTheCatalogue)
{
    // The warning is translated when it is shown, so the catalogue is declared before the screen
    // and kept for the whole test.
    testing_support::MarkedLanguage catalogue({"quality::LabelsTab"});
    // The translation names %2 before %1. Values are matched by number and not by position, so 71
    // still goes with the order and 402 with the origin item; a text glued together from pieces
    // could not be turned round like this.
    catalogue.set("Atenção! O Rastreio Origem \"%1\" não pertence a Ordem de Recebimento \"%2\"!",
                  "Orden \"%2\": el rastreo \"%1\" no pertenece.");
    auto &s = screenOn(1, 10);
    s.TbS_Etiquetas->edtOrdemRecebimento->setValue(71);
    s.TbS_Etiquetas->edtRastreioOrigem->setValue(402);
    s.B_Localizar->click();
    EXPECT_EQ(messages.texts(), QStringList{"Orden \"71\": el rastreo \"402\" no pertenece."});
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
    messages.clear();
}

// A status is a word of the module: shown and filtered in the session's language, while the
// block's check reads it as the statement stored it.
TEST_P(LabelTab, StatusesReadInTheLanguageAndTheBlockStillChecksThemAsStored)
{
    // The dialog needs a sector and a reason to choose from. Their ids (11 and 21) differ from
    // their codes (both 1), and the dialog is filled in by code.
    run("INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (11, 1, 'Qualidade')");
    run("INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) "
        "VALUES (21, 1, 'Temperatura', 'B')");
    // Shows each fixed word in brackets, so a translated word can be told from the stored one. It
    // is in place before the screen opens.
    const testing_support::MarkedLanguage words({"shell::FixedWords"});
    auto &s = screenOn(1, 10);
    s.B_Localizar->click();
    toolkit::GridModel &grid = s.TbS_Etiquetas->cxGridLoteEntrada->model();
    const int status = grid.columnIndex("STATUS");
    QStringList shown;
    for (int record : grid.displayedRecords())
        shown << grid.displayText(record, status);
    EXPECT_EQ(shown, (QStringList{"[Produzida]", "[Produzida]"}));
    // The bracket is only in the displayed text: a filter comparing the stored 'Produzida' would
    // find no row.
    grid.setFilter(status, "[Prod");
    EXPECT_EQ(grid.displayedRecords().size(), 2u) << "the filter row reads what is shown";
    grid.clearFilters();

    // The status check has to compare the stored word. Were it to compare '[Produzida]', this
    // label would be refused as neither produced, returned nor received.
    tick("000123");
    // The answer and the dialog's handler have to be set up before the click, because the click
    // returns only after the question and the dialog are done.
    messages.answerNext(toolkit::Answer::Yes);
    OnBlockDialog blocking([](quality::TF_BloqueioProducaoDetalhe &d) {
        d.SetorResponsavel->edit()->setText("1");
        d.MotivoBloqueio->edit()->setText("1");
        d.Edt_NumeroDocumento->setText("RNC-12");
        d.B_Bloquear->click();
    });
    s.B_Bloquear->click();
    EXPECT_TRUE(blocking.shown) << messages.transcript().toStdString();
    EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE numero_caixa = '000123'").toInt(), 1);
    messages.clear();
}

// Qt takes a letter shared by two buttons as ambiguous and clicks neither, so the screen has to
// settle it in favour of the search.
TEST_P(LabelTab, AltLSearchesAlthoughLimparFiltrosCarriesTheLetterToo)
{
    auto &s = screenOn(1, 10);
    s.TbS_Etiquetas->edtAlmoxarifado->setFocus();
    QTest::keyClick(s.TbS_Etiquetas->edtAlmoxarifado, Qt::Key_L, Qt::AltModifier);
    // The click can come after `keyClick` has returned, hence the wait of up to two seconds.
    // Without an open query the checks below would say nothing, so the test ends here on failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.TbS_Etiquetas->Q_LoteEntrada.isActive(); }, 2000)) << "\"&Localizar\" was clicked";
    EXPECT_EQ(listed(), (QStringList{"000123", "p12"}));
    EXPECT_EQ(s.TbS_Etiquetas->edtAlmoxarifado->value(), 10) << "\"&Limpar Filtros\" was not";
}

TEST_P(LabelTab, TheListStaysOnTheRowTheGridHighlights)
{
    // p12 is blocked and 000123 is not, so the detail button shows which of the two rows is
    // current.
    run("UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE numero_caixa = 'p12'");
    auto &s = screenOn(1, 10);
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(2); // "Todos" searches
    toolkit::DataGrid &grid = *s.TbS_Etiquetas->cxGridLoteEntrada;
    const int box = grid.model().columnIndex("NUMERO_CAIXA");
    // The cases run in turn on one grid, each from the state the last one left. The first filter
    // leaves only p12 in view, so it becomes current; the second does the same for 000123.
    // Clearing, sorting downwards and grouping hide nothing, so 000123 stays current although p12
    // now sorts above it.
    const struct {
        const char *rebuild;
        std::function<void()> act;
        const char *current;
    } cases[] = {
        {"filter showing p12", [&] { grid.model().setFilter(box, "p12"); }, "p12"},
        {"filter showing 000123", [&] { grid.model().setFilter(box, "000123"); }, "000123"},
        {"filter cleared, sorted", [&] {
             grid.model().clearFilters();
             grid.model().sortBy(box, Qt::DescendingOrder);
         }, "000123"},
        {"grouped", [&] { grid.groupBy({grid.model().columnIndex("STATUS")}); }, "000123"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rebuild);
        c.act();
        // The query has to move with the grid: the record number must agree on both sides, not
        // just the box number.
        EXPECT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.field("NUMERO_CAIXA").toText(), c.current);
        EXPECT_EQ(grid.currentRecord(), s.TbS_Etiquetas->Q_LoteEntrada.recNo());
        EXPECT_EQ(s.TbS_Etiquetas->Spb_DetalhesBloqueio->isEnabled(), QString::fromLatin1(c.current) == "p12")
            << "the detail button follows the highlighted row";
    }
}

TEST_P(LabelTab, TickedRowsHiddenByTheFilterRowAreCheckedAsTheyAreStaged)
{
    // 000123 blocked under document RNC-40, p12 blocked without a document, 000126 free.
    run("INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (11, 1, 'Qualidade')");
    run("INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) "
        "VALUES (21, 1, 'Temperatura', 'B')");
    run("INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
        "id_motivo_bloqueio, numero_documento, data_bloqueio) VALUES (40, 1, 11, 21, 'RNC-40', '2024-06-03 17:30:00')");
    // Ids 1 and 6 are 000123 and p12. The null document in the second entry keeps p12 clear of the
    // rule about labels with a document number.
    run("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
        "bloqueado, id_bloqueio_lote_entrada, numero_documento, data_operacao) VALUES "
        "(1, 11, 21, 1, 40, 'RNC-40', '2024-06-03 17:30:00'), (6, 11, 21, 1, NULL, NULL, '2024-06-03 17:30:00')");
    run("UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada IN (1, 6)");
    run("INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
        "data_producao, cancelado, expedido) VALUES (7, '000126', 1, 10, '2024-03-05 00:00:00', 0, 0)");
    // In each case a ticked row is out of sight when the button is clicked. First the hidden
    // 000123 has a document, so the release is refused although the visible p12 has none; then the
    // hidden p12 is blocked while 000126 is free, so the mix is refused; last the only ticked row
    // is hidden, and it still counts as a selection, because the confirmation appears instead of
    // the request to select labels.
    const struct {
        const char *ticked[2];
        const char *shown; // the filter row's text on the box number
        bool release;
        const char *message;
    } cases[] = {
        {{"p12", "000123"}, "p12", true,
         "Para desbloquear etiquetas que possuem Número de Documento, utilize a aba Documentos Bloqueados! Por favor, "
         "refaça a seleção!"},
        {{"000126", "p12"}, "000126", false,
         "Não é permitido selecionar etiquetas Bloqueadas e Desbloqueadas ao mesmo tempo! Por favor, refaça a seleção!"},
        {{"000126", nullptr}, "p12", false, "Confirma o Bloqueio dos Produtos selecionados?"}, // answered No
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        auto &s = screenOn(1, 10);
        s.TbS_Etiquetas->RdG_Situacao->setItemIndex(2); // "Todos" searches
        // Ticked before the filter is set, while the rows are still in view.
        for (const char *box : c.ticked)
            if (box)
                tick(QString::fromLatin1(box));
        toolkit::DataGrid &grid = *s.TbS_Etiquetas->cxGridLoteEntrada;
        grid.model().setFilter(grid.model().columnIndex("NUMERO_CAIXA"), c.shown);
        (c.release ? s.B_Desbloquear : s.B_Bloquear)->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        messages.clear();
    }
}

TEST_P(LabelTab, BlockingTheSelectionThroughTheDialogAndReleasingIt)
{
    run("INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (11, 1, 'Qualidade')");
    run("INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) "
        "VALUES (21, 1, 'Temperatura', 'B')");
    auto &s = screenOn(1, 10);
    s.B_Localizar->click();
    tick("000123");
    EXPECT_EQ(s.TbS_Etiquetas->Lbl_QtdeSelecionado->text(), "1,00");

    messages.answerNext(toolkit::Answer::Yes);
    OnBlockDialog blocking([](quality::TF_BloqueioProducaoDetalhe &d) {
        d.SetorResponsavel->edit()->setText("1");
        d.MotivoBloqueio->edit()->setText("1");
        d.Edt_NumeroDocumento->setText("RNC-10");
        d.B_Bloquear->click();
    });
    s.B_Bloquear->click();
    ASSERT_TRUE(blocking.shown);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Confirma o Bloqueio dos Produtos selecionados?")});
    messages.clear();
    EXPECT_EQ(listed(), QStringList{"p12"}) << "searched again: the blocked label left the unblocked list";
    EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE numero_caixa = '000123'").toInt(), 1);

    // A label blocked under a document is released from the documents tab, not here.
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(1);
    // Changing the group searched again for blocked labels, which is what brings 000123 back to be
    // ticked.
    tick("000123");
    s.B_Desbloquear->click();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(
                                    "Para desbloquear etiquetas que possuem Número de Documento, utilize a aba "
                                    "Documentos Bloqueados! Por favor, refaça a seleção!")});
    messages.clear();
}

TEST_P(LabelTab, BlocksTheThreeAllowedStatusesUnderOneDocument)
{
    run("INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao) VALUES (11, 1, 'Qualidade')");
    run("INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo) "
        "VALUES (21, 1, 'Temperatura', 'B')");
    // Labels get their status from what they are linked to: the receiving item makes 'REC'
    // received and the return item makes 'DEV' returned. The return lot is inserted before the
    // item that refers to it.
    run("INSERT INTO velda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1, 71)");
    run("INSERT INTO velda_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (1, 91)");
    run("INSERT INTO velda_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao) VALUES (1, 1)");
    run("INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
        "data_producao, id_item_recepcao_produto, id_item_lote_devolucao) VALUES "
        "(7, 'REC', 1, 10, '2024-03-05 00:00:00', 1, NULL), (8, 'DEV', 1, 10, '2024-03-05 00:00:00', NULL, 1)");
    auto &s = screenOn(1, 10);
    s.B_Localizar->click();
    for (const char *box : {"000123", "REC", "DEV"})
        tick(QString::fromLatin1(box));

    // No at the confirmation: nothing written, no dialog.
    OnBlockDialog never([](quality::TF_BloqueioProducaoDetalhe &) {});
    messages.answerNext(toolkit::Answer::No);
    s.B_Bloquear->click();
    EXPECT_FALSE(never.shown);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), 0);
    messages.clear();

    // The ticks outlive the No: the second click blocks the same three labels without ticking them
    // again.
    messages.answerNext(toolkit::Answer::Yes);
    OnBlockDialog blocking([](quality::TF_BloqueioProducaoDetalhe &d) {
        d.SetorResponsavel->edit()->setText("1");
        d.MotivoBloqueio->edit()->setText("1");
        d.Edt_NumeroDocumento->setText("RNC-11");
        d.B_Bloquear->click();
    });
    s.B_Bloquear->click();
    messages.clear();
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), 1);
    // '1/3' means one distinct document id over three history entries, so the three labels went
    // under a single document. A document for each label would give '3/3'.
    EXPECT_EQ(scalar(database, "SELECT COUNT(DISTINCT id_bloqueio_lote_entrada) || '/' || COUNT(*) "
                               "FROM velda_pcp.hist_bloqueio_lote_entrada WHERE numero_documento = 'RNC-11'")
                  .toText(),
              "1/3");
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1").toInt(), 3);
    EXPECT_EQ(listed(), QStringList{"p12"}) << "the grid shows the new state after the automatic search";
}

TEST_P(LabelTab, SearchWithoutAnyFilterAsksFirst)
{
    // Codes that filter nothing, yet a company granted to the user and a warehouse of it, as
    // every search checks both first.
    run("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (-1, 'Sem código')");
    // -1 gives the binding no value, while 0 would be refused earlier as an empty field; rows
    // under -1 have to exist for the company and warehouse checks to pass.
    run("INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (-1, -1, 'Sem código')");
    testing_support::exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (-1, :U)",
                          {{"U", testing_support::suiteUser(GetParam())}});
    auto &s = screenOn(-1, -1);
    messages.answerNext(toolkit::Answer::No);
    s.B_Localizar->click();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("ATENÇÃO! Não foi utilizado nenhum filtro de consulta, "
                                                              "isto poderá deixar a consulta lenta. Deseja prosseguir?")});
    // No leaves the query closed; the second click goes through with Yes and opens it, whatever
    // number of rows it finds.
    EXPECT_FALSE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
    messages.clear();
    messages.answerNext(toolkit::Answer::Yes);
    s.B_Localizar->click();
    EXPECT_TRUE(s.TbS_Etiquetas->Q_LoteEntrada.isActive());
    messages.clear();
}

TEST_P(LabelTab, SelectionChecksBeforeAnyKeyIsStaged)
{
    run("UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE numero_caixa = 'p12'");
    auto &s = screenOn(1, 10);
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(2); // "Todos": both buttons enabled
    EXPECT_TRUE(s.B_Bloquear->isEnabled());
    EXPECT_TRUE(s.B_Desbloquear->isEnabled());

    s.B_Bloquear->click();
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!")});
    messages.clear();

    tick("000123");
    tick("p12");
    s.B_Bloquear->click();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Não é permitido selecionar etiquetas Bloqueadas e "
                                                              "Desbloqueadas ao mesmo tempo! Por favor, refaça a seleção!")});
    messages.clear();

    // 000999 is listed only among all labels, and the unblocked state leaves out p12, so neither
    // the mix nor an empty selection can be the cause of this refusal. Each change searches again.
    s.TbS_Etiquetas->RdG_SituacaoEtiquetas->setItemIndex(1);
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(0);
    tick("000999"); // cancelled
    s.B_Bloquear->click();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(
                                    "ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | "
                                    "Devolvida | Recepcionada) para realizar esta operação. Por favor verifique.")});
    messages.clear();
    EXPECT_EQ(s.TbS_Etiquetas->Q_LoteEntrada.field("NUMERO_CAIXA").toText(), "000999") << "the list stays on the refused label";
}

TEST_P(LabelTab, BlockDetailShowsTheCurrentLabelsBlock)
{
    auto &s = screenOn(1, 10);
    run("UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE numero_caixa = 'p12'");
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(1);
    EXPECT_EQ(listed(), QStringList{"p12"});
    // No row is clicked: the button follows the row that is current once the search ends.
    EXPECT_TRUE(s.TbS_Etiquetas->Spb_DetalhesBloqueio->isEnabled()) << "enabled on a blocked row";
    s.TbS_Etiquetas->RdG_Situacao->setItemIndex(0);
    EXPECT_FALSE(s.TbS_Etiquetas->Spb_DetalhesBloqueio->isEnabled());
}

TEST_P(LabelTab, DoubleClickAndTheButtonOpenTheInquiryOnTheCurrentLabel)
{
    auto &s = screenOn(1, 10);
    s.B_Localizar->click();
    ASSERT_EQ(listed(), (QStringList{"000123", "p12"}));
    for (const bool byButton : {false, true}) {
        const int p12 = recordWhere(*s.TbS_Etiquetas->cxGridLoteEntrada, "NUMERO_CAIXA", "p12");
        // The button works on the current record, so p12 is made current; the double click names
        // its record in the signal.
        s.TbS_Etiquetas->cxGridLoteEntrada->setCurrentRecord(p12);
        QString opened;
        // The small plant has no barcode layout: the inquiry's own message box is closed.
        OnDialog<inquiry::TF_ImpressaoEtiquetasMensagem> message([](inquiry::TF_ImpressaoEtiquetasMensagem &) {});
        OnDialog<inquiry::TF_ConsultaEtiqueta> inquiring(
            [&](inquiry::TF_ConsultaEtiqueta &w) { opened = w.edtCodBar->text(); });
        if (byButton)
            s.B_ConsultaEtiqueta->click();
        else
            Q_EMIT s.TbS_Etiquetas->cxGridLoteEntrada->recordDoubleClicked(p12);
        EXPECT_TRUE(inquiring.shown) << byButton;
        EXPECT_EQ(opened, "p12") << byButton;
    }
}

TEST_P(LabelTab, TheGridMenuStartsARecallFromTheCurrentLabelOnTheLabelGridOnly)
{
    auto &s = screenOn(1, 10);
    // Asks for the menu as a right click on that grid would, and copies its actions. One popup
    // serves the whole screen and its content depends on the grid, so it is hidden again before
    // the next request.
    const auto menuOf = [&s](toolkit::DataGrid *grid) {
        Q_EMIT grid->contextMenuRequested(s.mapToGlobal(QPoint(50, 50)));
        const QList<QAction *> items = s.PopupMenuGrid->actions();
        s.PopupMenuGrid->hide();
        return items;
    };
    EXPECT_FALSE(s.TbS_Etiquetas->RecolhimentoProduto->isEnabled()) << "nothing listed yet";
    s.B_Localizar->click();
    ASSERT_EQ(menuOf(s.TbS_Etiquetas->cxGridLoteEntrada),
              (QList<QAction *>{s.AtivarFiltrosDinamicos, s.TbS_Etiquetas->RecolhimentoProduto}));
    // Asked after the label grid, so it also shows that the recall action is taken out again for
    // another grid.
    EXPECT_EQ(menuOf(s.TbS_DocumentosBloqueados->Grid_DocumentosBloqueados),
              QList<QAction *>{s.AtivarFiltrosDinamicos});

    s.TbS_Etiquetas->cxGridLoteEntrada->setCurrentRecord(0);
    const QString current = s.TbS_Etiquetas->Q_LoteEntrada.field("NUMERO_CAIXA").toText();
    QString opened;
    // `trigger()` does not return while the recall window is open, so a timer finds the window,
    // reads its field and closes it from inside that wait. Without the timer the test would hang
    // there.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (auto *window = qobject_cast<quality::recall::TF_RecolhimentoProduto *>(w); window && window->isVisible()) {
                opened = window->edtCodBar->text();
                window->close();
            }
    });
    poll.start(20);
    s.TbS_Etiquetas->RecolhimentoProduto->trigger();
    // A refusal shown as a message would also leave `opened` empty; checking the messages first
    // tells the two apart.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.transcript().toStdString();
    EXPECT_EQ(opened, current);
}

INSTANTIATE_TEST_SUITE_P(Engines, LabelTab, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
