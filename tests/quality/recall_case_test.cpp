// Saving a recall as a case: every field, the snapshot against a table written from the plant by
// hand, the numbering with two sessions, what the database refuses once a case is closed, and
// what a refused or broken save leaves behind (nothing).
#include "recall_case.h"
#include "recall_plant.h"
#include "write_sessions.h"

#include "error.h"
#include "logins.h"
#include "query.h"

#include <gtest/gtest.h>

using db::Engine;
using quality::recall::CaseKind;
using quality::recall::CaseRequest;
using quality::recall::RecallKey;
using quality::recall::SavedCase;
using testing_support::exec;
using testing_support::scalar;

namespace {

// Each test runs on its own newly opened plant, on the engine given as the parameter. That is why
// the tests can expect absolute case numbers, starting at 1, and absolute row counts.
class RecallCase : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { quality_test::openRecallPlant(database, GetParam()); }

    // The box must be one that findStartLabel can find, because its result is dereferenced at
    // once. Tests change the returned request to suit their case.
    CaseRequest request(qint64 box, RecallKey key = RecallKey::ProductionLot)
    {
        return {*quality::recall::findStartLabel(database, box), key, CaseKind::Real, QStringLiteral("Reclamação"), {}};
    }
    // Everything the saves write, counter rows included.
    QString written()
    {
        // The counts read cases/boxes/linked documents/counter rows. A lot recall from box 1 with
        // one document gives 1/7/1/1.
        return scalar(database, "SELECT (SELECT COUNT(*) FROM velda_pcp.recolhimento) || '/' ||"
                                " (SELECT COUNT(*) FROM velda_pcp.recolhimento_caixa) || '/' ||"
                                " (SELECT COUNT(*) FROM velda_pcp.recolhimento_bloqueio) || '/' ||"
                                " (SELECT COUNT(*) FROM velda_pcp.recolhimento_numero)")
            .toText();
    }

    db::Database database;
};

TEST_P(RecallCase, RecordsEveryFieldAndEveryBoxAsItIsWhenSaved)
{
    CaseRequest mock = request(1);
    mock.kind = CaseKind::Mock;
    mock.reason = QStringLiteral("  Teste anual de rastreabilidade  ");
    mock.documents = {1, 1};
    // Both limits are read from the database and not from this machine, so that a clock difference
    // between the two cannot upset the comparison with data_abertura.
    const QDateTime before = scalar(database, "SELECT sysdate()").toDateTime();
    const SavedCase saved = quality::recall::saveCase(database, mock);
    const QDateTime after = scalar(database, "SELECT sysdate()").toDateTime();

    EXPECT_EQ(saved.numero, 1);
    EXPECT_EQ(saved.boxes, 7);
    // One text holds the whole row. In standard SQL, joining with || gives null as soon as one
    // part is null, so an unexpected null fails the comparison. Only usuario_encerramento, null
    // while the case is open, is replaced by a dash.
    EXPECT_EQ(scalar(database, "SELECT codigo_empresa || '|' || numero || '|' || tipo || '|' || motivo || '|' || chave || '|' ||"
                               " valor_chave || '|' || id_lote_entrada_inicial || '|' || numero_caixa_inicial || '|' ||"
                               " usuario_abertura || '|' || COALESCE(usuario_encerramento, '-')"
                               " FROM velda_pcp.recolhimento WHERE id_recolhimento = :ID",
                     {{"ID", saved.id}})
                  .toText(),
              QStringLiteral("1|1|S|Teste anual de rastreabilidade|lote|L-A - id 1|1|0001|%1|-")
                  .arg(testing_support::suiteUser(GetParam())));
    const QDateTime opened =
        scalar(database, "SELECT data_abertura FROM velda_pcp.recolhimento WHERE id_recolhimento = :ID", {{"ID", saved.id}})
            .toDateTime();
    EXPECT_EQ(opened, saved.data);
    EXPECT_TRUE(before <= opened && opened <= after) << opened.toString().toStdString();
    EXPECT_EQ(saved.usuario, testing_support::suiteUser(GetParam()));

    // Lot 1 as the plant holds it, read by hand: box 9 is of a company not granted, box 12 was
    // reversed, box 10 is of company 2.
    const QStringList expected = {
        "1|0001|Produzida|Central|Câmara 01|A-01|0||-|-|20",
        "2|0002|Bloqueada|Expedição|-|-|1|1|-|-|20",
        "3|0003|Expedida|Central|-|-|0||Mercado Bom|901|15",
        "4|0004|Vendida|Central|-|-|0||Açougue Sul|-|21",
        "5|0005|Devolvida|Central|Câmara 01|A-01|0||Mercado Bom|-|22",
        "6|0006|Cancelada|Central|-|-|0||-|-|18",
        "10|0010|Produzida|Serra|-|-|0||-|-|20",
    };
    db::Query rows(database);
    // The nullable columns are replaced so that none of them turns the whole line null. Box 2
    // reads 1|1, blocked under record 1, while box 1 reads 0 and an empty id. The weight is peso,
    // not peso_liquido: box 1 gives 20, not 19.5. Box 3 shows invoice 901 because 900, of the same
    // order, is cancelled.
    rows.setSql({"SELECT id_lote_entrada || '|' || numero_caixa || '|' || status || '|' || almoxarifado || '|' ||"
                 " COALESCE(camara, '-') || '|' || COALESCE(endereco, '-') || '|' || bloqueada || '|' ||"
                 " COALESCE(CAST(id_bloqueio_lote_entrada AS VARCHAR(20)), '') || '|' || COALESCE(cliente, '-') || '|' ||"
                 " COALESCE(CAST(numero_nota AS VARCHAR(20)), '-') || '|' || CAST(CAST(peso AS INTEGER) AS VARCHAR(20)) AS LINHA",
                 "  FROM velda_pcp.recolhimento_caixa WHERE id_recolhimento = :ID ORDER BY id_lote_entrada"});
    rows.setParam("ID", saved.id);
    rows.open();
    QStringList snapshot;
    for (rows.first(); !rows.eof(); rows.next())
        snapshot << rows.field("LINHA").toText();
    EXPECT_EQ(snapshot, expected);
    // The document is linked once, however often the window names it.
    EXPECT_EQ(written(), "1/7/1/1");
}

TEST_P(RecallCase, NumbersRunPerCompany)
{
    // The key is the production lot, so a case from box 1 also takes in box 10 of company 2. The
    // number still follows the starting box's company: boxes 1 and 8 lie in warehouse 10 of
    // company 1, box 10 in warehouse 20 of company 2.
    const auto save = [this](qint64 box) { return quality::recall::saveCase(database, request(box)).numero; };
    EXPECT_EQ(save(1), 1);
    EXPECT_EQ(save(10), 1); // company 2
    EXPECT_EQ(save(1), 2);
    EXPECT_EQ(save(8), 3);  // another lot, the same company
    EXPECT_EQ(save(10), 2);
}

TEST_P(RecallCase, ARefusedSaveSaysWhyAndWritesNothing)
{
    const struct {
        const char *name;
        QString reason;
        std::initializer_list<int> granted;
        QString message;
    } cases[] = {
        {"no reason", QString(), {1, 2}, quality::recall::missingReasonText()},
        {"blank reason", QStringLiteral(" \n\t "), {1, 2}, quality::recall::missingReasonText()},
        {"company no longer granted", QStringLiteral("Reclamação"), {2},
         QStringLiteral("ATENÇÃO! O usuário não tem permissão na empresa 1. O recolhimento não foi gravado.")},
    };
    for (const auto &c : cases) {
        // The start label is read while company 1 is still granted. The grant goes only
        // afterwards, so the refusal has to come from the save itself.
        CaseRequest refused = request(1);
        quality_test::grantCompanies(database, GetParam(), c.granted);
        refused.reason = c.reason;
        try {
            quality::recall::saveCase(database, refused);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
        // The last zero matters as well: a refused save must not use up a number.
        EXPECT_EQ(written(), "0/0/0/0") << c.name;
        // Both grants go back because the next turn's request(1) has to find box 1 again.
        quality_test::grantCompanies(database, GetParam(), {1, 2});
    }
    // The database refuses a blank reason whoever writes it.
    EXPECT_THROW(exec(database, "INSERT INTO velda_pcp.recolhimento (codigo_empresa, numero, tipo, motivo, chave,"
                                " valor_chave, id_lote_entrada_inicial, numero_caixa_inicial)"
                                " VALUES (1, 9, 'R', '   ', 'lote', 'x', 1, '0001')"),
                 db::Error);
}

TEST_P(RecallCase, AClosedCaseCannotBeChangedByAnyone)
{
    CaseRequest open = request(1);
    const SavedCase saved = quality::recall::saveCase(database, open);
    // Its customers have no disposition: closed with a justification.
    exec(database, "INSERT INTO velda_pcp.recolhimento_justificativa (id_recolhimento, justificativa) VALUES (:ID, 'Teste')",
         {{"ID", saved.id}});
    exec(database, "UPDATE velda_pcp.recolhimento SET data_encerramento = sysdate(), usuario_encerramento = db_user()"
                   " WHERE id_recolhimento = :ID",
         {{"ID", saved.id}});
    // Taken after the closing, so that the last comparison shows only what the refused statements
    // did. The request names no document, so this is 1/7/0/1.
    const QString before = written();
    const QString closed = QStringLiteral("O recolhimento está encerrado e não pode ser alterado.");
    const QString records = QStringLiteral("As caixas e os documentos de um recolhimento não podem ser alterados nem excluídos.");
    // Changing or deleting snapshot rows is refused with a text that does not speak of closing,
    // while new rows are refused because the case is closed. Box 11 is of lot 2 and document 1 is
    // not yet linked, so neither insert can fail as a duplicate.
    const struct {
        const char *sql;
        QString message;
    } refused[] = {
        {"UPDATE velda_pcp.recolhimento SET motivo = 'outro' WHERE id_recolhimento = :ID", closed},
        {"UPDATE velda_pcp.recolhimento SET data_encerramento = NULL WHERE id_recolhimento = :ID", closed},
        {"DELETE FROM velda_pcp.recolhimento WHERE id_recolhimento = :ID", QStringLiteral("Um recolhimento não pode ser excluído.")},
        {"INSERT INTO velda_pcp.recolhimento_caixa (id_recolhimento, id_lote_entrada, numero_caixa, bloqueada)"
         " VALUES (:ID, 11, '0011', 0)", closed},
        {"UPDATE velda_pcp.recolhimento_caixa SET status = 'Produzida' WHERE id_recolhimento = :ID", records},
        {"DELETE FROM velda_pcp.recolhimento_caixa WHERE id_recolhimento = :ID", records},
        {"INSERT INTO velda_pcp.recolhimento_bloqueio (id_recolhimento, id_bloqueio_lote_entrada) VALUES (:ID, 1)", closed},
    };
    for (const auto &r : refused) {
        try {
            exec(database, QString::fromUtf8(r.sql), {{"ID", saved.id}});
            ADD_FAILURE() << r.sql << ": not refused";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(r.message)) << r.sql << ": " << e.message().toStdString();
        }
    }
    EXPECT_THROW(quality::recall::linkDocuments(database, saved.id, {1}), db::Error);
    EXPECT_EQ(written(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecallCase, testing_support::kEngines, testing_support::engineName);

// PostgreSQL: several desktops save cases at once.
class RecallCaseSessions : public RecallCase {};

TEST_P(RecallCaseSessions, TwoSessionsNumberingOneCompanyTakeTheCounterInTurn)
{
    // Box 1 is of lot 1 and box 8 of lot 2, both in company 1. The two saves therefore share the
    // company's counter but no boxes.
    const CaseRequest first = request(1), second = request(8);
    quality_test::SteppedSession a, b;
    SavedCase savedA, savedB;
    // a stops after taking its number, holding the company's counter row.
    a.startWrite([&](db::Database &d) { savedA = quality::recall::saveCase(d, first); }, 1);
    // b may start only once a holds the counter row; otherwise either could come first and the
    // numbers below would not be certain.
    ASSERT_TRUE(a.waitPausedOrDone());
    b.startWrite([&](db::Database &d) { savedB = quality::recall::saveCase(d, second); });
    // Asked over the fixture's connection, which takes no part in the contest. Seeing b wait on a
    // lock tells being held up by a from merely being slow.
    ASSERT_TRUE(quality_test::eventually([&] { return quality_test::waitsOnALock(database, b.backendPid()); }));
    EXPECT_FALSE(b.done());
    // a has to go on before b is joined, since b can finish only after a's transaction ends and
    // frees the row. b then finds the counter at 1 and takes 2.
    a.resume();
    a.join();
    b.join();
    EXPECT_EQ(a.error, QString());
    EXPECT_EQ(b.error, QString());
    EXPECT_EQ(savedA.numero, 1);
    EXPECT_EQ(savedB.numero, 2);
    EXPECT_EQ(scalar(database, "SELECT MAX(ultimo_numero) FROM velda_pcp.recolhimento_numero").toInt(), 2);
}

TEST_P(RecallCaseSessions, ALostConnectionMidSaveWritesNothingAndFreesTheNumber)
{
    const CaseRequest lost = request(1);
    {
        quality_test::SteppedSession a;
        // Stopped with its number taken and the case written, before the snapshot.
        a.startWrite([&](db::Database &d) { quality::recall::saveCase(d, lost); }, 2);
        ASSERT_TRUE(a.waitPausedOrDone());
        // The backend is ended while a stands still with its transaction open. The server rolls
        // back the number and the case row together, and a finds the connection gone once it is
        // resumed.
        exec(database, "SELECT pg_terminate_backend(CAST(:P AS INTEGER))", {{"P", a.backendPid()}});
        a.resume();
        a.join();
        EXPECT_TRUE(a.lostConnection) << a.error.toStdString();
    }
    EXPECT_EQ(written(), "0/0/0/0");
    // The counter went back with the rest, so the next save takes 1 again. A database sequence
    // would have left a gap, since its values are not rolled back.
    EXPECT_EQ(quality::recall::saveCase(database, request(1)).numero, 1);
}

TEST_P(RecallCaseSessions, AnOrdinaryLoginSavesCasesAndCannotChangeThem)
{
    testing_support::ensureLogins(database.connection(), {QStringLiteral("qc_case_user")});
    db::Database login;
    login.adopt(testing_support::openAsLogin(QStringLiteral("qc_case_user")));
    // openRecallPlant grants companies to the suite's user only, so the login needs a row of its
    // own.
    exec(database, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, 'qc_case_user')");
    CaseRequest saved = request(1);
    saved.documents = {1};
    // The label was read by the suite's user, who has companies 1 and 2, but the save runs as the
    // login. The snapshot follows the grants of the session that saves.
    const qint64 id = quality::recall::saveCase(login, saved).id;
    EXPECT_EQ(written(), "1/6/1/1"); // box 10 is of company 2, which the login is not granted
    for (const char *change : {"UPDATE velda_pcp.recolhimento SET motivo = 'outro' WHERE id_recolhimento = :ID",
                               "DELETE FROM velda_pcp.recolhimento_caixa WHERE id_recolhimento = :ID",
                               "DELETE FROM velda_pcp.recolhimento_numero"}) {
        try {
            exec(login, QString::fromUtf8(change), {{"ID", id}});
            ADD_FAILURE() << change;
        } catch (const db::Error &e) {
            // Either barrier will do: a missing right on the table or the database's own rule. The
            // short text also matches "não podem" in the message about boxes.
            EXPECT_TRUE(e.technical().contains("permission denied") || e.technical().contains("não pode"))
                << change << ": " << e.technical().toStdString();
        }
    }
    EXPECT_EQ(written(), "1/6/1/1");
}

// Backend ids and pg_terminate_backend belong to PostgreSQL, so these tests run there alone. The
// derived fixture has its own suite name, which keeps the RecallCase tests from being repeated
// here.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RecallCaseSessions, ::testing::Values(Engine::Postgres), testing_support::engineName);

} // namespace
