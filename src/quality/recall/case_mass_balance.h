#pragma once

#include "recall_trace.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace quality::recall {

// Where a box of the recall's key is now; every box is on exactly one line.
enum class BalanceLine {
    InStock = 1,  // in the plant, free
    InStockHeld,  // in the plant, blocked
    Shipped,      // with a customer: shipped with its order lot item
    Returned,     // came back from a customer and was not shipped again
    Consumed,     // used at deboning (a weighing) or taken by a requisition
    Cancelled,    // cancelled without a deboning weighing
    Reversed,     // its label was reversed and never printed again
    Unaccounted,  // flagged as gone with no document saying where
};
inline constexpr BalanceLine kBalanceLines[] = {BalanceLine::InStock,  BalanceLine::InStockHeld, BalanceLine::Shipped,
                                                BalanceLine::Returned, BalanceLine::Consumed,    BalanceLine::Cancelled,
                                                BalanceLine::Reversed, BalanceLine::Unaccounted};

// "Em estoque", "Em estoque bloqueadas", ...
QString balanceLineCaption(BalanceLine line);

// Boxes and kilograms of a line. A box without a weight counts as a box, adds nothing to kg and
// is counted in `unweighed`, so that the kg figures never hide it as zero.
struct BalanceFigure {
    int boxes = 0;
    double kg = 0;
    int unweighed = 0;
};

// A box that left the stock with no record of where it went.
struct UnaccountedBox {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QString produto; // code - description
    QString status;  // as the label search shows it
    std::optional<double> peso;
    qint64 codigoEmpresa = 0;
    QString almoxarifado;
    QDateTime dataProducao;
};

// The mass balance of a recall's key: what was produced (every box the key names in the granted
// companies, reversed ones included) and where each box is now.
struct MassBalance {
    BalanceFigure produced;
    std::array<BalanceFigure, std::size(kBalanceLines)> lines;
    std::vector<UnaccountedBox> unaccounted; // by label id

    const BalanceFigure &line(BalanceLine l) const { return lines[size_t(int(l) - 1)]; }
    // Produced less the unaccounted.
    BalanceFigure accounted() const;
    // Percentages accounted for; none when nothing was produced (by kg: nothing weighed). The kg
    // one is over the weighed boxes only: see the unweighed counts beside it.
    std::optional<double> boxesPercent() const;
    std::optional<double> kgPercent() const;
};

// part as a percentage of whole; none when whole is not above zero.
std::optional<double> percentOf(double part, double whole);

// Traces the key of the start box again, now, and balances it.
MassBalance massBalance(db::Database &database, const StartLabel &start, RecallKey key);

// The balance of a saved case: its start box and key, traced now. None when the start box has
// no live label any more.
std::optional<MassBalance> caseMassBalance(db::Database &database, qint64 idRecolhimento);

} // namespace quality::recall
