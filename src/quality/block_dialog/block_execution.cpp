#include "block_execution.h"

#include "company_grant.h"
#include "database.h"
#include "error.h"
#include "query.h"
#include "release_rules.h"
#include "routines.h"
#include "transaction.h"

#include <QCoreApplication>

namespace quality {

namespace {

// Which documents a statement reads: the ones staged in list 9, or one by its id; optionally
// only while open. Shared by every statement of a document release.
const QStringList kDocumentScope = {
    QStringLiteral("   /*P_DOCUMENTOS_LISTADOS(I)*/ AND D.id_bloqueio_lote_entrada IN"),
    QStringLiteral("       (SELECT numero FROM velda.clausula_in WHERE chave = 9) /*P_DOCUMENTOS_LISTADOS(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO(I)*/ AND D.id_bloqueio_lote_entrada = :ID_BLOQUEIO_LOTE_ENTRADA /*P_DOCUMENTO(F)*/"),
    QStringLiteral("   /*P_EM_ABERTO(I)*/ AND D.data_desbloqueio IS NULL /*P_EM_ABERTO(F)*/"),
};
const QStringList kStagedReturnLabels = {
    QStringLiteral("   /*P_ETIQUETAS_LISTADAS(I)*/ AND R.id_lote_entrada IN"),
    QStringLiteral("       (SELECT numero FROM velda.clausula_in WHERE chave = 10) /*P_ETIQUETAS_LISTADAS(F)*/"),
};

// A document's company is granted to the session's user; statements that act on documents
// add it to their scope.
const QString kGrantedDocument = QStringLiteral("   AND ") + shell::sql::grantedCompany(QStringLiteral("D.codigo_empresa"));
// 1 when the label L's company (its warehouse's) is granted to the session's user.
const QString kLabelGranted = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                                  .arg(shell::sql::grantedWarehouse(QStringLiteral("L.codigo_almoxarifado")));

// The labels a write looks at, fixed before anything is written: the staged labels still as
// the user saw them, or the labels the released documents still block. Only those whose
// company is granted (permitida = 1) are written; the others are reported.
const QStringList kPrepareTargets = {
    QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS qc_etiqueta_alvo"),
    QStringLiteral("       (id_lote_entrada BIGINT, id_bloqueio_lote_entrada BIGINT, numero_documento VARCHAR(100),"),
    QStringLiteral("        permitida INTEGER)"),
};
const QStringList kClearTargets = {QStringLiteral("DELETE FROM qc_etiqueta_alvo")};

// Row locks, taken before anything is read for the write: documents first, then labels, each
// in id order, so two writes over the same rows queue instead of deadlocking. A write that
// waited reads what the other committed. PostgreSQL only; SQLite's write transaction holds
// the whole database already.
const QStringList kLockDocuments = QStringList{
    QStringLiteral("SELECT COUNT(*) FROM (SELECT D.id_bloqueio_lote_entrada"),
    QStringLiteral("  FROM velda_pcp.bloqueio_lote_entrada D"),
    QStringLiteral(" WHERE 1 = 1"),
} + kDocumentScope + QStringList{
    kGrantedDocument,
    QStringLiteral(" ORDER BY D.id_bloqueio_lote_entrada /*P_TRAVA(I)*/ FOR UPDATE /*P_TRAVA(F)*/) T"),
};
const QStringList kLockDocumentLabels = QStringList{
    QStringLiteral("SELECT COUNT(*) FROM (SELECT L.id_lote_entrada"),
    QStringLiteral("  FROM velda_pcp.lote_entrada L"),
    QStringLiteral(" WHERE L.id_lote_entrada IN (SELECT R.id_lote_entrada"),
    QStringLiteral("  FROM velda_pcp.hist_bloqueio_lote_entrada R"),
    QStringLiteral("  JOIN velda_pcp.bloqueio_lote_entrada D ON D.id_bloqueio_lote_entrada = R.id_bloqueio_lote_entrada"),
    QStringLiteral(" WHERE 1 = 1"),
} + kDocumentScope + kStagedReturnLabels + QStringList{
    kGrantedDocument,
    QStringLiteral(") ORDER BY L.id_lote_entrada /*P_TRAVA(I)*/ FOR UPDATE /*P_TRAVA(F)*/) T"),
};
const QStringList kLockStagedLabels = {
    QStringLiteral("SELECT COUNT(*) FROM (SELECT L.id_lote_entrada"),
    QStringLiteral("  FROM velda_pcp.lote_entrada L"),
    QStringLiteral(" WHERE L.id_lote_entrada IN (SELECT numero FROM velda.clausula_in WHERE chave = 1)"),
    QStringLiteral(" ORDER BY L.id_lote_entrada /*P_TRAVA(I)*/ FOR UPDATE /*P_TRAVA(F)*/) T"),
};

// The staged labels still as the user saw them: free for a block; blocked, with no document
// number on their current block, for a label release.
const QStringList kCollectStagedLabels = {
    QStringLiteral("INSERT INTO qc_etiqueta_alvo (id_lote_entrada, permitida)"),
    QStringLiteral("SELECT L.id_lote_entrada, %1").arg(kLabelGranted),
    QStringLiteral("  FROM velda_pcp.lote_entrada L"),
    QStringLiteral(" WHERE L.id_lote_entrada IN (SELECT numero FROM velda.clausula_in WHERE chave = 1)"),
    QStringLiteral("   /*P_LIVRES(I)*/ AND COALESCE(L.bloqueado, 0) = 0 /*P_LIVRES(F)*/"),
    QStringLiteral("   /*P_EM_ESTOQUE(I)*/ AND L.expedido = 0 AND L.cancelado = 0 /*P_EM_ESTOQUE(F)*/"),
    QStringLiteral("   /*P_BLOQUEADAS(I)*/ AND L.bloqueado = 1"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.v_hist_bloqueio_lote_entrada H"),
    QStringLiteral("                    WHERE H.id_lote_entrada = L.id_lote_entrada"),
    QStringLiteral("                      AND COALESCE(H.numero_documento, '') <> '') /*P_BLOQUEADAS(F)*/"),
};

// The labels the released documents still block: the document's block row is the label's
// newest and the label is still flagged. "Newest" breaks a tie of the same second by the
// row's id: a label blocked again under another document within that second must stay
// blocked. Which documents, and which of their labels, is chosen by the tags (ReleaseScope);
// documents of companies not granted are out of it.
const QStringList kCollectInForce = QStringList{
    QStringLiteral("INSERT INTO qc_etiqueta_alvo (id_lote_entrada, id_bloqueio_lote_entrada, numero_documento, permitida)"),
    QStringLiteral("SELECT R.id_lote_entrada, D.id_bloqueio_lote_entrada, D.numero_documento, %1").arg(kLabelGranted),
    QStringLiteral("  FROM velda_pcp.bloqueio_lote_entrada D"),
    QStringLiteral("  JOIN velda_pcp.hist_bloqueio_lote_entrada R ON R.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = R.id_lote_entrada AND L.bloqueado = 1"),
    QStringLiteral(" WHERE R.bloqueado = 1"),
} + kDocumentScope + kStagedReturnLabels + QStringList{
    kGrantedDocument,
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada N"),
    QStringLiteral("                    WHERE N.id_lote_entrada = R.id_lote_entrada"),
    QStringLiteral("                      AND (N.data_operacao > R.data_operacao"),
    QStringLiteral("                           OR (N.data_operacao = R.data_operacao"),
    QStringLiteral("                               AND N.id_hist_bloqueio_lote_entrada > R.id_hist_bloqueio_lote_entrada)))"),
};

// A whole document is released only when every label it still blocks may be written: one of
// them of a company not granted holds the document back, labels and all, for a user who may
// release it whole.
const QStringList kHoldBackDocuments = {
    QStringLiteral("UPDATE qc_etiqueta_alvo SET permitida = 0"),
    QStringLiteral(" WHERE id_bloqueio_lote_entrada IN (SELECT V.id_bloqueio_lote_entrada FROM qc_etiqueta_alvo V"),
    QStringLiteral("                                     WHERE V.permitida = 0)"),
};

// How many of the labels looked at may be written.
const QStringList kWritableTargets = {QStringLiteral("SELECT COUNT(*) FROM qc_etiqueta_alvo WHERE permitida = 1")};

// Labels looked at but left alone because their company is not granted, by box number.
const QStringList kUngrantedLabels = {
    QStringLiteral("SELECT DISTINCT L.numero_caixa CAIXA"),
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = V.id_lote_entrada"),
    QStringLiteral(" WHERE V.permitida = 0"),
    QStringLiteral(" ORDER BY 1"),
};

// Staged labels the write leaves alone because they changed since the user saw them, by box
// number (those of a company not granted are looked at, and reported, apart).
const QStringList kSkippedLabels = {
    QStringLiteral("SELECT DISTINCT COALESCE(L.numero_caixa, CAST(C.numero AS VARCHAR(30))) CAIXA"),
    QStringLiteral("  FROM velda.clausula_in C"),
    QStringLiteral("  LEFT JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = C.numero"),
    QStringLiteral(" WHERE C.chave = :LISTA"),
    QStringLiteral("   AND C.numero NOT IN (SELECT id_lote_entrada FROM qc_etiqueta_alvo)"),
    QStringLiteral(" ORDER BY 1"),
};

// A document as the user knows it: its number, else its id.
const QStringList kDocumentShown = {
    QStringLiteral("SELECT CASE WHEN COALESCE(D.numero_documento, '') = ''"),
    QStringLiteral("            THEN CAST(D.id_bloqueio_lote_entrada AS VARCHAR(30)) ELSE D.numero_documento END DOCUMENTO"),
    QStringLiteral("  FROM velda_pcp.bloqueio_lote_entrada D"),
};

// Documents closed before this release that leave it nothing to free: someone released them first.
const QStringList kReleasedMeanwhile = kDocumentShown + QStringList{
    QStringLiteral(" WHERE D.data_desbloqueio IS NOT NULL"),
} + kDocumentScope + QStringList{
    kGrantedDocument,
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM qc_etiqueta_alvo V"),
    QStringLiteral("                    WHERE V.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada)"),
    QStringLiteral(" ORDER BY D.id_bloqueio_lote_entrada"),
};

// Documents of the scope left alone: of a company not granted, or (P_RETIDOS) held back by a
// label of one.
const QStringList kUngrantedDocuments = kDocumentShown + QStringList{
    QStringLiteral(" WHERE 1 = 1"),
} + kDocumentScope + QStringList{
    QStringLiteral("   AND (NOT ") + shell::sql::grantedCompany(QStringLiteral("D.codigo_empresa")),
    QStringLiteral("        /*P_RETIDOS(I)*/ OR EXISTS (SELECT 1 FROM qc_etiqueta_alvo V"),
    QStringLiteral("                                     WHERE V.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada"),
    QStringLiteral("                                       AND V.permitida = 0) /*P_RETIDOS(F)*/)"),
    QStringLiteral(" ORDER BY D.id_bloqueio_lote_entrada"),
};

// The block document, filed under the requested company, or with 0 ("all companies") under
// the company of the labels it holds (the lowest, when they are of several); written only
// when that company is granted.
const QStringList kInsertDocument = {
    QStringLiteral("INSERT INTO velda_pcp.bloqueio_lote_entrada"),
    QStringLiteral("       (codigo_empresa, id_setor_industria, id_motivo_bloqueio, numero_documento, observacao,"),
    QStringLiteral("        usuario_bloqueio, data_bloqueio)"),
    QStringLiteral("SELECT E.codigo_empresa, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)),"),
    QStringLiteral("       CAST(:OBSERVACAO_PARECER AS VARCHAR(2000)), db_user(), sysdate()"),
    QStringLiteral("  FROM (SELECT COALESCE(NULLIF(CAST(:CODIGO_EMPRESA AS BIGINT), 0),"),
    QStringLiteral("                        (SELECT MIN(A.codigo_empresa) FROM qc_etiqueta_alvo V"),
    QStringLiteral("                           JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = V.id_lote_entrada"),
    QStringLiteral("                           JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"),
    QStringLiteral("                          WHERE V.permitida = 1)) codigo_empresa) E"),
    QStringLiteral(" WHERE ") + shell::sql::grantedCompany(QStringLiteral("E.codigo_empresa")),
    QStringLiteral("RETURNING id_bloqueio_lote_entrada"),
};

// One history row per label acted on; the document id is null on a label release. The casts
// type values that may be bound as null.
const QStringList kInsertLabelHistory = {
    QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("       (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario,"),
    QStringLiteral("        id_bloqueio_lote_entrada, numero_documento, observacao_parecer)"),
    QStringLiteral("SELECT V.id_lote_entrada, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, :BLOQUEADO, sysdate(), db_user(),"),
    QStringLiteral("       CAST(:ID_BLOQUEIO_LOTE_ENTRADA AS BIGINT), CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)),"),
    QStringLiteral("       CAST(:OBSERVACAO_PARECER AS VARCHAR(2000))"),
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral(" WHERE V.permitida = 1"),
    // Label by label, through its key: as a set, the company's labels would be read whole.
    QStringLiteral(" /*P_DA_EMPRESA(I)*/ AND EXISTS (SELECT 1 FROM velda_pcp.lote_entrada L"),
    QStringLiteral("       JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"),
    QStringLiteral("      WHERE L.id_lote_entrada = V.id_lote_entrada AND A.codigo_empresa = :CODIGO_EMPRESA) /*P_DA_EMPRESA(F)*/"),
    QStringLiteral(" ORDER BY V.id_lote_entrada"),
};

// The companies of the labels a block writes, by their warehouses.
const QStringList kTargetCompanies = {
    QStringLiteral("SELECT DISTINCT A.codigo_empresa"),
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = V.id_lote_entrada"),
    QStringLiteral("  JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"),
    QStringLiteral(" WHERE V.permitida = 1"),
    QStringLiteral(" ORDER BY 1"),
};

const QStringList kCloseDocuments = QStringList{
    QStringLiteral("UPDATE velda_pcp.bloqueio_lote_entrada AS D"),
    QStringLiteral("   SET id_setor_industria = :ID_SETOR_INDUSTRIA, id_motivo_bloqueio = :ID_MOTIVO_BLOQUEIO,"),
    QStringLiteral("       parecer_desbloqueio = :OBSERVACAO_PARECER, usuario_desbloqueio = db_user(),"),
    QStringLiteral("       data_desbloqueio = sysdate()"),
    QStringLiteral(" WHERE 1 = 1"),
} + kDocumentScope + QStringList{
    kGrantedDocument,
    QStringLiteral("   /*P_COM_ETIQUETAS(I)*/ AND EXISTS (SELECT 1 FROM qc_etiqueta_alvo WHERE permitida = 1) /*P_COM_ETIQUETAS(F)*/"),
    QStringLiteral("   /*P_RETIDOS(I)*/ AND NOT EXISTS (SELECT 1 FROM qc_etiqueta_alvo V"),
    QStringLiteral("                                     WHERE V.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada"),
    QStringLiteral("                                       AND V.permitida = 0) /*P_RETIDOS(F)*/"),
};

const QStringList kInsertDocumentReleaseHistory = {
    QStringLiteral("INSERT INTO velda_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("       (id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario,"),
    QStringLiteral("        id_bloqueio_lote_entrada, numero_documento, observacao_parecer)"),
    QStringLiteral("SELECT V.id_lote_entrada, :ID_SETOR_INDUSTRIA, :ID_MOTIVO_BLOQUEIO, 0, sysdate(), db_user(),"),
    QStringLiteral("       V.id_bloqueio_lote_entrada, V.numero_documento, CAST(:OBSERVACAO_PARECER AS VARCHAR(2000))"),
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral(" WHERE V.permitida = 1"),
    QStringLiteral(" ORDER BY V.id_bloqueio_lote_entrada, V.id_lote_entrada"),
};

const QStringList kFlagTargets = {
    QStringLiteral("UPDATE velda_pcp.lote_entrada SET bloqueado = :BLOQUEADO"),
    QStringLiteral(" WHERE id_lote_entrada IN (SELECT id_lote_entrada FROM qc_etiqueta_alvo WHERE permitida = 1)"),
};

const QStringList kAllTags = {QStringLiteral("P_DOCUMENTOS_LISTADOS"), QStringLiteral("P_DOCUMENTO"),
                              QStringLiteral("P_EM_ABERTO"),           QStringLiteral("P_ETIQUETAS_LISTADAS"),
                              QStringLiteral("P_COM_ETIQUETAS"),       QStringLiteral("P_LIVRES"),
                              QStringLiteral("P_BLOQUEADAS"),          QStringLiteral("P_TRAVA"),
                              QStringLiteral("P_EM_ESTOQUE"),          QStringLiteral("P_RETIDOS"),
                              QStringLiteral("P_DA_EMPRESA")};

using Params = std::initializer_list<std::pair<const char *, db::Value>>;

db::Query &prepared(db::Query &query, const QStringList &sql, Params params, const QStringList &tags)
{
    query.setSql(sql);
    query.setActivity(QCoreApplication::translate("quality::BlockExecution", "Gravando o bloqueio ou desbloqueio..."));
    shell::switchSqlTags(query, kAllTags, false);
    shell::switchSqlTags(query, tags, true);
    if (query.database().connection().engine() == db::Engine::Postgres)
        shell::switchSqlTags(query, {QStringLiteral("P_TRAVA")}, true);
    for (const auto &[name, value] : params)
        query.setParam(QString::fromLatin1(name), value);
    return query;
}

db::Value run(db::Database &database, const QStringList &sql, Params params = {}, const QStringList &tags = {})
{
    db::Query query(database);
    prepared(query, sql, params, tags).open();
    return query.recordCount() ? query.value(0, 0) : db::Value();
}

// Runs a statement that returns no rows; how many rows it changed.
qint64 change(db::Database &database, const QStringList &sql, Params params = {}, const QStringList &tags = {})
{
    db::Query query(database);
    return prepared(query, sql, params, tags).execSql();
}

QStringList column(db::Database &database, const QStringList &sql, Params params, const QStringList &tags = {})
{
    db::Query query(database);
    prepared(query, sql, params, tags).open();
    QStringList values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.value(row, 0).toText();
    return values;
}

void startTargets(db::Database &database)
{
    run(database, kPrepareTargets);
    run(database, kClearTargets);
}

// Block or label release of the labels staged in list 1.
WriteOutcome writeStagedLabels(db::Database &database, const BlockOperation &op)
{
    const bool block = op.isBlock();
    const int bloqueado = block ? 1 : 0;
    startTargets(database);
    run(database, kLockStagedLabels);
    QStringList collect = {block ? QStringLiteral("P_LIVRES") : QStringLiteral("P_BLOQUEADAS")};
    if (block && op.onlyInStock)
        collect << QStringLiteral("P_EM_ESTOQUE");
    change(database, kCollectStagedLabels, {}, collect);
    WriteOutcome outcome;
    outcome.skippedLabels = column(database, kSkippedLabels, {{"LISTA", 1}});
    outcome.ungrantedLabels = column(database, kUngrantedLabels, {});
    if (run(database, kWritableTargets).toInt() == 0) {
        run(database, kClearTargets);
        return outcome;
    }
    if (!block)
        checkReleaseRules(database, op.signature.has_value());
    // One document for the operation's company, or one per company of the labels written.
    const bool perCompany = block && op.documentPerCompany;
    std::vector<db::Value> companies;
    if (perCompany)
        for (const QString &company : column(database, kTargetCompanies, {}))
            companies.emplace_back(company.toLongLong());
    else
        companies.push_back(op.codigoEmpresa);
    for (const db::Value &company : companies) {
        const db::Value documentId =
            block ? run(database, kInsertDocument,
                        {{"CODIGO_EMPRESA", company}, {"ID_SETOR_INDUSTRIA", op.idSetorIndustria},
                         {"ID_MOTIVO_BLOQUEIO", op.idMotivoBloqueio}, {"NUMERO_DOCUMENTO", op.numeroDocumento},
                         {"OBSERVACAO_PARECER", op.observacaoParecer}})
                  : db::Value();
        if (block && documentId.isNull())
            throw db::Error(QCoreApplication::translate("quality::BlockExecution",
                                                        "A empresa %1 não é permitida ao usuário. Nada foi gravado.")
                                .arg(company.toText()));
        const qint64 labels = change(database, kInsertLabelHistory,
                                     {{"ID_SETOR_INDUSTRIA", op.idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", op.idMotivoBloqueio},
                                      {"BLOQUEADO", bloqueado}, {"ID_BLOQUEIO_LOTE_ENTRADA", documentId},
                                      {"NUMERO_DOCUMENTO", op.numeroDocumento}, {"OBSERVACAO_PARECER", op.observacaoParecer},
                                      {"CODIGO_EMPRESA", company}},
                                     perCompany ? QStringList{QStringLiteral("P_DA_EMPRESA")} : QStringList{});
        if (perCompany)
            outcome.documents.push_back({company.toInt(), documentId.toInt(), labels});
    }
    run(database, kFlagTargets, {{"BLOQUEADO", bloqueado}});
    if (!block && op.signature)
        recordSignature(database, *op.signature);
    run(database, kClearTargets);
    return outcome;
}

// For each scope: which documents it locks and reports, which labels it collects, which
// documents it closes. A staged document closed already (a return analysed in part) still
// frees the labels it blocks; one document released from its window meanwhile frees nothing;
// a part of a return is written only while some of its picked labels are still blocked. Whole
// documents are released whole or not at all; a part of a return reports its picked labels.
struct ScopeTags {
    QStringList documents;
    QStringList collect;
    QStringList close;
    bool reportsLabels = false;
};

ScopeTags tagsOf(ReleaseScope scope)
{
    const QString listed = QStringLiteral("P_DOCUMENTOS_LISTADOS"), one = QStringLiteral("P_DOCUMENTO"),
                  open = QStringLiteral("P_EM_ABERTO"), labels = QStringLiteral("P_ETIQUETAS_LISTADAS"),
                  withLabels = QStringLiteral("P_COM_ETIQUETAS"), heldBack = QStringLiteral("P_RETIDOS");
    switch (scope) {
    case ReleaseScope::StagedDocuments:
        return {{listed}, {listed}, {listed, open, heldBack}};
    case ReleaseScope::OpenDocument:
        return {{one}, {one, open}, {one, open, heldBack}};
    case ReleaseScope::StagedLabelsOfBlock:
        return {{one}, {one, labels}, {one, withLabels}, true};
    }
    return {};
}

// Locks the documents and their labels, collects what the documents still block, closes
// them, then writes a release row for each collected label and frees it.
WriteOutcome releaseUnderDocuments(db::Database &database, ReleaseScope scope, const db::Value &documentId,
                                   qint64 idSetorIndustria, qint64 idMotivoBloqueio, const QString &parecer,
                                   const std::optional<QString> &signature)
{
    const ScopeTags tags = tagsOf(scope);
    const Params document = {{"ID_BLOQUEIO_LOTE_ENTRADA", documentId}};
    startTargets(database);
    run(database, kLockDocuments, document, tags.documents);
    run(database, kLockDocumentLabels, document, tags.collect);
    run(database, kCollectInForce, document, tags.collect);
    WriteOutcome outcome;
    if (tags.reportsLabels) {
        outcome.ungrantedDocuments = column(database, kUngrantedDocuments, document, tags.documents);
        outcome.ungrantedLabels = column(database, kUngrantedLabels, {});
        // The picked labels of a block left alone are not reported one by one.
        if (outcome.ungrantedDocuments.isEmpty())
            outcome.skippedLabels = column(database, kSkippedLabels, {{"LISTA", 10}});
    } else {
        run(database, kHoldBackDocuments);
        outcome.ungrantedDocuments =
            column(database, kUngrantedDocuments, document, tags.documents + QStringList{QStringLiteral("P_RETIDOS")});
        outcome.releasedDocuments = column(database, kReleasedMeanwhile, document, tags.documents);
    }
    checkReleaseRules(database, signature.has_value());
    run(database, kCloseDocuments,
        {{"ID_SETOR_INDUSTRIA", idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", idMotivoBloqueio},
         {"OBSERVACAO_PARECER", parecer}, {"ID_BLOQUEIO_LOTE_ENTRADA", documentId}},
        tags.close);
    run(database, kInsertDocumentReleaseHistory,
        {{"ID_SETOR_INDUSTRIA", idSetorIndustria}, {"ID_MOTIVO_BLOQUEIO", idMotivoBloqueio},
         {"OBSERVACAO_PARECER", parecer}});
    run(database, kFlagTargets, {{"BLOQUEADO", 0}});
    if (signature)
        recordSignature(database, *signature);
    run(database, kClearTargets);
    return outcome;
}

} // namespace

WriteOutcome executeBlockOperation(db::Database &database, const BlockOperation &op)
{
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    const WriteOutcome outcome =
        op.isBlock() || op.tipoOperacaoDocumento == 0
            ? writeStagedLabels(database, op)
            : releaseUnderDocuments(database, ReleaseScope::StagedDocuments, db::Value(), op.idSetorIndustria,
                                    op.idMotivoBloqueio, op.observacaoParecer, op.signature);
    transaction.commit();
    return outcome;
}

WriteOutcome releaseBlockDocument(db::Database &database, ReleaseScope scope, const DocumentRelease &release)
{
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    const WriteOutcome outcome = releaseUnderDocuments(database, scope, release.idBloqueioLoteEntrada,
                                                       release.idSetorIndustria, release.idMotivoBloqueio,
                                                       release.parecerDesbloqueio, release.signature);
    transaction.commit();
    return outcome;
}

QString leftAloneNotice(const WriteOutcome &outcome, WriteKind kind)
{
    QStringList lines;
    if (!outcome.skippedLabels.isEmpty()) {
        QString text;
        switch (kind) {
        case WriteKind::Block:
            text = QCoreApplication::translate("quality::BlockExecution",
                                               "ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s) por outro "
                                               "usuário e não foi(ram) bloqueada(s) novamente: %2.");
            break;
        case WriteKind::BlockInStock:
            text = QCoreApplication::translate("quality::BlockExecution",
                                               "ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s), expedida(s) "
                                               "ou cancelada(s) por outro usuário e não foi(ram) bloqueada(s): %2.");
            break;
        case WriteKind::Release:
            text = QCoreApplication::translate("quality::BlockExecution",
                                               "ATENÇÃO! %1 etiqueta(s) já havia(m) sido desbloqueada(s) ou "
                                               "alterada(s) por outro usuário e não foi(ram) desbloqueada(s): %2.");
            break;
        }
        lines << text.arg(QString::number(outcome.skippedLabels.size()), listed(outcome.skippedLabels));
    }
    if (!outcome.releasedDocuments.isEmpty())
        lines << QCoreApplication::translate("quality::BlockExecution",
                                             "ATENÇÃO! O(s) documento(s) %1 já havia(m) sido desbloqueado(s) por "
                                             "outro usuário e não foi(ram) alterado(s).")
                     .arg(listed(outcome.releasedDocuments));
    if (!outcome.ungrantedLabels.isEmpty())
        lines << QCoreApplication::translate("quality::BlockExecution",
                                             "ATENÇÃO! %1 etiqueta(s) de empresa não permitida ao usuário não "
                                             "foi(ram) alterada(s): %2.")
                     .arg(QString::number(outcome.ungrantedLabels.size()), listed(outcome.ungrantedLabels));
    if (!outcome.ungrantedDocuments.isEmpty())
        lines << QCoreApplication::translate("quality::BlockExecution",
                                             "ATENÇÃO! O(s) documento(s) %1 é(são) de empresa não permitida ao "
                                             "usuário, ou bloqueia(m) etiquetas dela, e não foi(ram) alterado(s).")
                     .arg(listed(outcome.ungrantedDocuments));
    return lines.join(u'\n');
}

} // namespace quality
