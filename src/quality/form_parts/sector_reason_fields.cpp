/*
 * Turns a typed sector or reason code into its internal id and caption, and opens the pick-lists
 * for both. The two resolve functions differ only in statement, messages and id column, plus a
 * check of the kind for reasons; resolveRegistered does the shared work. It runs the lookup
 * through resolveCodeField and hands it a callback that judges the row. The pick functions pass
 * the caller's exit function on, so a picked code is resolved the same way as a typed one.
 */
#include "sector_reason_fields.h"

#include "code_fields.h"
#include "lineedits.h"
#include "query.h"

#include <QCoreApplication>
#include <QLabel>

namespace quality {

namespace {

// Reads inactive sectors too, so that they can be refused by name instead of as unknown. COALESCE
// makes a null ATIVO count as 0, inactive.
const QString kSectorLookup = QStringLiteral(
    "SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.SETOR_INDUSTRIA\n"
    " WHERE CODIGO_SETOR = :CODIGO");

// TIPO is fetched rather than filtered on, so a reason of the other kind gets its own message and
// not the unknown one.
const QString kReasonLookup = QStringLiteral(
    "SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.MOTIVO_BLOQUEIO\n"
    " WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO");

// Offers only active sectors; a null ATIVO fails the test too, which agrees with the lookup above.
const QString kSectorPickList = QStringLiteral(
    "SELECT S.CODIGO_SETOR AS \"Código\", S.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_PCP.SETOR_INDUSTRIA S\n"
    " WHERE S.ATIVO = 1\n"
    " ORDER BY S.CODIGO_SETOR");

// %1 is the reason type, a fixed letter of ours.
const QString kReasonPickList = QStringLiteral(
    "SELECT M.CODIGO_MOTIVO_BLOQUEIO AS \"Código\", M.DESCRICAO AS \"Descrição\"\n"
    "  FROM VELDA_PCP.MOTIVO_BLOQUEIO M\n"
    " WHERE M.ATIVO = 1 AND M.TIPO = '%1'\n"
    " ORDER BY M.CODIGO_MOTIVO_BLOQUEIO");

// The letters compared with TIPO. Both the pick-list filter and the check on a typed code take
// them from here, so the two cannot disagree.
QString typeLetter(ReasonKind kind)
{
    return kind == ReasonKind::Block ? QStringLiteral("B") : QStringLiteral("D");
}

// What a refused code says, whole sentences so each language can order its words; %1 is the
// registered description.
struct Refusals {
    // Shown as it is: with no row found there is no description to fill in.
    QString unknown;
    QString inactive;
};

Refusals sectorRefusals()
{
    return {QCoreApplication::translate("quality::SectorReasonFields", "Setor Responsável inválido ou não cadastrado."),
            QCoreApplication::translate("quality::SectorReasonFields", "Setor Responsável %1 inativo no sistema.")};
}

Refusals reasonRefusals(ReasonKind kind)
{
    if (kind == ReasonKind::Block)
        return {QCoreApplication::translate("quality::SectorReasonFields", "Motivo Bloqueio inválido ou não cadastrado."),
                QCoreApplication::translate("quality::SectorReasonFields", "Motivo Bloqueio %1 inativo no sistema.")};
    return {QCoreApplication::translate("quality::SectorReasonFields", "Motivo Desbloqueio inválido ou não cadastrado."),
            QCoreApplication::translate("quality::SectorReasonFields", "Motivo Desbloqueio %1 inativo no sistema.")};
}

// A reason of the other kind; the warning names the reason "Motivo Bloqueio" whatever the kind.
QString wrongKindRefusal(ReasonKind kind)
{
    return kind == ReasonKind::Block
               ? QCoreApplication::translate("quality::SectorReasonFields", "Motivo Bloqueio %1 não é do tipo de Bloqueio.")
               : QCoreApplication::translate("quality::SectorReasonFields",
                                             "Motivo Bloqueio %1 não é do tipo de Desbloqueio.");
}

// Resolves a registered code: unknown, inactive, or what `extraCheck` says refuses it; the
// internal id `idColumn` when it resolves, else 0.
qint64 resolveRegistered(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption,
                         const QString &statement, const Refusals &refusals, const QString &idColumn,
                         const std::function<QString(const db::Query &)> &extraCheck = {})
{
    db::Query query(database);
    query.setSql({statement});
    query.declareFieldType(QStringLiteral("ATIVO"), db::FieldType::Integer);
    query.setParam(QStringLiteral("CODIGO"), field->value());
    // Stays 0 unless the callback below reaches its last lines, so a refused code never yields an
    // id.
    qint64 id = 0;
    // The first text of a CodeResolution is the refusal; empty means the code stands. The order of
    // the checks decides the message: an inactive reason of the wrong kind is reported as
    // inactive.
    resolveCodeField(field, caption, blankCaption, query, [&](const db::Query &row) -> CodeResolution {
        if (row.recordCount() == 0)
            return {refusals.unknown};
        const QString description = row.field(QStringLiteral("DESCRICAO")).toText();
        if (row.field(QStringLiteral("ATIVO")).toInt() == 0)
            return {refusals.inactive.arg(description)};
        if (extraCheck) {
            if (const QString refusal = extraCheck(row); !refusal.isEmpty())
                return {refusal};
        }
        id = row.field(idColumn).toInt();
        return {QString(), description};
    });
    return id;
}

} // namespace

qint64 resolveSectorCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption)
{
    return resolveRegistered(database, field, caption, blankCaption, kSectorLookup, sectorRefusals(),
                             QStringLiteral("ID_SETOR_INDUSTRIA"));
}

qint64 resolveReasonCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption,
                         ReasonKind kind)
{
    return resolveRegistered(database, field, caption, blankCaption, kReasonLookup, reasonRefusals(kind),
                             QStringLiteral("ID_MOTIVO_BLOQUEIO"), [&](const db::Query &reason) {
                                 // For ReasonKind::Release a row with TIPO "D" returns an empty
                                 // string and passes, while one with "B" gets the wrong-kind text
                                 // with its description.
                                 if (reason.field(QStringLiteral("TIPO")).toText() == typeLetter(kind))
                                     return QString();
                                 return wrongKindRefusal(kind).arg(reason.field(QStringLiteral("DESCRICAO")).toText());
                             });
}

void pickSectorCode(toolkit::NumEdit *field, const std::function<void()> &exit)
{
    pickCode(field, kSectorPickList, exit);
}

void pickReasonCode(toolkit::NumEdit *field, ReasonKind kind, const std::function<void()> &exit)
{
    // Only the letter from typeLetter, B or D, is written into the statement.
    pickCode(field, kReasonPickList.arg(typeLetter(kind)), exit);
}

} // namespace quality
