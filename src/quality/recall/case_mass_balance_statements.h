#pragma once

#include <QStringList>

// The statement of a recall's mass balance. Values are always bound.
namespace quality::recall::sql {

// Every box the recall's key names, one row each, in the granted companies: the live labels
// (with their status) and the reversed ones, and DESTINO, where the box went (a BalanceLine
// number). The key's tags and values are those of trace(). A box number printed again after a
// reversal is one box: a reversed label counts only when its box has no live label and no later
// reversed one in the same company.
QStringList massBalance();

// The start box and the key of the case :ID_RECOLHIMENTO of a granted company.
extern const QStringList kCaseStart;

} // namespace quality::recall::sql
