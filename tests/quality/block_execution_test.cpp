/*
 * Calls the block and release routines directly, without a window, and reads the tables back to
 * see which labels, documents and history rows changed. Tests stage ids in a key list, fill a
 * request and run it: list 1 feeds blocks and label releases, list 9 the release of whole
 * documents, list 10 the labels picked out of one block. Staging therefore comes before the call
 * that uses it. Query results are joined into one text, so a single comparison covers values,
 * order and number of rows. The last test races two Postgres sessions for the same labels.
 */
#include "block_execution.h"
#include "block_plant.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "printers.h"
#include "query.h"
#include "routines.h"
#include "suite_fixture.h"
#include "verify.h"

#include <gtest/gtest.h>

#include <thread>

using db::Engine;
using quality::BlockOperation;
using testing_support::scalar;

namespace {

// The plant has five labels with ids 1 to 5, free at the start of every test, so flags() begins as
// "0,0,0,0,0".
class BlockExecution : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
    }

    // Replaces the list's content, so keys of an earlier step do not leak into the next call.
    void stage(int list, std::initializer_list<qint64> keys)
    {
        shell::clearKeyList(database, list);
        for (qint64 key : keys)
            shell::addKeyToList(database, list, key);
    }

    // Blocks the labels under one new document and returns its id. The operation type is left at
    // its default, which blocks. Key list 1 is overwritten, so a label release has to stage its
    // own labels after calling this.
    qint64 block(std::initializer_list<qint64> labels, const QString &document, const QString &note = "Quente")
    {
        stage(1, labels);
        BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = document;
        op.observacaoParecer = note;
        op.codigoEmpresa = 1;
        quality::executeBlockOperation(database, op);
        // The newest document has the highest id, which holds as long as the call above has just
        // written one.
        return scalar(database, "SELECT MAX(id_bloqueio_lote_entrada) FROM velda_pcp.bloqueio_lote_entrada").toInt();
    }

    // Builds the request without running it; the caller stages the keys first. Kind 0 releases the
    // labels of list 1, kind 1 the documents of list 9. Sector and reason are 2 where block() uses
    // 1, so values left by a release can be told from those of a block.
    BlockOperation release(int kind)
    {
        BlockOperation op;
        op.tipoOperacao = "D";
        op.idSetorIndustria = 2;
        op.idMotivoBloqueio = 2;
        op.observacaoParecer = "Análise concluída";
        op.codigoEmpresa = 1;
        op.tipoOperacaoDocumento = kind;
        return op;
    }

    // A label freed on its own elsewhere in the suite: the screen frees a label held under a
    // numbered document only through that document.
    void freeOnItsOwn(qint64 label)
    {
        // No document id is given, which is how the tests tell these rows from those a document
        // release writes: they filter on id_bloqueio_lote_entrada IS NOT NULL.
        testing_support::exec(database,
                              "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, id_setor_industria, "
                              "id_motivo_bloqueio, bloqueado, data_operacao, usuario) "
                              "VALUES (:L, 2, 2, 0, sysdate(), db_user())",
                              {{"L", label}});
        testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = :L",
                              {{"L", label}});
    }

    // One digit per label in id order: "1,0,0,0,0" means that label 1 alone is blocked.
    QString flags() { return column("SELECT bloqueado FROM velda_pcp.lote_entrada ORDER BY id_lote_entrada"); }
    // Joins the first column of the result with commas. A null becomes "-", which keeps it apart
    // from an empty text, and no rows give an empty string. Where several rows can differ, the
    // query needs an ORDER BY to be comparable.
    QString column(const QString &sql)
    {
        db::Query q(database);
        q.sql() << sql;
        q.open();
        QStringList values;
        for (q.first(); !q.eof(); q.next())
            values << (q.value(q.recNo(), 0).isNull() ? QStringLiteral("-") : q.value(q.recNo(), 0).toText());
        return values.join(u',');
    }

    db::Database database;
};

TEST_P(BlockExecution, BlockMakesOneDocumentAndOneHistoryRowPerLabel)
{
    const qint64 doc = block({1, 2, 3}, " RNC-7 ");
    EXPECT_EQ(flags(), "1,1,1,0,0");
    EXPECT_EQ(column("SELECT numero_documento FROM velda_pcp.bloqueio_lote_entrada"), " RNC-7 ") << "stored as typed";
    // The conditions sit in the WHERE clause, so the count reaches 3 only if each label's row
    // carries the document, its number and the note.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada "
                     "WHERE bloqueado = 1 AND numero_documento = ' RNC-7 ' AND observacao_parecer = 'Quente' "
                     "AND id_bloqueio_lote_entrada = " + QString::number(doc)),
              "3");
    // Grouping folds equal names into one, so a row written under another user would add a second
    // name to the text.
    EXPECT_EQ(column("SELECT usuario FROM velda_pcp.hist_bloqueio_lote_entrada GROUP BY usuario"),
              testing_support::suiteUser(GetParam()));
}

TEST_P(BlockExecution, LabelReleaseLeavesTheDocumentOpen)
{
    block({1, 2}, QString()); // a hold with no document number, as the labels tab releases them
    // Takes the place of the labels 1 and 2 that block() staged, so label 1 is not part of the
    // release.
    stage(1, {2});
    quality::executeBlockOperation(database, release(0));
    EXPECT_EQ(flags(), "1,0,0,0,0");
    // The release row points to no document, shown as "-", because the label was freed by itself.
    EXPECT_EQ(column("SELECT id_bloqueio_lote_entrada FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0"), "-");
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL"), "1");
}

// Before the release the first document still holds label 1 alone: 3 is free, and 2 has moved to
// RNC-3. The second document holds label 4. Releasing both must free 1 and 4 and leave 2 blocked,
// though 2 also has a history row under RNC-1.
TEST_P(BlockExecution, DocumentReleaseFreesOnlyTheLabelsItStillBlocks)
{
    const qint64 first = block({1, 2, 3}, "RNC-1");
    const qint64 second = block({4}, "RNC-2");
    freeOnItsOwn(3);
    freeOnItsOwn(2);
    block({2}, "RNC-3"); // label 2 blocked again under another document

    // Two documents in one list, released by a single call.
    stage(9, {first, second});
    quality::executeBlockOperation(database, release(1));

    EXPECT_EQ(flags(), "0,1,0,0,0");
    // The filter drops the two rows of freeOnItsOwn(), leaving one release row per label freed
    // through its document, with that document's own number.
    EXPECT_EQ(column("SELECT id_lote_entrada || ':' || numero_documento FROM velda_pcp.hist_bloqueio_lote_entrada "
                     "WHERE bloqueado = 0 AND id_bloqueio_lote_entrada IS NOT NULL ORDER BY id_hist_bloqueio_lote_entrada"),
              "1:RNC-1,4:RNC-2");
    EXPECT_EQ(column("SELECT id_setor_industria || '/' || id_motivo_bloqueio || '/' || parecer_desbloqueio "
                     "FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL ORDER BY 1"),
              QString::fromUtf8("2/2/Análise concluída,2/2/Análise concluída"));
    // RNC-3 was not staged and stays open, even though its label was once held by a document that
    // was.
    EXPECT_EQ(column("SELECT numero_documento FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL"),
              "RNC-3");

    // Releasing the same documents again changes nothing.
    const QString history = column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada");
    quality::executeBlockOperation(database, release(1));
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), history);
}

// A document whose labels were all released on their own shows 0 labels; releasing it still
// closes it with its verdict.
TEST_P(BlockExecution, ADocumentThatHoldsNothingIsClosedByItsRelease)
{
    const qint64 empty = block({3}, "RNC-1");
    freeOnItsOwn(3);
    stage(9, {empty});
    quality::executeBlockOperation(database, release(1));
    // Closing does not depend on freeing a label: label 3 was free before the call, yet the
    // document gets its date and opinion.
    EXPECT_EQ(column("SELECT parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL"),
              QString::fromUtf8("Análise concluída"));
}

// The request for releasing one document by id. Its opinion differs from the one in release(), so
// a stored text tells which of the two calls closed the document.
quality::DocumentRelease detailRelease(qint64 document)
{
    return {.idBloqueioLoteEntrada = document, .idSetorIndustria = 2, .idMotivoBloqueio = 2,
            .parecerDesbloqueio = QString::fromUtf8("Laudo conforme")};
}

TEST_P(BlockExecution, OneOpenDocumentReleaseLeavesLabelsTakenElsewhere)
{
    const qint64 doc = block({1, 2, 3}, "RNC-1");
    freeOnItsOwn(3);
    freeOnItsOwn(2);
    block({2}, "RNC-2"); // label 2 blocked again under another document
    block({4}, "RNC-3");

    // The document comes in the request itself, so no list is staged for this scope.
    quality::releaseBlockDocument(database, quality::ReleaseScope::OpenDocument, detailRelease(doc));

    // Label 1 is freed, 3 was free already, 2 now belongs to RNC-2 and 4 to RNC-3, so both of
    // those stay blocked.
    EXPECT_EQ(flags(), "0,1,0,1,0");
    EXPECT_EQ(column("SELECT id_lote_entrada || ':' || id_setor_industria || ':' || numero_documento || ':' "
                     "|| observacao_parecer || ':' || usuario FROM velda_pcp.hist_bloqueio_lote_entrada "
                     "WHERE bloqueado = 0 AND id_bloqueio_lote_entrada IS NOT NULL"),
              QString::fromUtf8("1:2:RNC-1:Laudo conforme:") + testing_support::suiteUser(GetParam()));
    EXPECT_EQ(column("SELECT id_bloqueio_lote_entrada || ':' || id_motivo_bloqueio || ':' || parecer_desbloqueio "
                     "FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL "
                     "AND usuario_desbloqueio IS NOT NULL"),
              QString::number(doc) + QString::fromUtf8(":2:Laudo conforme"));

    // Released meanwhile by someone else: a second release writes nothing and raises nothing.
    const QString before = column("SELECT COUNT(*) || '/' || MAX(data_desbloqueio) FROM velda_pcp.hist_bloqueio_lote_entrada, "
                                  "velda_pcp.bloqueio_lote_entrada");
    // Another opinion than the first, so an overwrite would be visible in the last check.
    quality::DocumentRelease again = detailRelease(doc);
    again.parecerDesbloqueio = QStringLiteral("Outro parecer");
    quality::releaseBlockDocument(database, quality::ReleaseScope::OpenDocument, again);
    // The two tables are joined without a condition, so the count is their product: 8 history rows
    // times 3 documents gives 24. A new row in either table changes it, and a new release date
    // changes the second half.
    EXPECT_EQ(column("SELECT COUNT(*) || '/' || MAX(data_desbloqueio) FROM velda_pcp.hist_bloqueio_lote_entrada, "
                     "velda_pcp.bloqueio_lote_entrada"),
              before);
    EXPECT_EQ(column("SELECT parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada WHERE id_bloqueio_lote_entrada = "
                     + QString::number(doc)),
              QString::fromUtf8("Laudo conforme"));
}

TEST_P(BlockExecution, PartialReleaseFreesOnlyThePickedLabelsOfTheBlock)
{
    const qint64 doc = block({1, 2, 3, 4}, "DEV-1");
    const qint64 other = block({5}, "RNC-9"); // not under the block: picking it changes nothing
    // Labels 2 and 4 belong to the block and 5 to the other document, so the scope has to match
    // the picks against the block and not trust the list alone.
    stage(10, {2, 4, 5});
    quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, detailRelease(doc));
    EXPECT_EQ(flags(), "1,0,1,0,1");
    // The block counts as released after its first part, though labels 1 and 3 are still held
    // under it.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL"), "1");

    // The block is analysed already; the rest of its labels can still be released, the
    // release overwriting the block's release details.
    stage(10, {1, 2, 3});
    quality::DocumentRelease rest = detailRelease(doc);
    rest.parecerDesbloqueio = QStringLiteral("Segunda análise");
    quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, rest);
    EXPECT_EQ(flags(), "0,0,0,0,1");
    // Two rows from the first part, for labels 2 and 4, and two from the second, for 1 and 3.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada WHERE bloqueado = 0"), "4")
        << "label 2 was free already and gets no second release row";
    EXPECT_EQ(column("SELECT parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada WHERE id_bloqueio_lote_entrada = "
                     + QString::number(doc)),
              QString::fromUtf8("Segunda análise"));
    // Picking label 5 neither freed it nor closed its document.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL "
                     "AND id_bloqueio_lote_entrada = " + QString::number(other)),
              "1");
}

// Finishes a partly released block by the other route, list 9 and kind 1. The labels still held
// are freed, but the date and opinion of the first part stay, unlike a second staged release,
// which overwrites them.
TEST_P(BlockExecution, StagedReleaseOfABlockAnalysedInPartFreesTheRest)
{
    const qint64 doc = block({1, 2, 3}, "DEV-1");
    stage(10, {1});
    quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, detailRelease(doc));
    // Read between the two releases, so the comparison at the end would show a date written anew
    // by the second.
    const QString closedAt = column("SELECT data_desbloqueio FROM velda_pcp.bloqueio_lote_entrada");

    stage(9, {doc});
    quality::executeBlockOperation(database, release(1));
    EXPECT_EQ(flags(), "0,0,0,0,0");
    EXPECT_EQ(column("SELECT data_desbloqueio || '/' || parecer_desbloqueio FROM velda_pcp.bloqueio_lote_entrada"),
              closedAt + QString::fromUtf8("/Laudo conforme"))
        << "a closed document keeps its release details";
}

TEST_P(BlockExecution, AFailedDocumentReleaseLeavesEverythingAsItWas)
{
    const qint64 doc = block({1, 2}, "RNC-1");
    quality::DocumentRelease broken = detailRelease(doc);
    broken.idSetorIndustria = 99; // no such sector
    EXPECT_THROW(quality::releaseBlockDocument(database, quality::ReleaseScope::OpenDocument, broken), db::Error);
    EXPECT_EQ(flags(), "1,1,0,0,0");
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL"), "1");
    // The two rows are those of the block itself; none of the release survives.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), "2");
    // The rollback has to end the transaction as well, or later statements of this session would
    // run inside it.
    EXPECT_FALSE(database.connection().inTransaction());
}

TEST_P(BlockExecution, AFailureLeavesNothingBehind)
{
    stage(1, {1, 2});
    BlockOperation op;
    op.idSetorIndustria = 99; // no such sector: the history insert fails after the document insert
    op.idMotivoBloqueio = 1;
    op.numeroDocumento = "RNC-9";
    op.codigoEmpresa = 1;
    // By the time of the error the document row has been inserted, so finding none afterwards
    // shows a rollback and not merely an early refusal.
    EXPECT_THROW(quality::executeBlockOperation(database, op), db::Error);
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada"), "0");
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"), "0");
    EXPECT_EQ(flags(), "0,0,0,0,0");
    EXPECT_FALSE(database.connection().inTransaction());
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1"), "2") << "the staged keys stay";
}

TEST_P(BlockExecution, ObservationIsStoredExactly)
{
    // Quotes, a semicolon, a comment marker, a line break and accents: characters that would be
    // cut, doubled or converted if the text were pasted into the SQL or normalised on its way.
    QString note = QString::fromUtf8("Temperatura 'alta' \"medida\"\r\nsegunda linha; -- ção ");
    // Pads the note to exactly 2000 characters, so a column or parameter that shortens long text
    // is noticed too.
    while (note.size() < 2000)
        note += u'x';
    block({1}, "RNC-8", note);
    EXPECT_EQ(scalar(database, "SELECT observacao FROM velda_pcp.bloqueio_lote_entrada").toText(), note);
    // The text is kept twice, on the document and on the label's history row, and both copies must
    // match.
    EXPECT_EQ(scalar(database, "SELECT observacao_parecer FROM velda_pcp.hist_bloqueio_lote_entrada").toText(), note);
}

// The module's own writes are audited like anyone's, each in its session's name and as one
// transaction, and leave records --verify finds nothing wrong with: a block, a return released in
// two parts and finished from its tab, a hold released label by label.
TEST_P(BlockExecution, EveryWriteIsAuditedInItsSessionsNameAndVerifiesClean)
{
    const qint64 doc = block({1, 2, 3}, "DEV-1");
    // One call per label, so each part becomes a transaction of its own in the audit.
    for (qint64 label : {1, 2}) {
        stage(10, {label});
        quality::releaseBlockDocument(database, quality::ReleaseScope::StagedLabelsOfBlock, detailRelease(doc));
    }
    stage(9, {doc});
    quality::executeBlockOperation(database, release(1));
    // Blocked without a number, as a hold whose labels are released one by one; label 5 stays
    // blocked to the end.
    block({4, 5}, QString());
    stage(1, {4});
    quality::executeBlockOperation(database, release(0));
    EXPECT_EQ(flags(), "0,0,0,0,1");

    // Collected as text, so a failure prints what was found and not just how many.
    QStringList findings;
    for (const suite::Inconsistency &finding : suite::verifyBlocks(database.connection()))
        findings << suite::describe(finding);
    EXPECT_EQ(findings, QStringList());
    EXPECT_EQ(column("SELECT DISTINCT usuario FROM velda_pcp.auditoria_bloqueio"), testing_support::suiteUser(GetParam()));
    // One audit row for each history row, whichever call wrote it.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio WHERE tabela = 'hist_bloqueio_lote_entrada'"),
              column("SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"));
    // One number per transaction, in the order they ran. The fourth is 2 because the document was
    // closed by the first part and is not written again: label 3 gives a history row and a flag.
    // The second block gives 5, a document with two rows and two flags, and the label release 2, a
    // row and a flag.
    EXPECT_EQ(column("SELECT COUNT(*) FROM velda_pcp.auditoria_bloqueio GROUP BY transacao ORDER BY MIN(id_auditoria_bloqueio)"),
              "7,3,3,2,5,2")
        << "the first block: its document, three history rows, three flags; each part: the document, a row, a flag";
}

// Runs the tests above once per engine; the race below stands apart because it is written for
// Postgres.
INSTANTIATE_TEST_SUITE_P(Engines, BlockExecution, testing_support::kEngines, testing_support::engineName);

// Two sessions block the same free labels at the same moment: one blocks the four labels under
// its document, the other is told they were blocked meanwhile and writes nothing.
TEST(BlockExecutionConcurrency, TwoPostgresSessionsBlockingTheSameLabels)
{
    {
        // Confined to its own scope, so this session is closed before the threads start. The suite
        // is created fresh here once, and the later sessions join it.
        db::Database setup;
        setup.adopt(testing_support::openFreshSuite(Engine::Postgres));
        setup.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
    }
    // Each thread opens its own session, so the two meet in the database and not in a shared
    // connection. The outcome goes out through a pointer, which leaves the checks to the main
    // thread.
    const auto blockAll = [](const QString &document, quality::WriteOutcome *outcome) {
        db::Database session;
        session.adopt(testing_support::openSameSuite(Engine::Postgres));
        shell::clearKeyList(session, 1);
        for (qint64 label : {1, 2, 3, 4})
            shell::addKeyToList(session, 1, label);
        BlockOperation op;
        op.idSetorIndustria = 1;
        op.idMotivoBloqueio = 1;
        op.numeroDocumento = document;
        op.codigoEmpresa = 1;
        *outcome = quality::executeBlockOperation(session, op);
    };
    // Read only after both joins, which makes the threads' writes visible here and keeps the
    // variables alive while they are in use.
    quality::WriteOutcome a, b;
    std::thread first(blockAll, QStringLiteral("RNC-A"), &a);
    std::thread second(blockAll, QStringLiteral("RNC-B"), &b);
    first.join();
    second.join();

    db::Database check;
    check.adopt(testing_support::openSameSuite(Engine::Postgres));
    // A single document means that the session that lost left none behind, not even an empty one.
    EXPECT_EQ(scalar(check, "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada").toInt(), 1);
    EXPECT_EQ(scalar(check, "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada").toInt(), 4);
    EXPECT_EQ(scalar(check, "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1").toInt(), 4);
    const QStringList all = {"01", "02", "03", "04"};
    // Either session may win, so both outcomes are accepted. A split, such as one skipping 01 and
    // 02 and the other 03 and 04, fails: the loser must name all four boxes and the winner none.
    EXPECT_TRUE((a.skippedLabels.isEmpty() && b.skippedLabels == all)
                || (b.skippedLabels.isEmpty() && a.skippedLabels == all))
        << a.skippedLabels.join(',').toStdString() << " / " << b.skippedLabels.join(',').toStdString();
}

} // namespace
