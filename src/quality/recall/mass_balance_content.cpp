/*
 * Turns a mass balance into the rows, sentence and tables that are shown and printed.
 * balanceRows() fixes the order of the figures and massBalancePrint() adds their shares of what
 * was produced, so the table follows whatever rows that function gives. The same print carries
 * accountedText() as its sentence and a second table of the boxes with no registered destination.
 * Nothing is kept between calls.
 */
#include "mass_balance_content.h"

#include "formats.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

// Gives the free functions below a tr() whose translations are looked up under the MassBalance
// context; renaming the context would detach the existing translations.
struct BalanceContentTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::MassBalance)
};


} // namespace

QString percentText(std::optional<double> value)
{
    // An empty optional means there is no percentage to state, which differs from a real zero:
    // that one prints with two decimals and the percent sign.
    return value ? toolkit::formatNumber(*value, 2) + u'%' : QStringLiteral("-");
}

std::vector<BalanceRow> balanceRows(const MassBalance &balance)
{
    std::vector<BalanceRow> rows{{BalanceContentTexts::tr("Produzidas"), balance.produced}};
    // The middle rows come from kBalanceLines, so their order and number follow that list, always
    // between the produced and the accounted totals.
    for (BalanceLine line : kBalanceLines)
        rows.push_back({balanceLineCaption(line), balance.line(line)});
    rows.push_back({BalanceContentTexts::tr("Contabilizadas"), balance.accounted()});
    return rows;
}

QString accountedText(const MassBalance &balance)
{
    QString text = BalanceContentTexts::tr("Contabilizadas: %1 das caixas e %2 do peso.")
                       .arg(percentText(balance.boxesPercent()), percentText(balance.kgPercent()));
    // Boxes without a weight add nothing to the kg, so the sentence warns that the weight
    // percentage covers the weighed boxes alone. With none unweighed the warning is left out.
    if (balance.produced.unweighed > 0)
        text += u' ' + BalanceContentTexts::tr("%1 caixa(s) sem peso: o percentual do peso é sobre as caixas pesadas.")
                           .arg(balance.produced.unweighed);
    return text;
}

MassBalancePrint massBalancePrint(const MassBalance &balance)
{
    MassBalancePrint print;
    print.lines << accountedText(balance);

    report::Table lines{BalanceContentTexts::tr("Balanço de massa"),
                        {{BalanceContentTexts::tr("Situação"), 55}, {BalanceContentTexts::tr("Caixas"), 20, Qt::AlignRight}, {BalanceContentTexts::tr("% Caixas"), 20, Qt::AlignRight},
                         {BalanceContentTexts::tr("Peso (kg)"), 30, Qt::AlignRight}, {BalanceContentTexts::tr("% Peso"), 20, Qt::AlignRight},
                         {BalanceContentTexts::tr("Sem peso"), 0, Qt::AlignRight}},
                        {},
                        BalanceContentTexts::tr("Nenhuma caixa.")};
    // Every row is measured against the produced figure, boxes against boxes and kg against kg:
    // with 200 boxes produced, a line of 50 shows 25%. The cells must keep the order of the column
    // headings above.
    for (const BalanceRow &row : balanceRows(balance))
        lines.rows.push_back({row.caption, toolkit::formatThousands(row.figure.boxes),
                              percentText(percentOf(row.figure.boxes, balance.produced.boxes)),
                              toolkit::formatWeight(row.figure.kg), percentText(percentOf(row.figure.kg, balance.produced.kg)),
                              toolkit::formatThousands(row.figure.unweighed)});
    print.tables.push_back(std::move(lines));

    report::Table missing{BalanceContentTexts::tr("Caixas sem destino registrado"),
                          {{BalanceContentTexts::tr("Etiqueta"), 24}, {BalanceContentTexts::tr("Produto"), 50}, {BalanceContentTexts::tr("Status"), 28},
                           {BalanceContentTexts::tr("Empresa"), 16, Qt::AlignRight}, {BalanceContentTexts::tr("Almoxarifado"), 30},
                           {BalanceContentTexts::tr("Data Produção"), 22}, {BalanceContentTexts::tr("Peso (kg)"), 0, Qt::AlignRight}},
                          {},
                          BalanceContentTexts::tr("Todas as caixas têm destino registrado.")};
    // A box with no weight prints words in place of a number, so it can't be read as weighing
    // zero.
    for (const UnaccountedBox &box : balance.unaccounted)
        missing.rows.push_back({box.numeroCaixa, box.produto, box.status, QString::number(box.codigoEmpresa),
                                box.almoxarifado, toolkit::formatDate(box.dataProducao.date()),
                                box.peso ? toolkit::formatWeight(*box.peso) : BalanceContentTexts::tr("sem peso")});
    print.tables.push_back(std::move(missing));
    return print;
}

} // namespace quality::recall
