/*
 * Records a recall as a case with its own number, a snapshot of its boxes and links to its block
 * documents. saveCase() does it all in one write transaction, in a fixed order: the number, the
 * case that carries it, then the snapshot and links that need the case's id. A refusal is a
 * db::Error thrown before the commit, so no part of the case remains. linkDocuments() adds
 * documents to a saved case later, in a transaction of its own.
 */
#include "recall_case.h"

#include "recall_case_statements.h"

#include "database.h"
#include "error.h"
#include "query.h"
#include "transaction.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

struct CaseTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::RecallCase)
};

// Leaves the transaction to the caller, who must have one open and commit it. The case id is bound
// once and only the document changes from one run to the next; an empty list runs nothing.
void link(db::Database &database, qint64 caseId, const std::vector<qint64> &documents)
{
    db::Query query(database);
    query.setSql(sql::kLinkDocument);
    query.setParam(QStringLiteral("ID_RECOLHIMENTO"), caseId);
    for (qint64 document : documents) {
        query.setParam(QStringLiteral("ID_BLOQUEIO_LOTE_ENTRADA"), document);
        query.execSql();
    }
}

} // namespace

QString missingReasonText()
{
    return CaseTexts::tr("ATENÇÃO! Informe o motivo do recolhimento. O recolhimento não foi gravado.");
}

SavedCase saveCase(db::Database &database, const CaseRequest &request)
{
    // Tested before the transaction starts, so a blank reason never takes the company's counter
    // row.
    if (request.reason.trimmed().isEmpty())
        throw db::Error(missingReasonText());
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    SavedCase saved;
    saved.codigoEmpresa = request.start.codigoEmpresa;

    db::Query number(database);
    number.setSql(sql::kNextCaseNumber);
    number.declareFieldType(QStringLiteral("ULTIMO_NUMERO"), db::FieldType::Integer);
    number.setParam(QStringLiteral("CODIGO_EMPRESA"), saved.codigoEmpresa);
    number.open();
    // No row means the user has no grant on the company, since the statement itself filters by it.
    if (number.recordCount() == 0)
        throw db::Error(CaseTexts::tr("ATENÇÃO! O usuário não tem permissão na empresa %1. O recolhimento não foi gravado.")
                            .arg(saved.codigoEmpresa));
    saved.numero = number.field(QStringLiteral("ULTIMO_NUMERO")).toInt();

    db::Query header(database);
    header.setSql(sql::kInsertCase);
    header.declareFieldType(QStringLiteral("ID_RECOLHIMENTO"), db::FieldType::Integer);
    header.declareFieldType(QStringLiteral("USUARIO_ABERTURA"), db::FieldType::Text);
    header.declareFieldType(QStringLiteral("DATA_ABERTURA"), db::FieldType::DateTime);
    header.setParam(QStringLiteral("CODIGO_EMPRESA"), saved.codigoEmpresa);
    header.setParam(QStringLiteral("NUMERO"), saved.numero);
    header.setParam(QStringLiteral("TIPO"), request.kind == CaseKind::Mock ? QStringLiteral("S") : QStringLiteral("R"));
    header.setParam(QStringLiteral("MOTIVO"), request.reason.trimmed());
    header.setParam(QStringLiteral("CHAVE"), keyName(request.key));
    header.setParam(QStringLiteral("VALOR_CHAVE"), request.start.keyValue(request.key));
    header.setParam(QStringLiteral("ID_LOTE_ENTRADA"), request.start.idLoteEntrada);
    header.setParam(QStringLiteral("NUMERO_CAIXA"), request.start.numeroCaixa);
    header.open();
    // The id exists only once the insert has run, and both the snapshot and the links need it.
    // User and date are read back from the database, not taken from the workstation.
    saved.id = header.field(QStringLiteral("ID_RECOLHIMENTO")).toInt();
    saved.usuario = header.field(QStringLiteral("USUARIO_ABERTURA")).toText();
    saved.data = header.field(QStringLiteral("DATA_ABERTURA")).toDateTime();

    db::Query snapshot(database);
    snapshot.setSql(sql::insertSnapshot());
    bindTrace(snapshot, request.start, request.key);
    snapshot.setParam(QStringLiteral("ID_RECOLHIMENTO"), saved.id);
    // The trace runs again here, and the number of rows inserted becomes the case's box count. It
    // can differ from what the window showed if boxes changed in between.
    withTracePlan(database, [&] { saved.boxes = int(snapshot.execSql()); });
    // The case row is already inserted at this point; throwing before the commit is what keeps an
    // empty case from being stored.
    if (saved.boxes == 0)
        throw db::Error(CaseTexts::tr("ATENÇÃO! Nenhuma caixa tem mais a chave do recolhimento. O recolhimento não foi "
                                  "gravado."));

    // Inside the same transaction, so a failed link also undoes the case and its snapshot.
    link(database, saved.id, request.documents);
    transaction.commit();
    return saved;
}

void linkDocuments(db::Database &database, qint64 caseId, const std::vector<qint64> &documents)
{
    // One transaction for the whole list: if one document is refused, none of them is linked.
    db::Transaction transaction(database, db::Transaction::Kind::Write);
    link(database, caseId, documents);
    transaction.commit();
}

} // namespace quality::recall
