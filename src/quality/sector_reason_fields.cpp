/*
 * Turns a typed sector or reason code into its description, and offers the active codes in a pick
 * list. Both resolve functions go through resolveCode with their own statement and display name,
 * and the reason adds a check of its type. A code that is refused ends in an abort, so a caller's
 * steps after the resolve run just for an empty or accepted code. The pick functions share no
 * state with the lookups beyond the type letter, which keeps a reason's list and its check in
 * agreement.
 */
#include "sector_reason_fields.h"

#include "code_pick.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "query.h"

#include <QLabel>

namespace quality {

namespace {

// ATIVO is selected rather than filtered on, so an inactive sector gets a warning of its own
// instead of passing for an unknown one. A null ATIVO counts as 0, inactive.
const QString kSectorLookup = QStringLiteral(
    "SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.SETOR_INDUSTRIA\n"
    " WHERE CODIGO_SETOR = :CODIGO");

// TIPO is fetched for the check that resolveReasonCode adds; the statement itself finds reasons of
// both types.
const QString kReasonLookup = QStringLiteral(
    "SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, COALESCE(ATIVO, 0) ATIVO\n"
    "  FROM VELDA_PCP.MOTIVO_BLOQUEIO\n"
    " WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO");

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

// The letter is compared with TIPO in the lookup and filters TIPO in the pick list, so it has to
// match what the table stores.
QString typeLetter(ReasonKind kind)
{
    return kind == ReasonKind::Block ? QStringLiteral("B") : QStringLiteral("D");
}

// isVisible() is also false while a parent is hidden, so a field on a page not being shown does
// not get the focus.
bool canFocus(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

// The first row of `statement` for the code, or a warning (unknown, inactive, or what
// `extraCheck` returns) that empties the caption, keeps the focus in the field and aborts.
void resolveCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption,
                 const QString &statement, const QString &name,
                 const std::function<QString(const db::Query &)> &extraCheck = {})
{
    // A value of 0 is an empty field: no query runs, and the caller's blank caption is shown
    // without a warning.
    if (field->value() == 0) {
        caption->setText(blankCaption);
        return;
    }
    db::Query query(database);
    query.setSql({statement});
    // ATIVO is the result of COALESCE, not a plain column, so its type is declared before the
    // open.
    query.declareFieldType(QStringLiteral("ATIVO"), db::FieldType::Integer);
    query.setParam(QStringLiteral("CODIGO"), field->value());
    query.open();
    QString warning;
    const QString description = query.recordCount() > 0 ? query.field(QStringLiteral("DESCRICAO")).toText() : QString();
    // The order matters: without a row there is nothing for the later tests to read, and
    // extraCheck sees just an active record. An inactive sector named Corte gives "Setor
    // Responsável Corte inativo no sistema."
    if (query.recordCount() == 0)
        warning = name + QStringLiteral(" inválido ou não cadastrado.");
    else if (query.field(QStringLiteral("ATIVO")).toInt() == 0)
        warning = name + u' ' + description + QStringLiteral(" inativo no sistema.");
    else if (extraCheck)
        warning = extraCheck(query);
    if (!warning.isEmpty()) {
        toolkit::warning(warning);
        caption->clear();
        if (canFocus(field))
            field->setFocus(Qt::OtherFocusReason);
        // Without the abort the description of the refused code would go into the caption just
        // cleared.
        toolkit::silentAbort();
    }
    caption->setText(description);
}

} // namespace

void resolveSectorCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption)
{
    resolveCode(database, field, caption, blankCaption, kSectorLookup, QStringLiteral("Setor Responsável"));
}

void resolveReasonCode(db::Database &database, toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption,
                       ReasonKind kind)
{
    const QString kindName = kind == ReasonKind::Block ? QStringLiteral("Bloqueio") : QStringLiteral("Desbloqueio");
    // The lambda may capture by reference because resolveCode calls it before returning. Asking
    // for Block on a reason of type D returns a warning text; a matching type returns an empty
    // string, which resolveCode takes as accepted.
    resolveCode(database, field, caption, blankCaption, kReasonLookup, QStringLiteral("Motivo ") + kindName,
                [&](const db::Query &reason) {
                    if (reason.field(QStringLiteral("TIPO")).toText() == typeLetter(kind))
                        return QString();
                    // The type warning names the reason "Motivo Bloqueio" whatever the kind.
                    return QStringLiteral("Motivo Bloqueio ") + reason.field(QStringLiteral("DESCRICAO")).toText()
                         + QStringLiteral(" não é do tipo de ") + kindName + u'.';
                });
}

void pickSectorCode(toolkit::NumEdit *field, const std::function<void()> &exit)
{
    pickCode(field, kSectorPickList, exit);
}

void pickReasonCode(toolkit::NumEdit *field, ReasonKind kind, const std::function<void()> &exit)
{
    pickCode(field, kReasonPickList.arg(typeLetter(kind)), exit);
}

} // namespace quality
