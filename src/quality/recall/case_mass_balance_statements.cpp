#include "case_mass_balance_statements.h"

#include "case_mass_balance.h"
#include "recall_statements.h"

#include "company_grant.h"
#include "label_expressions.h"

namespace quality::recall::sql {

namespace {

QString line(BalanceLine l)
{
    return QString::number(int(l));
}

// What a live box's flags and documents say of where it went, the first that holds. Cancelled
// with a deboning weighing is consumed; shipped needs its order lot item, consumed by a
// requisition its requisition item; a box flagged shipped with neither went nowhere on record.
QStringList liveDestination()
{
    return {
        QStringLiteral("       CASE WHEN LE.CANCELADO = 1 AND PD.ID_PESAGEM_DESOSSA IS NOT NULL THEN %1").arg(line(BalanceLine::Consumed)),
        QStringLiteral("            WHEN LE.CANCELADO = 1 THEN %1").arg(line(BalanceLine::Cancelled)),
        QStringLiteral("            WHEN LE.EXPEDIDO = 1 AND LE.ID_ITEM_PEDIDO_LOTE IS NOT NULL THEN %1").arg(line(BalanceLine::Shipped)),
        QStringLiteral("            WHEN LE.EXPEDIDO = 1 AND LE.ID_REQUISICAO_PRODUTO_ITEM IS NOT NULL THEN %1").arg(line(BalanceLine::Consumed)),
        QStringLiteral("            WHEN LE.EXPEDIDO = 1 THEN %1").arg(line(BalanceLine::Unaccounted)),
        QStringLiteral("            WHEN LE.ID_ITEM_LOTE_DEVOLUCAO IS NOT NULL THEN %1").arg(line(BalanceLine::Returned)),
        QStringLiteral("            WHEN COALESCE(LE.BLOQUEADO, 0) = 1 THEN %1").arg(line(BalanceLine::InStockHeld)),
        QStringLiteral("            ELSE %1 END DESTINO").arg(line(BalanceLine::InStock)),
    };
}

// The joins the key's conditions read, after the label LE. A function: it reads a constant of
// another file.
QStringList keyJoins()
{
    return {
        QStringLiteral("  JOIN VELDA_VEN.PRODUTO PR ON LE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN VELDA_MAT.ALMOXARIFADO AL ON LE.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.LINHA_PRODUCAO LP ON LE.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        kOrderItemJoin,
    };
}

// A reversed label as the key's conditions read a live one: its line is its order's, and it keeps
// no origin.
const QStringList kReversedLabels = {
    QStringLiteral("  FROM (SELECT X.ID_LOTE_ENTRADA, X.NUMERO_CAIXA, X.SEQUENCIAL_PRODUTO, X.CODIGO_ALMOXARIFADO,"),
    QStringLiteral("               X.ID_TABELA_PCP, X.ID_PARAMETRO_LOTE, X.CODIGO_SIF, X.DATA_PRODUCAO, X.DATA_ABATE, X.PESO,"),
    QStringLiteral("               TX.ID_LINHA_PRODUCAO, CAST(NULL AS INTEGER) ID_RASTREIO_ORIGEM"),
    QStringLiteral("          FROM VELDA_PCP.LOTE_ENTRADA_ESTORNO X"),
    QStringLiteral("          LEFT JOIN VELDA_PCP.TABELA_PCP TX ON X.ID_TABELA_PCP = TX.ID_TABELA_PCP) LE"),
};

// The box's newest label is this reversed one.
const QStringList kNewestOfItsBox = {
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VELDA_PCP.LOTE_ENTRADA LV"),
    QStringLiteral("                     JOIN VELDA_MAT.ALMOXARIFADO AV ON LV.CODIGO_ALMOXARIFADO = AV.CODIGO_ALMOXARIFADO"),
    QStringLiteral("                    WHERE LV.NUMERO_CAIXA = LE.NUMERO_CAIXA AND AV.CODIGO_EMPRESA = AL.CODIGO_EMPRESA)"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VELDA_PCP.LOTE_ENTRADA_ESTORNO RV"),
    QStringLiteral("                     JOIN VELDA_MAT.ALMOXARIFADO AV ON RV.CODIGO_ALMOXARIFADO = AV.CODIGO_ALMOXARIFADO"),
    QStringLiteral("                    WHERE RV.NUMERO_CAIXA = LE.NUMERO_CAIXA AND AV.CODIGO_EMPRESA = AL.CODIGO_EMPRESA"),
    QStringLiteral("                      AND RV.ID_LOTE_ENTRADA > LE.ID_LOTE_ENTRADA)"),
};

} // namespace

QStringList massBalance()
{
    const QString granted = QStringLiteral(" WHERE ") + shell::sql::grantedCompany(QStringLiteral("AL.CODIGO_EMPRESA"));
    const QStringList box = {
        QStringLiteral("SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       %1 PESO, AL.CODIGO_EMPRESA, AL.NOME ALMOXARIFADO, LE.DATA_PRODUCAO,").arg(label::kWeight),
    };
    return QStringList{QStringLiteral("SELECT B.* FROM (")} + box + label::kStatusColumn + liveDestination()
         + liveLabelsOfKey() + keyJoins() + kNewestWeighingJoin + QStringList{granted} + keyConditions()
         + QStringList{QStringLiteral("UNION ALL")} + box
         + QStringList{QStringLiteral("       NULL STATUS, %1 DESTINO").arg(line(BalanceLine::Reversed))}
         + kReversedLabels + keyJoins() + QStringList{granted} + keyConditions() + kNewestOfItsBox
         + QStringList{QStringLiteral(") B"), QStringLiteral("ORDER BY B.ID_LOTE_ENTRADA")};
}

const QStringList kCaseStart = {
    QStringLiteral("SELECT R.ID_LOTE_ENTRADA_INICIAL, R.CHAVE FROM VELDA_PCP.RECOLHIMENTO R"),
    QStringLiteral(" WHERE R.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + shell::sql::grantedCompany(QStringLiteral("R.CODIGO_EMPRESA")),
};

} // namespace quality::recall::sql
