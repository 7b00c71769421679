#pragma once

#include "case_mass_balance.h"
#include "report_pages.h"

#include <QString>
#include <QStringList>

#include <vector>

// What a mass balance shows and prints, the same in the window and on paper.
namespace quality::recall {

// One row of the balance table: a line, or the produced and accounted totals.
struct BalanceRow {
    QString caption;
    BalanceFigure figure;
};
// Produced first, then every line, then what is accounted for.
std::vector<BalanceRow> balanceRows(const MassBalance &balance);

// "Contabilizadas: 81,25% das caixas e 84,30% do peso; 3 caixa(s) sem peso."
QString accountedText(const MassBalance &balance);

// "81,25%", or "-" when there is nothing to divide by.
QString percentText(std::optional<double> value);

// What the case report prints of the balance: its sentence, the table of lines, and the
// unaccounted boxes.
struct MassBalancePrint {
    QStringList lines;
    std::vector<report::Table> tables;
};
MassBalancePrint massBalancePrint(const MassBalance &balance);

} // namespace quality::recall
