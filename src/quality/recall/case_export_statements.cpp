/*
 * Builds the SQL for listing a recall's boxes, from the live trace or from a saved case. Each
 * exported function supplies an inner select yielding the same column names, and listOf wraps it
 * with the joins and expressions that give lot, quantity, place, dispatch and invoice. The two
 * count queries tell whether the customer table has the address columns, and that answer is what
 * the customerAddress argument carries. It has to be known before the text is built, because
 * naming a column that does not exist makes the whole statement fail.
 */
#include "case_export_statements.h"

#include "recall_statements.h"

#include "company_grant.h"

namespace quality::recall::sql {

namespace {

// Shipped boxes are with their customer; every other box is where the plant keeps it.
const QString kWithCustomer = QStringLiteral("R.STATUS IN ('Expedida', 'Vendida')");

// One row per box of `boxes`, which yields the snapshot's columns as R. What a box keeps all its
// life (its lot, its dispatch) is read from its label, live or reversed; the customer's address
// as the customer has it now.
QStringList listOf(const QStringList &boxes, bool customerAddress)
{
    // A suite made before its customer table carried the address has none to show.
    const QString address = customerAddress
        ? QStringLiteral("CL.ENDERECO || COALESCE(' - ' || CL.CIDADE, '') || COALESCE('/' || CL.UF, '')")
        : QStringLiteral("NULL");
    // In SQL, || with a null operand gives null, so each optional part is joined inside its own
    // COALESCE, separator included: note 901 with series 1 reads "901-1", and without a series
    // "901". A box weighing 12.5 gives quantity 12.5 with :UNIDADE_PESO; one without a weight
    // gives 1 with :UNIDADE_CAIXA. The outer joins keep a box in the list when its label, lot or
    // customer row is not found.
    return QStringList{
        QStringLiteral("SELECT R.ID_LOTE_ENTRADA, R.NUMERO_CAIXA, PL.NUMERO_LOTE, R.CODIGO_PRODUTO, R.DESCRICAO_PRODUTO,"),
        // A box without a weight is still one box.
        QStringLiteral("       COALESCE(R.PESO, 1) QUANTIDADE,"),
        QStringLiteral("       CASE WHEN R.PESO IS NULL THEN :UNIDADE_CAIXA ELSE :UNIDADE_PESO END UNIDADE, R.STATUS,"),
        QStringLiteral("       CASE WHEN %1 THEN CAST(R.CODIGO_CLIENTE AS VARCHAR(20)) || ' - ' || R.CLIENTE").arg(kWithCustomer),
        QStringLiteral("            ELSE R.ALMOXARIFADO || COALESCE(' / ' || R.CAMARA, '') || COALESCE(' / ' || R.ENDERECO, '')"),
        QStringLiteral("       END LOCAL,"),
        QStringLiteral("       CASE WHEN %1 THEN %2").arg(kWithCustomer, address),
        QStringLiteral("       END ENDERECO_CLIENTE,"),
        QStringLiteral("       CASE WHEN %1 THEN IPL.DATA_MOVIMENTACAO END DATA_EXPEDICAO,").arg(kWithCustomer),
        QStringLiteral("       CAST(R.NUMERO_NOTA AS VARCHAR(20)) || COALESCE('-' || R.SERIE_NOTA, '') NOTA_FISCAL, R.DATA_NOTA,"),
        QStringLiteral("       R.SEQUENCIAL_PEDIDO, R.CODIGO_EMPRESA"),
        QStringLiteral("  FROM ("),
    } + boxes + QStringList{
        QStringLiteral("       ) R"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.LOTE_ENTRADA_ESTORNO LX ON LX.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA"),
        QStringLiteral("  LEFT JOIN VELDA_PCP.PARAMETRO_LOTE PL"),
        QStringLiteral("    ON PL.ID_PARAMETRO_LOTE = COALESCE(LE.ID_PARAMETRO_LOTE, LX.ID_PARAMETRO_LOTE)"),
        QStringLiteral("  LEFT JOIN VELDA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("  LEFT JOIN VELDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = R.CODIGO_CLIENTE"),
        QStringLiteral(" ORDER BY R.ID_LOTE_ENTRADA"),
    };
}

} // namespace

// PostgreSQL folds unquoted identifiers to lower case, so the catalogue is searched with
// lower-case names.
const QString kCustomerAddressColumnsPostgres = QStringLiteral(
    "SELECT COUNT(*) FROM information_schema.columns"
    " WHERE table_schema = 'velda_fin' AND table_name = 'cliente' AND column_name IN ('endereco', 'cidade', 'uf')");
const QString kCustomerAddressColumnsSqlite = QStringLiteral(
    "SELECT COUNT(*) FROM pragma_table_info('cliente', 'velda_fin') WHERE name IN ('endereco', 'cidade', 'uf')");

// Uses trace() as a subquery, so its parameters and tags remain in the finished statement and must
// be set by whoever runs it.
QStringList exportTracedBoxes(bool customerAddress)
{
    // The trace's DESCRICAO_CAMARA and DESCRICAO_ENDERECO are renamed to CAMARA and ENDERECO, the
    // names listOf reads from R.
    return listOf(QStringList{
                      QStringLiteral("SELECT T.ID_LOTE_ENTRADA, T.NUMERO_CAIXA, T.CODIGO_PRODUTO, T.DESCRICAO_PRODUTO, T.STATUS,"),
                      QStringLiteral("       T.PESO, T.ALMOXARIFADO, T.DESCRICAO_CAMARA CAMARA, T.DESCRICAO_ENDERECO ENDERECO,"),
                      QStringLiteral("       T.CODIGO_CLIENTE, T.CLIENTE, T.SEQUENCIAL_PEDIDO, T.NUMERO_NOTA, T.SERIE_NOTA,"),
                      QStringLiteral("       T.DATA_NOTA, T.CODIGO_EMPRESA FROM ("),
                  }
                  + trace() + QStringList{QStringLiteral(") T")},
                  customerAddress);
}

// Needs :ID_RECOLHIMENTO besides the unit parameters of listOf.
QStringList exportCaseBoxes(bool customerAddress)
{
    // The company is tested on the case's own row, hence the join to RECOLHIMENTO; when it is not
    // granted the list comes back empty rather than failing.
    return listOf({
        QStringLiteral("SELECT C.ID_LOTE_ENTRADA, C.NUMERO_CAIXA, C.CODIGO_PRODUTO, C.DESCRICAO_PRODUTO, C.STATUS, C.PESO,"),
        QStringLiteral("       C.ALMOXARIFADO, C.CAMARA, C.ENDERECO, C.CODIGO_CLIENTE, C.CLIENTE, C.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       C.NUMERO_NOTA, C.SERIE_NOTA, C.DATA_NOTA, C.CODIGO_EMPRESA"),
        QStringLiteral("  FROM VELDA_PCP.RECOLHIMENTO_CAIXA C"),
        QStringLiteral("  JOIN VELDA_PCP.RECOLHIMENTO RC ON RC.ID_RECOLHIMENTO = C.ID_RECOLHIMENTO"),
        QStringLiteral(" WHERE C.ID_RECOLHIMENTO = :ID_RECOLHIMENTO AND ") + shell::sql::grantedCompany(QStringLiteral("RC.CODIGO_EMPRESA")),
    }, customerAddress);
}

} // namespace quality::recall::sql
