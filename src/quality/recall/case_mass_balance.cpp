/*
 * Counts where the boxes of a recall's key are now, in boxes and kilograms. One statement gives a
 * row per box with the number of its line; massBalance adds the row to the total and to that line,
 * and keeps the details of boxes that are unaccounted for. caseMassBalance first reads the start
 * box and key of a saved case, then takes the same path, so its result reflects the present and
 * not the day the case was saved.
 */
#include "case_mass_balance.h"

#include "case_mass_balance_statements.h"

#include "query.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

// Gives the free functions here a translation context, since tr needs a class.
struct BalanceTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::MassBalance)
};

void add(BalanceFigure &figure, const db::Value &weight)
{
    ++figure.boxes;
    if (weight.isNull())
        ++figure.unweighed;
    else
        figure.kg += weight.toDouble();
}

} // namespace

std::optional<double> percentOf(double part, double whole)
{
    if (whole <= 0)
        return std::nullopt;
    return 100.0 * part / whole;
}

QString balanceLineCaption(BalanceLine line)
{
    // No default, so a compiler that checks enum switches can point out a new line without a
    // caption.
    switch (line) {
    case BalanceLine::InStock:
        return BalanceTexts::tr("Em estoque");
    case BalanceLine::InStockHeld:
        return BalanceTexts::tr("Em estoque bloqueadas");
    case BalanceLine::Shipped:
        return BalanceTexts::tr("Expedidas");
    case BalanceLine::Returned:
        return BalanceTexts::tr("Devolvidas");
    case BalanceLine::Consumed:
        return BalanceTexts::tr("Consumidas");
    case BalanceLine::Cancelled:
        return BalanceTexts::tr("Canceladas");
    case BalanceLine::Reversed:
        return BalanceTexts::tr("Estornadas");
    case BalanceLine::Unaccounted:
        return BalanceTexts::tr("Sem destino registrado");
    }
    return {};
}

// With 100 boxes, 2000 kg and 3 unweighed produced, and 4 boxes, 60 kg and 1 unweighed missing,
// this gives 96, 1940 and 2: 96% by boxes and 97% by kg.
BalanceFigure MassBalance::accounted() const
{
    const BalanceFigure &missing = line(BalanceLine::Unaccounted);
    return {produced.boxes - missing.boxes, produced.kg - missing.kg, produced.unweighed - missing.unweighed};
}

std::optional<double> MassBalance::boxesPercent() const
{
    return percentOf(accounted().boxes, produced.boxes);
}

std::optional<double> MassBalance::kgPercent() const
{
    return percentOf(accounted().kg, produced.kg);
}

MassBalance massBalance(db::Database &database, const StartLabel &start, RecallKey key)
{
    db::Query query(database);
    query.setSql(sql::massBalance());
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    query.declareFieldType(QStringLiteral("DESTINO"), db::FieldType::Integer);
    query.declareFieldType(QStringLiteral("STATUS"), db::FieldType::Text);
    query.declareFieldType(QStringLiteral("DATA_PRODUCAO"), db::FieldType::DateTime);
    bindTrace(query, start, key);
    openTrace(query);

    MassBalance balance;
    const auto text = [&query](const char *field) { return query.field(QString::fromLatin1(field)).toText(); };
    for (query.first(); !query.eof(); query.next()) {
        const db::Value weight = query.field(QStringLiteral("PESO"));
        const auto line = BalanceLine(query.field(QStringLiteral("DESTINO")).toInt());
        add(balance.produced, weight);
        // DESTINO carries BalanceLine numbers, 1 to 8, so InStock goes to index 0 and Unaccounted
        // to 7. The array takes its size from kBalanceLines, so a new line must be added there
        // too.
        add(balance.lines[size_t(int(line) - 1)], weight);
        if (line != BalanceLine::Unaccounted)
            continue;
        UnaccountedBox box;
        box.idLoteEntrada = query.field(QStringLiteral("ID_LOTE_ENTRADA")).toInt();
        box.numeroCaixa = text("NUMERO_CAIXA");
        box.produto = text("CODIGO_PRODUTO") + QStringLiteral(" - ") + text("DESCRICAO_PRODUTO");
        box.status = text("STATUS");
        // Without a weight peso stays empty, which keeps it apart from a box of 0 kg.
        if (!weight.isNull())
            box.peso = weight.toDouble();
        box.codigoEmpresa = query.field(QStringLiteral("CODIGO_EMPRESA")).toInt();
        box.almoxarifado = text("ALMOXARIFADO");
        box.dataProducao = query.field(QStringLiteral("DATA_PRODUCAO")).toDateTime();
        balance.unaccounted.push_back(std::move(box));
    }
    return balance;
}

// Also gives none when the case is unknown or of a company not granted, or when its stored key
// name matches no key.
std::optional<MassBalance> caseMassBalance(db::Database &database, qint64 idRecolhimento)
{
    db::Query query(database);
    query.setSql(sql::kCaseStart);
    query.declareFieldType(QStringLiteral("ID_LOTE_ENTRADA_INICIAL"), db::FieldType::Integer);
    query.setParam(QStringLiteral("ID_RECOLHIMENTO"), idRecolhimento);
    query.open();
    if (query.recordCount() == 0)
        return std::nullopt;
    const QString name = query.field(QStringLiteral("CHAVE")).toText();
    const std::optional<StartLabel> start =
        findStartLabel(database, query.field(QStringLiteral("ID_LOTE_ENTRADA_INICIAL")).toInt());
    for (RecallKey key : kAllKeys)
        if (start && keyName(key) == name)
            return massBalance(database, *start, key);
    return std::nullopt;
}

} // namespace quality::recall
