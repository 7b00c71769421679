/*
 * Builds, when the program loads, the SQL that reads a saved recall case, locks it, records the
 * steps taken with its customers and closes it. The case, customer and box statements reach the
 * case row as R, because their shared company condition is written against R.CODIGO_EMPRESA. Two
 * helpers repeat the step columns and join for three step letters, so that one customer row
 * carries the whole follow-up.
 */
#include "case_follow_up_statements.h"

#include "label_expressions.h"

#include "company_grant.h"

namespace quality::recall::sql {

namespace {

// Has to stay above the statements: constants of one file are initialised in order of definition,
// so below them it would still be empty when they copy it.
const QString kGrantedCase = shell::sql::grantedCompany(QStringLiteral("R.CODIGO_EMPRESA"));

// The columns of one step of a customer, from the step row joined as `alias`.
QString stepColumns(const QString &alias)
{
    // arg replaces each %1, so N gives N.DATA_ETAPA N_DATA and the three steps don't clash by
    // name. The caller adds the comma where more columns follow.
    return QStringLiteral("       %1.DATA_ETAPA %1_DATA, %1.MEIO %1_MEIO, %1.CONTATO %1_CONTATO, %1.ENDERECO %1_ENDERECO,"
                          " %1.CAIXAS %1_CAIXAS, %1.PESO %1_PESO, %1.DESTINO %1_DESTINO, %1.DOCUMENTO %1_DOCUMENTO,"
                          " %1.OBSERVACAO %1_OBSERVACAO, %1.USUARIO %1_USUARIO, %1.DATA_REGISTRO %1_REGISTRO")
        .arg(alias);
}

// The alias is also the step code: L joins the rows whose ETAPA is 'L'. It goes into the text
// unbound, so pass fixed letters.
QString stepJoin(const QString &alias)
{
    // The step test belongs in ON. In WHERE it would drop the customers without that step, who now
    // come back with nulls in its columns.
    return QStringLiteral("  LEFT JOIN VELDA_PCP.RECOLHIMENTO_ETAPA %1 ON %1.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO"
                          " AND %1.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND %1.ETAPA = '%1'")
        .arg(alias);
}

} // namespace

// No row means an unknown id or a company not granted. The closing columns come with the lock, so
// whether the case is still open is read from the locked row itself.
const QStringList kLockCase = {
    QStringLiteral("SELECT R.ID_RECOLHIMENTO, R.NUMERO, R.DATA_ABERTURA, R.USUARIO_ENCERRAMENTO, R.DATA_ENCERRAMENTO,"),
    QStringLiteral("       sysdate() AGORA"),
    QStringLiteral("  FROM VELDA_PCP.RECOLHIMENTO R"),
    QStringLiteral(" WHERE R.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + kGrantedCase,
    QStringLiteral(" /*P_TRAVA(I)*/ FOR UPDATE OF R /*P_TRAVA(F)*/"),
};

// The left join keeps a case without a justification, which would otherwise not be found.
const QStringList kCaseHeader = {
    QStringLiteral("SELECT R.ID_RECOLHIMENTO, R.CODIGO_EMPRESA, R.NUMERO, R.TIPO, R.MOTIVO, R.CHAVE, R.VALOR_CHAVE,"),
    QStringLiteral("       R.NUMERO_CAIXA_INICIAL, R.USUARIO_ABERTURA, R.DATA_ABERTURA, R.USUARIO_ENCERRAMENTO,"),
    QStringLiteral("       R.DATA_ENCERRAMENTO, J.JUSTIFICATIVA"),
    QStringLiteral("  FROM VELDA_PCP.RECOLHIMENTO R"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.RECOLHIMENTO_JUSTIFICATIVA J ON J.ID_RECOLHIMENTO = R.ID_RECOLHIMENTO"),
    QStringLiteral(" WHERE R.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + kGrantedCase,
};

// R is joined for the company condition. Customers of the same name are ordered by code, which
// keeps their order stable.
const QStringList kCaseCustomers = {
    QStringLiteral("SELECT C.CODIGO_CLIENTE, C.CLIENTE, C.CAIXAS, C.PESO,"),
    stepColumns(QStringLiteral("N")) + u',',
    stepColumns(QStringLiteral("L")) + u',',
    stepColumns(QStringLiteral("D")),
    QStringLiteral("  FROM VELDA_PCP.V_RECOLHIMENTO_CLIENTE C"),
    QStringLiteral("  JOIN VELDA_PCP.RECOLHIMENTO R ON R.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO"),
    stepJoin(QStringLiteral("N")),
    stepJoin(QStringLiteral("L")),
    stepJoin(QStringLiteral("D")),
    QStringLiteral(" WHERE C.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + kGrantedCase,
    QStringLiteral("   /*P_CLIENTE(I)*/ AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE /*P_CLIENTE(F)*/"),
    QStringLiteral(" ORDER BY C.CLIENTE, C.CODIGO_CLIENTE"),
};

// The snapshot has a row per box, so DISTINCT folds them: 40 boxes of one customer on the same
// invoice and series give one row.
const QStringList kCaseInvoices = {
    QStringLiteral("SELECT DISTINCT C.CODIGO_CLIENTE, C.NUMERO_NOTA, C.SERIE_NOTA FROM VELDA_PCP.RECOLHIMENTO_CAIXA C"),
    QStringLiteral(" WHERE C.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND C.NUMERO_NOTA IS NOT NULL"),
    QStringLiteral(" ORDER BY C.CODIGO_CLIENTE, C.NUMERO_NOTA, C.SERIE_NOTA"),
};

// USUARIO and DATA_REGISTRO are not in the column list: the database fills them and RETURNING
// reads them back.
const QStringList kInsertStep = {
    QStringLiteral("INSERT INTO VELDA_PCP.RECOLHIMENTO_ETAPA (ID_RECOLHIMENTO, CODIGO_CLIENTE, ETAPA, DATA_ETAPA, MEIO,"),
    QStringLiteral("       CONTATO, ENDERECO, CAIXAS, PESO, DESTINO, DOCUMENTO, OBSERVACAO)"),
    QStringLiteral("VALUES (:ID_RECOLHIMENTO, :CODIGO_CLIENTE, :ETAPA, :DATA_ETAPA, :MEIO, :CONTATO, :ENDERECO, :CAIXAS,"),
    QStringLiteral("        :PESO, :DESTINO, :DOCUMENTO, :OBSERVACAO)"),
    QStringLiteral("RETURNING USUARIO, DATA_REGISTRO"),
};

// An empty result means that no customer lacks step D, which also holds for a case without
// customers.
const QStringList kCustomersWithoutDisposition = {
    QStringLiteral("SELECT C.CODIGO_CLIENTE, C.CLIENTE FROM VELDA_PCP.V_RECOLHIMENTO_CLIENTE C"),
    QStringLiteral(" WHERE C.ID_RECOLHIMENTO = :ID_RECOLHIMENTO"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VELDA_PCP.RECOLHIMENTO_ETAPA E WHERE E.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO"),
    QStringLiteral("                     AND E.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ETAPA = 'D')"),
    QStringLiteral(" ORDER BY C.CLIENTE, C.CODIGO_CLIENTE"),
};

const QStringList kInsertJustification = {
    QStringLiteral("INSERT INTO VELDA_PCP.RECOLHIMENTO_JUSTIFICATIVA (ID_RECOLHIMENTO, JUSTIFICATIVA)"),
    QStringLiteral("VALUES (:ID_RECOLHIMENTO, :JUSTIFICATIVA)"),
};

// The null test keeps the first closing: a second run changes nothing and returns no row, just as
// an unknown id does.
const QStringList kCloseCase = {
    QStringLiteral("UPDATE VELDA_PCP.RECOLHIMENTO SET DATA_ENCERRAMENTO = sysdate(), USUARIO_ENCERRAMENTO = db_user()"),
    QStringLiteral(" WHERE ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND DATA_ENCERRAMENTO IS NULL"),
    QStringLiteral("RETURNING USUARIO_ENCERRAMENTO, DATA_ENCERRAMENTO"),
};

// The inner select puts the box as saved (C, BC) beside its present label (LE and its joins); the
// outer one can then use the computed STATUS by name. Without a label, ID_ATUAL is null, and
// EM_ESTOQUE_ATUAL falls to 0 because comparisons with null are not true. MAX picks one deboning
// weighing, or a box weighed twice would appear twice. kStatusColumn must end in a comma, since
// more columns follow it.
const QStringList kCaseBoxes = QStringList{
    // A box reversed since is no box any more.
    QStringLiteral("SELECT X.ID_LOTE_ENTRADA, X.NUMERO_CAIXA, X.CODIGO_PRODUTO, X.DESCRICAO_PRODUTO, X.PESO, X.STATUS_RECOLHIMENTO,"),
    QStringLiteral("       X.ALMOXARIFADO, X.CAMARA, X.ENDERECO, X.CLIENTE, X.NUMERO_NOTA, X.DOCUMENTO,"),
    QStringLiteral("       CASE WHEN X.ID_ATUAL IS NULL THEN 'Estornada' ELSE X.STATUS END STATUS_ATUAL,"),
    QStringLiteral("       X.ALMOXARIFADO_ATUAL, X.CAMARA_ATUAL, X.ENDERECO_ATUAL, X.DOCUMENTO_ATUAL, X.EM_ESTOQUE_ATUAL"),
    QStringLiteral("  FROM ("),
    QStringLiteral("SELECT C.ID_LOTE_ENTRADA, C.NUMERO_CAIXA, C.CODIGO_PRODUTO, C.DESCRICAO_PRODUTO, C.PESO,"),
    QStringLiteral("       C.STATUS STATUS_RECOLHIMENTO, C.ALMOXARIFADO, C.CAMARA, C.ENDERECO, C.CLIENTE, C.NUMERO_NOTA,"),
    QStringLiteral("       BC.NUMERO_DOCUMENTO DOCUMENTO, LE.ID_LOTE_ENTRADA ID_ATUAL,"),
} + label::kStatusColumn + QStringList{
    QStringLiteral("       AL.NOME ALMOXARIFADO_ATUAL, CA.DESCRICAO CAMARA_ATUAL, EA.DESCRICAO ENDERECO_ATUAL,"),
    QStringLiteral("       CASE WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN H.NUMERO_DOCUMENTO END DOCUMENTO_ATUAL,"),
    QStringLiteral("       CASE WHEN LE.EXPEDIDO = 0 AND LE.CANCELADO = 0 THEN 1 ELSE 0 END EM_ESTOQUE_ATUAL"),
    QStringLiteral("  FROM VELDA_PCP.RECOLHIMENTO_CAIXA C"),
    QStringLiteral("  JOIN VELDA_PCP.RECOLHIMENTO R ON R.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.BLOQUEIO_LOTE_ENTRADA BC ON BC.ID_BLOQUEIO_LOTE_ENTRADA = C.ID_BLOQUEIO_LOTE_ENTRADA"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = C.ID_LOTE_ENTRADA"),
    QStringLiteral("  LEFT JOIN VELDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_PESAGEM_DESOSSA ="),
    QStringLiteral("       (SELECT MAX(PDN.ID_PESAGEM_DESOSSA) FROM VELDA_PEC.PESAGEM_DESOSSA PDN"),
    QStringLiteral("         WHERE PDN.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.CAMARA CA ON CA.ID_CAMARA = LE.ID_CAMARA"),
    QStringLiteral("  LEFT JOIN VELDA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = LE.ID_ENDERECO_ALMOXARIFADO"),
    QStringLiteral("  LEFT JOIN VELDA_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H ON H.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA"),
    QStringLiteral(" WHERE C.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + kGrantedCase,
    QStringLiteral(") X"),
    QStringLiteral(" ORDER BY X.ID_LOTE_ENTRADA"),
};

} // namespace quality::recall::sql
