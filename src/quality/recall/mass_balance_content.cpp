#include "mass_balance_content.h"

#include "formats.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::MassBalance)
};

constexpr Qt::Alignment kRight = Qt::AlignRight;

} // namespace

QString percentText(std::optional<double> value)
{
    return value ? toolkit::formatNumber(*value, 2) + u'%' : QStringLiteral("-");
}

std::vector<BalanceRow> balanceRows(const MassBalance &balance)
{
    std::vector<BalanceRow> rows{{Texts::tr("Produzidas"), balance.produced}};
    for (BalanceLine line : kBalanceLines)
        rows.push_back({balanceLineCaption(line), balance.line(line)});
    rows.push_back({Texts::tr("Contabilizadas"), balance.accounted()});
    return rows;
}

QString accountedText(const MassBalance &balance)
{
    QString text = Texts::tr("Contabilizadas: %1 das caixas e %2 do peso.")
                       .arg(percentText(balance.boxesPercent()), percentText(balance.kgPercent()));
    if (balance.produced.unweighed > 0)
        text += u' ' + Texts::tr("%1 caixa(s) sem peso: o percentual do peso é sobre as caixas pesadas.")
                           .arg(balance.produced.unweighed);
    return text;
}

MassBalancePrint massBalancePrint(const MassBalance &balance)
{
    MassBalancePrint print;
    print.lines << accountedText(balance);

    report::Table lines{Texts::tr("Balanço de massa"),
                        {{Texts::tr("Situação"), 55}, {Texts::tr("Caixas"), 20, kRight}, {Texts::tr("% Caixas"), 20, kRight},
                         {Texts::tr("Peso (kg)"), 30, kRight}, {Texts::tr("% Peso"), 20, kRight},
                         {Texts::tr("Sem peso"), 0, kRight}},
                        {},
                        Texts::tr("Nenhuma caixa.")};
    for (const BalanceRow &row : balanceRows(balance))
        lines.rows.push_back({row.caption, toolkit::formatThousands(row.figure.boxes),
                              percentText(percentOf(row.figure.boxes, balance.produced.boxes)),
                              toolkit::formatWeight(row.figure.kg), percentText(percentOf(row.figure.kg, balance.produced.kg)),
                              toolkit::formatThousands(row.figure.unweighed)});
    print.tables.push_back(std::move(lines));

    report::Table missing{Texts::tr("Caixas sem destino registrado"),
                          {{Texts::tr("Etiqueta"), 24}, {Texts::tr("Produto"), 50}, {Texts::tr("Status"), 28},
                           {Texts::tr("Empresa"), 16, kRight}, {Texts::tr("Almoxarifado"), 30},
                           {Texts::tr("Data Produção"), 22}, {Texts::tr("Peso (kg)"), 0, kRight}},
                          {},
                          Texts::tr("Todas as caixas têm destino registrado.")};
    for (const UnaccountedBox &box : balance.unaccounted)
        missing.rows.push_back({box.numeroCaixa, box.produto, box.status, QString::number(box.codigoEmpresa),
                                box.almoxarifado, toolkit::formatDate(box.dataProducao.date()),
                                box.peso ? toolkit::formatWeight(*box.peso) : Texts::tr("sem peso")});
    print.tables.push_back(std::move(missing));
    return print;
}

} // namespace quality::recall
