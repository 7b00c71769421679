#pragma once

#include <QString>
#include <QStringList>

// The statements that record a recall as a case. Values are always bound.
namespace quality::recall::sql {

// The company's next case number (:CODIGO_EMPRESA), its counter row locked until the commit;
// no row when the company is not granted to the session's user.
extern const QStringList kNextCaseNumber;

// The case; returns its id and who opened it when, as the database wrote them.
extern const QStringList kInsertCase;

// Every box of the recall's trace, as it is now, into the case :ID_RECOLHIMENTO. The key's tags
// and values are those of trace().
QStringList insertSnapshot();

// Links the block document :ID_BLOQUEIO_LOTE_ENTRADA of a granted company to :ID_RECOLHIMENTO
// unless it is linked already.
extern const QStringList kLinkDocument;

} // namespace quality::recall::sql
