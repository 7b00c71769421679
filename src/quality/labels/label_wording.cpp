#include "label_wording.h"

#include "database.h"
#include "error.h"
#include "label_expressions.h"
#include "query.h"
#include "routines.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace quality::label {

namespace {

// A code table: what it is read from, its key, and what is shown from it, worded as the search
// statement words it. Read for the keys of the rows, bound as one list.
struct CodeTableSql {
    const char *from, *key, *shown;
};
const QString kCodeTableSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)");

const CodeTableSql kProducts = {"VELDA_VEN.PRODUTO PR", "PR.SEQUENCIAL_PRODUTO", "PR.CODIGO_PRODUTO, PR.DESCRICAO"};
const CodeTableSql kAddresses = {"VELDA_MAT.ENDERECO_ALMOXARIFADO EA", "EA.ID_ENDERECO_ALMOXARIFADO", "EA.DESCRICAO"};
const CodeTableSql kRooms = {"VELDA_MAT.CAMARA CA", "CA.ID_CAMARA", "CA.DESCRICAO"};
const CodeTableSql kMarkets = {"VELDA_PEC.DESTINO_ABATE DA", "DA.ID_DESTINO_ABATE", "COALESCE(DA.SIGLA, 'MI')"};
const CodeTableSql kSectors = {"VELDA_PCP.SETOR_INDUSTRIA SI", "SI.ID_SETOR_INDUSTRIA", "SI.DESCRICAO"};
const CodeTableSql kReasons = {"VELDA_PCP.MOTIVO_BLOQUEIO MB", "MB.ID_MOTIVO_BLOQUEIO", "MB.DESCRICAO"};
const CodeTableSql kLines = {"VELDA_PCP.LINHA_PRODUCAO LP", "LP.ID_LINHA_PRODUCAO",
                             "LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO, LP.CODIGO_EMPRESA, LP.SIF"};
// The warehouse's company as the code reads it for a stored code and for a computed one, and
// that company's SIF.
const CodeTableSql kWarehouses = {
    "VELDA_MAT.ALMOXARIFADO AL LEFT JOIN VELDA_FIS.EMPRESA E ON AL.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
    "AL.CODIGO_ALMOXARIFADO", "COALESCE(E.CODIGO_EMPRESA, AL.CODIGO_EMPRESA), AL.CODIGO_EMPRESA, E.SIF"};

const QString kWithoutLine = QStringLiteral("SEM LINHA DE PRODUÇÃO");
const QString kDomesticMarket = QStringLiteral("MI");

// One code table's rows by key, for the keys of one column of the rows.
class CodeTable {
public:
    CodeTable(db::Database &database, const CodeTableSql &sql, const std::vector<db::Row> &rows, size_t keyColumn,
              const std::function<bool(const db::Row &)> &wanted = {})
    {
        std::vector<qint64> keys;
        for (const db::Row &row : rows)
            if (!row[keyColumn].isNull() && (!wanted || wanted(row)))
                keys.push_back(row[keyColumn].toInt());
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        if (keys.empty())
            return;
        db::Query query(database);
        query.setSql({kCodeTableSql.arg(QLatin1String(sql.key), QLatin1String(sql.shown), QLatin1String(sql.from),
                                        shell::selectBoundKeys(database, QStringLiteral("CHAVES")))});
        query.setParam(QStringLiteral("CHAVES"), shell::keyArray(database, keys));
        query.open();
        for (int r = 0; r < query.recordCount(); ++r) {
            db::Row &values = rows_[query.value(r, 0).toInt()];
            for (int c = 1; c < query.fieldCount(); ++c)
                values.push_back(query.value(r, c));
        }
    }

    // The value shown from the key's row; `missing` without a key or a row.
    const db::Value &value(const db::Value &key, int index, const db::Value &missing = {}) const
    {
        if (key.isNull())
            return missing;
        const auto it = rows_.constFind(key.toInt());
        return it == rows_.cend() ? missing : (*it)[size_t(index)];
    }

private:
    QHash<qint64, db::Row> rows_;
};

// COALESCE.
const db::Value &firstOf(std::initializer_list<const db::Value *> values)
{
    static const db::Value none;
    for (const db::Value *value : values)
        if (!value->isNull())
            return *value;
    return none;
}

// A stored code counts when it has more than blanks, as kPrintedCode reads it.
bool isStored(const db::Value &code)
{
    const QStringView text = code.textView();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' '; });
}

// The printed code of each label, made once for each line, warehouse and day, or stored code
// and warehouse, that the rows hold: a few hundred texts for 300,000 rows, shared by them.
class PrintedCodes {
public:
    PrintedCodes(const CodeTable &lines, const CodeTable &warehouses) : lines_(lines), warehouses_(warehouses) {}

    db::Value code(const db::Value &stored, const db::Value &line, const db::Value &warehouse, const db::Value &day)
    {
        PrintedCodeInputs in;
        in.storedCode = stored;
        if (isStored(stored))
            return storedCodes_[{stored.toText(), warehouse.toInt()}].get([&] { return fill(in, line, warehouse, day); });
        const QDateTime when = day.toDateTime();
        const Key key{line.isNull() ? std::numeric_limits<qint64>::min() : line.toInt(), warehouse.toInt(),
                      when.isValid() ? when.date().toJulianDay() : std::numeric_limits<qint64>::min()};
        return computed_[key].get([&] { return fill(in, line, warehouse, day); });
    }

private:
    struct Key {
        qint64 line, warehouse, day;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &k, size_t seed) { return qHashMulti(seed, k.line, k.warehouse, k.day); }
    };
    struct Cached {
        std::optional<db::Value> value;
        template <class Make> const db::Value &get(Make make)
        {
            if (!value)
                value = make();
            return *value;
        }
    };

    db::Value fill(PrintedCodeInputs &in, const db::Value &line, const db::Value &warehouse, const db::Value &day) const
    {
        in.warehouseCompany = warehouses_.value(warehouse, 0);
        in.company = firstOf({&lines_.value(line, 1), &warehouses_.value(warehouse, 1)});
        in.sif = firstOf({&lines_.value(line, 2), &warehouses_.value(warehouse, 2)});
        in.day = day;
        return printedCode(in);
    }

    const CodeTable &lines_, &warehouses_;
    QHash<Key, Cached> computed_;
    QHash<std::pair<QString, qint64>, Cached> storedCodes_;
};

// A column the engine cannot type (SQLite's for an expression) takes its first value's type, as
// the driver types it.
void typeAsFetched(db::Column &column, const std::vector<db::Row> &rows, size_t index)
{
    if (column.type != db::FieldType::Unknown)
        return;
    for (const db::Row &row : rows)
        if (!row[index].isNull()) {
            column.type = row[index].type();
            return;
        }
}

} // namespace

size_t columnOf(const std::vector<db::Column> &columns, QStringView name)
{
    const int index = db::columnIndex(columns, name);
    if (index < 0)
        throw db::Error(QStringLiteral("label search without column %1").arg(name));
    return size_t(index);
}

void wordLabelRows(db::Database &database, std::vector<db::Column> &columns, std::vector<db::Row> &rows)
{
    const size_t product = columnOf(columns, u"W_PRODUTO"), address = columnOf(columns, u"W_ENDERECO"),
                 room = columnOf(columns, u"W_CAMARA"), market = columnOf(columns, u"W_DESTINO"),
                 warehouse = columnOf(columns, u"W_ALMOXARIFADO"), ownSif = columnOf(columns, u"W_SIF"),
                 stored = columnOf(columns, u"W_RASTREABILIDADE"), sector = columnOf(columns, u"W_SETOR"),
                 reason = columnOf(columns, u"W_MOTIVO");
    const size_t productCode = columnOf(columns, u"CODIGO_PRODUTO"), productText = columnOf(columns, u"DESCRICAO_PRODUTO"),
                 addressText = columnOf(columns, u"DESCRICAO_ENDERECO"), roomText = columnOf(columns, u"DESCRICAO_CAMARA"),
                 marketText = columnOf(columns, u"MERCADO_DESTINO"), code = columnOf(columns, u"CODIGO_RASTREABILIDADE"),
                 sectorText = columnOf(columns, u"DESCRICAO_SETOR_INDUSTRIA"),
                 reasonText = columnOf(columns, u"DESCRICAO_MOTIVO_BLOQUEIO"), line = columnOf(columns, u"ID_LINHA_PRODUCAO"),
                 lineText = columnOf(columns, u"DS_LINHA_PRODUCAO"), sif = columnOf(columns, u"SIF"),
                 blocked = columnOf(columns, u"SITUACAO_BLOQUEIO"), slaughtered = columnOf(columns, u"DATA_ABATE"),
                 produced = columnOf(columns, u"DATA_PRODUCAO");
    const size_t shown = product;

    // Sector and reason show only for a blocked label.
    const auto isBlocked = [&](const db::Row &row) { return row[blocked].toInt() == 1; };
    const CodeTable products(database, kProducts, rows, product), addresses(database, kAddresses, rows, address),
        rooms(database, kRooms, rows, room), markets(database, kMarkets, rows, market),
        sectors(database, kSectors, rows, sector, isBlocked), reasons(database, kReasons, rows, reason, isBlocked),
        lines(database, kLines, rows, line), warehouses(database, kWarehouses, rows, warehouse);
    PrintedCodes codes(lines, warehouses);
    const db::Value withoutLine(kWithoutLine), domesticMarket(kDomesticMarket);

    for (db::Row &row : rows) {
        row[productCode] = products.value(row[product], 0);
        row[productText] = products.value(row[product], 1);
        row[addressText] = addresses.value(row[address], 0);
        row[roomText] = rooms.value(row[room], 0);
        row[marketText] = markets.value(row[market], 0, domesticMarket);
        if (isBlocked(row)) {
            row[sectorText] = sectors.value(row[sector], 0);
            row[reasonText] = reasons.value(row[reason], 0);
        }
        row[lineText] = row[line].isNull() ? withoutLine : lines.value(row[line], 0);
        row[sif] = firstOf({&row[ownSif], &lines.value(row[line], 2), &warehouses.value(row[warehouse], 2)});
        row[code] = codes.code(row[stored], row[line], row[warehouse], firstOf({&row[slaughtered], &row[produced]}));
        db::Row kept(std::make_move_iterator(row.begin()), std::make_move_iterator(row.begin() + qsizetype(shown)));
        row.swap(kept);
    }
    columns.resize(shown);
    for (size_t c : {productCode, productText, addressText, roomText, marketText, code, sectorText, reasonText, lineText, sif})
        typeAsFetched(columns[c], rows, c);
}

} // namespace quality::label
