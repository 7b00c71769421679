/*
 * Writes blocks and releases of labels: the document row, the history rows and the flag on each
 * label change together in one transaction. Callers stage the ids in velda.clausula_in first, and
 * the statements pick them up by key: labels of a plain block or release under 1, documents under
 * 9, labels of a single block under 10. A plain operation works straight from list 1. A release
 * through documents first collects in a temporary table the labels those documents still hold, and
 * its later steps read that table instead of asking again.
 */
#include "block_execution.h"

#include "database.h"
#include "query.h"
#include "routines.h"
#include "transaction.h"

namespace quality {

namespace {

// RETURNING hands the new document's id back through run(), and the history rows of the same block
// are then tied to it.
const QStringList kInsertDocument = {
    QStringLiteral("INSERT INTO velda_pcp.bloqueio_lote_entrada"),
    QStringLiteral("       (codigo_empresa, id_setor_industria, id_motivo_bloqueio, numero_documento, observacao,"),
    QStringLiteral("        usuario_bloqueio, data_bloqueio)"),
    QStringLiteral("VALUES (:CODIGO_EMPRESA, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, :NUMERO_DOCUMENTO,"),
    QStringLiteral("        :OBSERVACAO_PARECER, db_user(), sysdate())"),
    QStringLiteral("RETURNING id_bloqueio_lote_entrada"),
};

// One history row per staged label; the document id is null on a label release. The casts
// type values that may be bound as null.
const QStringList kInsertLabelHistory = {
    QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("       (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario,"),
    QStringLiteral("        id_bloqueio_lote_entrada, numero_documento, observacao_parecer)"),
    QStringLiteral("SELECT C.numero, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, :BLOQUEADO, sysdate(), db_user(),"),
    QStringLiteral("       CAST(:ID_BLOQUEIO_LOTE_ENTRADA AS BIGINT), CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)),"),
    QStringLiteral("       CAST(:OBSERVACAO_PARECER AS VARCHAR(2000))"),
    QStringLiteral("  FROM velda.clausula_in C"),
    QStringLiteral(" WHERE C.chave = 1"),
};

// Reads the same list 1 as kInsertLabelHistory, so the labels flagged are the ones that got a
// history row. The list must not change between the two statements.
const QStringList kFlagLabels = {
    QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = :BLOQUEADO"),
    QStringLiteral(" WHERE id_lote_entrada IN (SELECT numero FROM velda.clausula_in WHERE chave = 1)"),
};

// The labels the released documents still block: the document's block row is the label's
// newest and the label is still flagged. Fixed before anything is written, as the release
// changes both. "Newest" breaks a tie of the same second by the row's id: a label blocked
// again under another document within that second must stay blocked. Which documents, and
// which of their labels, is chosen by the tagged conditions (see ReleaseScope).
const QStringList kPrepareInForce = {
    QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS qc_bloqueio_em_vigor"),
    QStringLiteral("       (id_lote_entrada BIGINT, id_bloqueio_lote_entrada BIGINT, numero_documento VARCHAR(100))"),
};
// The temporary table outlives the transaction that created it, and IF NOT EXISTS keeps its rows,
// so it has to be emptied before each collection or labels of an earlier release could be freed
// again.
const QStringList kClearInForce = {QStringLiteral("DELETE FROM qc_bloqueio_em_vigor")};
// Example: label 7 is blocked under document 3 and later under document 5. Releasing 3 skips label
// 7, because the row of document 5 is newer; releasing 5 collects it. A later release row hides an
// older block row in the same way. Each row keeps its document's id and number for the history
// written afterwards.
const QStringList kCollectInForce = {
    QStringLiteral("INSERT INTO qc_bloqueio_em_vigor (id_lote_entrada, id_bloqueio_lote_entrada, numero_documento)"),
    QStringLiteral("SELECT R.id_lote_entrada, D.id_bloqueio_lote_entrada, D.numero_documento"),
    QStringLiteral("  FROM velda_pcp.bloqueio_lote_entrada D"),
    QStringLiteral("  JOIN velda_pcp.hist_bloqueio_lote_entrada R ON R.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada"),
    QStringLiteral(" WHERE R.bloqueado = 1"),
    QStringLiteral("   /*P_DOCUMENTOS_LISTADOS(I)*/ AND D.id_bloqueio_lote_entrada IN"),
    QStringLiteral("       (SELECT numero FROM velda.clausula_in WHERE chave = 9) /*P_DOCUMENTOS_LISTADOS(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO(I)*/ AND D.id_bloqueio_lote_entrada = :ID_BLOQUEIO_LOTE_ENTRADA /*P_DOCUMENTO(F)*/"),
    QStringLiteral("   /*P_EM_ABERTO(I)*/ AND D.data_desbloqueio IS NULL /*P_EM_ABERTO(F)*/"),
    QStringLiteral("   /*P_ETIQUETAS_LISTADAS(I)*/ AND R.id_lote_entrada IN"),
    QStringLiteral("       (SELECT numero FROM velda.clausula_in WHERE chave = 10) /*P_ETIQUETAS_LISTADAS(F)*/"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada N"),
    QStringLiteral("                    WHERE N.id_lote_entrada = R.id_lote_entrada"),
    QStringLiteral("                      AND (N.data_operacao > R.data_operacao"),
    QStringLiteral("                           OR (N.data_operacao = R.data_operacao"),
    QStringLiteral("                               AND N.id_hist_bloqueio_lote_entrada > R.id_hist_bloqueio_lote_entrada)))"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM velda_pcp.lote_entrada L"),
    QStringLiteral("                WHERE L.id_lote_entrada = R.id_lote_entrada AND L.bloqueado = 1)"),
};

// WHERE 1 = 1 lets every tagged condition start with AND, whichever of them are switched on. The
// sector and reason given at the block are replaced by those of the release. There is no condition
// on labels here, so P_ETIQUETAS_LISTADAS has nothing to act on.
const QStringList kCloseDocuments = {
    QStringLiteral("UPDATE velda_pcp.bloqueio_lote_entrada AS D"),
    QStringLiteral("   SET id_setor_industria = :ID_SETOR_INDUSTRIA, id_motivo_bloqueio = :ID_MOTIVO_BLOQUEIO,"),
    QStringLiteral("       parecer_desbloqueio = :OBSERVACAO_PARECER, usuario_desbloqueio = db_user(),"),
    QStringLiteral("       data_desbloqueio = sysdate()"),
    QStringLiteral(" WHERE 1 = 1"),
    QStringLiteral("   /*P_DOCUMENTOS_LISTADOS(I)*/ AND D.id_bloqueio_lote_entrada IN"),
    QStringLiteral("       (SELECT numero FROM velda.clausula_in WHERE chave = 9) /*P_DOCUMENTOS_LISTADOS(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO(I)*/ AND D.id_bloqueio_lote_entrada = :ID_BLOQUEIO_LOTE_ENTRADA /*P_DOCUMENTO(F)*/"),
    QStringLiteral("   /*P_EM_ABERTO(I)*/ AND D.data_desbloqueio IS NULL /*P_EM_ABERTO(F)*/"),
};

// Every scope tag used in the statements above. run() switches all of these off before turning the
// chosen ones on, so a new tag must be added here too, or its condition would stay active in every
// scope.
const QStringList kReleaseScopeTags = {QStringLiteral("P_DOCUMENTOS_LISTADOS"), QStringLiteral("P_DOCUMENTO"),
                                       QStringLiteral("P_EM_ABERTO"), QStringLiteral("P_ETIQUETAS_LISTADAS")};

// Document id and number come from the collected rows, not from parameters, so when several
// documents are released together each label's release row names the document that held it.
const QStringList kInsertDocumentReleaseHistory = {
    QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("       (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario,"),
    QStringLiteral("        id_bloqueio_lote_entrada, numero_documento, observacao_parecer)"),
    QStringLiteral("SELECT V.id_lote_entrada, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, 0, sysdate(), db_user(),"),
    QStringLiteral("       V.id_bloqueio_lote_entrada, V.numero_documento, CAST(:OBSERVACAO_PARECER AS VARCHAR(2000))"),
    QStringLiteral("  FROM qc_bloqueio_em_vigor V"),
    QStringLiteral(" ORDER BY V.id_bloqueio_lote_entrada, V.id_lote_entrada"),
};

// Uses the collected labels, not the documents' whole history, so a label since blocked under
// another document keeps its flag.
const QStringList kUnflagDocumentLabels = {
    QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = 0"),
    QStringLiteral(" WHERE id_lote_entrada IN (SELECT id_lote_entrada FROM qc_bloqueio_em_vigor)"),
};

using Params = std::initializer_list<std::pair<const char *, db::Value>>;

// Runs one statement and returns the first cell of its first row, or an empty value when there are
// no rows; only the document insert has its result used. Without scopeTags the SQL runs as
// written. Tags are switched before the parameters are set, so the values go to the final text.
db::Value run(db::Database &database, const QStringList &sql, Params params = {},
              const QStringList &scopeTags = {})
{
    db::Query query(database);
    query.setSql(sql);
    if (!scopeTags.isEmpty()) {
        // All off, then the chosen on: the conditions are active in the written SQL, so switching
        // on alone would leave the unwanted ones in force.
        shell::switchSqlTags(query, kReleaseScopeTags, false);
        shell::switchSqlTags(query, scopeTags, true);
    }
    for (const auto &[name, value] : params)
        query.setParam(QString::fromLatin1(name), value);
    query.open();
    return query.recordCount() ? query.value(0, 0) : db::Value();
}

// Blocks or frees the labels of list 1, by bloqueado 1 or 0. With labels 11 and 12 staged,
// bloqueado 1 and document 40, it adds two history rows that carry 40 and sets both flags to 1. On
// a release documentId is null.
void labelBranch(db::Database &database, const BlockOperation &op, int bloqueado, const db::Value &documentId)
{
    run(database, kInsertLabelHistory,
        {{"ID_SETOR_INDUSTRIA", op.idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", op.idMotivoBloqueio},
         {"BLOQUEADO", bloqueado}, {"ID_BLOQUEIO_LOTE_ENTRADA", documentId},
         {"NUMERO_DOCUMENTO", op.numeroDocumento}, {"OBSERVACAO_PARECER", op.observacaoParecer}});
    run(database, kFlagLabels, {{"BLOQUEADO", bloqueado}});
}

// Which documents are closed, and which labels are collected, for each scope. A staged document
// closed already (a return analysed in part) still frees the labels it blocks; one document
// released from its window meanwhile frees nothing.
struct ScopeTags {
    // Tags switched on in kCollectInForce.
    QStringList collect;
    // Tags switched on in kCloseDocuments.
    QStringList close;
};

ScopeTags tagsOf(ReleaseScope scope)
{
    const QString listed = QStringLiteral("P_DOCUMENTOS_LISTADOS"), one = QStringLiteral("P_DOCUMENTO"),
                  open = QStringLiteral("P_EM_ABERTO"), labels = QStringLiteral("P_ETIQUETAS_LISTADAS");
    switch (scope) {
    // With document 3 already closed and 4 open, labels are collected from both, but only 4 is
    // closed, so 3 keeps the user, date and opinion of its first closing.
    case ReleaseScope::StagedDocuments:
        return {{listed}, {listed, open}};
    case ReleaseScope::OpenDocument:
        return {{one, open}, {one, open}};
    // Closing does not ask for an open document: a second partial release of the same block stamps
    // its user, date and opinion over the earlier ones.
    case ReleaseScope::StagedLabelsOfBlock:
        return {{one, labels}, {one}};
    }
    // Reached only by a value outside the enum. Empty lists make run() leave the tags alone, so
    // all the conditions apply together.
    return {};
}

// Collects what the documents still block, closes them, then writes a release row for each
// collected label and frees it.
void releaseUnderDocuments(db::Database &database, ReleaseScope scope, const db::Value &documentId,
                           qint64 idSetorIndustria, qint64 idMotivoBloqueio, const QString &parecer)
{
    const ScopeTags tags = tagsOf(scope);
    run(database, kPrepareInForce);
    run(database, kClearInForce);
    // Must come before the three writes below. Closing sets data_desbloqueio, which would hide the
    // document from a scope that wants open ones; the release rows would become the newest; and
    // clearing the flag would fail the test on L.bloqueado.
    run(database, kCollectInForce, {{"ID_BLOQUEIO_LOTE_ENTRADA", documentId}}, tags.collect);
    run(database, kCloseDocuments,
        {{"ID_SETOR_INDUSTRIA", idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", idMotivoBloqueio},
         {"OBSERVACAO_PARECER", parecer}, {"ID_BLOQUEIO_LOTE_ENTRADA", documentId}},
        tags.close);
    run(database, kInsertDocumentReleaseHistory,
        {{"ID_SETOR_INDUSTRIA", idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", idMotivoBloqueio},
         {"OBSERVACAO_PARECER", parecer}});
    run(database, kUnflagDocumentLabels);
    run(database, kClearInForce);
}

} // namespace

// Picks one of three paths: block under a new document, release the labels of list 1, or release
// the documents of list 9. Stage the matching list on the same database beforehand.
void executeBlockOperation(db::Database &database, const BlockOperation &op)
{
    db::Transaction transaction(database);
    // An empty type also means block, so a release has to carry some other non-empty text.
    if (op.tipoOperacao.isEmpty() || op.tipoOperacao == u"B") {
        const db::Value documentId =
            run(database, kInsertDocument,
                {{"CODIGO_EMPRESA", op.codigoEmpresa}, {"ID_SETOR_INDUSTRIA", op.idSetorIndustria},
                 {"ID_MOTIVO_BLOQUEIO", op.idMotivoBloqueio}, {"NUMERO_DOCUMENTO", op.numeroDocumento},
                 {"OBSERVACAO_PARECER", op.observacaoParecer}});
        labelBranch(database, op, 1, documentId);
    } else if (op.tipoOperacaoDocumento == 0) {
        labelBranch(database, op, 0, db::Value());
    } else {
        // The null id goes unused: this scope switches P_DOCUMENTO off and takes the documents
        // from list 9.
        releaseUnderDocuments(database, ReleaseScope::StagedDocuments, db::Value(), op.idSetorIndustria,
                              op.idMotivoBloqueio, op.observacaoParecer);
    }
    // Last on purpose: an exception in any statement above skips it, and nothing of the operation
    // is kept.
    transaction.commit();
}

// Releases under the one document named in release. For StagedLabelsOfBlock, key list 10 must hold
// the picked labels before the call; OpenDocument takes every label the document still holds. No
// count comes back: an OpenDocument release of a document closed meanwhile commits without
// changing a row.
void releaseBlockDocument(db::Database &database, ReleaseScope scope, const DocumentRelease &release)
{
    db::Transaction transaction(database);
    releaseUnderDocuments(database, scope, release.idBloqueioLoteEntrada, release.idSetorIndustria,
                          release.idMotivoBloqueio, release.parecerDesbloqueio);
    transaction.commit();
}

} // namespace quality
