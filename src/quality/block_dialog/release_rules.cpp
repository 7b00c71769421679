/*
 * Holds a release of blocked labels to the rules of the companies concerned and stores its
 * signature, working in SQL over the labels collected in qc_etiqueta_alvo with permitida = 1.
 * checkReleaseRules only reads, and throws ReleaseRefused when a rule is broken. recordSignature
 * must run once the release rows are in the history, because it finds them there as the newest row
 * of each label. Neither opens a transaction, so the caller's has to span the check, the release
 * and the signature.
 */
#include "release_rules.h"

#include "database.h"
#include "query.h"
#include "routines.h"
#include "signature_text.h"
#include "signing.h"

#include <QCoreApplication>

namespace quality {

namespace {

// The collected labels that will be written, with their company's rules in force.
const QStringList kTargetsWithRules = {
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral("  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = V.id_lote_entrada"),
    QStringLiteral("  JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"),
    QStringLiteral("  JOIN velda_pcp.v_assinatura_configuracao C ON C.codigo_empresa = A.codigo_empresa"),
};

// What the companies' rules refuse, in one statement: labels whose block in force (their
// newest block row) the session's own login wrote, where the company wants another user to
// release (REGRA 1); with P_SEM_ASSINATURA, labels of a company that wants a signature (REGRA 2).
const QStringList kRuleViolations = QStringList{
    QStringLiteral("SELECT DISTINCT 1 REGRA, L.numero_caixa CAIXA, H.usuario USUARIO"),
} + kTargetsWithRules + QStringList{
    QStringLiteral("  JOIN velda_pcp.hist_bloqueio_lote_entrada H"),
    QStringLiteral("    ON H.id_lote_entrada = V.id_lote_entrada AND H.bloqueado = 1 AND H.usuario = db_user()"),
    QStringLiteral(" WHERE V.permitida = 1 AND C.exige_outro_usuario = 1"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada N"),
    QStringLiteral("                    WHERE N.id_lote_entrada = H.id_lote_entrada AND N.bloqueado = 1"),
    QStringLiteral("                      AND (N.data_operacao > H.data_operacao"),
    QStringLiteral("                           OR (N.data_operacao = H.data_operacao"),
    QStringLiteral("                               AND N.id_hist_bloqueio_lote_entrada > H.id_hist_bloqueio_lote_entrada)))"),
    QStringLiteral("/*P_SEM_ASSINATURA(I)*/ UNION ALL"),
    QStringLiteral("SELECT DISTINCT 2 REGRA, L.numero_caixa CAIXA, NULL USUARIO"),
} + kTargetsWithRules + QStringList{
    QStringLiteral(" WHERE V.permitida = 1 AND C.exige_assinatura = 1 /*P_SEM_ASSINATURA(F)*/"),
    QStringLiteral(" ORDER BY 1, 2"),
};

// One row signs the whole release. The printed name falls back to the login when the user has no
// assinante row or no name in it. RETURNING yields the new id, which is why recordSignature opens
// this statement like a query instead of executing it.
const QStringList kInsertSignature = {
    QStringLiteral("INSERT INTO velda_pcp.assinatura_liberacao (usuario, nome, data_assinatura, significado, operacao)"),
    QStringLiteral("SELECT db_user(), COALESCE((SELECT S.nome FROM velda_pcp.assinante S WHERE S.usuario = db_user()),"),
    QStringLiteral("                           db_user()),"),
    QStringLiteral("       sysdate(), CAST(:SIGNIFICADO AS VARCHAR(100)), CAST(:OPERACAO AS VARCHAR(2000))"),
    QStringLiteral("RETURNING id_assinatura_liberacao"),
};

// The release row just written for each collected label: the label's newest row, the
// session's own release (the label is locked, so no one else wrote after it).
const QStringList kSignRows = {
    QStringLiteral("INSERT INTO velda_pcp.assinatura_liberacao_item"),
    QStringLiteral("       (id_hist_bloqueio_lote_entrada, id_assinatura_liberacao, id_bloqueio_lote_entrada)"),
    QStringLiteral("SELECT H.id_hist_bloqueio_lote_entrada, :ID_ASSINATURA_LIBERACAO, H.id_bloqueio_lote_entrada"),
    QStringLiteral("  FROM qc_etiqueta_alvo V"),
    QStringLiteral("  JOIN velda_pcp.hist_bloqueio_lote_entrada H"),
    QStringLiteral("    ON H.id_lote_entrada = V.id_lote_entrada AND H.bloqueado = 0 AND H.usuario = db_user()"),
    QStringLiteral(" WHERE V.permitida = 1"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada N"),
    QStringLiteral("                    WHERE N.id_lote_entrada = H.id_lote_entrada"),
    QStringLiteral("                      AND N.id_hist_bloqueio_lote_entrada > H.id_hist_bloqueio_lote_entrada)"),
    QStringLiteral(" ORDER BY H.id_hist_bloqueio_lote_entrada"),
};

// COUNT without grouping gives one row even when nothing was collected, so recordSignature can
// read value(0, 0) unconditionally.
const QStringList kWritten = {QStringLiteral("SELECT COUNT(*) FROM qc_etiqueta_alvo WHERE permitida = 1")};

// Hands back the query it was given, so a caller can chain open() on it. The activity text is
// looked up in the BlockExecution translation context.
db::Query &prepared(db::Query &query, const QStringList &sql)
{
    query.setSql(sql);
    query.setActivity(QCoreApplication::translate("quality::BlockExecution", "Gravando o bloqueio ou desbloqueio..."));
    return query;
}

} // namespace

// With 23 items the result is the first twenty joined by commas, followed by "e mais 3"; with
// exactly 20 the whole list is shown with no suffix, and an empty list gives an empty text.
QString listed(const QStringList &items)
{
    constexpr int kShown = 20;
    const QString shown = items.mid(0, kShown).join(QStringLiteral(", "));
    if (items.size() <= kShown)
        return shown;
    return QCoreApplication::translate("quality::BlockExecution", "%1 e mais %2")
        .arg(shown, QString::number(items.size() - kShown));
}

void checkReleaseRules(db::Database &database, bool signedRelease)
{
    // Without signing installed there are no company rules to apply, so the release passes whether
    // it is signed or not.
    if (!suite::signing::installed(database.connection()))
        return;
    db::Query query(database);
    prepared(query, kRuleViolations);
    // The tag encloses the UNION ALL and the second SELECT. It is on for an unsigned release; a
    // signed one leaves only the REGRA 1 part, so no row with REGRA 2 can come back.
    shell::switchSqlTags(query, {QStringLiteral("P_SEM_ASSINATURA")}, !signedRelease);
    query.open();
    // Indexed by REGRA - 1. The statement yields only 1 and 2, so a further rule needs a larger
    // array as well as its own message.
    QStringList boxes[2];
    QString blocker;
    for (int row = 0; row < query.recordCount(); ++row) {
        const int rule = int(query.value(row, 0).toInt());
        boxes[rule - 1] << query.value(row, 1).toText();
        // Every REGRA 1 row carries the session's own login, because the join demands H.usuario =
        // db_user(); overwriting the name on each row therefore loses nothing.
        if (rule == 1)
            blocker = query.value(row, 2).toText();
    }
    // Tested first, so a release that breaks both rules reports this one alone. The count is of
    // distinct box numbers, as SELECT DISTINCT merges labels that share a box.
    if (!boxes[0].isEmpty())
        throw ReleaseRefused(QCoreApplication::translate(
                                 "quality::ReleaseRules",
                                 "OPERAÇÃO NÃO PERMITIDA! A empresa exige que o desbloqueio seja feito por um usuário "
                                 "diferente de quem bloqueou. %1 etiqueta(s) bloqueada(s) por %2: %3. Nada foi gravado.")
                                 .arg(QString::number(boxes[0].size()), blocker, listed(boxes[0])));
    if (!boxes[1].isEmpty())
        throw ReleaseRefused(QCoreApplication::translate("quality::ReleaseRules",
                                                         "OPERAÇÃO NÃO PERMITIDA! A empresa exige assinatura "
                                                         "eletrônica para desbloquear %1 etiqueta(s): %2. Nada foi "
                                                         "gravado.")
                                 .arg(QString::number(boxes[1].size()), listed(boxes[1])));
}

// Runs three statements whose order matters: the count decides whether to sign at all, the
// signature insert produces the id, and the item insert links that id to the release rows.
void recordSignature(db::Database &database, const QString &operation)
{
    db::Query written(database);
    prepared(written, kWritten).open();
    // Stops here so that no signature is stored without a release row to belong to.
    if (written.value(0, 0).toInt() == 0)
        return;
    db::Query signature(database);
    prepared(signature, kInsertSignature);
    signature.setParam(QStringLiteral("SIGNIFICADO"), QString::fromUtf8(shell::sql::kReleaseMeaning));
    signature.setParam(QStringLiteral("OPERACAO"), operation);
    signature.open();
    db::Query rows(database);
    prepared(rows, kSignRows);
    // The id returned by the insert above; the signature has to be opened before this value can be
    // read.
    rows.setParam(QStringLiteral("ID_ASSINATURA_LIBERACAO"), signature.value(0, 0));
    rows.execSql();
}

} // namespace quality
