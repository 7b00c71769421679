// "Recolhimentos" and a reopened case: the list by period, kind and situation of the granted
// companies; each customer followed up from the window by real keys, a step someone else wrote
// meanwhile shown, the case closed with a justification; the printed report read back.
#include "recall_plant.h"
#include "recolhimento_caso.h"
#include "recolhimento_produto.h"
#include "recolhimentos.h"
#include "encerrar_recolhimento.h"
#include "etapa_recolhimento.h"

#include "block_dialog_driver.h"
#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "formats.h"
#include "lineedits.h"
#include "messages.h"
#include "pdf_text.h"
#include "pictures.h"
#include "query.h"
#include "suite_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using db::Engine;
using namespace quality::recall;
using testing_support::exec;
using testing_support::scalar;

namespace {

// The year and UTC are fixed, so at(6, 1, 9, 15) is the same instant on any machine; the expected
// texts, such as 01/06/2024 09:15:00, are written out from these values.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), Qt::UTC);
}

// A key pressed with Alt in the focused control; a button's accelerator clicks it a moment later.
void alt(Qt::Key key)
{
    // The key goes to whichever control has the focus. focusWidget() is null when no window of the
    // application is active, so callers activate their window first.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    // qWait runs the event loop, which the delayed click needs. Checks placed right after alt()
    // count on the click having been handled within this time.
    QTest::qWait(150);
}

// Each test runs once per engine, on a fixture built anew, so steps recorded or cases closed by
// one test are not left in the members of the next. The tests reach the same three cases either
// through a window or directly through recordStep.
class CaseWindow : public ::testing::TestWithParam<Engine> {
protected:
    // Case 1 of company 1, a mock recall of lot 1 opened on 1 June; case 1 of company 2, real,
    // opened on 10 July and closed; a case of company 3, not granted, opened on 15 June.
    void SetUp() override
    {
        quality_test::openRecallPlant(database, GetParam());
        // Saves a case from a starting box and then moves its opening date. The returned id is the
        // row's key, which closeCase, recordStep and the case window take; it is not the number
        // within the company that the lists and titles show.
        const auto save = [&](qint64 box, CaseKind kind, const QDateTime &opened) {
            // The label found is dereferenced at once, so the box passed in must be one that the
            // plant holds.
            const qint64 id = saveCase(database, {*findStartLabel(database, box), RecallKey::ProductionLot, kind,
                                                  QStringLiteral("Reclamação de odor"), {}})
                                  .id;
            // The opening is moved into 2024 after saving. The period filters and the elapsed
            // times in the tests are all counted from this date.
            exec(database, "UPDATE velda_pcp.recolhimento SET data_abertura = :D WHERE id_recolhimento = :ID",
                 {{"D", opened}, {"ID", id}});
            return id;
        };
        mockCase = save(1, CaseKind::Mock, at(6, 1, 8));
        // The inner save runs first, so the case already has its July opening when it is closed.
        closeCase(database, save(10, CaseKind::Real, at(7, 10, 8)), QStringLiteral("Encerrado pela qualidade"));
        // Its date falls between the other two and its kind is 'R'. If the list ignored the
        // grants, the whole year would read "2/1 3/1 1/1" and the real cases "2/1 3/1", so both
        // rows of the filter table would fail.
        exec(database, "INSERT INTO velda_pcp.recolhimento (codigo_empresa, numero, tipo, motivo, chave, valor_chave,"
                       " id_lote_entrada_inicial, numero_caixa_inicial, data_abertura)"
                       " VALUES (3, 1, 'R', 'Outra empresa', 'lote', 'L-A', 9, '0009', '2024-06-15 09:00:00')");
    }

    // The company and number of each listed case, in the list's order.
    static QString listed(const db::Query &list)
    {
        // Two rows give "2/1 1/1", company before number; no rows give an empty text. The order is
        // kept, so a comparison checks the sorting as well as the content.
        QStringList cases;
        for (int row = 0; row < list.recordCount(); ++row)
            cases << list.value(row, list.fieldIndex("CODIGO_EMPRESA")).toText() + u'/'
                         + list.value(row, list.fieldIndex("NUMERO")).toText();
        return cases.join(u' ');
    }

    // The step dialog for the current customer, filled by `fill` and confirmed by Alt+C.
    void step(TF_RecolhimentoCaso &window, QToolButton *button,
              const std::function<void(TF_EtapaRecolhimento &)> &fill)
    {
        // The handler is set up before the click, because the dialog has to be answered while it
        // is open. QTRY_VERIFY leaves the handler if the dialog never becomes active: neither the
        // filling nor Alt+C would then run, since alt() needs a focused control in that dialog.
        quality_test::OnDialog<TF_EtapaRecolhimento> onDialog([&](TF_EtapaRecolhimento &dialog) {
            dialog.activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == &dialog);
            fill(dialog);
            alt(Qt::Key_C);
        });
        button->click();
        EXPECT_TRUE(onDialog.shown);
    }

    db::Database database;
    // Collects the messages raised during a test. Several checks read texts().last() straight
    // after an action, so another message raised in between would change what they compare.
    toolkit::ScriptedMessages messages;
    qint64 mockCase = 0;
};

TEST_P(CaseWindow, ListsTheCasesOfGrantedCompaniesByPeriodKindAndSituation)
{
    TF_Recolhimentos window(database);
    window.show();
    // Each row gives all four filters and the list expected from them. The two cases opened on 1
    // June and 10 July, so 2 June to 9 July is the widest period that falls between them and must
    // come back empty.
    const struct {
        const char *why;
        QDate from, to;
        int kind, situation; // the combos' rows: Todos/Real/Simulado, Todas/Aberto/Encerrado
        const char *cases;
    } cases[] = {
        {"every case of the year, newest first", {2024, 1, 1}, {2024, 12, 31}, 0, 0, "2/1 1/1"},
        {"mock recalls", {2024, 1, 1}, {2024, 12, 31}, 2, 0, "1/1"},
        {"real ones: company 3's is not granted", {2024, 1, 1}, {2024, 12, 31}, 1, 0, "2/1"},
        {"open", {2024, 1, 1}, {2024, 12, 31}, 0, 1, "1/1"},
        {"closed", {2024, 1, 1}, {2024, 12, 31}, 0, 2, "2/1"},
        {"the last day is in the period", {2024, 6, 1}, {2024, 6, 1}, 0, 0, "1/1"},
        {"between the two", {2024, 6, 2}, {2024, 7, 9}, 0, 0, ""},
        {"open ends", {}, {}, 0, 0, "2/1 1/1"},
    };
    // All four filters are set on every pass, so no row depends on what the previous one left in
    // the window.
    for (const auto &c : cases) {
        window.edtDataInicial->setDate(c.from);
        window.edtDataFinal->setDate(c.to);
        window.cbTipo->setCurrentIndex(c.kind);
        window.cbSituacao->setCurrentIndex(c.situation);
        window.B_LocalizarClick();
        EXPECT_EQ(listed(window.Q_Recolhimentos), c.cases) << c.why;
        // QByteArray makes this a comparison of text; comparing c.cases with "" directly would
        // compare addresses. The open button must be enabled exactly when something is listed.
        EXPECT_EQ(window.B_Abrir->isEnabled(), QByteArray(c.cases) != "") << c.why;
    }
    // The figures beside each case.
    window.edtDataInicial->setDate({});
    // The table's last row left both combos at 0 and the final date empty, so this search lists
    // both cases again and row 1 is the older one, 1/1.
    window.B_LocalizarClick();
    const auto figure = [&](int row, const char *field) {
        return window.Q_Recolhimentos.value(row, window.Q_Recolhimentos.fieldIndex(field)).toText();
    };
    EXPECT_EQ(figure(1, "TIPO") + ' ' + figure(1, "SITUACAO") + ' ' + figure(1, "CAIXAS") + ' ' + figure(1, "CLIENTES"),
              "Simulado Aberto 7 2");
    testing_support::keepPicture(window, "recolhimentos");
    // Covers every search above, including the empty result and the open period: none of them may
    // raise a message.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.transcript().toStdString();
}

TEST_P(CaseWindow, OpensFromTheRecallWindowByItsKey)
{
    TF_RecolhimentoProduto recall(database);
    // Starts the recall window from label 1, the same starting box as the mock case.
    ASSERT_TRUE(recall.iniciarPorEtiqueta(1));
    recall.show();
    recall.activateWindow();
    // alt() sends its key to the focused control, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&recall));
    recall.edtCodBar->setFocus();
    quality_test::OnDialog<TF_Recolhimentos> onList([](TF_Recolhimentos &list) {
        EXPECT_EQ(list.Q_Recolhimentos.recordCount(), 0); // opened in the last ninety days of the server
    });
    // The list opens and is answered while this call waits, which is why onList is set up earlier
    // and its flag can be checked on the next line.
    alt(Qt::Key_O);
    EXPECT_TRUE(onList.shown);
}

TEST_P(CaseWindow, FollowsEachCustomerUpAndClosesWithAJustification)
{
    TF_RecolhimentoCaso window(database, mockCase);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Recolhimento 1 - Empresa 1");
    ASSERT_EQ(window.Q_Clientes.recordCount(), 2);
    // Makes Mercado Bom the current customer. The step buttons and the Q_Clientes.field() reads
    // below refer to this row.
    ASSERT_TRUE(window.escolherCliente(101));
    EXPECT_TRUE(window.B_Notificado->isEnabled());
    EXPECT_FALSE(window.B_Localizado->isEnabled()); // not notified yet
    EXPECT_FALSE(window.B_Destino->isEnabled());

    // A date in the future is refused in the dialog, which keeps what was typed.
    const int before = int(messages.shown().size());
    step(window, window.B_Notificado, [&](TF_EtapaRecolhimento &dialog) {
        QTest::keyClicks(dialog.edtContato, "Joana");
        dialog.edtEndereco->setText("Rua das Flores, 10 - Curitiba/PR");
        dialog.cbMeio->setCurrentIndex(1);
        // A year far beyond any server clock, so the refusal does not depend on when the test
        // runs.
        dialog.edtData->setDateTime(QDateTime(QDate(2999, 1, 1), QTime(0, 0), Qt::UTC));
        // The first confirmation, which must be refused. step() presses Alt+C again once this
        // function returns, and that second one records the step.
        alt(Qt::Key_C);
        EXPECT_TRUE(dialog.isVisible());
        // Only the date is corrected. The contact, address and channel are not entered again, so
        // "e-mail a Joana" below also proves that the refusal kept them.
        dialog.edtData->setDateTime(at(6, 1, 9, 15));
        dialog.edtContato->setFocus();
    });
    // Exactly one more message: the refused confirmation warns and the accepted one says nothing.
    ASSERT_EQ(messages.texts().size(), before + 1);
    EXPECT_TRUE(messages.texts().last().startsWith("ATENÇÃO! A data informada (01/01/2999 00:00:00) é posterior à data e "
                                                   "hora do servidor"))
        << messages.texts().last().toStdString();
    const QString user = testing_support::suiteUser(GetParam());
    // Index 1 is customer 101, Mercado Bom, the one chosen above.
    ASSERT_TRUE(window.caso().customers.at(1).notified);
    EXPECT_EQ(window.Q_Clientes.field("NOTIFICADO").toText(), "01/06/2024 09:15:00: e-mail a Joana");
    // The time of writing comes from the real clock, so only the user and the words before it are
    // compared.
    EXPECT_TRUE(window.Q_Clientes.field("NOTIFICADO_POR").toText().startsWith(user + " em "));
    EXPECT_TRUE(window.B_Localizado->isEnabled());

    // Someone else records the location meanwhile: it is shown, and what is typed here is not written.
    db::Database other;
    // A second connection to the same database, so the window can learn of this step only by
    // reading what was stored.
    other.adopt(testing_support::openSameSuite(GetParam()));
    StepRecord theirs;
    theirs.step = Step::Located;
    theirs.when = at(6, 1, 10);
    theirs.boxes = 2;
    theirs.weight = 37;
    // The other user must be first: the window was loaded before this write and still offers the
    // step as pending.
    ASSERT_TRUE(recordStep(other, mockCase, 101, theirs).written);
    step(window, window.B_Localizado, [](TF_EtapaRecolhimento &dialog) {
        EXPECT_EQ(dialog.edtCaixas->value(), 2); // what the customer received
        // The time and the box count differ from the stored ones on purpose. The message and the
        // list must show 10:00 and 2 boxes, not the 10:30 and 1 box entered here.
        dialog.edtData->setDateTime(at(6, 1, 10, 30));
        dialog.edtCaixas->setValue(1);
    });
    // The time of writing is taken from window.caso() after the refusal, so this also requires the
    // window to have reloaded the other user's step.
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("ATENÇÃO! \"Localizado e sob controle\" do cliente Mercado Bom já havia sido registrado por %1 "
                             "em %2: 01/06/2024 10:00:00: 2 caixa(s) / 37,000 kg. O que foi informado agora não foi "
                             "gravado.")
                  .arg(user, toolkit::formatDateTime(window.caso().customers.at(1).located->writtenAt)));
    EXPECT_EQ(window.Q_Clientes.field("LOCALIZADO").toText(), "01/06/2024 10:00:00: 2 caixa(s) / 37,000 kg");
    EXPECT_FALSE(window.B_Localizado->isEnabled());

    // Boxes and weight are left as the dialog offers them, and the text checked afterwards has 2
    // boxes and 37,000 kg, matching the location that was stored.
    step(window, window.B_Destino, [](TF_EtapaRecolhimento &dialog) {
        dialog.edtData->setDateTime(at(6, 1, 11));
        dialog.cbDestino->setCurrentIndex(0);
        QTest::keyClicks(dialog.edtDocumento, "NF 321");
    });
    EXPECT_EQ(window.Q_Clientes.field("DESTINO").toText(), "01/06/2024 11:00:00: devolvido, 2 caixa(s) / 37,000 kg - documento NF 321");

    // Açougue Sul has no disposition: closing asks why, and refuses without a reason.
    quality_test::OnDialog<TF_EncerrarRecolhimento> onClose([](TF_EncerrarRecolhimento &dialog) {
        dialog.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        EXPECT_EQ(dialog.lblPendentes->text(), "Clientes sem destino: Açougue Sul");
        // Confirmed with the justification still empty: the dialog must stay open, and the warning
        // this raises is looked for near the end of the test.
        alt(Qt::Key_C);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(dialog.Memo_Justificativa, "Cliente consumiu o produto antes do aviso.");
        alt(Qt::Key_C);
    });
    window.B_Encerrar->click();
    EXPECT_TRUE(onClose.shown);
    EXPECT_TRUE(window.caso().header.closed());
    EXPECT_TRUE(window.lblSituacao->text().startsWith("Situação: encerrado por " + user + " em "));
    EXPECT_TRUE(window.lblSituacao->text().endsWith("- Justificativa: Cliente consumiu o produto antes do aviso."));
    for (QToolButton *button : {window.B_Notificado, window.B_Localizado, window.B_Destino, window.B_Encerrar})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // Customer 102 was never notified, so no notification time can be given. The closing time runs
    // from June 2024 to the real clock, so the comparison stops before it.
    EXPECT_TRUE(window.lblTempo->text().startsWith("Tempo do recolhimento simulado, desde a abertura: ainda há clientes sem "
                                                   "notificação; encerrado em "));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("ATENÇÃO! Informe a justificativa: há clientes sem destino.")))
        << messages.transcript().toStdString();
    testing_support::keepPicture(window, "recolhimento_caso");
}

TEST_P(CaseWindow, ReportPrintsTheCaseItsMassBalanceCustomersStepsTimesAndStock)
{
    db::Database &d = database;
    // Both customers are notified, at 09:30 and 10:30. The case opened at 08:00, so the last
    // notification gives the 2 h 30 min expected in the report.
    for (qint64 customer : {101, 102}) {
        StepRecord n;
        n.step = Step::Notified;
        n.when = at(6, 1, customer == 101 ? 9 : 10, 30);
        n.channel = Channel::Phone;
        n.contact = customer == 101 ? "Joana" : "Pedro";
        n.address = customer == 101 ? "Rua das Flores, 10 - Curitiba/PR" : "Av. Brasil, 200 - Londrina/PR";
        ASSERT_TRUE(recordStep(d, mockCase, customer, n).written);
    }
    // Only customer 102 gets a disposition and nobody gets a location, so the report has both
    // finished and pending steps to print.
    StepRecord destroyed;
    destroyed.step = Step::Disposition;
    destroyed.when = at(6, 2, 14);
    destroyed.boxes = 1;
    destroyed.weight = 21;
    destroyed.disposition = Disposition::Destroyed;
    destroyed.document = "Termo 55";
    ASSERT_TRUE(recordStep(d, mockCase, 102, destroyed).written);
    // Built after the steps are recorded, so that it loads them; it is never shown, as printing
    // does not need it on screen.
    TF_RecolhimentoCaso window(database, mockCase);
    QTemporaryDir folder;
    const QString file = folder.filePath("caso.pdf");
    {
        // The writer lives in its own block because the PDF is finished when it is destroyed;
        // reading the file earlier would find it incomplete.
        QPdfWriter writer(file);
        window.printReport(writer);
    }
    testing_support::keepFile(file, "recolhimento_caso.pdf");
    const QString text = testing_support::pdfText(file);
    const QString user = testing_support::suiteUser(GetParam());
    for (const QString &expected :
         {QStringLiteral("Recolhimento 1 - Empresa 1"), QStringLiteral("Tipo: simulado"),
          QStringLiteral("Chave: Mesmo lote de produção: L-A - id 1 (caixa de partida 0001)"),
          QStringLiteral("Motivo: Reclamação de odor"), QStringLiteral("Aberto por %1 em 01/06/2024 08:00:00").arg(user),
          QStringLiteral("Situação: aberto"),
          QStringLiteral("Tempo do recolhimento simulado, desde a abertura: todos os clientes notificados em 2 h 30 min; "
                         "ainda não encerrado."),
          QStringLiteral("101 - Mercado Bom"), QStringLiteral("Rua das Flores, 10 - Curitiba/PR"),
          QStringLiteral("Av. Brasil, 200 - Londrina/PR"), QStringLiteral("901-1"),
          QStringLiteral("01/06/2024 09:30:00: telefone a Joana"),
          QStringLiteral("02/06/2024 14:00:00: destruído, 1 caixa(s) / 21,000 kg - documento Termo 55"),
          QStringLiteral("pendente"), QStringLiteral("Caixas em estoque"), QStringLiteral("NC-7"),
          QStringLiteral("Câmara 01"), QStringLiteral("Pag.: 1"), QStringLiteral("Contabilizadas: "),
          QStringLiteral("Balanço de massa"), QStringLiteral("Caixas sem destino registrado")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Three steps were recorded above, two notifications and one disposition. It is a lower bound
    // because the opening line also names the user.
    EXPECT_GE(text.count(user + " em "), 3); // who wrote each step, and when
    // Boxes 3 and 4 are with customers and 6 was cancelled: not in stock.
    for (const char *away : {"0003", "0004", "0006"})
        EXPECT_FALSE(text.section("Caixas em estoque", 1).contains(QString::fromLatin1(away))) << away;
}

// Runs every test of the fixture once per engine in kEngines, with the engine's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, CaseWindow, testing_support::kEngines, testing_support::engineName);

} // namespace
