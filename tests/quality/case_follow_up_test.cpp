// Following a saved case up: each customer notified, located and disposed of, the case closed,
// and nothing changed after; what the module and the database refuse; two sessions on one case.
#include "case_follow_up.h"
#include "recall_case.h"
#include "recall_plant.h"
#include "write_sessions.h"

#include "error.h"
#include "formats.h"
#include "logins.h"
#include "query.h"

#include <gtest/gtest.h>

#include <functional>

using db::Engine;
using namespace quality::recall;
using testing_support::exec;
using testing_support::scalar;

namespace {

// Lot 1 made awkward: box 9 (company 3, not granted) shipped to Açougue Sul must not count, and
// box 13, shipped to Mercado Bom, has no weight.
const char *const kAwkwardLot = R"(
UPDATE velda_pcp.lote_entrada SET expedido = 1, id_item_pedido_lote = 2 WHERE id_lote_entrada = 9;
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,
       id_linha_producao, data_producao, data_abate, id_parametro_lote, id_tabela_pcp, bloqueado, expedido, cancelado,
       liberado_saida, id_item_pedido_lote, peso)
  VALUES (13, '0013', 1, 10, 1, '2024-05-01 10:40:00', '2024-05-01 00:00:00', 1, 1, 0, 1, 0, 0, 1, NULL);
)";

// The customers of lot 1 in the granted companies, read from the plant without the module's
// statements: the order's customer, else the return's.
const char *const kCustomersByHand = R"(
SELECT x.cliente || ':' || COUNT(*) || ':' || CAST(CAST(COALESCE(SUM(x.peso), 0) * 1000 AS INTEGER) AS VARCHAR(20)) AS LINHA
  FROM (SELECT COALESCE(p.codigo_cliente, b.codigo_cliente) AS cliente, l.peso
          FROM velda_pcp.lote_entrada l
          JOIN velda_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
          LEFT JOIN velda_ven.item_pedido_lote ipl ON ipl.id_item_pedido_lote = l.id_item_pedido_lote
          LEFT JOIN velda_ven.item_pedido ip ON ip.id_item_pedido = ipl.id_item_pedido
          LEFT JOIN velda_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
          LEFT JOIN velda_ven.item_lote_devolucao il ON il.id_item_lote_devolucao = l.id_item_lote_devolucao
          LEFT JOIN velda_ven.lote_devolucao ld ON ld.id_lote_devolucao = il.id_lote_devolucao
          LEFT JOIN velda_ven.boletim_ocorrencia_dev b ON b.id_boletim_ocorrencia_dev = ld.id_boletim_ocorrencia_dev
         WHERE l.id_parametro_lote = 1 AND a.codigo_empresa IN (1, 2)) x
 WHERE x.cliente IS NOT NULL
 GROUP BY x.cliente
 ORDER BY x.cliente
)";

// A fixed opening time in UTC, so the dates and durations expected in the tests do not depend on
// the day or time zone of the run.
const QDateTime kOpened(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);

// A time on the day the case opened: at(7, 59, 59) is one second before the opening, at(9, 0) one
// hour after it.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(kOpened.date(), QTime(hour, minute, second), Qt::UTC);
}

// A notification that is complete as it stands; a test changes the contact or the time to make it
// invalid or to tell two users apart.
StepRecord notified(const QDateTime &when, const char *contact = "Joana")
{
    StepRecord step;
    step.step = Step::Notified;
    step.when = when;
    step.channel = Channel::Email;
    step.contact = QString::fromUtf8(contact);
    step.address = QStringLiteral("Rua das Flores, 10 - Curitiba/PR");
    return step;
}

// Fills disposition and document for a Located step too, so one helper serves both kinds that
// carry boxes and weight.
StepRecord quantity(Step kind, const QDateTime &when, int boxes, double weight)
{
    StepRecord step;
    step.step = kind;
    step.when = when;
    step.boxes = boxes;
    step.weight = weight;
    step.disposition = Disposition::Destroyed;
    step.document = QStringLiteral("Termo 55");
    return step;
}

// Gives each test a fresh plant with one saved mock case, opened in the past and with no step yet.
// Since nothing else has been saved, counts over whole tables describe this case.
class CaseFollowUp : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        quality_test::openRecallPlant(database, GetParam());
        // Must come before saveCase: box 13 has to be in the lot when the case records its boxes.
        database.connection().runScript(QString::fromUtf8(kAwkwardLot));
        // Label 1 is the starting point and its production lot the key, so the case takes in the
        // lot that the script above altered.
        CaseRequest request{*findStartLabel(database, 1), RecallKey::ProductionLot, CaseKind::Mock,
                            QStringLiteral("Teste anual"), {}};
        caseId = saveCase(database, request).id;
        // Opened in the past, so that steps can be dated after it and before now.
        exec(database, "UPDATE velda_pcp.recolhimento SET data_abertura = :D WHERE id_recolhimento = :ID",
             {{"D", kOpened}, {"ID", caseId}});
    }

    // Every step and justification written, and the case's closing.
    QString written()
    {
        // One string of three counts, steps/justifications/closed cases: "2/1/1" is two steps, one
        // justification and one closing. Comparing it before and after an attempt shows at once
        // whether something was written.
        return scalar(database, "SELECT (SELECT COUNT(*) FROM velda_pcp.recolhimento_etapa) || '/' ||"
                                " (SELECT COUNT(*) FROM velda_pcp.recolhimento_justificativa) || '/' ||"
                                " (SELECT COUNT(*) FROM velda_pcp.recolhimento WHERE data_encerramento IS NOT NULL)")
            .toText();
    }

    // Every customer notified, located and disposed of.
    void followEveryoneUp()
    {
        // The quantities are all that each customer received: 3 boxes and 37 kg for 101, where box
        // 13 adds a box but no weight, and 1 box and 21 kg for 102. The notification times differ,
        // 9:15:30 and 9:40:30, so the mock timing has a later one to pick.
        for (const auto &[customer, boxes, weight] : {std::tuple{101, 3, 37.0}, std::tuple{102, 1, 21.0}}) {
            // The order matters within a customer: a quantity for one not yet notified is refused.
            // Both customers done makes six steps.
            ASSERT_TRUE(recordStep(database, caseId, customer, notified(at(9, customer == 101 ? 15 : 40, 30))).written);
            ASSERT_TRUE(recordStep(database, caseId, customer, quantity(Step::Located, at(11, 0), boxes, weight)).written);
            ASSERT_TRUE(recordStep(database, caseId, customer, quantity(Step::Disposition, at(12, 0), boxes, weight)).written);
        }
    }

    db::Database database;
    // The messages expected below speak of case 1, the number of the first case saved in a fresh
    // plant.
    qint64 caseId = 0;
};

// Takes one case from its list of customers to its closing, then tries to change it through the
// module and through plain SQL.
TEST_P(CaseFollowUp, EachCustomerIsFollowedUpAndTheClosedCaseNeverChanges)
{
    // The customers and what they received, as the plant has them by hand.
    QStringList byHand;
    db::Query hand(database);
    hand.setSql({QString::fromUtf8(kCustomersByHand)});
    hand.open();
    for (hand.first(); !hand.eof(); hand.next())
        byHand << hand.field("LINHA").toText();
    QStringList byCase;
    // The weight is compared in whole grams, so both sides are integers and no rounding of a
    // double can make them differ: 37.0 kg becomes 37000.
    for (const CaseCustomer &c : loadCase(database, caseId).customers)
        byCase << QStringLiteral("%1:%2:%3").arg(c.codigoCliente).arg(c.boxes).arg(qRound(c.weight * 1000));
    byCase.sort(); // listed by name, read by hand by code
    // The first comparison checks the module against the plant, the second pins the numbers
    // themselves, so an error shared by both queries still shows. Counting box 9 would have given
    // 102 two boxes.
    EXPECT_EQ(byCase, byHand);
    EXPECT_EQ(byCase, (QStringList{"101:3:37000", "102:1:21000"}));

    // The server's clock is read on both sides of the writes, since it is the server that stamps
    // them; the test machine's clock might differ.
    const QDateTime before = scalar(database, "SELECT sysdate()").toDateTime();
    followEveryoneUp();
    // An empty justification is enough here because no customer is left without a disposition.
    const CloseOutcome closed = closeCase(database, caseId, QString());
    const QDateTime after = scalar(database, "SELECT sysdate()").toDateTime();
    ASSERT_TRUE(closed.closed);

    const CaseRecord record = loadCase(database, caseId);
    const QString user = testing_support::suiteUser(GetParam());
    EXPECT_EQ(record.header.closedBy, user);
    // The time handed back by closeCase has to be the stored one, not a second reading of the
    // clock.
    EXPECT_EQ(record.header.closedAt, closed.at);
    EXPECT_TRUE(before <= closed.at && closed.at <= after);
    ASSERT_EQ(record.customers.size(), 2u);
    const CaseCustomer &mercado = record.customers.at(1); // by name: Açougue Sul, Mercado Bom
    EXPECT_EQ(mercado.cliente, "Mercado Bom");
    // Fatal, because the steps are dereferenced right after and a missing one would have no value.
    ASSERT_TRUE(mercado.notified && mercado.located && mercado.disposition);
    EXPECT_EQ(mercado.notified->when, at(9, 15, 30));
    EXPECT_EQ(mercado.notified->channel, Channel::Email);
    EXPECT_EQ(mercado.notified->contact, "Joana");
    EXPECT_EQ(mercado.notified->address, "Rua das Flores, 10 - Curitiba/PR");
    EXPECT_EQ(mercado.disposition->disposition, Disposition::Destroyed);
    EXPECT_EQ(mercado.disposition->document, "Termo 55");
    EXPECT_EQ(mercado.located->boxes, 3);
    // The date of a step is what the user typed, but its user and writing time come from the
    // session and the server, so they are checked for all the steps.
    for (Step step : kAllSteps) {
        EXPECT_EQ(mercado.step(step)->user, user);
        EXPECT_TRUE(before <= mercado.step(step)->writtenAt && mercado.step(step)->writtenAt <= after);
    }

    // A mock recall: every customer notified 1 h 40 min 30 s after opening (the later one).
    const MockTiming timing = mockTiming(record);
    // The last notification counts: 9:40:30 less 8:00:00 is 1 h 40 min 30 s, or 6030 seconds. The
    // text form drops the 30 seconds.
    EXPECT_EQ(timing.secondsToNotified, std::optional<qint64>(6030));
    EXPECT_EQ(durationText(*timing.secondsToNotified), "1 h 40 min");
    EXPECT_EQ(timing.secondsToClosed, std::optional<qint64>(kOpened.secsTo(closed.at)));

    // Closed: the module refuses, and so does the database to whoever writes.
    const QString before_ = written();
    try {
        // Customer 101 already has this step, yet the closing is what must be reported: a closed
        // case raises an error instead of handing back the step that exists.
        recordStep(database, caseId, 101, notified(at(9, 0)));
        ADD_FAILURE() << "a step on a closed case";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("ATENÇÃO! O recolhimento 1 foi encerrado por %1 em %2 e não pode ser "
                                              "alterado. A etapa não foi gravada.")
                                   .arg(user, toolkit::formatDateTime(closed.at)));
    }
    // A second closing is not an error: the outcome just says that this call did not close. Its
    // justification must not be stored either, which the count at the end would show.
    EXPECT_FALSE(closeCase(database, caseId, QStringLiteral("de novo")).closed); // closed once
    const QString closedText = QStringLiteral("O recolhimento está encerrado e não pode ser alterado.");
    const QString followUpText = QStringLiteral("O acompanhamento de um recolhimento não pode ser alterado nem excluído.");
    const struct {
        const char *sql;
        QString message;
    } refused[] = {
        {"UPDATE velda_pcp.recolhimento SET data_encerramento = NULL WHERE id_recolhimento = :ID", closedText},
        {"INSERT INTO velda_pcp.recolhimento_justificativa (id_recolhimento, justificativa) VALUES (:ID, 'x')", closedText},
        {"UPDATE velda_pcp.recolhimento_etapa SET contato = 'outro' WHERE id_recolhimento = :ID", followUpText},
        {"DELETE FROM velda_pcp.recolhimento_etapa WHERE id_recolhimento = :ID", followUpText},
    };
    for (const auto &r : refused) {
        try {
            // Sent as plain SQL past the module, so what refuses here is the database itself.
            exec(database, QString::fromUtf8(r.sql), {{"ID", caseId}});
            ADD_FAILURE() << r.sql << ": not refused";
        } catch (const db::Error &e) {
            // Looks for the message inside the error text, since an engine may put words of its
            // own around it.
            EXPECT_TRUE(e.message().contains(r.message)) << r.sql << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(written(), before_);
}

TEST_P(CaseFollowUp, BadInputSaysWhyAndWritesNothing)
{
    // Customer 102 is notified first, so that the cases about its quantities and document get past
    // the rule on notification and reach the one they are meant for.
    ASSERT_TRUE(recordStep(database, caseId, 102, notified(at(9, 0))).written);
    const QString now = toolkit::formatDateTime(scalar(database, "SELECT sysdate()").toDateTime());
    const QString tail = QStringLiteral(" A etapa não foi gravada.");
    // Blanks alone must count as no contact; the document below is tested the same way.
    StepRecord noContact = notified(at(9, 0), "  ");
    StepRecord noDocument = quantity(Step::Disposition, at(10, 0), 1, 21);
    noDocument.document = QStringLiteral(" ");
    // Each case breaks one rule and is valid otherwise, so the message tells which rule answered.
    const struct {
        const char *why;
        qint64 customer;
        StepRecord step;
        QString message; // the start of it, when the rest is the server's clock
    } cases[] = {
        {"a date in the future", 101, notified(QDateTime(QDate(2999, 1, 1), QTime(0, 0), Qt::UTC)),
         QStringLiteral("ATENÇÃO! A data informada (01/01/2999 00:00:00) é posterior à data e hora do servidor (")},
        {"before the case opened", 101, notified(at(7, 59, 59)),
         QStringLiteral("ATENÇÃO! A data informada (01/06/2024 07:59:59) é anterior à abertura do recolhimento "
                        "(01/06/2024 08:00:00).") + tail},
        {"more boxes than received", 102, quantity(Step::Disposition, at(10, 0), 2, 21),
         QStringLiteral("ATENÇÃO! O cliente Açougue Sul recebeu 1 caixa(s) / 21,000 kg do recolhimento; a quantidade "
                        "informada (2 caixa(s) / 21,000 kg) é maior.") + tail},
        {"more kg than received", 102, quantity(Step::Located, at(10, 0), 1, 21.001),
         QStringLiteral("ATENÇÃO! O cliente Açougue Sul recebeu 1 caixa(s) / 21,000 kg do recolhimento; a quantidade "
                        "informada (1 caixa(s) / 21,001 kg) é maior.") + tail},
        {"located before notified", 101, quantity(Step::Located, at(10, 0), 1, 1),
         QStringLiteral("ATENÇÃO! O cliente Mercado Bom ainda não foi notificado: registre a notificação antes.") + tail},
        {"a customer of no box of the case", 999, notified(at(9, 0)),
         QStringLiteral("ATENÇÃO! O cliente 999 não recebeu caixas do recolhimento 1.") + tail},
        {"no contact", 101, noContact, QStringLiteral("ATENÇÃO! Informe o nome do contato notificado.") + tail},
        {"no document", 102, noDocument, QStringLiteral("ATENÇÃO! Informe o documento do destino.") + tail},
    };
    const QString before = written();
    for (const auto &c : cases) {
        try {
            recordStep(database, caseId, c.customer, c.step);
            ADD_FAILURE() << c.why << ": written";
        } catch (const db::Error &e) {
            // Compares the start, because the message about a future date goes on with the
            // server's clock, which the test cannot know beforehand.
            EXPECT_TRUE(e.message().startsWith(c.message)) << c.why << ": " << e.message().toStdString();
        }
        // Checked after each case and not once at the end, so a refused step that still left a row
        // is tied to its own case.
        EXPECT_EQ(written(), before) << c.why;
    }
    // The upper limit is inclusive: 1 box and 21.000 kg is accepted where 21.001 kg was refused
    // above.
    EXPECT_TRUE(recordStep(database, caseId, 102, quantity(Step::Located, at(10, 0), 1, 21.0)).written); // all of it

    // Closing with a customer not disposed of needs a justification.
    try {
        // A justification of spaces counts as none. Customer 102 is notified and located by now
        // but has no disposition, so it is still named as pending beside 101.
        closeCase(database, caseId, QStringLiteral("   "));
        ADD_FAILURE() << "closed without a justification";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("ATENÇÃO! 2 cliente(s) ainda sem destino: Açougue Sul, Mercado Bom. Informe "
                                              "uma justificativa para encerrar o recolhimento. O recolhimento não foi "
                                              "encerrado."))
            << e.message().toStdString();
    }
    // The two steps are the notification and location of 102; the refused closing added nothing.
    EXPECT_EQ(written(), "2/0/0");
    ASSERT_TRUE(closeCase(database, caseId, QStringLiteral("Cliente fechou a loja; produto não localizado.")).closed);
    // With a real justification the case closes despite the two pending customers, and the text is
    // read back with the case.
    EXPECT_EQ(loadCase(database, caseId).header.justification, "Cliente fechou a loja; produto não localizado.");
    EXPECT_EQ(written(), "2/1/1");
}

// The same rules hold for a statement that does not come from the module.
TEST_P(CaseFollowUp, TheDatabaseRefusesWhatTheModuleRefuses)
{
    // A valid notification of 102 written directly. It lets the quantity cases reach their limits
    // and gives the case "twice" a row to collide with.
    exec(database, "INSERT INTO velda_pcp.recolhimento_etapa (id_recolhimento, codigo_cliente, etapa, data_etapa, meio,"
                   " contato) VALUES (:ID, 102, 'N', :D, 'T', 'Ana')",
         {{"ID", caseId}, {"D", at(9, 0)}});
    // One statement serves all the cases; the columns that a kind of step does not use are bound
    // as null.
    const char *const insert = "INSERT INTO velda_pcp.recolhimento_etapa (id_recolhimento, codigo_cliente, etapa,"
                               " data_etapa, meio, contato, caixas, peso, destino, documento)"
                               " VALUES (:ID, :C, :E, :D, :M, 'Ana', :CX, :P, :DS, 'Termo')";
    const struct {
        const char *why;
        qint64 customer;
        const char *step;
        QDateTime when;
        int boxes;
        double weight;
        const char *message;
    } cases[] = {
        {"future", 101, "N", QDateTime(QDate(2999, 1, 1), QTime(0, 0), Qt::UTC), 0, 0, "A data da etapa não pode ser futura."},
        {"before opening", 101, "N", at(7, 0), 0, 0, "A data da etapa não pode ser anterior à abertura do recolhimento."},
        {"not the case's customer", 999, "N", at(9, 0), 0, 0, "O cliente não recebeu caixas do recolhimento."},
        {"not notified", 101, "L", at(9, 0), 1, 1, "O cliente ainda não foi notificado."},
        {"more boxes", 102, "D", at(9, 0), 2, 1, "A quantidade informada é maior que a recebida pelo cliente."},
        {"more kg", 102, "D", at(9, 0), 1, 21.5, "A quantidade informada é maior que a recebida pelo cliente."},
        {"twice", 102, "N", at(9, 0), 0, 0, nullptr}, // unique
    };
    for (const auto &c : cases) {
        // A notification carries a channel and no quantities, the other steps the reverse, and a
        // disposition also gets its destination. Without this a case could be refused for its
        // shape and not for the rule under test.
        const bool notification = QByteArray(c.step) == "N";
        try {
            exec(database, QString::fromUtf8(insert),
                 {{"ID", caseId}, {"C", c.customer}, {"E", c.step}, {"D", c.when}, {"M", notification ? "T" : db::Value()},
                  {"CX", notification ? db::Value() : db::Value(c.boxes)},
                  {"P", notification ? db::Value() : db::Value(c.weight)}, {"DS", QByteArray(c.step) == "D" ? "X" : db::Value()}});
            ADD_FAILURE() << c.why << ": not refused";
        } catch (const db::Error &e) {
            // The case "twice" has no message to compare: the refusal comes from a unique
            // constraint, whose text differs between engines. That it was refused is enough.
            if (c.message)
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.why << ": " << e.message().toStdString();
        }
    }
    try {
        // Neither customer has a disposition and no justification exists, so the update has to
        // fail even though it fills both closing columns.
        exec(database, "UPDATE velda_pcp.recolhimento SET data_encerramento = sysdate(), usuario_encerramento = 'x'"
                       " WHERE id_recolhimento = :ID",
             {{"ID", caseId}});
        ADD_FAILURE() << "closed with customers not disposed of";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("O recolhimento só pode ser encerrado quando todos os clientes tiverem destino, "
                                         "ou com uma justificativa."))
            << e.message().toStdString();
    }
    // One step is left, the valid notification from the start of the test.
    EXPECT_EQ(written(), "1/0/0");
}

// Two users on one customer, one after the other: the second saw the customer not notified,
// but the first wrote it meanwhile; the second's step is not written and the first's comes back.
TEST_P(CaseFollowUp, AStepSomeoneWroteMeanwhileIsShownNotOverwritten)
{
    // A second connection to the same data, which stands for the other user.
    db::Database other;
    other.adopt(testing_support::openSameSuite(GetParam()));
    // The first user's view is read before the other writes, so it is out of date by the time of
    // the step below.
    const CaseRecord seen = loadCase(database, caseId);
    ASSERT_FALSE(seen.customers.at(1).notified);
    ASSERT_TRUE(recordStep(other, caseId, 101, notified(at(9, 10), "Ana")).written);
    // A step that is already there is not an error: the outcome has written false and carries the
    // stored step, Ana at 9:10 and not Beto at 9:20.
    const StepOutcome mine = recordStep(database, caseId, 101, notified(at(9, 20), "Beto"));
    EXPECT_FALSE(mine.written);
    EXPECT_EQ(mine.step.contact, "Ana");
    EXPECT_EQ(mine.step.when, at(9, 10));
    EXPECT_EQ(scalar(database, "SELECT contato FROM velda_pcp.recolhimento_etapa WHERE codigo_cliente = 101").toText(), "Ana");
    EXPECT_EQ(written(), "1/0/0");
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseFollowUp, testing_support::kEngines, testing_support::engineName);

// Two sessions stepped statement by statement: the second waits for the first's lock (on
// SQLite, its write transaction) and then acts on what the first committed.
class CaseFollowUpSessions : public CaseFollowUp {
protected:
    // Session a stops after its first statement, the lock of the case; b runs `second`, which
    // must wait until a goes on.
    void stepped(const std::function<void(db::Database &)> &first, const std::function<void(db::Database &)> &second,
                 QString &errorA, QString &errorB)
    {
        // Each session works on its own connection, apart from the fixture's, which stays free to
        // watch them.
        quality_test::SteppedSession a(GetParam()), b(GetParam());
        a.startWrite(first, 1);
        // Session b may start only when a holds the lock; otherwise b could get there first and
        // the roles would swap.
        ASSERT_TRUE(a.waitPausedOrDone());
        b.startWrite(second);
        // PostgreSQL can tell that a backend waits on a lock, so the test polls for it. On SQLite
        // it gives b 300 ms in which a session that did not wait would have finished.
        if (GetParam() == Engine::Postgres)
            ASSERT_TRUE(quality_test::eventually([&] { return quality_test::waitsOnALock(database, b.backendPid()); }));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // If b were done here it would have acted without waiting for a, and the outcomes checked
        // by the tests would prove nothing about the lock.
        EXPECT_FALSE(b.done());
        // The first session has to go on before either is joined: b cannot finish while a holds
        // the lock. The errors are read after both joins, when the sessions no longer change them.
        a.resume();
        a.join();
        b.join();
        errorA = a.error;
        errorB = b.error;
    }
};

// Both sessions end without an error. The one that waited finds the step of the first and returns
// it, so a single row exists.
TEST_P(CaseFollowUpSessions, TwoUsersRecordingOneStepWriteItOnce)
{
    StepOutcome first, second;
    QString errorA, errorB;
    stepped([&](db::Database &d) { first = recordStep(d, caseId, 101, notified(at(9, 10), "Ana")); },
            [&](db::Database &d) { second = recordStep(d, caseId, 101, notified(at(9, 20), "Beto")); }, errorA, errorB);
    EXPECT_EQ(errorA, QString());
    EXPECT_EQ(errorB, QString());
    EXPECT_TRUE(first.written);
    EXPECT_FALSE(second.written);
    EXPECT_EQ(second.step.contact, "Ana");
    EXPECT_EQ(written(), "1/0/0");
}

// The step was begun while the case was still open, but the state that counts is the one found
// after the wait. Checking before taking the lock would let a step into a closed case.
TEST_P(CaseFollowUpSessions, AStepWaitingForAClosingIsRefused)
{
    QString errorA, errorB;
    CloseOutcome closed;
    // No customer has been followed up, so the closing needs its justification to go through.
    stepped([&](db::Database &d) { closed = closeCase(d, caseId, QStringLiteral("Simulado encerrado no prazo")); },
            [&](db::Database &d) { recordStep(d, caseId, 101, notified(at(9, 10))); }, errorA, errorB);
    EXPECT_EQ(errorA, QString());
    EXPECT_TRUE(closed.closed);
    // The rest of the message holds the user and the closing time, which are not fixed.
    EXPECT_TRUE(errorB.startsWith("ATENÇÃO! O recolhimento 1 foi encerrado por ")) << errorB.toStdString();
    EXPECT_EQ(written(), "0/1/1");
}

TEST_P(CaseFollowUpSessions, TwoUsersClosingCloseOnce)
{
    // Written by the fixture's session before the other two start, so both find a case that can be
    // closed with no justification.
    followEveryoneUp();
    CloseOutcome first, second;
    QString errorA, errorB;
    stepped([&](db::Database &d) { first = closeCase(d, caseId, QString()); },
            [&](db::Database &d) { second = closeCase(d, caseId, QStringLiteral("outra")); }, errorA, errorB);
    EXPECT_EQ(errorA + errorB, QString());
    EXPECT_TRUE(first.closed);
    EXPECT_FALSE(second.closed);
    // The second user gets the time of the closing that took effect. The count after it shows six
    // steps and no justification, so "outra" was dropped with the closing that lost.
    EXPECT_EQ(second.at, first.at);
    EXPECT_EQ(written(), "6/0/1");
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseFollowUpSessions, testing_support::kEngines, testing_support::engineName);

// PostgreSQL: a connection lost mid-save, and what an ordinary login may do.
class CaseFollowUpServer : public CaseFollowUp {};

// The justification and the closing belong to one transaction, so losing the connection between
// them must leave neither.
TEST_P(CaseFollowUpServer, ALostConnectionMidSaveWritesNothing)
{
    followEveryoneUp();
    const QString before = written();
    quality_test::SteppedSession a;
    // Stopped with the justification written, before the case is closed.
    a.startWrite([&](db::Database &d) { closeCase(d, caseId, QStringLiteral("Encerrado")); }, 3);
    ASSERT_TRUE(a.waitPausedOrDone());
    // Ends the server process of session a from outside. PostgreSQL rolls back the transaction it
    // had open, and a finds the connection gone at its next statement.
    exec(database, "SELECT pg_terminate_backend(CAST(:P AS INTEGER))", {{"P", a.backendPid()}});
    a.resume();
    a.join();
    EXPECT_TRUE(a.lostConnection) << a.error.toStdString();
    // Six steps, no justification and no closing, as before the attempt.
    EXPECT_EQ(written(), before);
}

// Uses a login other than the suite's own user, so that the rights granted to ordinary users and
// the rules of the tables are both put to work.
TEST_P(CaseFollowUpServer, AnOrdinaryLoginFollowsUpAndClosesButRewritesNothing)
{
    testing_support::ensureLogins(database.connection(), {QStringLiteral("qc_case_user")});
    // Without a grant on company 1 the login would have no access to that company's boxes, and the
    // test would be about something else.
    exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, 'qc_case_user')");
    db::Database login;
    login.adopt(testing_support::openAsLogin(QStringLiteral("qc_case_user")));
    EXPECT_EQ(recordStep(login, caseId, 102, notified(at(9, 0))).step.user, "qc_case_user");
    // The step itself would be acceptable: 102 is notified and the quantity is within what it
    // received. What has to be refused is naming another user as its writer.
    const QString forged = QStringLiteral("INSERT INTO velda_pcp.recolhimento_etapa (id_recolhimento, codigo_cliente,"
                                          " etapa, data_etapa, caixas, peso, usuario) VALUES (:ID, 102, 'L', :D, 1, 1, 'outro')");
    for (const QString &change :
         {forged, QStringLiteral("UPDATE velda_pcp.recolhimento_etapa SET contato = 'x' WHERE id_recolhimento = :ID"),
          QStringLiteral("DELETE FROM velda_pcp.recolhimento_etapa WHERE id_recolhimento = :ID"),
          QStringLiteral("UPDATE velda_pcp.recolhimento SET motivo = 'outro' WHERE id_recolhimento = :ID")}) {
        try {
            exec(login, change, {{"ID", caseId}, {"D", at(9, 0)}});
            ADD_FAILURE() << change.toStdString();
        } catch (const db::Error &e) {
            // Two layers may answer: a missing privilege, or a rule of the table that says the
            // change cannot be made. Either will do, so the technical text is searched for both.
            EXPECT_TRUE(e.technical().contains("permission denied") || e.technical().contains("não pode"))
                << change.toStdString() << ": " << e.technical().toStdString();
        }
    }
    // Closing by hand writes the login and the server's clock, whatever the statement says.
    exec(login, "INSERT INTO velda_pcp.recolhimento_justificativa (id_recolhimento, justificativa) VALUES (:ID, 'Teste')",
         {{"ID", caseId}});
    // This update is allowed, unlike the one on the reason above, but the values it gives for the
    // closing must not survive: the year 2000 and "outro" are replaced.
    exec(login, "UPDATE velda_pcp.recolhimento SET data_encerramento = '2000-01-01 00:00:00', usuario_encerramento = 'outro'"
                " WHERE id_recolhimento = :ID",
         {{"ID", caseId}});
    const CaseHeader header = loadCase(database, caseId).header;
    EXPECT_EQ(header.closedBy, "qc_case_user");
    // The date asked for lies before the opening, so a closing time after kOpened shows that it
    // was not kept.
    EXPECT_GT(header.closedAt, kOpened);
    try {
        // The login was able to set this column a moment ago; now the closed state of the case is
        // what stops it.
        exec(login, "UPDATE velda_pcp.recolhimento SET data_encerramento = NULL WHERE id_recolhimento = :ID", {{"ID", caseId}});
        ADD_FAILURE() << "reopened";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("O recolhimento está encerrado e não pode ser alterado.")) << e.message().toStdString();
    }
    // One notification, one justification and one closing: the refused statements left no row.
    EXPECT_EQ(written(), "1/1/1");
}

// PostgreSQL alone, since these tests end a server process and connect under separate logins.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CaseFollowUpServer, ::testing::Values(Engine::Postgres), testing_support::engineName);

} // namespace
