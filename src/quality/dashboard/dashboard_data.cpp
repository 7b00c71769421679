/*
 * Turns a company and a point in time into the dashboard's figures, and a single bar into its list
 * of documents. compute fixes "now" once, has prepareFigures bind three statements, then lets
 * computeBlocked, readDocuments and computeWeeks fill one Figures. Age limits and week starts are
 * worked out here and bound as parameters; the rows come back with bucket and week numbers on
 * those same scales. documentsOf rebuilds a bucket's span from the same limits, so its list
 * matches the bar only when it gets the `now` of those figures.
 */
#include "dashboard_data.h"
#include "dashboard_statements.h"

#include "database.h"
#include "query.h"
#include "routines.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace quality::dashboard {

namespace {

// Ages in days at which one bucket ends and the next begins, in ascending order. The values also
// form the parameter names LIMITE_1, LIMITE_3, LIMITE_7 and LIMITE_30, so a change here must reach
// the blocked statement and both caption functions.
constexpr int kAgeDays[kAgeBuckets - 1] = {1, 3, 7, 30};
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// Far enough from any hold to stand for "no limit" on both engines.
const QDateTime kDistantPast(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime kDistantFuture(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC);

// A valid scope.now takes the place of the server's clock, which pins the figures to a chosen
// instant.
QDateTime resolvedNow(db::Database &database, const Scope &scope)
{
    return scope.now.isValid() ? scope.now : shell::serverDateTime(database);
}

void bindCompany(db::Query &query, const Scope &scope)
{
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), scope.empresa);
}

// A column looked up by name once, then read by index for each row. It holds a reference, so it
// must not outlive its query; the readers here create it after open().
struct Field {
    const db::Query &query;
    int column;
    const db::Value &at(int row) const { return query.value(row, column); }
};

Field field(const db::Query &query, const char *name)
{
    return {query, query.fieldIndex(QString::fromLatin1(name))};
}

QString codeAndDescription(const db::Value &code, const db::Value &description)
{
    return code.toText() + QStringLiteral(" - ") + description.toText();
}

// Adds a group's boxes to the bar of `key`.
void add(std::map<qint64, Figure> &bars, qint64 key, qint64 code, const QString &description, qint64 boxes,
         double weight)
{
    // The first row of a key creates the bar. Later rows add boxes and weight but overwrite code
    // and description, so rows sharing a key are expected to agree on both.
    Figure &bar = bars[key];
    bar.key = key;
    bar.code = code;
    bar.description = description;
    bar.boxes += boxes;
    bar.weight += weight;
}

// Equal box counts fall back to the lower code, which keeps the order steady between refreshes:
// codes 9, 4 and 2 with 5, 8 and 5 boxes come out as 4, 2, 9.
std::vector<Figure> mostBoxesFirst(const std::map<qint64, Figure> &bars)
{
    std::vector<Figure> list;
    for (const auto &[key, bar] : bars)
        list.push_back(bar);
    std::stable_sort(list.begin(), list.end(), [](const Figure &a, const Figure &b) {
        return a.boxes != b.boxes ? a.boxes > b.boxes : a.code < b.code;
    });
    return list;
}

// Each row is one group of boxes and goes into all four breakdowns as well as the totals, so every
// breakdown adds up to figures.boxes.
void computeBlocked(db::Query &query, Figures &figures)
{
    query.open();

    const Field reason = field(query, "ID_MOTIVO_BLOQUEIO"), reasonCode = field(query, "CODIGO_MOTIVO_BLOQUEIO"),
                reasonText = field(query, "DESCRICAO_MOTIVO"), sector = field(query, "ID_SETOR_INDUSTRIA"),
                sectorCode = field(query, "CODIGO_SETOR"), sectorText = field(query, "DESCRICAO_SETOR"),
                warehouse = field(query, "CODIGO_ALMOXARIFADO"), warehouseName = field(query, "NOME_ALMOXARIFADO"),
                bucket = field(query, "FAIXA"), boxes = field(query, "CAIXAS"), weight = field(query, "PESO");
    std::map<qint64, Figure> reasons, sectors, warehouses, ages;
    // Seeding each bucket with zero keeps an age without boxes on the chart instead of dropping
    // its bar.
    for (int b = 0; b < kAgeBuckets; ++b)
        add(ages, b, b, ageBucketCaption(b), 0, 0);
    for (int r = 0; r < query.recordCount(); ++r) {
        const qint64 n = boxes.at(r).toInt();
        const double kg = weight.at(r).toDouble();
        add(reasons, reason.at(r).toInt(), reasonCode.at(r).toInt(), reasonText.at(r).toText(), n, kg);
        add(sectors, sector.at(r).toInt(), sectorCode.at(r).toInt(), sectorText.at(r).toText(), n, kg);
        // Warehouses have no separate id here: the code serves as both key and code.
        add(warehouses, warehouse.at(r).toInt(), warehouse.at(r).toInt(), warehouseName.at(r).toText(), n, kg);
        const qint64 b = bucket.at(r).toInt();
        add(ages, b, b, ageBucketCaption(int(b)), n, kg);
        figures.boxes += n;
        figures.weight += kg;
    }
    figures.byReason = mostBoxesFirst(reasons);
    figures.bySector = mostBoxesFirst(sectors);
    figures.byWarehouse = mostBoxesFirst(warehouses);
    // Ages skip the sort by size; the map's key order leaves them from youngest to oldest, so a
    // position in byAge is also its bucket number.
    for (const auto &[key, bar] : ages)
        figures.byAge.push_back(bar);
}

// Opens a query whose statement and parameters the caller has already set, and keeps the row order
// of the statement. Ages are whole elapsed days: 47 hours give 1, and a DESDE later than `now`
// gives 0.
std::vector<Document> readDocuments(db::Query &query, const QDateTime &now)
{
    query.declareFieldType(QStringLiteral("DATA_BLOQUEIO"), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("DESDE"), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    query.open();
    const Field id = field(query, "ID_BLOQUEIO_LOTE_ENTRADA"), empresa = field(query, "CODIGO_EMPRESA"),
                number = field(query, "NUMERO_DOCUMENTO"), at = field(query, "DATA_BLOQUEIO"),
                user = field(query, "USUARIO_BLOQUEIO"), sectorCode = field(query, "CODIGO_SETOR"),
                sectorText = field(query, "DESCRICAO_SETOR"), reasonCode = field(query, "CODIGO_MOTIVO_BLOQUEIO"),
                reasonText = field(query, "DESCRICAO_MOTIVO"), boxes = field(query, "CAIXAS"),
                weight = field(query, "PESO"), since = field(query, "DESDE");
    std::vector<Document> documents;
    for (int r = 0; r < query.recordCount(); ++r) {
        Document d;
        d.id = id.at(r).toInt();
        d.empresa = empresa.at(r).toInt();
        d.number = number.at(r).toText();
        d.blockedAt = at.at(r).toDateTime();
        // Its age is that of the oldest hold it still has.
        d.ageDays = int(std::max<qint64>(0, since.at(r).toDateTime().secsTo(now) / kSecondsPerDay));
        d.user = user.at(r).toText();
        d.sector = codeAndDescription(sectorCode.at(r), sectorText.at(r));
        d.reason = codeAndDescription(reasonCode.at(r), reasonText.at(r));
        d.boxes = boxes.at(r).toInt();
        d.weight = weight.at(r).toDouble();
        documents.push_back(std::move(d));
    }
    return documents;
}

void computeWeeks(db::Query &query, Figures &figures)
{
    // The current week comes last. With twelve weeks, w = 0 starts 77 days before this Monday and
    // w = 11 starts on it. Weeks without movement stay in the list with nothing added.
    const QDate current = weekMonday(figures.now.date());
    for (int w = 0; w < kWeeks; ++w)
        figures.weeks.push_back(Week{current.addDays(7 * (w - kWeeks + 1))});
    query.open();
    const Field week = field(query, "SEMANA"), blocked = field(query, "BLOQUEADO"), labels = field(query, "ETIQUETAS"),
                weight = field(query, "PESO");
    for (int r = 0; r < query.recordCount(); ++r) {
        // SEMANA is the zero-based position in the list just filled; at() throws on a number
        // outside it. This relies on figures.weeks being empty on entry.
        Week &w = figures.weeks.at(size_t(week.at(r).toInt()));
        if (blocked.at(r).toInt() == 1) {
            w.blocked += labels.at(r).toInt();
            w.blockedWeight += weight.at(r).toDouble();
        } else {
            w.released += labels.at(r).toInt();
            w.releasedWeight += weight.at(r).toDouble();
        }
    }
}

} // namespace

// The limits run backwards in time: for 31 March 10:00 they are 30, 28 and 24 March and 1 March,
// each at 10:00.
std::array<QDateTime, kAgeBuckets - 1> ageLimits(const QDateTime &now)
{
    std::array<QDateTime, kAgeBuckets - 1> limits;
    for (int i = 0; i < kAgeBuckets - 1; ++i)
        limits[size_t(i)] = now.addDays(-kAgeDays[i]);
    return limits;
}

// The wording repeats the limits of kAgeDays by hand, and the default branch serves the last
// bucket.
QString ageBucketCaption(int bucket)
{
    switch (bucket) {
    case 0: return QCoreApplication::translate("quality::dashboard::AgeBucket", "Menos de 1 dia");
    case 1: return QCoreApplication::translate("quality::dashboard::AgeBucket", "1 a 3 dias");
    case 2: return QCoreApplication::translate("quality::dashboard::AgeBucket", "3 a 7 dias");
    case 3: return QCoreApplication::translate("quality::dashboard::AgeBucket", "7 a 30 dias");
    default: return QCoreApplication::translate("quality::dashboard::AgeBucket", "Mais de 30 dias");
    }
}

QString ageBucketShortCaption(int bucket)
{
    switch (bucket) {
    case 0: return QCoreApplication::translate("quality::dashboard::AgeBucket", "Até 1");
    case 1: return QCoreApplication::translate("quality::dashboard::AgeBucket", "1 a 3");
    case 2: return QCoreApplication::translate("quality::dashboard::AgeBucket", "3 a 7");
    case 3: return QCoreApplication::translate("quality::dashboard::AgeBucket", "7 a 30");
    default: return QCoreApplication::translate("quality::dashboard::AgeBucket", "&gt; 30");
    }
}

// dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Monday stays put, a Wednesday goes back
// 2 days and a Sunday 6.
QDate weekMonday(QDate day)
{
    return day.addDays(1 - day.dayOfWeek());
}

// The struct is passed by value, yet the settings land in the caller's own queries, which compute
// opens afterwards.
void prepareFigures(FigureStatements statements, const Scope &scope, const QDateTime &now)
{
    statements.blocked.setSql(sql::DashboardBlockedGroups);
    statements.blocked.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    const auto limits = ageLimits(now);
    for (int i = 0; i < kAgeBuckets - 1; ++i)
        statements.blocked.setParam(QStringLiteral("LIMITE_%1").arg(kAgeDays[i]), limits[size_t(i)]);

    statements.oldest.setSql(sql::DashboardOldestDocuments);

    statements.weekly.setSql(sql::DashboardWeeklyMovement);
    statements.weekly.declareFieldType(QStringLiteral("PESO"), db::FieldType::Decimal);
    // One more boundary than there are weeks: the last is next Monday, which closes the current
    // week. The day offsets must stay equal to those in computeWeeks, or SEMANA would point at the
    // wrong week.
    const QDate current = weekMonday(now.date());
    for (int w = 0; w <= kWeeks; ++w)
        statements.weekly.setParam(QStringLiteral("SEMANA_%1").arg(w),
                                   QDateTime(current.addDays(7 * (w - kWeeks + 1)), QTime(0, 0), Qt::UTC));

    for (db::Query *query : {&statements.blocked, &statements.oldest, &statements.weekly})
        bindCompany(*query, scope);
}

Figures compute(db::Database &database, const Scope &scope)
{
    Figures figures;
    // "Now" is the primary's clock, the one every operation is stamped with; the figures may come
    // from the standby.
    const QDateTime now = resolvedNow(database, scope);
    database.read([&] {
        // Starting from an empty Figures means that a repeated run of this body cannot double the
        // totals or append the weeks twice; `now` is settled outside, so it would stay the same.
        figures = Figures();
        figures.now = now;
        db::Query blocked(database), oldest(database), weekly(database);
        prepareFigures({blocked, oldest, weekly}, scope, figures.now);
        computeBlocked(blocked, figures);
        figures.oldest = readDocuments(oldest, figures.now);
        computeWeeks(weekly, figures);
    });
    return figures;
}

std::vector<Document> documentsOf(db::Database &database, const Scope &scope, const QDateTime &now, const Bar &bar)
{
    db::Query query(database);
    query.setSql(sql::DashboardDocumentsOfBar);
    query.setReadsFromStandby(true);
    bindCompany(query, scope);
    query.setParam(QStringLiteral("ID_MOTIVO_BLOQUEIO"), bar.idMotivoBloqueio);
    query.setParam(QStringLiteral("ID_SETOR_INDUSTRIA"), bar.idSetorIndustria);
    query.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), bar.codigoAlmoxarifado);
    // A bucket is the span between its two limits: younger than the older limit, not younger
    // than the newer one.
    QDateTime after = kDistantPast, until = kDistantFuture;
    // A negative bucket means no age restriction and leaves both far limits in place. Bucket 2
    // runs from 7 days ago to 3 days ago; bucket 0 has no upper limit of its own, and the last
    // bucket no lower one.
    if (bar.ageBucket >= 0) {
        const auto limits = ageLimits(now);
        if (bar.ageBucket < kAgeBuckets - 1)
            after = limits[size_t(bar.ageBucket)];
        if (bar.ageBucket > 0)
            until = limits[size_t(bar.ageBucket - 1)];
    }
    query.setParam(QStringLiteral("APOS"), after);
    query.setParam(QStringLiteral("ATE"), until);
    return readDocuments(query, now);
}

} // namespace quality::dashboard
