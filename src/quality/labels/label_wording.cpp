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
// A table keyed by two columns (an order item: order and product) is read by the first and told
// apart by the second.
struct CodeTableSql {
    const char *from, *key, *shown, *secondKey = nullptr;
};
const QString kCodeTableSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4");

const CodeTableSql kProducts = {"VELDA_VEN.PRODUTO PR", "PR.SEQUENCIAL_PRODUTO", "PR.CODIGO_PRODUTO, PR.DESCRICAO"};
const CodeTableSql kAddresses = {"VELDA_MAT.ENDERECO_ALMOXARIFADO EA", "EA.ID_ENDERECO_ALMOXARIFADO", "EA.DESCRICAO"};
const CodeTableSql kRooms = {"VELDA_MAT.CAMARA CA", "CA.ID_CAMARA", "CA.DESCRICAO"};
const CodeTableSql kMarkets = {
    "VELDA_VEN.ORDEM_VENDA OV LEFT JOIN VELDA_PEC.DESTINO_ABATE DA ON OV.ID_DESTINO_ABATE = DA.ID_DESTINO_ABATE",
    "OV.ID_ORDEM_VENDA", "COALESCE(DA.SIGLA, 'MI')"};
const CodeTableSql kOrderItems = {"VELDA_PCP.ITEM_TABELA_PCP IT", "IT.ID_TABELA_PCP", "IT.RASTREABILIDADE",
                                  "IT.SEQUENCIAL_PRODUTO"};
const CodeTableSql kReceptions = {"VELDA_VEN.ITEM_RECEPCAO_PRODUTO IP", "IP.ID_ITEM_RECEPCAO_PRODUTO", "IP.ID_RECEPCAO_PRODUTO"};
const CodeTableSql kReturns = {
    "VELDA_VEN.ITEM_LOTE_DEVOLUCAO ID LEFT JOIN VELDA_VEN.LOTE_DEVOLUCAO LD ON ID.ID_LOTE_DEVOLUCAO = LD.ID_LOTE_DEVOLUCAO",
    "ID.ID_ITEM_LOTE_DEVOLUCAO", "LD.ID_BOLETIM_OCORRENCIA_DEV"};
const CodeTableSql kOrigins = {"VELDA_PCP.RECEPCAO_ITEM_RASTREADO IR", "IR.ID_RECEPCAO_ITEM_RASTREADO",
                               "IR.DOCUMENTO, IR.LOTE, IR.SIF"};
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

// One code table's rows by key, for the keys of one column of the rows (and of a second one).
class CodeTable {
public:
    // Read for the keys of one column of the rows (those a row wants), their second keys taken
    // from secondKeyColumn.
    CodeTable(const CodeTableSql &sql, size_t keyColumn, std::function<bool(const db::Row &)> wanted = {},
              size_t secondKeyColumn = 0)
        : sql_(sql), keyColumn_(keyColumn), wanted_(std::move(wanted)), second_(sql.secondKey ? secondKeyColumn : npos)
    {
    }

    // The row's key, to be read; neighbouring rows mostly share a key, which is kept once.
    void collect(const db::Row &row)
    {
        const db::Value &key = row[keyColumn_];
        if (!key.isNull() && (!wanted_ || wanted_(row)) && (keys_.empty() || keys_.back() != key.toInt()))
            keys_.push_back(key.toInt());
    }

    // Reads the rows of the keys collected, in one statement.
    void read(db::Database &database, const QString &activity)
    {
        std::sort(keys_.begin(), keys_.end());
        keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
        if (keys_.empty())
            return;
        const QString key = QLatin1String(sql_.key);
        db::Query query(database);
        query.setActivity(activity);
        query.setSql({kCodeTableSql.arg(sql_.secondKey ? key + QStringLiteral(", ") + QLatin1String(sql_.secondKey) : key,
                                        QLatin1String(sql_.shown), QLatin1String(sql_.from),
                                        shell::inBoundKeys(database, key, QStringLiteral("CHAVES")))});
        query.setParam(QStringLiteral("CHAVES"), shell::keyArray(database, keys_));
        query.open();
        const int first = sql_.secondKey ? 2 : 1;
        rows_.reserve(query.recordCount());
        for (int r = 0; r < query.recordCount(); ++r) {
            db::Row &values = rows_[{query.value(r, 0).toInt(), first == 2 ? query.value(r, 1).toInt() : 0}];
            for (int c = first; c < query.fieldCount(); ++c)
                values.push_back(query.value(r, c));
        }
    }

    // The value shown from the row's key's row; `missing` without a key or a row.
    const db::Value &value(const db::Row &row, int index, const db::Value &missing = none()) const
    {
        const db::Value &key = row[keyColumn_];
        if (key.isNull() || rows_.isEmpty())
            return missing;
        // The same key as the last row's, as neighbouring rows mostly have, is not looked up again.
        const std::pair<qint64, qint64> wanted{key.toInt(), second_ == npos ? 0 : row[second_].toInt()};
        if (!last_ || lastKey_ != wanted) {
            const auto it = rows_.constFind(wanted);
            lastKey_ = wanted;
            last_ = it == rows_.cend() ? &missingRow_ : &*it;
        }
        return last_ == &missingRow_ ? missing : (*last_)[size_t(index)];
    }

    static const db::Value &none()
    {
        static const db::Value null;
        return null;
    }

private:
    static constexpr size_t npos = size_t(-1);
    const CodeTableSql &sql_;
    size_t keyColumn_;
    std::function<bool(const db::Row &)> wanted_;
    size_t second_;
    std::vector<qint64> keys_;
    QHash<std::pair<qint64, qint64>, db::Row> rows_;
    const db::Row missingRow_;
    mutable std::pair<qint64, qint64> lastKey_;
    mutable const db::Row *last_ = nullptr;
};

// COALESCE.
const db::Value &firstOf(std::initializer_list<const db::Value *> values)
{
    for (const db::Value *value : values)
        if (!value->isNull())
            return *value;
    return CodeTable::none();
}

// A stored code counts when it has more than blanks, as kPrintedCode reads it.
bool isStored(const db::Value &code)
{
    const QStringView text = code.textView();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' '; });
}

// Where a row's printed code comes from besides its order item, line and warehouse (the code
// tables): the row's line and warehouse keys and its days.
struct CodeColumns {
    size_t line, warehouse, slaughtered, produced;
};

// The printed code of each label, made once for each line, warehouse and day, or stored code
// and warehouse, that the rows hold: a few hundred texts for 300,000 rows, shared by them.
class PrintedCodes {
public:
    PrintedCodes(const CodeColumns &columns, const CodeTable &orderItems, const CodeTable &lines,
                 const CodeTable &warehouses)
        : c_(columns), orderItems_(orderItems), lines_(lines), warehouses_(warehouses)
    {
    }

    const db::Value &code(const db::Row &row)
    {
        const db::Value &stored = orderItems_.value(row, 0);
        if (isStored(stored))
            return storedCodes_[{stored.toText(), row[c_.warehouse].toInt()}].get([&] { return make(row, stored); });
        const QDateTime day = firstOf({&row[c_.slaughtered], &row[c_.produced]}).toDateTime();
        const Key key{row[c_.line].isNull() ? std::numeric_limits<qint64>::min() : row[c_.line].toInt(),
                      row[c_.warehouse].toInt(),
                      day.isValid() ? day.date().toJulianDay() : std::numeric_limits<qint64>::min()};
        return computed_[key].get([&] { return make(row, stored); });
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

    db::Value make(const db::Row &row, const db::Value &stored) const
    {
        return printedCode({stored, warehouses_.value(row, 0),
                            firstOf({&lines_.value(row, 1), &warehouses_.value(row, 1)}),
                            firstOf({&lines_.value(row, 2), &warehouses_.value(row, 2)}),
                            firstOf({&row[c_.slaughtered], &row[c_.produced]})});
    }

    CodeColumns c_;
    const CodeTable &orderItems_, &lines_, &warehouses_;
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

void wordLabelRows(db::Database &database, const QString &activity, std::vector<db::Column> &columns,
                   std::vector<db::Row> &rows)
{
    const auto at = [&](QStringView name) { return columnOf(columns, name); };
    const size_t product = at(u"W_PRODUTO"), address = at(u"W_ENDERECO"), room = at(u"W_CAMARA"),
                 warehouse = at(u"W_ALMOXARIFADO"), ownSif = at(u"W_SIF"), reception = at(u"W_ITEM_RECEPCAO"),
                 returned = at(u"W_ITEM_DEVOLUCAO"), sector = at(u"W_SETOR"), reason = at(u"W_MOTIVO");
    const size_t salesOrder = at(u"ID_ORDEM_VENDA"), order = at(u"ID_TABELA_PCP"), line = at(u"ID_LINHA_PRODUCAO"),
                 origin = at(u"ID_RASTREIO_ORIGEM"), blocked = at(u"SITUACAO_BLOQUEIO");
    const CodeColumns codeColumns{line, warehouse, at(u"DATA_ABATE"), at(u"DATA_PRODUCAO")};
    const size_t shown = product;

    // Sector and reason show only for a blocked label.
    const auto isBlocked = [&](const db::Row &row) { return row[blocked].toInt() == 1; };
    CodeTable products(kProducts, product), addresses(kAddresses, address), rooms(kRooms, room),
        markets(kMarkets, salesOrder), orderItems(kOrderItems, order, {}, product), receptions(kReceptions, reception),
        returns(kReturns, returned), origins(kOrigins, origin), sectors(kSectors, sector, isBlocked),
        reasons(kReasons, reason, isBlocked), lines(kLines, line), warehouses(kWarehouses, warehouse);
    CodeTable *const tables[] = {&products, &addresses, &rooms,   &markets, &orderItems, &receptions,
                                 &returns,  &origins,   &sectors, &reasons, &lines,      &warehouses};
    // One pass over the rows for every table's keys: each row is read from memory once.
    for (const db::Row &row : rows)
        for (CodeTable *table : tables)
            table->collect(row);
    for (CodeTable *table : tables)
        table->read(database, activity);
    PrintedCodes codes(codeColumns, orderItems, lines, warehouses);
    const db::Value withoutLine(kWithoutLine), domesticMarket(kDomesticMarket);

    // Each worded column: its value for a row.
    const std::vector<std::pair<size_t, std::function<const db::Value &(const db::Row &)>>> worded = {
        {at(u"CODIGO_PRODUTO"), [&](const db::Row &row) -> const db::Value & { return products.value(row, 0); }},
        {at(u"DESCRICAO_PRODUTO"), [&](const db::Row &row) -> const db::Value & { return products.value(row, 1); }},
        {at(u"DESCRICAO_ENDERECO"), [&](const db::Row &row) -> const db::Value & { return addresses.value(row, 0); }},
        {at(u"DESCRICAO_CAMARA"), [&](const db::Row &row) -> const db::Value & { return rooms.value(row, 0); }},
        {at(u"MERCADO_DESTINO"),
         [&](const db::Row &row) -> const db::Value & { return markets.value(row, 0, domesticMarket); }},
        {at(u"CODIGO_RASTREABILIDADE"), [&](const db::Row &row) -> const db::Value & { return codes.code(row); }},
        {at(u"DESCRICAO_SETOR_INDUSTRIA"),
         [&](const db::Row &row) -> const db::Value & {
             return isBlocked(row) ? sectors.value(row, 0) : CodeTable::none();
         }},
        {at(u"DESCRICAO_MOTIVO_BLOQUEIO"),
         [&](const db::Row &row) -> const db::Value & {
             return isBlocked(row) ? reasons.value(row, 0) : CodeTable::none();
         }},
        {at(u"ID_RECEPCAO_PRODUTO"), [&](const db::Row &row) -> const db::Value & { return receptions.value(row, 0); }},
        {at(u"ID_BOLETIM_OCORRENCIA_DEV"), [&](const db::Row &row) -> const db::Value & { return returns.value(row, 0); }},
        {at(u"DS_LINHA_PRODUCAO"),
         [&](const db::Row &row) -> const db::Value & { return row[line].isNull() ? withoutLine : lines.value(row, 0); }},
        {at(u"SIF"),
         [&](const db::Row &row) -> const db::Value & {
             return firstOf({&row[ownSif], &lines.value(row, 2), &warehouses.value(row, 2)});
         }},
        {at(u"DOCUMENTO_ORIGEM"), [&](const db::Row &row) -> const db::Value & { return origins.value(row, 0); }},
        {at(u"LOTE_ORIGEM"), [&](const db::Row &row) -> const db::Value & { return origins.value(row, 1); }},
        {at(u"SIF_ORIGEM"), [&](const db::Row &row) -> const db::Value & { return origins.value(row, 2); }},
    };
    // No worded column is read by another's wording.
    for (db::Row &row : rows) {
        for (const auto &[column, value] : worded)
            row[column] = value(row);
        db::Row kept(std::make_move_iterator(row.begin()), std::make_move_iterator(row.begin() + qsizetype(shown)));
        row.swap(kept);
    }
    columns.resize(shown);
    for (const auto &[column, value] : worded)
        typeAsFetched(columns[column], rows, column);
}

} // namespace quality::label
