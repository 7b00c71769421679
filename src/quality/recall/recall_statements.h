#pragma once

#include <QString>
#include <QStringList>

// Every statement of the product recall window, in one place. Values are always bound.
namespace quality::recall::sql {

// The box a recall starts from, by label id (:ID_LOTE_ENTRADA) or by box number
// (:NUMERO_CAIXA, the newest label of the box): the value of every key, and whether the
// session's user is granted the box's company.
QStringList startLabelById();
QStringList startLabelByBox();

// Every live box of the key, one row each, with its status as the label search computes it
// and where it is now. The key is chosen by switching on one tag of kKeyTags.
QStringList trace();

// The live labels a key can select, as LE: for the printed code, only those its candidates name
// (tag P_RASTREIO_DIA); a FROM clause.
QStringList liveLabelsOfKey();

// The order item IT of the label LE, whose stored code the printed traceability code prefers.
extern const QString kOrderItemJoin;

// The newest deboning weighing PD of the label LE, so that a box weighed twice is one row.
extern const QStringList kNewestWeighingJoin;

// The conditions of the key, one tag of kKeyTags each, over a label LE with its warehouse AL, its
// company E, its line LP and its order item IT: what makes a box one of the recall's.
QStringList keyConditions();

// PostgreSQL only, around the trace in a transaction of its own: probe the indexes row by row.
extern const QStringList kNestedLoopsOnly;
extern const QStringList kPlannerDefaults;

// The tags of trace(), one per key, in the order of RecallKey.
extern const QStringList kKeyTags;

// Who runs the recall, as the database names the user.
extern const QString kSessionUser;

} // namespace quality::recall::sql
