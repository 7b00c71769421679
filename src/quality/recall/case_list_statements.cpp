/*
 * Lists the cases opened in a period, with counts of boxes and customers for each. prepareCaseList
 * must run first, as it sets the statement whose tags and parameters bindCaseList works on. After
 * that the same query can be bound again for each new filter and opened by the caller.
 */
#include "case_list_statements.h"

#include "company_grant.h"
#include "query.h"
#include "routines.h"

namespace quality::recall {

namespace {

// The counts are subqueries because joining boxes and steps together would multiply them: 10 boxes
// and 2 steps would count as 20. COUNT(DISTINCT) skips nulls, so boxes without a customer add
// nothing to CLIENTES. The id settles the order of cases opened at the same moment.
const QStringList kCaseList = {
    QStringLiteral("SELECT R.ID_RECOLHIMENTO, R.CODIGO_EMPRESA, R.NUMERO,"),
    QStringLiteral("       CASE WHEN R.TIPO = 'S' THEN 'Simulado' ELSE 'Real' END TIPO,"),
    QStringLiteral("       CASE WHEN R.DATA_ENCERRAMENTO IS NULL THEN 'Aberto' ELSE 'Encerrado' END SITUACAO,"),
    QStringLiteral("       R.CHAVE, R.VALOR_CHAVE, R.NUMERO_CAIXA_INICIAL, R.MOTIVO, R.USUARIO_ABERTURA, R.DATA_ABERTURA,"),
    QStringLiteral("       (SELECT COUNT(*) FROM VELDA_PCP.RECOLHIMENTO_CAIXA C"),
    QStringLiteral("         WHERE C.ID_RECOLHIMENTO = R.ID_RECOLHIMENTO) CAIXAS,"),
    QStringLiteral("       (SELECT COUNT(DISTINCT C.CODIGO_CLIENTE) FROM VELDA_PCP.RECOLHIMENTO_CAIXA C"),
    QStringLiteral("         WHERE C.ID_RECOLHIMENTO = R.ID_RECOLHIMENTO) CLIENTES,"),
    QStringLiteral("       (SELECT COUNT(*) FROM VELDA_PCP.RECOLHIMENTO_ETAPA E"),
    QStringLiteral("         WHERE E.ID_RECOLHIMENTO = R.ID_RECOLHIMENTO AND E.ETAPA = 'D') CLIENTES_DESTINO,"),
    QStringLiteral("       R.USUARIO_ENCERRAMENTO, R.DATA_ENCERRAMENTO"),
    QStringLiteral("  FROM VELDA_PCP.RECOLHIMENTO R"),
    QStringLiteral(" WHERE ") + shell::sql::grantedCompany(QStringLiteral("R.CODIGO_EMPRESA")),
    QStringLiteral("   AND R.DATA_ABERTURA >= :DATA_INICIAL AND R.DATA_ABERTURA < :DATA_FINAL"),
    QStringLiteral("   /*P_TIPO(I)*/ AND R.TIPO = :TIPO /*P_TIPO(F)*/"),
    QStringLiteral("   /*P_ABERTOS(I)*/ AND R.DATA_ENCERRAMENTO IS NULL /*P_ABERTOS(F)*/"),
    QStringLiteral("   /*P_ENCERRADOS(I)*/ AND R.DATA_ENCERRAMENTO IS NOT NULL /*P_ENCERRADOS(F)*/"),
    QStringLiteral(" ORDER BY R.DATA_ABERTURA DESC, R.ID_RECOLHIMENTO DESC"),
};

const QStringList kListTags = {QStringLiteral("P_TIPO"), QStringLiteral("P_ABERTOS"), QStringLiteral("P_ENCERRADOS")};

} // namespace

void prepareCaseList(db::Query &query)
{
    query.close();
    query.setSql(kCaseList);
    for (const char *date : {"DATA_ABERTURA", "DATA_ENCERRAMENTO"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    // These are computed columns, with no table column to take a type from.
    for (const char *number : {"CAIXAS", "CLIENTES", "CLIENTES_DESTINO"})
        query.declareFieldType(QString::fromLatin1(number), db::FieldType::Integer);
    for (const char *text : {"TIPO", "SITUACAO"})
        query.declareFieldType(QString::fromLatin1(text), db::FieldType::Text);
}

void bindCaseList(db::Query &query, const CaseFilter &filter)
{
    query.close();
    // All tags go off first, so a condition left on by an earlier filter can't narrow this one.
    shell::switchSqlTags(query, kListTags, false);
    // An open end is a day no case is opened on.
    const QDate from = filter.from.isValid() ? filter.from : QDate(1900, 1, 1);
    // Stops a year short of 9999 because a day is added below: the limit becomes 9999-01-01, still
    // a four-digit year.
    const QDate to = filter.to.isValid() ? filter.to : QDate(9998, 12, 31);
    query.setParam(QStringLiteral("DATA_INICIAL"), QDateTime(from, QTime(0, 0), Qt::UTC));
    // The end is exclusive and one day on, so the last day counts in full: up to 10 March means
    // before 11 March 00:00.
    query.setParam(QStringLiteral("DATA_FINAL"), QDateTime(to.addDays(1), QTime(0, 0), Qt::UTC));
    // For Any the tag stays off and both kinds are listed.
    if (filter.kind != CaseFilter::Kind::Any) {
        shell::switchSqlTags(query, {QStringLiteral("P_TIPO")}, true);
        query.setParam(QStringLiteral("TIPO"), filter.kind == CaseFilter::Kind::Mock ? QStringLiteral("S") : QStringLiteral("R"));
    }
    if (filter.situation == CaseFilter::Situation::Open)
        shell::switchSqlTags(query, {QStringLiteral("P_ABERTOS")}, true);
    else if (filter.situation == CaseFilter::Situation::Closed)
        shell::switchSqlTags(query, {QStringLiteral("P_ENCERRADOS")}, true);
}

} // namespace quality::recall
