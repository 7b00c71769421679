// The return block's detail window: its header, the labels still blocked under the block, the
// selection with its totals, and the partial release of the picked labels.
#include "screen_fixture.h"

#include "block_dialog_driver.h"
#include "grid_driver.h"

#include "choices.h"

#include "data_grid.h"
#include "engines.h"
#include "lineedits.h"
#include "pictures.h"
#include "query.h"
#include "return_block_detail.h"
#include "signing.h"
#include "routines.h"
#include "suite_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace quality_test {

namespace {

using testing_support::scalar;
using ReturnWindow = quality::TF_BloqueioProducaoDetalheDevolucao;

// Return block 30 of company 1 on report 96 (order 7101, invoice 1234 "NFE" series "1"), with
// labels "DEV-01" to "DEV-05" (weights 1 to 5). "DEV-05" was blocked again under block 31 later,
// so block 30 still blocks four labels.
const char *const kReturnBlock[] = {
    "INSERT INTO velda_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) VALUES "
    "(11, 1, 'Qualidade', 1), (12, 2, 'Expedição', 0)",
    "INSERT INTO velda_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo_motivo_bloqueio, descricao, tipo, ativo) VALUES "
    "(21, 1, 'Temperatura', 'B', 1), (22, 2, 'Liberado', 'D', 1)",
    "INSERT INTO velda_ven.pedido (sequencial_pedido, data_emissao, codigo_cliente) VALUES "
    "(7101, '2024-03-01 10:00:00', 51)",
    "INSERT INTO velda_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_cliente) VALUES "
    "(8101, 1234, '1', 'NFE', 51)",
    "INSERT INTO velda_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, sequencial_pedido, "
    "sequencial_nota_entrada, operacao, gera_recepcao_fisica, data) VALUES "
    "(96, 51, 7101, 8101, 'I', 1, '2024-03-05 00:00:00')",
    "INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, "
    "data_producao, cancelado, expedido, bloqueado, peso) VALUES "
    "(11, 'DEV-01', 1, 10, '2024-03-05 00:00:00', 0, 0, 1, 1), (12, 'DEV-02', 1, 10, '2024-03-05 00:00:00', 0, 0, 1, 2), "
    "(13, 'DEV-03', 1, 10, '2024-03-05 00:00:00', 0, 0, 1, 3), (14, 'DEV-04', 1, 10, '2024-03-05 00:00:00', 0, 0, 1, 4), "
    "(15, 'DEV-05', 1, 10, '2024-03-05 00:00:00', 0, 0, 1, 5)",
    "INSERT INTO velda_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, codigo_empresa, id_setor_industria, "
    "id_motivo_bloqueio, numero_documento, observacao, usuario_bloqueio, data_bloqueio, id_boletim_ocorrencia_dev) "
    "VALUES (30, 1, 11, 21, 'DEV-96', 'Devolução do cliente', 'expedicao', '2024-03-06 09:00:00', 96), "
    "(31, 1, 11, 21, 'RNC-31', NULL, 'qualidade', '2024-03-07 09:00:00', NULL)",
    "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
    "bloqueado, data_operacao, id_bloqueio_lote_entrada, numero_documento) VALUES "
    "(11, 11, 21, 1, '2024-03-06 09:00:00', 30, 'DEV-96'), (12, 11, 21, 1, '2024-03-06 09:00:00', 30, 'DEV-96'), "
    "(13, 11, 21, 1, '2024-03-06 09:00:00', 30, 'DEV-96'), (14, 11, 21, 1, '2024-03-06 09:00:00', 30, 'DEV-96'), "
    "(15, 11, 21, 1, '2024-03-06 09:00:00', 30, 'DEV-96'), (15, 11, 21, 1, '2024-03-07 09:00:00', 31, 'RNC-31')",
};

// Fixture for the return block's window, run once per database engine. SetUp() loads the rows
// above, openWindow() gives a window whose inputs would pass the release checks, and the small
// helpers turn grid, totals and tables into strings or counts that a test can compare at once. An
// answer to a question is queued in messages before the click that asks it, and messages is
// cleared before texts are compared again.
class ReturnDetail : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Array order matters: sectors, reasons, the order and the invoice go in before the rows
        // that name their ids, and the blocks before their history.
        for (const char *statement : kReturnBlock)
            run(QString::fromUtf8(statement));
    }

    // The window on block 30, shown, with the release inputs filled.
    std::unique_ptr<ReturnWindow> openWindow(const char *sector = "1", const char *reason = "2",
                                             const char *opinion = "Devolução analisada")
    {
        auto w = std::make_unique<ReturnWindow>(database);
        w->loadBlock(30);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // The inputs take codes, not row ids: sector "1" is id 11 and reason "2" is id 22, the ids
        // a release writes to the history. The defaults meet each check that RefusalsWriteNothing
        // exercises: an active sector, a reason of type 'D' and an opinion of 19 characters. They
        // are filled in after loadBlock(), so that loading can't replace them.
        w->Edt_SetorResponsavel->setText(QString::fromUtf8(sector));
        w->Edt_MotivoBloqueio->setText(QString::fromUtf8(reason));
        w->DBMemo2->setPlainText(QString::fromUtf8(opinion));
        return w;
    }

    static QStringList labelsOf(const ReturnWindow &w) { return shownValues(*w.Grid_LoteEntrada, "NUMERO_CAIXA"); }
    static void tick(ReturnWindow &w, const QString &box) { tickWhere(*w.Grid_LoteEntrada, "NUMERO_CAIXA", box); }

    // Count and weight of the ticked labels in one string. With DEV-02 and DEV-04 ticked the
    // weights 2 and 4 give "2,00|6,000".
    static QString totals(const ReturnWindow &w)
    {
        return w.Lbl_QtdeDevolucaoSelecionado->text() + u'|' + w.Lbl_PesoDevolucaoSelecionado->text();
    }

    // The block flags of DEV-01 to DEV-05.
    QString flags()
    {
        db::Query query(database);
        // Ordering by id ties each position to a label: "1,0,1,0,1" means DEV-02 and DEV-04 are
        // free and the others blocked.
        query.sql() << "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 11 AND 15 "
                       "ORDER BY id_lote_entrada";
        query.open();
        QStringList values;
        for (int row = 0; row < query.recordCount(); ++row)
            values << query.value(row, 0).toText();
        return values.join(u',');
    }

    // Counts the rows under key 10, the key under which picked label ids are staged for a release.
    // It should be back at 0 once the window has finished with them, whichever way the user
    // answered.
    qint64 stagedKeys() { return scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 10").toInt(); }
};

TEST_P(ReturnDetail, ReleasingTwoOfTheBlocksLabelsMarksItAnalysed)
{
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), "Detalhes Bloqueio");
    EXPECT_EQ(w->DBTextResultado->text(), QString::fromUtf8("Não liberado"));
    EXPECT_EQ(w->DBTextSituacao->text(), QString::fromUtf8("PENDENTE DE ANÁLISE"));
    EXPECT_EQ(w->DBTextBO->text(), "96");
    EXPECT_EQ(w->DBTextPedido->text(), "7101");
    EXPECT_EQ(w->DBTextNotaEntrada->text() + w->DBTextEspecie->text() + w->DBTextSerie->text(), "1234NFE1");
    EXPECT_EQ(w->DBMemo1->toPlainText(), QString::fromUtf8("Devolução do cliente"));
    // DEV-05 has a history row under block 30 too, but its later row belongs to block 31, so it is
    // not listed here.
    EXPECT_EQ(labelsOf(*w), (QStringList{"DEV-01", "DEV-02", "DEV-03", "DEV-04"}));
    EXPECT_EQ(totals(*w), "0,00|0,000");

    // Ticks the whole list: four labels weighing 1 + 2 + 3 + 4 = 10. The next button unticks it
    // again, which leaves a known start for the two single ticks.
    w->SpeedButton7->click();
    EXPECT_EQ(totals(*w), "4,00|10,000");
    w->SpeedButton9->click();
    EXPECT_EQ(totals(*w), "0,00|0,000");
    tick(*w, "DEV-02");
    tick(*w, "DEV-04");
    EXPECT_EQ(totals(*w), "2,00|6,000");
    // One engine is enough for the picture. It is taken while two labels are ticked and before the
    // release closes the window.
    if (GetParam() == db::Engine::Sqlite)
        testing_support::keepPicture(*w, "TF_BloqueioProducaoDetalheDevolucao");

    // The confirmation opens inside click(), so its answer has to be waiting beforehand.
    messages.answerNext(toolkit::Answer::Yes);
    w->B_Desbloqueio->click();
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("Confirma o Desbloqueio da(s) Etiqueta(s) selecionada(s)?")});
    messages.clear();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // DEV-02 and DEV-04 are freed. DEV-05 keeps its 1 because block 31 holds it, not this block.
    EXPECT_EQ(flags(), "1,0,1,0,1");
    EXPECT_EQ(stagedKeys(), 0);
    // One release row per picked label. Each keeps block 30 and its document number, and carries
    // the release reason 22 in place of the blocking reason 21.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0 "
                               "AND id_bloqueio_lote_entrada = 30 AND numero_documento = 'DEV-96' "
                               "AND id_setor_industria = 11 AND id_motivo_bloqueio = 22")
                  .toInt(),
              2);

    // Opened again: analysed, partly released, the two other labels still listed.
    auto again = openWindow();
    // The new window reads the state from the database. The block counts as analysed after a first
    // release, while the result stays partial because DEV-01 and DEV-03 are still blocked.
    EXPECT_EQ(again->DBTextSituacao->text(), "ANALISADO");
    EXPECT_EQ(again->DBTextResultado->text(), "Liberado parcial");
    EXPECT_EQ(again->DBMemo2->toPlainText(), QString::fromUtf8("Devolução analisada")) << "the block's opinion";
    EXPECT_EQ(labelsOf(*again), (QStringList{"DEV-01", "DEV-03"}));
}

TEST_P(ReturnDetail, RestoringTheMinimizedWindowKeepsItsTicks)
{
    auto w = openWindow();
    tick(*w, "DEV-02");
    // Minimizing and restoring can make a window react as if shown anew. If that loaded the list
    // again, the user's ticks would be lost without notice.
    w->setWindowState(Qt::WindowMinimized);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(shownValues(*w->Grid_LoteEntrada, "SELECIONADO"), (QStringList{"0", "1", "0", "0"}))
        << "the label list was not opened again";
    EXPECT_EQ(totals(*w), "1,00|2,000");
}

TEST_P(ReturnDetail, RefusalsWriteNothing)
{
    // Each case spoils one input and leaves the others valid, so the warning can come only from
    // that input. A sector of "0" counts as missing, just like an empty reason. The opinion is
    // measured without its outer spaces: "  123456789  " has 13 characters but only 9 count.
    // Reason 1 is of type 'B', and sector 2 has ativo = 0.
    const struct {
        const char *sector, *reason, *opinion;
        bool pick;
        const char *warning;
    } cases[] = {
        {"0", "2", "Devolução analisada", true, "ATENÇÃO! É necessário informar o campo \"Setor Responsável\"."},
        {"1", "", "Devolução analisada", true, "ATENÇÃO! É necessário informar o campo \"Motivo Desbloqueio\"."},
        {"1", "2", "   ", true, "ATENÇÃO! É necessário informar o campo Parecer para o Desbloqueio!."},
        {"1", "2", "  123456789  ", true,
         "ATENÇÃO! Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 caracteres!."},
        {"1", "1", "Devolução analisada", true, "Motivo Bloqueio Temperatura não é do tipo de Desbloqueio."},
        {"2", "2", "Devolução analisada", true, "Setor Responsável Expedição inativo no sistema."},
        {"1", "2", "Devolução analisada", false,
         "ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!"},
    };
    for (const auto &c : cases) {
        // A new window for each case keeps inputs and ticks from carrying over to the next.
        auto w = openWindow(c.sector, c.reason, c.opinion);
        if (c.pick)
            tick(*w, "DEV-01");
        w->B_Desbloqueio->click();
        // The warning must be the only text, which also shows that the confirmation was never
        // reached.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_TRUE(w->isVisible());
        messages.clear();
    }
    // Checked once after all the cases: a write by any of them would still show here, in the label
    // flags or in the block's release date.
    EXPECT_EQ(flags(), "1,1,1,1,1");
    EXPECT_TRUE(scalar(database, "SELECT data_desbloqueio FROM velda_pcp.bloqueio_lote_entrada "
                                 "WHERE id_bloqueio_lote_entrada = 30").isNull());
}

TEST_P(ReturnDetail, NoAtTheConfirmationKeepsTheWindowAndClearsTheStagedLabels)
{
    auto w = openWindow();
    tick(*w, "DEV-03");
    messages.answerNext(toolkit::Answer::No);
    w->B_Desbloqueio->click();
    messages.clear();
    EXPECT_TRUE(w->isVisible());
    // Answering No must also empty the staged list, or DEV-03's id would still be there under key
    // 10 for a later release to find.
    EXPECT_EQ(stagedKeys(), 0);
    EXPECT_EQ(flags(), "1,1,1,1,1");
}

TEST_P(ReturnDetail, APickedLabelReleasedMeanwhileIsSkipped)
{
    auto w = openWindow();
    tick(*w, "DEV-01");
    tick(*w, "DEV-02");
    // Another session releases DEV-01 on its own.
    run("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
        "bloqueado, data_operacao) VALUES (11, 11, 22, 0, '2024-03-08 09:00:00')");
    // Both the history row and the flag change, as in a real release, while the open window still
    // lists DEV-01 as ticked from its earlier load.
    run("UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 11");
    messages.answerNext(toolkit::Answer::Yes);
    w->B_Desbloqueio->click();
    messages.clear();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The release goes on for DEV-02 instead of failing as a whole. DEV-01's 0 comes from the
    // other session.
    EXPECT_EQ(flags(), "0,0,1,1,1");
    // The single row is the one inserted above; a count of 2 would mean the window had released
    // DEV-01 again.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0 "
                               "AND id_lote_entrada = 11").toInt(),
              1)
        << "no second release row";
}

TEST_P(ReturnDetail, OpenedFromTheReturnsTabSearchesAgainAfterARelease)
{
    auto &s = showScreen();
    s.edtEmpresa->setValue(1);
    s.V_AtivaBloqueioDevolucao = 1;
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Devolucoes);
    s.B_Localizar->click();
    // The details button below works on the block found, so the test stops here if the search
    // didn't return exactly one.
    ASSERT_EQ(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.recordCount(), 1);
    // Registered before the details button is clicked, because the window opens and closes within
    // that click. The lambda plays the user: it fills in the inputs, ticks all the labels and
    // confirms.
    OnDialog<ReturnWindow> releasing([&](ReturnWindow &w) {
        EXPECT_TRUE(w.isMaximized());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.Edt_NumeroDocumento->isEnabled());
        w.Edt_SetorResponsavel->setText("1");
        w.Edt_MotivoBloqueio->setText("2");
        w.DBMemo2->setPlainText("Devolução analisada");
        w.SpeedButton7->click();
        messages.answerNext(toolkit::Answer::Yes);
        w.B_Desbloqueio->click();
    });
    s.TbS_Devolucoes->Spb_DetalhesDevolucaoBloqueio->click();
    // Without this check a window that never opened would skip the lambda's expectations
    // unnoticed.
    ASSERT_TRUE(releasing.shown);
    messages.clear();
    EXPECT_EQ(flags(), "0,0,0,0,1");
    // The filter still stands at index 0, pending blocks, so the empty result comes from a new
    // search and not from a changed filter.
    EXPECT_EQ(s.TbS_Devolucoes->RdG_SituacaoDevolucao->itemIndex(), 0);
    EXPECT_EQ(s.TbS_Devolucoes->Qr_Bloqueio_Devolucao.recordCount(), 0) << "searched again: the block is no longer pending";
}

// A part of the return released with a signature reads as signed in the block's window and in
// the returns tab's column; an unsigned one shows none.
TEST_P(ReturnDetail, ASignedPartIsShownSignedInTheWindowAndTheReturnsTab)
{
    // Checked before anything is released. The temporary window is destroyed at the end of this
    // statement, so it can't affect the steps below.
    EXPECT_FALSE(openWindow()->DBTextAssinatura->isVisible());
    QByteArray noPassword;
    const QString login = testing_support::suiteUser(GetParam());
    suite::signing::setSigner(database.connection(), login, QStringLiteral("Ana Souza"), noPassword);
    // Id 12 is DEV-02. The list must be staged before the call below, which takes its labels from
    // there under this scope.
    shell::stageKeyList(database, 10, {12});
    // Releases without the window, so it gets row ids (sector 11, reason 22) where the window
    // would take the codes 1 and 2.
    quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock,
                                  {30, 11, 22, QStringLiteral("Devolução analisada"), QStringLiteral("DEV-96")});
    db::Query signature(database);
    signature.sql() << "SELECT data_assinatura FROM velda_pcp.assinatura_liberacao";
    // SQLite has no date-time type of its own, so the field's type is declared before open() for
    // toDateTime() to give the same value on each engine.
    signature.declareFieldType(QStringLiteral("DATA_ASSINATURA"), db::FieldType::DateTime);
    signature.open();
    // The time is read back from the signature row because it is set during the release. Passing
    // both values to one arg() call fills them in a single pass, so a percent sign in the login
    // can't be taken for a placeholder.
    const QString expected = QStringLiteral("Assinado por Ana Souza (%1) em %2 — Liberado pelo Controle de Qualidade")
                                 .arg(login, signature.value(0, 0).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));

    auto w = openWindow();
    EXPECT_TRUE(w->DBTextAssinatura->isVisible());
    EXPECT_EQ(w->DBTextAssinatura->text().toStdString(), expected.toStdString());
    w->close();

    auto &s = showScreen();
    s.edtEmpresa->setValue(1);
    s.V_AtivaBloqueioDevolucao = 1;
    s.PgC_ControleQualidade->setCurrentWidget(s.TbS_Devolucoes);
    // The block is no longer pending after the partial release, so a search at index 0 would leave
    // it out; index 2 lists it.
    s.TbS_Devolucoes->RdG_SituacaoDevolucao->setItemIndex(2);
    s.B_Localizar->click();
    // Joining the column also checks the row count: a second row would add a '|' and break the
    // match.
    EXPECT_EQ(shownValues(*s.TbS_Devolucoes->Grid_Devolucao, "ASSINATURA").join(u'|').toStdString(),
              expected.toStdString());
}

// The company's release rules, read-only beside its name on the screen; none before a plant sets them.
TEST_P(ReturnDetail, TheCompanysReleaseRulesShowBesideItsName)
{
    auto &s = showScreen();
    typeAndLeave(s.edtEmpresa, "1");
    EXPECT_EQ(s.lblRegrasDesbloqueio->text(), "");
    // Going by the texts expected below, the first flag asks for a signature and the second for a
    // releasing user other than the one who blocked.
    suite::signing::setCompanySettings(database.connection(), 1, {true, false});
    // Company 2 has no settings, so its text must be empty and not left over from company 1.
    // Coming back to 1 then shows the settings just stored.
    typeAndLeave(s.edtEmpresa, "2");
    EXPECT_EQ(s.lblRegrasDesbloqueio->text(), "");
    typeAndLeave(s.edtEmpresa, "1");
    EXPECT_EQ(s.lblRegrasDesbloqueio->text().toStdString(), "Desbloqueio: com assinatura eletrônica");
    suite::signing::setCompanySettings(database.connection(), 1, {true, true});
    // Typing the same number again is enough to read the settings anew; no detour through another
    // company is needed.
    typeAndLeave(s.edtEmpresa, "1");
    EXPECT_EQ(s.lblRegrasDesbloqueio->text().toStdString(),
              "Desbloqueio: com assinatura eletrônica; por usuário diferente de quem bloqueou");
}

// Runs each test of the fixture once per engine, with the engine's name in the test's name so that
// a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Engines, ReturnDetail, testing_support::kEngines, testing_support::engineName);

} // namespace

} // namespace quality_test
