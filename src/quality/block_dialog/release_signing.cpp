/*
 * Describes a release before it happens and records a signing that failed. One set of SQL
 * fragments serves every kind of target: prepare switches all tags off, then turns on those that
 * tagsOf gives for the kind. previewRelease reads the figures first and the document numbers
 * second, and builds from them the operation text for the signature. It writes nothing, while
 * recordFailedSigning commits its single row by itself.
 */
#include "release_signing.h"

#include "database.h"
#include "formats.h"
#include "label_expressions.h"
#include "query.h"
#include "routines.h"
#include "signing.h"
#include "transaction.h"

#include <QCoreApplication>

namespace quality {

namespace {

// The labels the release frees, by target (one tag on): the staged ones, or those whose newest
// history row is a block under the documents.
const QStringList kReleaseLabels = {
    QStringLiteral("  FROM velda_pcp.lote_entrada LE"),
    QStringLiteral(" WHERE LE.id_lote_entrada IN ("),
    QStringLiteral("   /*P_ETIQUETAS(I)*/ SELECT numero FROM velda.clausula_in WHERE chave = 1 /*P_ETIQUETAS(F)*/"),
    QStringLiteral("   /*P_DOCUMENTOS(I)*/ SELECT V.id_lote_entrada FROM velda_pcp.v_hist_bloqueio_lote_entrada V"),
    QStringLiteral("    WHERE V.bloqueado = 1"),
    QStringLiteral("      AND V.id_bloqueio_lote_entrada IN (SELECT numero FROM velda.clausula_in WHERE chave = 9)"),
    QStringLiteral("   /*P_DOCUMENTOS(F)*/"),
    QStringLiteral("   /*P_DOCUMENTO(I)*/ SELECT V.id_lote_entrada FROM velda_pcp.v_hist_bloqueio_lote_entrada V"),
    QStringLiteral("    WHERE V.bloqueado = 1 AND V.id_bloqueio_lote_entrada = :ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("   /*P_DOCUMENTO(F)*/)"),
    QStringLiteral("   /*P_ESCOLHIDAS(I)*/ AND LE.id_lote_entrada IN (SELECT numero FROM velda.clausula_in WHERE chave = 10)"),
    QStringLiteral("   /*P_ESCOLHIDAS(F)*/"),
    QStringLiteral("   AND LE.bloqueado = 1"),
};

// ASSINAR counts the labels whose company demands a signature: with three labels, one of them in
// such a company, CAIXAS is 3 and ASSINAR is 1. EXISTS is used rather than a join so that a label
// is not counted or weighed twice. COALESCE turns the null that SUM gives over no rows into 0.
const QStringList kFigures = QStringList{
    QStringLiteral("SELECT COUNT(*) CAIXAS, COALESCE(SUM(%1), 0) PESO,").arg(label::kWeight),
    QStringLiteral("       COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM velda_mat.almoxarifado A"),
    QStringLiteral("                    JOIN velda_pcp.v_assinatura_configuracao C ON C.codigo_empresa = A.codigo_empresa"),
    QStringLiteral("                   WHERE A.codigo_almoxarifado = LE.codigo_almoxarifado AND C.exige_assinatura = 1)"),
    QStringLiteral("                THEN 1 ELSE 0 END), 0) ASSINAR"),
} + kReleaseLabels;

// A document without a number is listed by its id instead. Exactly one of the two tags must be on,
// since together they hold the whole WHERE condition; that is why previewRelease returns before
// using this for StagedLabels.
const QStringList kDocuments = {
    QStringLiteral("SELECT CASE WHEN COALESCE(D.numero_documento, '') = ''"),
    QStringLiteral("            THEN CAST(D.id_bloqueio_lote_entrada AS VARCHAR(30)) ELSE D.numero_documento END DOCUMENTO"),
    QStringLiteral("  FROM velda_pcp.bloqueio_lote_entrada D"),
    QStringLiteral(" WHERE /*P_DOCUMENTOS(I)*/ D.id_bloqueio_lote_entrada IN"),
    QStringLiteral("         (SELECT numero FROM velda.clausula_in WHERE chave = 9) /*P_DOCUMENTOS(F)*/"),
    QStringLiteral("       /*P_DOCUMENTO(I)*/ D.id_bloqueio_lote_entrada = :ID_BLOQUEIO_LOTE_ENTRADA /*P_DOCUMENTO(F)*/"),
    QStringLiteral(" ORDER BY D.id_bloqueio_lote_entrada"),
};

// The login and the time come from the database session, so the caller supplies only the operation
// text.
const QStringList kRecordFailure = {
    QStringLiteral("INSERT INTO velda_pcp.assinatura_falha (usuario, data_falha, operacao)"),
    QStringLiteral("VALUES (db_user(), sysdate(), CAST(:OPERACAO AS VARCHAR(2000)))"),
};

// Every tag that prepare resets. A tag added to the fragments above belongs here too, otherwise it
// is not switched off for the targets that do not want it.
const QStringList kReleaseTags = {QStringLiteral("P_ETIQUETAS"), QStringLiteral("P_DOCUMENTOS"), QStringLiteral("P_DOCUMENTO"),
                           QStringLiteral("P_ESCOLHIDAS")};

// PickedLabelsOfBlock needs two tags: P_DOCUMENTO selects the labels blocked under the document
// and P_ESCOLHIDAS narrows them to the picked ones. The other kinds use one tag each.
QStringList tagsOf(ReleaseTarget::Kind kind)
{
    switch (kind) {
    case ReleaseTarget::Kind::StagedLabels:
        return {QStringLiteral("P_ETIQUETAS")};
    case ReleaseTarget::Kind::StagedDocuments:
        return {QStringLiteral("P_DOCUMENTOS")};
    case ReleaseTarget::Kind::OpenDocument:
        return {QStringLiteral("P_DOCUMENTO")};
    case ReleaseTarget::Kind::PickedLabelsOfBlock:
        return {QStringLiteral("P_DOCUMENTO"), QStringLiteral("P_ESCOLHIDAS")};
    }
    return {};
}

void prepare(db::Query &query, const QStringList &sql, const ReleaseTarget &target)
{
    query.setSql(sql);
    // The reset has to precede the switching on; the other way round it would undo the choice for
    // this target.
    shell::switchSqlTags(query, kReleaseTags, false);
    shell::switchSqlTags(query, tagsOf(target.kind), true);
    // The parameter stands only inside the P_DOCUMENTO part, so it is bound just for the two kinds
    // that turn that part on.
    if (target.kind == ReleaseTarget::Kind::OpenDocument || target.kind == ReleaseTarget::Kind::PickedLabelsOfBlock)
        query.setParam(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), target.document);
}

} // namespace

ReleasePreview previewRelease(db::Database &database, const ReleaseTarget &target)
{
    // The default preview asks for no signature and has an empty operation text.
    if (!suite::signing::installed(database.connection()))
        return {};
    db::Query figures(database);
    prepare(figures, kFigures, target);
    figures.open();
    ReleasePreview preview;
    // A single label of a company that demands a signature makes the whole release need one.
    preview.signatureRequired = figures.field(QStringLiteral("ASSINAR")).toInt() > 0;
    const QString boxes = QString::number(figures.field(QStringLiteral("CAIXAS")).toInt());
    const QString weight = toolkit::formatWeight(figures.field(QStringLiteral("PESO")).toDouble());
    // Labels staged by themselves have no document to name, so the text carries only boxes and
    // weight.
    if (target.kind == ReleaseTarget::Kind::StagedLabels) {
        preview.operation = QCoreApplication::translate("quality::ReleaseSigning",
                                                        "Etiquetas sem documento — %1 caixa(s), %2 kg")
                                .arg(boxes, weight);
        return preview;
    }
    db::Query documents(database);
    prepare(documents, kDocuments, target);
    documents.open();
    QStringList numbers;
    for (int row = 0; row < documents.recordCount(); ++row)
        numbers << documents.value(row, 0).toText();
    preview.operation = QCoreApplication::translate("quality::ReleaseSigning", "Documento(s) %1 — %2 caixa(s), %3 kg")
                            .arg(numbers.join(QStringLiteral(", ")), boxes, weight);
    return preview;
}

// Uses its own write transaction, so the record does not depend on a release being committed. The
// commit is reached only when the insert has succeeded.
void recordFailedSigning(db::Database &database, const QString &operation)
{
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    db::Query query(database);
    query.setSql(kRecordFailure);
    query.setParam(QStringLiteral("OPERACAO"), operation);
    query.execSql();
    transaction.commit();
}

} // namespace quality
