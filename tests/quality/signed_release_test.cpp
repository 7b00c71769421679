// A company's release rules and the signature, on the statements every release path runs: the
// blocker refused where another user must release, an unsigned release refused where a
// signature is required, and a signed one writing its signature with it, as the windows show it.
#include "block_execution.h"
#include "block_plant.h"
#include "database.h"
#include "engines.h"
#include "history_cards.h"
#include "inquiry_statements.h"
#include "logins.h"
#include "query.h"
#include "release_rules.h"
#include "release_signing.h"
#include "routines.h"
#include "signature_text.h"
#include "signing.h"
#include "transaction.h"
#include "suite_fixture.h"
#include "verify.h"
#include "write_sessions.h"

#include <gtest/gtest.h>

using db::Engine;
using quality_test::Request;
using quality_test::WritePath;
using testing_support::exec;
using testing_support::scalar;

namespace {

// The second user of these cases, the one who releases what the blocker holds. On PostgreSQL it
// becomes a real login of the server, on SQLite only the name the second session opens under.
const QString kOtherLogin = QStringLiteral("qc_assina_outro");

// Seven more labels of company 1, so each case holds labels of its own.
const char *const kMoreLabels = R"(
INSERT INTO velda_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado, data_producao, bloqueado, peso)
  VALUES (6, '06', 1, 10, '2024-05-01 08:00:00', 0, 10.5), (7, '07', 1, 10, '2024-05-01 08:00:00', 0, 11.25),
         (8, '08', 1, 10, '2024-05-01 08:00:00', 0, 12), (9, '09', 1, 10, '2024-05-01 08:00:00', 0, 13),
         (10, '10', 1, 10, '2024-05-01 08:00:00', 0, 14), (11, '11', 1, 10, '2024-05-01 08:00:00', 0, 15),
         (12, '12', 1, 10, '2024-05-01 08:00:00', 0, 16);
)";

// Every record a release writes, to tell "nothing written".
const char *const kRecords =
    "SELECT (SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada) || '/' ||"
    "       (SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL) || '/' ||"
    "       (SELECT SUM(bloqueado) FROM velda_pcp.lote_entrada) || '/' ||"
    "       (SELECT COUNT(*) FROM velda_pcp.assinatura_liberacao) || '/' ||"
    "       (SELECT COUNT(*) FROM velda_pcp.assinatura_liberacao_item)";

// Two sessions on one suite, run once for each engine: `blocker` holds labels as the suite's own
// user and `other` releases them as kOtherLogin. A case turns the company's rules on between
// hold() and release(), so the same labels meet both the rule and its refusal.
class SignedRelease : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        blocker.adopt(testing_support::openFreshSuite(GetParam()));
        blocker.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
        blocker.connection().runScript(QString::fromUtf8(kMoreLabels));
        // Granted before the other session opens: a SQLite session reads its grants as it opens.
        exec(blocker, "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U)",
             {{"U", kOtherLogin}});
        // A PostgreSQL login has to exist before a session can open under it. The company grant
        // above names the same user, so both engines end with a second session that may see
        // company 1.
        if (GetParam() == Engine::Postgres) {
            testing_support::ensureLogins(blocker.connection(), {kOtherLogin});
            other.adopt(testing_support::openAsLogin(kOtherLogin));
        } else {
            other.adopt(testing_support::openSameSuite(Engine::Sqlite, kOtherLogin));
        }
        QByteArray none;
        // The name registered here is the one the signature's nome column and the "Assinado por"
        // text must show later, in place of the login.
        suite::signing::setSigner(blocker.connection(), kOtherLogin, QStringLiteral("Ana Souza"), none);
    }

    // Sets both rules of company 1 at once, so a call that names one rule also decides the other.
    // Both arguments are plain bools: swapped ones would compile and test the wrong rule.
    void settings(bool signature, bool otherUser)
    {
        suite::signing::setCompanySettings(blocker.connection(), 1, {signature, otherUser});
    }

    // Blocks the labels under a numbered document (or, with no number, label by label); its id.
    qint64 hold(db::Database &by, const QList<qint64> &labels, const QString &number)
    {
        // The operation below carries no labels of its own; it works on those staged here, on the
        // same session. The document is 0 because a block has none yet.
        quality_test::stageRequest(by, Request{WritePath::Block, labels}, 0);
        quality::BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = number;
        op.codigoEmpresa = 1;
        quality::executeBlockOperation(by, op);
        // Reads back the highest id as the document just made. That holds only while no other
        // session blocks labels between the two statements, as in these cases, which make one hold
        // at a time.
        return scalar(by, "SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada").toInt();
    }

    // Runs the path's release as the screen does, signed with `signature` when given.
    quality::WriteOutcome release(db::Database &by, const Request &request, qint64 document,
                                  const std::optional<QString> &signature)
    {
        // Staged on the session that will release, so a refused attempt by one user leaves the
        // other to stage the request again for itself.
        quality_test::stageRequest(by, request, document);
        quality::BlockOperation op;
        // hold() leaves this field at its default; "D" is what turns the same
        // executeBlockOperation call into a release.
        op.tipoOperacao = QStringLiteral("D");
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 2;
        op.observacaoParecer = request.opinion;
        op.codigoEmpresa = 1;
        // Label and tab releases make the same call, and this flag is all that tells them apart: 1
        // for the tab, 0 for single labels.
        op.tipoOperacaoDocumento = request.path == WritePath::TabRelease ? 1 : 0;
        // No value means an unsigned release. A given text ends up in the operacao column of the
        // signature row, where the signing case reads it back.
        op.signature = signature;
        quality::DocumentRelease window{document, 1, 2, request.opinion, signature};
        // Both argument sets are filled above, but a path uses just one: the window and the return
        // share releaseBlockDocument and differ in scope, while the two others go through
        // executeBlockOperation. The signature is in both, so each path can be signed or left
        // unsigned.
        switch (request.path) {
        case WritePath::WindowRelease:
            return quality::releaseBlockDocument(by, quality::ReleaseScope::OpenDocument, window);
        case WritePath::ReturnPart:
            return quality::releaseBlockDocument(by, quality::ReleaseScope::StagedLabelsOfBlock, window);
        default:
            return quality::executeBlockOperation(by, op);
        }
    }

    // Gives the five figures as one text, so a single comparison before and after an attempt
    // catches a change in any of them. With just labels 6 and 7 held, the third figure, the sum of
    // the blocked flags, is 2.
    QString records() { return scalar(blocker, QString::fromUtf8(kRecords)).toText(); }

    // Joins the first column of the rows in the order they come, so ids 14 and 15 give "14,15" and
    // no rows give an empty text. A query whose result is compared as a list needs its own ORDER
    // BY.
    QString column(const QString &sql)
    {
        db::Query q(blocker);
        q.sql() << sql;
        q.open();
        QStringList values;
        for (int row = 0; row < q.recordCount(); ++row)
            values << q.value(row, 0).toText();
        return values.join(u',');
    }

    // Both are opened in SetUp(). `blocker` also changes the settings and reads the results, so
    // what `other` writes is checked from outside the session that wrote it.
    db::Database blocker, other;
};

// One release path with the labels it holds and releases. `boxes` repeats the labels as box
// numbers, in the form a refusal prints them: labels 9 and 10 are "09, 10". It also goes into the
// document number, so a change to `labels` needs the same change here.
struct PathCase {
    WritePath path;
    QList<qint64> labels;
    const char *boxes; // the labels a refusal names
};

// Every release path, each over labels of its own; a numbered hold but for the label release.
const std::vector<PathCase> kPaths = {
    {WritePath::LabelRelease, {6, 7}, "06, 07"},
    {WritePath::TabRelease, {8}, "08"},
    {WritePath::WindowRelease, {9, 10}, "09, 10"},
    {WritePath::ReturnPart, {11}, "11"},
};

// For each path the labels are held, the rule is turned on, the blocker tries and is refused, and
// then the other user makes the same request. The second release shows that the refusal came from
// who asked, not from the request.
TEST_P(SignedRelease, TheBlockerCannotReleaseWhereTheCompanyWantsAnotherUserAndNothingIsWritten)
{
    for (const PathCase &c : kPaths) {
        SCOPED_TRACE(quality_test::pathName(c.path));
        // Undoes the rule the previous pass left on, so every path is held under the same
        // settings.
        settings(false, false);
        // Single labels are held without a number, the other paths under a numbered document;
        // labels 9 and 10 go under "RNC-09, 10".
        const qint64 document =
            hold(blocker, c.labels, c.path == WritePath::LabelRelease ? QString() : QStringLiteral("RNC-%1").arg(c.boxes));
        settings(false, true);
        // Taken after the hold and the change of settings, so that only the refused attempt lies
        // between the two readings.
        const QString before = records();
        // EXPECT_THROW could not look at the message, so the refusal is caught by hand and a
        // release that goes through is reported as a failure. An exception of another type passes
        // this handler and fails the test.
        try {
            release(blocker, Request{c.path, c.labels}, document, std::nullopt);
            ADD_FAILURE() << "the blocker released";
        } catch (const quality::ReleaseRefused &refused) {
            const QString blockerLogin = testing_support::suiteUser(GetParam());
            // The message gives the number of labels, the login that blocked them and their boxes,
            // such as "2 etiqueta(s)" and "09, 10" for the window. The login and the boxes are
            // filled in by one arg() call, so a percent sign in the login is not taken for a
            // placeholder.
            EXPECT_EQ(refused.message(),
                      QStringLiteral("OPERAÇÃO NÃO PERMITIDA! A empresa exige que o desbloqueio seja feito por um "
                                     "usuário diferente de quem bloqueou. %1 etiqueta(s) bloqueada(s) por %2: %3. "
                                     "Nada foi gravado.")
                          .arg(c.labels.size())
                          .arg(blockerLogin, QString::fromLatin1(c.boxes)));
        }
        EXPECT_EQ(records(), before);
        // Another user may; and with the setting off, so may the blocker (checked by the
        // existing release tests, which run with no settings at all).
        release(other, Request{c.path, c.labels}, document, std::nullopt);
        // Counts over all labels, not just those of this path, so it also relies on each earlier
        // pass having freed its own.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1")), "0");
    }
}

// On each path an unsigned release is refused first, then a signed one is followed from the
// signature row to the history rows it covers, the audit, and the texts that the SQL expressions
// and the label inquiry give for it.
TEST_P(SignedRelease, AReleaseIsSignedInItsOwnTransactionAndShownAsSigned)
{
    const QString login = kOtherLogin;
    for (const PathCase &c : kPaths) {
        SCOPED_TRACE(quality_test::pathName(c.path));
        settings(false, false);
        const qint64 document =
            hold(blocker, c.labels, c.path == WritePath::LabelRelease ? QString() : QStringLiteral("RNC-%1").arg(c.boxes));
        settings(true, false);
        const QString before = records();
        // The other user is refused as well: the rule asks for a signature, whoever releases.
        EXPECT_THROW(release(other, Request{c.path, c.labels}, document, std::nullopt), quality::ReleaseRefused);
        EXPECT_EQ(records(), before);

        // Any text would do here. It is handed to the release and must come back unchanged from
        // the operacao column, dash included.
        const QString operation = QStringLiteral("Documento(s) x — %1 caixa(s)").arg(c.labels.size());
        release(other, Request{c.path, c.labels}, document, operation);
        // Every pass adds one signature, so the highest id is that of the release just made.
        const qint64 signature = scalar(blocker, "SELECT MAX(id_assinatura_liberacao) FROM velda_pcp.assinatura_liberacao").toInt();
        db::Query row(blocker);
        row.sql() << "SELECT usuario, nome, significado, operacao, data_assinatura FROM velda_pcp.assinatura_liberacao"
                  << " WHERE id_assinatura_liberacao = :ID";
        row.setParam(QStringLiteral("ID"), signature);
        // SQLite has no date type of its own, so the column is declared as one for the
        // toDateTime() further down to work on both engines.
        row.declareFieldType(QStringLiteral("DATA_ASSINATURA"), db::FieldType::DateTime);
        row.open();
        EXPECT_EQ(row.value(0, 0).toText(), login);
        EXPECT_EQ(row.value(0, 1).toText(), "Ana Souza");
        // This wording is not among the arguments of release(): the module adds it to the
        // signature itself.
        EXPECT_EQ(row.value(0, 2).toText(), "Liberado pelo Controle de Qualidade");
        EXPECT_EQ(row.value(0, 3).toText(), operation);
        // The rows it signs are the release rows of those labels, found by plain SQL.
        QStringList ids;
        for (qint64 label : c.labels)
            ids << QString::number(label);
        // A history row with bloqueado = 0 is a release. No two paths share a label, so earlier
        // passes add none here, and the ids are sorted so that the two lists can be compared as
        // text.
        const QString releaseRows = column(QStringLiteral("SELECT id_hist_bloqueio_lote_entrada FROM "
                                                          "velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0 "
                                                          "AND id_lote_entrada IN (%1) ORDER BY 1")
                                               .arg(ids.join(u',')));
        EXPECT_EQ(column(QStringLiteral("SELECT id_hist_bloqueio_lote_entrada FROM velda_pcp.assinatura_liberacao_item "
                                        "WHERE id_assinatura_liberacao = %1 ORDER BY 1")
                             .arg(signature)),
                  releaseRows);
        // Two labels need two release rows. Without this, a row missing from both lists would go
        // unnoticed, since the lists would still be equal.
        EXPECT_EQ(releaseRows.split(u',').size(), c.labels.size());
        // Written in the release's transaction, as the audit saw it.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(DISTINCT transacao) FROM velda_pcp.auditoria_bloqueio "
                                        "WHERE (tabela = 'assinatura_liberacao' AND chave = %1) "
                                        "   OR (tabela = 'hist_bloqueio_lote_entrada' AND chave IN (%2))")
                             .arg(signature)
                             .arg(releaseRows)),
                  "1");
        // As every window and card words it.
        const QString expected = QStringLiteral("Assinado por Ana Souza (%1) em %2 — Liberado pelo Controle de Qualidade")
                                     .arg(login, row.value(0, 4).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        // The expression is spliced into the SELECT and worded once per history row. DISTINCT
        // folds equal texts into one, so for two labels a difference between their rows would give
        // two joined texts and fail.
        EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT %1 FROM velda_pcp.hist_bloqueio_lote_entrada H "
                                        "WHERE H.id_hist_bloqueio_lote_entrada IN (%2)")
                             .arg(shell::sql::signatureOfHistoryRow(QStringLiteral("H.id_hist_bloqueio_lote_entrada")),
                                  releaseRows)),
                  expected);
        // The label inquiry's card of the release.
        db::Query history(blocker);
        inquiry::prepareHistoryQuery(history);
        // Box numbers are padded to two digits, so label 6 is looked up as "06". Only the first
        // label of the path is inquired.
        history.setParam(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("%1").arg(c.labels.front(), 2, 10, QChar(u'0')));
        history.open();
        QStringList releaseCards;
        // The label also has a card for its block, which is passed over. The signature is the
        // fourth line of a release card, and joining all matches makes a second release card show
        // up as an extra line.
        for (const inquiry::HistoryCard &card : inquiry::historyCards(history))
            if (card.operation == u"Produção Desbloqueada")
                releaseCards << card.lines[3];
        EXPECT_EQ(releaseCards.join(u'\n').toStdString(), expected.toStdString());
        // Labels released one by one were held without a numbered document, so there is no
        // document text to compare for that path.
        if (c.path != WritePath::LabelRelease)
            EXPECT_EQ(column(QStringLiteral("SELECT %1 FROM velda_pcp.bloqueio_lote_entrada D "
                                            "WHERE D.id_bloqueio_lote_entrada = %2")
                                 .arg(shell::sql::signatureOfDocument(QStringLiteral("D.id_bloqueio_lote_entrada")))
                                 .arg(document)),
                      expected);
    }
}

TEST_P(SignedRelease, ThePreviewAsksForASignatureOnlyWhereACompanyOfTheLabelsWantsOne)
{
    const qint64 document = hold(blocker, {6, 7}, QStringLiteral("RNC-9"));
    // List 9 is where a preview of staged documents finds its ids. It is emptied first so that
    // RNC-9 is the only document previewed.
    shell::clearKeyList(blocker, 9);
    shell::addKeyToList(blocker, 9, document);
    const quality::ReleaseTarget staged{quality::ReleaseTarget::Kind::StagedDocuments};
    // No settings have been written for the company at this point, and that must count as no
    // signature required.
    EXPECT_FALSE(quality::previewRelease(blocker, staged).signatureRequired);
    settings(true, false);
    const quality::ReleasePreview preview = quality::previewRelease(blocker, staged);
    EXPECT_TRUE(preview.signatureRequired);
    // The weight is the sum of the two labels, 10.5 + 11.25 = 21.75, written with three decimals
    // and a decimal comma.
    EXPECT_EQ(preview.operation, QStringLiteral("Documento(s) RNC-9 — 2 caixa(s), 21,750 kg"));
    // Naming the document directly must word the operation just as the staged list did, since that
    // text is what the user signs.
    EXPECT_EQ(quality::previewRelease(blocker, {quality::ReleaseTarget::Kind::OpenDocument, document}).operation,
              preview.operation);
}

// Plain SQL goes past the module here, so it is the database itself that has to refuse each
// change. A signed release and a failed attempt come first, so that each record table has a row
// for the statements to hit.
TEST_P(SignedRelease, SignaturesAndFailedAttemptsCannotBeRewrittenNorMovedToAnotherRelease)
{
    settings(true, false);
    const qint64 document = hold(blocker, {6, 7}, QStringLiteral("RNC-1"));
    release(other, Request{WritePath::WindowRelease, {6, 7}}, document, QStringLiteral("assinado"));
    quality::recordFailedSigning(other, QStringLiteral("Documento(s) RNC-2"));
    // Both sessions try each statement: the ordinary login and the suite's own user, who made the
    // settings.
    for (db::Database *by : {&other, &blocker})
        for (const char *sql : {"UPDATE velda_pcp.assinatura_liberacao SET nome = 'Outro'",
                                "DELETE FROM velda_pcp.assinatura_liberacao_item",
                                "DELETE FROM velda_pcp.assinatura_falha",
                                "UPDATE velda_pcp.assinatura_configuracao SET exige_assinatura = 0"}) {
            SCOPED_TRACE(sql);
            EXPECT_THROW(exec(*by, QString::fromUtf8(sql)), db::Error);
        }
    // A signature of the blocker attached to the other user's release row.
    const qint64 mine = hold(blocker, {8}, QStringLiteral("RNC-3"));
    settings(false, false);
    // With both rules off the blocker may release his own hold, and a signature given anyway is
    // still written. That makes it the newest signature, the one MAX() picks below.
    release(blocker, Request{WritePath::WindowRelease, {8}}, mine, QStringLiteral("meu"));
    // The lowest history id among the signed rows belongs to the first release, made by the other
    // user, because history ids grow with each row.
    const qint64 theirs = scalar(blocker, "SELECT MIN(id_hist_bloqueio_lote_entrada) FROM velda_pcp.assinatura_liberacao_item").toInt();
    // Pairs the blocker's signature with the other user's release row, which must be refused
    // although both exist.
    EXPECT_THROW(exec(blocker,
                      "INSERT INTO velda_pcp.assinatura_liberacao_item (id_hist_bloqueio_lote_entrada, "
                      "id_assinatura_liberacao, id_bloqueio_lote_entrada) SELECT :H, MAX(id_assinatura_liberacao), :D "
                      "FROM velda_pcp.assinatura_liberacao",
                      {{"H", theirs}, {"D", document}}),
                 db::Error);
    // The failed attempt recorded above is still there after the two attempts to delete it.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.assinatura_falha")), "1");
}

// Label 6 is released within both rules and label 7 against both, so the check has to report the
// second and stay silent on the first.
TEST_P(SignedRelease, VerifyNamesAReleaseWrittenUnsignedWhereTheCompanyWantedASignature)
{
    settings(true, true);
    // A release of label 6 signed by another user, as the module writes it: nothing to report.
    hold(blocker, {6}, QString());
    release(other, Request{WritePath::LabelRelease, {6}}, 0, QStringLiteral("assinado"));
    // Label 7 freed by hand, by an ordinary login, the way another module could: unsigned, and
    // by its own blocker.
    hold(other, {7}, QString());
    // The history row and the label's flag are written in one transaction, so the check never
    // finds one without the other.
    db::Transaction byHand(other, db::Transaction::Kind::Write);
    // db_user() puts the session's own login in the row, which makes the releaser the same user
    // that blocked label 7.
    exec(other,
         "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, "
         "bloqueado, data_operacao, usuario) VALUES (7, 1, 2, 0, sysdate(), db_user())");
    exec(other, "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 7");
    byHand.commit();
    QStringList found;
    // Keeps the part of each description before its first dash and drops the rest, so the
    // comparison covers only the label and the rule that was broken.
    for (const suite::Inconsistency &finding : suite::verifyBlocks(blocker.connection()))
        found << suite::describe(finding).section(QStringLiteral(" — "), 0, 0);
    EXPECT_EQ(found.join(u'\n').toStdString(),
              "etiqueta 7: desbloqueio sem assinatura eletrônica, que a empresa 1 exigia\n"
              "etiqueta 7: desbloqueio feito por quem bloqueou, o que a empresa 1 não permitia");
}

// A suite made before signed release and not upgraded yet: its releases go as before.
TEST_P(SignedRelease, ASuiteWithoutTheSigningTablesReleasesAsBefore)
{
    const qint64 document = hold(blocker, {6, 7}, QStringLiteral("RNC-1"));
    // Only the view is dropped; the tables stay. Its absence alone must make both the preview and
    // the release behave as if the company had no rules.
    exec(blocker, "DROP VIEW velda_pcp.v_assinatura_configuracao");
    shell::clearKeyList(blocker, 9);
    shell::addKeyToList(blocker, 9, document);
    EXPECT_FALSE(quality::previewRelease(blocker, {quality::ReleaseTarget::Kind::StagedDocuments}).signatureRequired);
    // Unsigned and by the blocker himself, so either rule would have stopped it had it been
    // applied.
    release(blocker, Request{WritePath::TabRelease, {6, 7}}, document, std::nullopt);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1")), "0");
}

INSTANTIATE_TEST_SUITE_P(Engines, SignedRelease, testing_support::kEngines, testing_support::engineName);

// Two users signing the release of the same document at once, the first stopped after each of
// its statements in turn: one release and one signature, the first writer's; the other is told
// the document was released meanwhile.
TEST(SignedReleaseSessions, TwoUsersSigningOneDocumentMakeOneReleaseAndOneSignatureAtEveryStep)
{
    // `monitor` is a session of its own because it has to look at B's locks while A and B are both
    // in the middle of their work.
    db::Database setup, monitor;
    setup.adopt(testing_support::openFreshSuite(Engine::Postgres));
    setup.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
    monitor.adopt(testing_support::openSameSuite(Engine::Postgres));
    suite::signing::setCompanySettings(setup.connection(), 1, {true, false});
    // Only a test (a superuser) may bypass the guards of the records.
    const char *const reset = R"(
SET session_replication_role = replica;
DELETE FROM velda_pcp.assinatura_liberacao_item;
DELETE FROM velda_pcp.assinatura_liberacao;
DELETE FROM velda_pcp.hist_bloqueio_lote_entrada;
DELETE FROM velda_pcp.bloqueio_lote_entrada;
UPDATE velda_pcp.lote_entrada SET bloqueado = 0;
SET session_replication_role = DEFAULT;
)";
    // Each pass stops A one statement later, until A finishes without having been stopped. If its
    // release ran ten statements, pass 11 would be the last.
    for (int stop = 1;; ++stop) {
        // Empties the records each time, so the counts at the end of a pass are those of that pass
        // alone.
        setup.connection().runScript(QString::fromUtf8(reset));
        quality_test::stageRequest(setup, Request{WritePath::Block, {1, 2, 3}}, 0);
        quality::BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = QStringLiteral("RNC-7");
        op.codigoEmpresa = 1;
        quality::executeBlockOperation(setup, op);
        const qint64 document =
            scalar(setup, "SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada").toInt();
        // The write outlives this call, so the inner lambda takes the document and the signer by
        // value; only the session, which the loop joins before it goes, is held by reference.
        const auto signedRelease = [document](quality_test::SteppedSession &session, const QString &signer, int pause) {
            session.startWrite(
                [&session, document, signer](db::Database &database) {
                    session.outcome = quality::releaseBlockDocument(
                        database, quality::ReleaseScope::OpenDocument,
                        {document, 1, 2, QStringLiteral("Parecer de ") + signer, QStringLiteral("por ") + signer});
                },
                pause);
        };
        quality_test::SteppedSession a, b;
        signedRelease(a, QStringLiteral("A"), stop);
        // False means that A had no statement number `stop` and is already done, so B will find
        // the document released.
        const bool aStopped = a.waitPausedOrDone();
        signedRelease(b, QStringLiteral("B"), 0);
        bool bWaited = false;
        // A stays stopped until B has either finished or run into a lock. Resuming A earlier would
        // leave the order of the two to chance.
        ASSERT_TRUE(quality_test::eventually(
            [&] { return b.done() || (bWaited = quality_test::waitsOnALock(monitor, b.backendPid())); }));
        a.resume();
        a.join();
        b.join();
        // A goes first when it was done before B started, or when B had to wait for its locks. If
        // B finished while A was stopped, B was first.
        const bool aFirst = !aStopped || bWaited;
        SCOPED_TRACE(QStringLiteral("A stopped after statement %1; %2 went first").arg(stop).arg(aFirst ? "A" : "B").toStdString());
        EXPECT_EQ(a.error, "");
        EXPECT_EQ(b.error, "");
        // The later session gets the document back in its list of those released meanwhile, and
        // neither session ends in an error. The first one's list is empty.
        EXPECT_EQ((aFirst ? b : a).outcome.releasedDocuments, QStringList{"RNC-7"});
        EXPECT_EQ((aFirst ? a : b).outcome.releasedDocuments, QStringList());
        // The count and the text of the one signature are checked together: "1/por A" when A went
        // first.
        EXPECT_EQ(scalar(setup, "SELECT COUNT(*) || '/' || MIN(operacao) FROM velda_pcp.assinatura_liberacao").toText(),
                  aFirst ? "1/por A" : "1/por B");
        EXPECT_EQ(scalar(setup, "SELECT COUNT(*) FROM velda_pcp.assinatura_liberacao_item").toInt(), 3);
        EXPECT_EQ(scalar(setup, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0").toInt(), 3);
        // A failure ends the loop too, so the report is about the first step that went wrong.
        if (!aStopped || HasFailure())
            break;
    }
}

} // namespace
