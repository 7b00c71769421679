/*
 * Drives the recall window as a user would, with handler calls, clicks and real key presses, then
 * checks its labels, its messages and the rows it wrote. A starting box and a key lead to a trace;
 * from there the window blocks stock, saves the recall as a case, shows the mass balance, exports
 * or prints. Message boxes are recorded and answered by a scripted object shared through the
 * fixture. Answers and callbacks for dialogs must be set up before the action that opens them. A
 * last test cuts the database connection under an open window.
 */
#include "balanco_massa.h"
#include "recall_plant.h"
#include "recolhimento_produto.h"
#include "salvar_recolhimento.h"

#include "block_dialog_driver.h"
#include "codefield.h"
#include "consulta_etiqueta.h"
#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "lineedits.h"
#include "marked_language.h"
#include "messages.h"
#include "pdf_text.h"
#include "pictures.h"
#include "printers.h"
#include "query.h"
#include "services.h"
#include "suite_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolButton>

#include "translation.h"

#include <gtest/gtest.h>

using db::Engine;
using quality::recall::RecallKey;
using quality::recall::TF_RecolhimentoProduto;
using testing_support::scalar;

namespace {

class RecallWindow : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { quality_test::openRecallPlant(database, GetParam()); }

    // These count whole tables, so tests compare the figure before and after an action instead of
    // expecting a fixed number.
    qint64 documents() { return scalar(database, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(); }
    qint64 history() { return scalar(database, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt(); }

    // "Bloquear em Estoque" answered yes, and the block dialog filled with the document number.
    void blockInStock(TF_RecolhimentoProduto &window, const char *number)
    {
        // The answer and the dialog callback are in place before the click, because the question
        // and the dialog both come up while the click handler is still running.
        messages.answerNext(toolkit::Answer::Yes);
        quality_test::OnBlockDialog onDialog([number](quality::TF_BloqueioProducaoDetalhe &dialog) {
            EXPECT_TRUE(dialog.V_SomenteEmEstoque);
            // The text names box 0001, so this helper fits only windows that were started from box
            // 1.
            EXPECT_TRUE(dialog.Memo_Observacao->toPlainText().startsWith("Recolhimento a partir da caixa 0001."));
            dialog.SetorResponsavel->edit()->setText("1");
            dialog.MotivoBloqueio->edit()->setText("1");
            dialog.Edt_NumeroDocumento->setText(number);
            dialog.B_BloquearClick();
        });
        window.B_BloquearEstoqueClick();
        // Without this check, a dialog that never opened would go unnoticed, since the
        // expectations above run only inside the callback.
        EXPECT_TRUE(onDialog.shown);
    }

    // The numbers of the documents linked to the case (to any case when 0), in order.
    QString linkedDocuments(qint64 caseId = 0)
    {
        db::Query query(database);
        // A zero id makes the second condition true for all rows and so turns the filter off. The
        // result has one entry per link, so two documents that share a number show it twice, as in
        // "RC-1 RC-1".
        query.setSql({"SELECT b.numero_documento FROM velda_pcp.recolhimento_bloqueio l"
                      "  JOIN velda_pcp.bloqueio_lote_entrada b ON b.id_bloqueio_lote_entrada = l.id_bloqueio_lote_entrada"
                      " WHERE l.id_recolhimento = :ID OR :ID = 0 ORDER BY b.id_bloqueio_lote_entrada"});
        query.setParam("ID", caseId);
        query.open();
        QStringList numbers;
        for (query.first(); !query.eof(); query.next())
            numbers << query.field("numero_documento").toText();
        return numbers.join(u' ');
    }

    // Alt+V, then in the dialog, every key pressed in the focused reason field: Alt+C with a
    // blank reason (refused, the dialog stays), the reason typed, Alt+I for a mock recall when
    // asked, Alt+C. No Alt key may leave its letter in the reason. A button's mnemonic clicks it
    // a moment after the key.
    void saveFromKeyboard(TF_RecolhimentoProduto &window, const char *reason, bool mock)
    {
        const auto alt = [](QWidget *focus, Qt::Key key) {
            QTest::keyClick(focus, key, Qt::AltModifier);
            QTest::qWait(150);
        };
        quality_test::OnDialog<quality::recall::TF_SalvarRecolhimento> onDialog(
            [reason, mock, alt](quality::recall::TF_SalvarRecolhimento &dialog) {
                // A failed ASSERT in here leaves just the callback, not the test. The dialog must
                // be active before keys are sent, or focus and mnemonics would not behave as they
                // do for a user.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                ASSERT_EQ(dialog.focusWidget(), dialog.Memo_Motivo); // the reason is typed first
                // One space makes the field blank without being empty, so the refusal is tested on
                // the content and not on the length.
                QTest::keyClick(dialog.Memo_Motivo, Qt::Key_Space);
                alt(dialog.Memo_Motivo, Qt::Key_C); // a blank reason is no reason
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), dialog.Memo_Motivo);
                QTest::keyClicks(dialog.Memo_Motivo, QString::fromUtf8(reason));
                if (mock)
                    alt(dialog.Memo_Motivo, Qt::Key_I);
                EXPECT_EQ(dialog.tipo(), mock ? quality::recall::CaseKind::Mock : quality::recall::CaseKind::Real);
                // The space typed first is not part of what motivo() returns.
                EXPECT_EQ(dialog.motivo(), QString::fromUtf8(reason));
                // Sent to whatever has the focus now, because choosing the mock recall may have
                // moved it away from the reason field.
                alt(QApplication::focusWidget(), Qt::Key_C);
            });
        window.activateWindow();
        // Alt+V reaches the button as a mnemonic of the active window, so the window has to be
        // active and its code field focused before the key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.edtCodBar->setFocus();
        alt(window.edtCodBar, Qt::Key_V);
        EXPECT_TRUE(onDialog.shown);
    }

    db::Database database;
    // Records every message of the test until clear() is called. Tests that expect an exact list
    // therefore clear it, or skip what was shown earlier.
    toolkit::ScriptedMessages messages;
};

TEST_P(RecallWindow, TracesTheLotFromALabelAndFollowsTheChosenKey)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.Rastrear();
    // No key was chosen: for a box that has a production lot, the window starts on that key.
    EXPECT_EQ(window.chave(), RecallKey::ProductionLot);
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 7); // the lot in companies 1 and 2
    // The free boxes of the lot are 1, 5 and 10, weighing 20, 22 and 20 kg, which gives 62,000.
    // The no-break spaces keep each figure together with its unit where the label wraps.
    EXPECT_TRUE(window.lblTempo->text().startsWith("Em estoque a bloquear: 3\u00a0cx\u00a0/\u00a062,000\u00a0kg  |  Rastreio concluído em "));
    EXPECT_TRUE(window.lblResumoSituacao->text().startsWith("Total: 7\u00a0cx\u00a0/\u00a0"));
    EXPECT_TRUE(window.lblResumoClientes->text().contains("Mercado Bom: expedidas 1\u00a0cx\u00a0/\u00a015,000\u00a0kg, devolvidas 1\u00a0cx"));
    EXPECT_TRUE(window.B_BloquearEstoque->isEnabled());
    // Each radio shows the starting box's value; box 1 has every key.
    EXPECT_EQ(window.RdG_Chave->button(int(RecallKey::ProductionLot))->text(), "Mesmo lote de produção: L-A - id 1");
    testing_support::keepPicture(window, "recolhimento_lote");

    // The buttons are registered under the enum values, so a key finds its own radio. The click
    // traces again by itself, with no call to Rastrear, and leaves boxes 1, 2 and 7.
    window.RdG_Chave->button(int(RecallKey::ProductionOrder))->click();
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 3);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.transcript().toStdString();
}

TEST_P(RecallWindow, StartsFromAScannedCodeDecodedAsTheInquiryDoes)
{
    TF_RecolhimentoProduto window(database);
    window.show();
    window.edtCodBar->setText("990007ABCD");
    // Return both decodes the code and runs the trace: 990007ABCD leads to box 0007, and the rows
    // are there without another call.
    QTest::keyClick(window.edtCodBar, Qt::Key_Return);
    ASSERT_TRUE(window.caixaInicial().has_value());
    EXPECT_EQ(window.caixaInicial()->numeroCaixa, "0007");
    // Box 7 has no lot: the first key it has is chosen, the lot's radio is off.
    EXPECT_EQ(window.chave(), RecallKey::Traceability);
    EXPECT_FALSE(window.RdG_Chave->button(int(RecallKey::ProductionLot))->isEnabled());
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 8);
}

// A box typed or scanned over the traced one, ended by Enter (what a scanner sends) or followed
// by "Rastrear", is the new start; a code that names no box says so and keeps the traced box.
TEST_P(RecallWindow, ATypedOrScannedBoxTracesFromIt)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Rastrear();
    const auto type = [&](const char *code) {
        QTest::mouseClick(window.edtCodBar, Qt::LeftButton);
        // Selects the number already in the field so that the typed code replaces it instead of
        // being added to it.
        QTest::keyClick(window.edtCodBar, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.edtCodBar, code);
    };
    type("990011ABCD");
    QTest::keyClick(window.edtCodBar, Qt::Key_Return);
    ASSERT_TRUE(window.caixaInicial().has_value());
    EXPECT_EQ(window.caixaInicial()->numeroCaixa, "0011");
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 2); // lot 2: boxes 8 and 11

    type("990010ABCD");
    // No Enter this time: the button has to pick up the code still waiting in the field, not trace
    // again from box 0011.
    QTest::mouseClick(window.B_Rastrear, Qt::LeftButton);
    EXPECT_EQ(window.caixaInicial()->numeroCaixa, "0010");
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 7); // lot 1 in companies 1 and 2

    // Drops what was recorded so far, so that the list below holds just the message of the unknown
    // code.
    messages.clear();
    type("995555ABCD");
    QTest::keyClick(window.edtCodBar, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{"ATENÇÃO! O código \"995555ABCD\" não corresponde a nenhuma caixa. Por favor verifique."});
    EXPECT_EQ(window.caixaInicial()->numeroCaixa, "0010");
    // The field goes back to the number of the box still traced, so what it shows and what the
    // grid lists stay in step.
    EXPECT_EQ(window.edtCodBar->text(), "0010");
}

// Box 7 has no lot and no origin: their keys look disabled, and the arrow keys pass them by.
TEST_P(RecallWindow, AKeyTheBoxLacksLooksDisabled)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(7));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAbstractButton *lot = window.RdG_Chave->button(int(RecallKey::ProductionLot)),
                    *code = window.RdG_Chave->button(int(RecallKey::Traceability));
    ASSERT_FALSE(lot->isEnabled());
    // The text colour it is drawn with, disabled, is not that of an enabled key.
    EXPECT_NE(lot->palette().color(QPalette::Disabled, QPalette::WindowText),
              code->palette().color(QPalette::Active, QPalette::WindowText));
    code->setFocus();
    // In an exclusive group an arrow key moves the choice along with the focus, so chave() shows
    // where it landed: past the disabled lot, on the production order.
    QTest::keyClick(code, Qt::Key_Down);
    EXPECT_EQ(window.chave(), RecallKey::ProductionOrder);
}

// A save dialog that, as the window system does when a dialog closes, activates another window.
class SaveActivatingAnother : public toolkit::SaveFileService {
public:
    // Installs itself as the save service and remembers the one before; the destructor puts that
    // back. The object therefore has to live exactly as long as the replacement is wanted, and the
    // widget it refers to must outlive it.
    explicit SaveActivatingAnother(QWidget &other) : other_(other), previous_(toolkit::setSaveFileService(this)) {}
    ~SaveActivatingAnother() override { toolkit::setSaveFileService(previous_); }
    QString askSaveFileName(const toolkit::SaveFileRequest &) override
    {
        other_.activateWindow();
        QTest::qWaitForWindowActive(&other_);
        // An empty name stands for a dialog that was cancelled, so nothing is exported and the
        // test is about focus alone.
        return {};
    }

private:
    QWidget &other_;
    toolkit::SaveFileService *previous_;
};

// Opened over the main screen, "Exportar" leaves the recall window in front, and the next
// Esc closes it, not the main screen.
TEST_P(RecallWindow, FocusComesBackAfterADialog)
{
    QWidget main;
    main.show();
    // Declared after main, whose address it holds, so that it is destroyed first.
    TF_RecolhimentoProduto window(database, &main);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Rastrear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SaveActivatingAnother save(main);
    QTest::mouseClick(window.B_Exportar, Qt::LeftButton);
    // Activation arrives through the event loop, so the test polls for up to two seconds instead
    // of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000));
    // Esc goes to the focused widget as a real key would, or to the window itself when nothing has
    // the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(main.isVisible());
}

// One refused start: the call to make and the exact message expected from it.
struct BadStart {
    const char *name;
    std::function<bool(TF_RecolhimentoProduto &)> start;
    QString message;
};

TEST_P(RecallWindow, BadStartsSayWhyAndWriteNothing)
{
    // The first code is too short to yield a box number and the second yields one that does not
    // exist; both give the same message. The third box exists but its company is not granted, so
    // the message names the company and the box.
    const BadStart cases[] = {
        {"code that decodes to nothing", [](TF_RecolhimentoProduto &w) { return w.iniciarPorCodigo("12"); },
         "ATENÇÃO! O código \"12\" não corresponde a nenhuma caixa. Por favor verifique."},
        {"box that does not exist", [](TF_RecolhimentoProduto &w) { return w.iniciarPorCodigo("995555ABCD"); },
         "ATENÇÃO! O código \"995555ABCD\" não corresponde a nenhuma caixa. Por favor verifique."},
        {"company not granted", [](TF_RecolhimentoProduto &w) { return w.iniciarPorEtiqueta(9); },
         "ATENÇÃO! O usuário não tem permissão na empresa 3 da caixa 0009. O recolhimento não pode ser feito."},
    };
    const qint64 before = documents();
    for (const BadStart &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // A fresh window for each case, so that buttons enabled or disabled by one start cannot
        // affect the next.
        TF_RecolhimentoProduto window(database);
        EXPECT_FALSE(c.start(window));
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_FALSE(window.B_Rastrear->isEnabled());
        EXPECT_FALSE(window.B_BloquearEstoque->isEnabled());
    }
    EXPECT_EQ(documents(), before);
}

TEST_P(RecallWindow, KeyWithoutSiblingsSaysSo)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(11)); // alone on its day
    window.escolherChave(RecallKey::Traceability);
    window.Rastrear();
    // The trace includes its own starting box, so having no siblings means one row and not zero.
    EXPECT_EQ(window.Q_Rastreio.recordCount(), 1);
    EXPECT_EQ(messages.texts(), QStringList{"ATENÇÃO! Nenhuma outra caixa tem a mesma chave da caixa 0011 (Mesmo código de "
                                            "rastreabilidade impresso na caixa)."});
}

TEST_P(RecallWindow, BlockInStockBlocksEverySiblingInStockUnderOneDocument)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.escolherChave(RecallKey::Traceability);
    window.Rastrear();
    // Taken after the trace and before the block, so the differences below come from the block
    // alone.
    const qint64 documentsBefore = documents(), historyBefore = history();
    blockInStock(window, "REC-9");
    // The four are boxes 1, 5, 7 and 8; the others sharing the code are already blocked, shipped,
    // sold or cancelled.
    EXPECT_EQ(messages.texts(), QStringList{"Confirma o Bloqueio das 4 caixa(s) em estoque do recolhimento?"});
    EXPECT_EQ(documents(), documentsBefore + 1);
    EXPECT_EQ(history(), historyBefore + 4);
    // Refreshed: the boxes in stock are blocked now, nothing is left to block.
    EXPECT_EQ(window.resumo().inStockFree.boxes, 0);
    // The four boxes just blocked plus box 2, which the plant has blocked from the start.
    EXPECT_EQ(window.resumo().inStockBlocked.boxes, 5);
    EXPECT_FALSE(window.B_BloquearEstoque->isEnabled());
    // Looks at the whole table, not just the traced boxes: no box may end up both blocked and
    // shipped.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1 AND expedido = 1").toInt(), 0);
}

// Slaughter day and SIF span companies 1 and 2: the confirmation says a document is written per
// company, and the window names each one written.
TEST_P(RecallWindow, BlockAcrossCompaniesNamesADocumentPerCompany)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.escolherChave(RecallKey::SlaughterAndSif);
    window.Rastrear();
    blockInStock(window, "REC-3");
    // Boxes 1, 5 and 7 belong to company 1 and box 10 to company 2. The question has to mention
    // both companies, because one answer writes both documents.
    EXPECT_EQ(messages.texts(), QStringList{"Confirma o Bloqueio das 4 caixa(s) em estoque do recolhimento? Será gravado "
                                            "um documento de bloqueio por empresa: empresas 1, 2."});
    // The database assigns the document ids, so the expected text is built from what was stored,
    // looked up by number and company because the two documents share their number.
    const auto id = [&](int company) {
        return scalar(database, "SELECT id_bloqueio_lote_entrada FROM velda_pcp.bloqueio_lote_entrada "
                                "WHERE numero_documento = 'REC-3' AND codigo_empresa = :E",
                      {{"E", company}})
            .toText();
    };
    EXPECT_EQ(window.lblDocumentos->text(),
              QStringLiteral("Documentos de bloqueio gravados: empresa 1: documento %1 (3 caixa(s)); "
                             "empresa 2: documento %2 (1 caixa(s))")
                  .arg(id(1), id(2)));
}

// "Salvar Recolhimento" from the keyboard: Alt+V opens the dialog, a confirmation without a
// reason is refused with the dialog kept open, then the case is saved with the document the
// window blocked before.
TEST_P(RecallWindow, SavesTheRecallFromTheKeyboardWithTheDocumentsBlockedBefore)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.Rastrear();
    blockInStock(window, "RC-1"); // a document for each of companies 1 and 2
    // Blocking has already put its question in the record. Remembering the count lets the check
    // below look just at the messages that came while saving.
    const int asked = int(messages.shown().size());
    saveFromKeyboard(window, "Cliente relatou odor", true);
    ASSERT_TRUE(window.recolhimentoGravado().has_value());
    // One message, from the attempt with a blank reason; the second confirmation goes through
    // silently.
    EXPECT_EQ(messages.texts().mid(asked), QStringList{quality::recall::missingReasonText()});
    // Joins the case and its number of boxes into one value, so a single comparison covers the
    // row. S is the stored kind of a mock recall, and 7 is the number of boxes traced for the lot.
    EXPECT_EQ(scalar(database, "SELECT numero || ' ' || tipo || ' ' || motivo || ' ' || (SELECT COUNT(*) FROM"
                               " velda_pcp.recolhimento_caixa c WHERE c.id_recolhimento = r.id_recolhimento)"
                               " FROM velda_pcp.recolhimento r")
                  .toText(),
              "1 S Cliente relatou odor 7");
    // Two links, one per company: the lot's free boxes are 1 and 5 in company 1 and box 10 in
    // company 2.
    EXPECT_EQ(linkedDocuments(), "RC-1 RC-1");
    EXPECT_TRUE(window.lblRecolhimento->text().startsWith("Recolhimento 1 (simulado) da empresa 1 gravado por "));
    EXPECT_FALSE(window.B_SalvarRecolhimento->isEnabled()); // saved once
    // Another key is another recall, to be saved on its own.
    window.RdG_Chave->button(int(RecallKey::ProductionOrder))->click();
    EXPECT_TRUE(window.B_SalvarRecolhimento->isEnabled());
    EXPECT_TRUE(window.lblRecolhimento->text().isEmpty());
}

// "Balanço de Massa" from the keyboard: Alt+B shows every line of the lot, the percentages with
// the unweighed reversed box named, and box 10, flagged shipped with no order, as unaccounted.
// Its pictures in the three languages are left for people to look at.
TEST_P(RecallWindow, MassBalanceFromTheKeyboardListsTheUnaccountedBoxes)
{
    // Done before the window traces, so that box 10 is neither in stock nor tied to a customer and
    // has to show up as unaccounted.
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 10");
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.Rastrear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.edtCodBar->setFocus();
    quality_test::OnDialog<quality::recall::TF_BalancoMassa> onDialog([](quality::recall::TF_BalancoMassa &dialog) {
        EXPECT_EQ(dialog.lblChave->text(), "Mesmo lote de produção: L-A - id 1");
        // Seven of eight boxes make 87,50%. By weight it is 116 of 136 kg, or 85,29%; the reversed
        // box has no weight and so adds nothing to either figure.
        EXPECT_EQ(dialog.lblContabilizadas->text(), "Contabilizadas: 87,50% das caixas e 85,29% do peso. 1 caixa(s) sem "
                                                     "peso: o percentual do peso é sobre as caixas pesadas.");
        const toolkit::GridModel &lines = dialog.cxGridBalanco->model();
        QStringList shown;
        // Takes the rows in the order they are displayed and joins the caption, boxes, percentage
        // of boxes, kilos and boxes without weight. Column 4 is left out of the comparison.
        for (int record : lines.displayedRecords())
            shown << QStringList{lines.displayText(record, 0), lines.displayText(record, 1), lines.displayText(record, 2),
                                 lines.displayText(record, 3), lines.displayText(record, 5)}
                         .join(u'|');
        // Produced is 8, one more than the 7 traced, because the reversed box counts here. Sold
        // box 4 goes with shipped box 3: 15 + 21 = 36 kg. The accounted line adds up the
        // destinations, 1 + 1 + 2 + 1 + 0 + 1 + 1 = 7 boxes, and the one unaccounted box completes
        // the 8.
        EXPECT_EQ(shown, (QStringList{"Produzidas|8|100,00|136,000|1", "Em estoque|1|12,50|20,000|0",
                                      "Em estoque bloqueadas|1|12,50|20,000|0", "Expedidas|2|25,00|36,000|0",
                                      "Devolvidas|1|12,50|22,000|0", "Consumidas|0|0,00|0,000|0",
                                      "Canceladas|1|12,50|18,000|0", "Estornadas|1|12,50|0,000|1",
                                      "Sem destino registrado|1|12,50|20,000|0", "Contabilizadas|7|87,50|116,000|1"}));
        ASSERT_EQ(dialog.Q_SemDestino.recordCount(), 1);
        EXPECT_EQ(dialog.Q_SemDestino.field("NUMERO_CAIXA").toText(), "0010");
        testing_support::keepPicture(dialog, "balanco_massa");
    });
    QTest::keyClick(window.edtCodBar, Qt::Key_B, Qt::AltModifier);
    // The mnemonic clicks the button a moment after the key, so the events need time to run before
    // the callback is checked.
    QTest::qWait(150);
    EXPECT_TRUE(onDialog.shown);

    // Computed once from the window's own starting box, then shown in each language, so the
    // pictures differ in their words and not in their figures.
    const auto balance = quality::recall::massBalance(database, *window.caixaInicial(), RecallKey::ProductionLot);
    toolkit::LanguageCatalogues catalogues;
    for (int language : {1, 2, 3}) {
        // The language is switched before the dialog and the window are built, so both take their
        // texts from it.
        ASSERT_TRUE(catalogues.activate(language));
        quality::recall::TF_BalancoMassa dialog(database);
        dialog.mostrar(quality::recall::keyCaption(RecallKey::ProductionLot), balance);
        dialog.show();
        testing_support::keepPicture(dialog, QStringLiteral("balanco_massa_%1").arg(language));
        TF_RecolhimentoProduto translated(database);
        ASSERT_TRUE(translated.iniciarPorEtiqueta(1));
        translated.Rastrear();
        translated.show();
        testing_support::keepPicture(translated, QStringLiteral("recolhimento_barra_%1").arg(language));
    }
}

// "Lista de Caixas" writes the traced boxes to the file the user names and says how many; its
// contents are read back in case_export_test.
TEST_P(RecallWindow, TheListOfBoxesGoesToTheFileNamed)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.Rastrear();
    // The folder and the file in it are deleted when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath("lista.xlsx");
    toolkit::ScriptedSaveFiles files;
    // Queued before the click, which asks for the name and writes the file before it returns.
    files.answerNext(file);
    window.B_ListaCaixas->click();
    EXPECT_EQ(messages.texts(), QStringList{"Lista de 7 caixa(s) gravada em " + file + "."});
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

TEST_P(RecallWindow, ABlockAfterSavingIsLinkedToTheCase)
{
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.Rastrear();
    saveFromKeyboard(window, "Reclamacao do cliente", false);
    ASSERT_TRUE(window.recolhimentoGravado().has_value());
    // Nothing was blocked before the case was saved, so it starts without documents.
    EXPECT_EQ(linkedDocuments(), "");
    blockInStock(window, "RC-2");
    // Filters by the id of the saved case: the block that came later was attached to it, again
    // with one document for each company.
    EXPECT_EQ(linkedDocuments(window.recolhimentoGravado()->id), "RC-2 RC-2");
    // R is the stored kind of a real recall, the default that saveFromKeyboard leaves unchanged
    // when mock is false.
    EXPECT_EQ(scalar(database, "SELECT tipo FROM velda_pcp.recolhimento").toText(), "R");
}

TEST_P(RecallWindow, ReportPrintsKeyCustomersAndStock)
{
    // Two levels of one street, and a pallet.
    testing_support::exec(database, "INSERT INTO velda_pcp.pallet (id_pallet, data_abertura) VALUES (77, '2024-05-01 10:00:00')");
    testing_support::exec(database, "INSERT INTO velda_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, "
                                    "id_camara, descricao) VALUES (2, 10, 1, 'Rua A - Nível 2')");
    testing_support::exec(database, "UPDATE velda_mat.endereco_almoxarifado SET descricao = 'Rua A - Nível 1' "
                                    "WHERE id_endereco_almoxarifado = 1");
    // Moves box 5 to the second address and onto the pallet, so that both levels and a pallet
    // number have something to be printed from.
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET id_endereco_almoxarifado = 2, id_pallet = 77 "
                                    "WHERE id_lote_entrada = 5");
    // Names as long as a plant's are printed whole.
    testing_support::exec(database, "UPDATE velda_ven.produto SET descricao = 'Picanha bovina resfriada a vácuo' "
                                    "WHERE sequencial_produto = 1");
    testing_support::exec(database, "UPDATE velda_mat.almoxarifado SET nome = 'Câmaras Frias Vale Verde' "
                                    "WHERE codigo_almoxarifado = 10");
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.escolherChave(RecallKey::Traceability);
    window.Rastrear();
    QTemporaryDir folder;
    const QString file = folder.filePath("recolhimento.pdf");
    {
        // The inner block destroys the writer before the text is read back, because the PDF is
        // complete only once its writer has finished.
        QPdfWriter writer(file);
        window.printReport(writer);
    }
    testing_support::keepFile(file, "recolhimento.pdf");
    const QString text = testing_support::pdfText(file);
    for (const char *expected :
         {"Recolhimento de Produto", "Chave: Mesmo código de rastreabilidade", "Caixa de partida: 0001",
          "Rastreio concluído em", "Resumo por situação", "Clientes a notificar", "101 - Mercado Bom", "102 - Açougue Sul",
          "Caixas devolvidas", "Caixas em estoque", "NC-7", "Pag.: 1", "Rua A - Nível 1", "Rua A - Nível 2", "Pallet",
          "77", "Picanha bovina resfriada a vácuo", "Câmaras Frias Vale Verde"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Executado por " + testing_support::suiteUser(GetParam())));

    // Without a printer the PDF dialog offers a name with the key, its value and the day.
    if (!QPrinterInfo::defaultPrinter().isNull())
        return;
    toolkit::ScriptedSaveFiles files;
    QTest::mouseClick(window.B_Imprimir, Qt::LeftButton);
    ASSERT_EQ(files.requests().size(), 1);
    // The request holds the full suggested path, so just its last part is compared. The key's
    // value appears in the name as it stands, 001-0100-010524.
    EXPECT_EQ(QFileInfo(files.requests().first().directory).fileName(),
              "Recolhimento_rastreabilidade_001-0100-010524_" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf");
}

// Where the summary lines wrap, at every width and in each language, no line starts with a
// unit or the slash between the two figures of a total.
TEST_P(RecallWindow, TheSummaryWrapsBetweenFiguresNeverInsideOne)
{
    // Matches a unit or slash at the start of a line unless a letter follows, so a word that
    // merely begins with the same letters passes: "kg " matches, "kgs" does not.
    const QRegularExpression unit("^(cx|cj|bx|kg|/)(?!\\p{L})");
    for (int languageId : {1, 2, 3}) {
        toolkit::LanguageCatalogues catalogues;
        ASSERT_TRUE(catalogues.activate(languageId));
        TF_RecolhimentoProduto window(database);
        ASSERT_TRUE(window.iniciarPorEtiqueta(1));
        window.Rastrear();
        for (const QLabel *label : {window.lblResumoSituacao, window.lblResumoClientes, window.lblTempo}) {
            ASSERT_FALSE(label->text().isEmpty());
            // Tries 94 widths, from 60 to 897 pixels, to move the wrap point across the text.
            for (int width = 60; width <= 900; width += 9) {
                // Lays the text out by hand in the label's own font, which gives the line breaks
                // for a width without resizing or showing the window.
                QTextLayout layout(label->text(), label->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    // The width decides how much text the line takes, so it must be set before the
                    // line's start and length are read.
                    line.setLineWidth(width);
                    const QString start = label->text().mid(line.textStart(), line.textLength());
                    EXPECT_FALSE(unit.match(start).hasMatch())
                        << languageId << ", " << width << " px: a line reads \"" << start.toStdString() << "\"";
                }
                layout.endLayout();
            }
        }
    }
}

// In another language the window, its grid, its summary, its warnings and its report read in
// it, sentences translated whole around their values; the data (customers, statuses) stays.
TEST_P(RecallWindow, InAnotherLanguageTheWindowAndItsReportReadInIt)
{
    // Puts each translated text in brackets, so text without them is data or was not translated.
    // It must exist before the window is built, since captions are read then.
    testing_support::MarkedLanguage language;
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.Rastrear();
    EXPECT_EQ(window.windowTitle(), "[Recolhimento de Produto]");
    EXPECT_EQ((QStringList{window.B_Rastrear->text(), window.B_BloquearEstoque->text(), window.GrB_Chave->title()}),
              (QStringList{"[&Rastrear]", "[Bloquear em &Estoque]", "[  Chave do Recolhimento  ]"}));
    EXPECT_EQ(window.cxGridRastreio->model().columns().at(0).caption, "[Etiqueta]");
    // The caption and the words "id 1" are translated separately, while the lot's code between
    // them is data and stays bare.
    EXPECT_EQ(window.RdG_Chave->button(int(RecallKey::ProductionLot))->text(), "[Mesmo lote de produção]: L-A - [id 1]");
    EXPECT_TRUE(window.lblResumoClientes->text().startsWith("[Clientes: "));
    // Nested brackets show a sentence translated as a whole around parts that were translated
    // before being put into it.
    EXPECT_TRUE(window.lblResumoClientes->text().contains("Mercado Bom: [expedidas [1\u00a0cx\u00a0/\u00a015,000\u00a0kg]], [devolvidas [1\u00a0cx"))
        << window.lblResumoClientes->text().toStdString();
    // Statuses and yes or no are the module's words; the customers' names are data.
    const toolkit::GridModel &grid = window.cxGridRastreio->model();
    QStringList blocked, statuses;
    for (int record : grid.displayedRecords()) {
        blocked << grid.displayText(record, grid.columnIndex("BLOQUEADA"));
        statuses << grid.displayText(record, grid.columnIndex("STATUS"));
    }
    // Reduces the column to its distinct values in a fixed order, so the check depends on neither
    // the number nor the order of the rows.
    blocked.removeDuplicates();
    blocked.sort();
    EXPECT_EQ(blocked, (QStringList{"[Não]", "[Sim]"}));
    for (const QString &status : statuses)
        EXPECT_TRUE(status.startsWith(u'[') && status.endsWith(u']')) << status.toStdString();
    EXPECT_TRUE(window.lblResumoSituacao->text().contains("[Expedida]: ")) << window.lblResumoSituacao->text().toStdString();

    QTemporaryDir folder;
    const QString file = folder.filePath("recolhimento.pdf");
    {
        QPdfWriter writer(file);
        window.printReport(writer);
    }
    const QString text = testing_support::pdfText(file);
    for (const char *expected : {"[Recolhimento de Produto]", "[Chave: [Mesmo lote de produção]]", "[Caixas em estoque]",
                                 "[Pag.: 1]", "[Não]", "[Expedida]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // The same window takes a new start, which replaces box 1. The earlier trace gave no message,
    // so the list below holds just this one.
    ASSERT_TRUE(window.iniciarPorEtiqueta(11));
    window.escolherChave(RecallKey::Traceability);
    window.Rastrear();
    EXPECT_EQ(messages.texts(), QStringList{"[ATENÇÃO! Nenhuma outra caixa tem a mesma chave da caixa 0011 ([Mesmo código "
                                            "de rastreabilidade impresso na caixa]).]"});
}

TEST_P(RecallWindow, InquiryOffersTheRecallWhileALabelIsShown)
{
    inquiry::TF_ConsultaEtiqueta labelInquiry(database);
    qint64 asked = 0;
    // The inquiry knows nothing of the recall window: it hands the label's id to this hook. The
    // test stores the id instead of opening a window.
    labelInquiry.abrirRecolhimento = [&asked](qint64 id) { asked = id; };
    EXPECT_FALSE(labelInquiry.B_Recolhimento->isEnabled());
    labelInquiry.Q_LoteEntrada.setParam("NUMERO_CAIXA", "0003");
    // Opening the query is what shows a label, and the button follows it: on while a label is
    // there, off again once the query is closed below.
    labelInquiry.Q_LoteEntrada.open();
    ASSERT_TRUE(labelInquiry.B_Recolhimento->isEnabled());
    // Alt+C, its accelerator.
    labelInquiry.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&labelInquiry));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &labelInquiry, Qt::Key_C, Qt::AltModifier);
    // The mnemonic fires after the key event, so the id is awaited. Box 0003 has id 3.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 3; }, 2000));
    labelInquiry.Q_LoteEntrada.close();
    EXPECT_FALSE(labelInquiry.B_Recolhimento->isEnabled());

    // Without a hook the button stays off.
    inquiry::TF_ConsultaEtiqueta alone(database);
    alone.Q_LoteEntrada.setParam("NUMERO_CAIXA", "0003");
    alone.Q_LoteEntrada.open();
    EXPECT_FALSE(alone.B_Recolhimento->isEnabled());
}

// The server ends the session after the trace: blocking and tracing again say so, and nothing
// is written.
TEST(RecallWindowOnALostConnection, SaysTheConnectionIsGoneAndWritesNothing)
{
    db::Database database;
    quality_test::openRecallPlant(database, Engine::Postgres);
    toolkit::ScriptedMessages messages;
    TF_RecolhimentoProduto window(database);
    ASSERT_TRUE(window.iniciarPorEtiqueta(1));
    window.show();
    window.Rastrear();

    // A second connection to the same database, needed to end the first one's session and to read
    // the tables after that session is gone.
    db::Database other;
    other.adopt(testing_support::openSameSuite(Engine::Postgres));
    const qint64 documents = scalar(other, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt();
    // Asked over the window's own connection, so it is the process that serves the window.
    const qint64 pid = scalar(database, "SELECT pg_backend_pid()").toInt();
    scalar(other, "SELECT pg_terminate_backend(CAST(:P AS INTEGER))", {{"P", pid}});
    // pg_terminate_backend only sends the signal, so the test waits until the session has left
    // pg_stat_activity before using the window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return scalar(other, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :P", {{"P", pid}}).toInt() == 0;
    }));

    // Answers the question asked before blocking; tracing again asks none, so one answer covers
    // both buttons.
    messages.answerNext(toolkit::Answer::Yes);
    for (QToolButton *button : {window.B_BloquearEstoque, window.B_Rastrear}) {
        messages.clear();
        button->click();
        ASSERT_FALSE(messages.texts().isEmpty()) << button->objectName().toStdString();
        // Looks at the last message, because blocking may show its confirmation question before
        // the connection error.
        EXPECT_TRUE(messages.texts().last().startsWith("A conexão com o banco de dados foi"))
            << messages.transcript().toStdString();
        EXPECT_TRUE(messages.texts().last().endsWith("Feche a tela e entre novamente no sistema."));
    }
    // Counted over the second connection, since the window's own can no longer answer.
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), documents);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecallWindow, testing_support::kEngines, testing_support::engineName);

} // namespace
