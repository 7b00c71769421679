#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

// The figures of the dashboard of open blocks, computed by a few set-based statements and
// handed out as plain values, so they can be checked without a window.
namespace quality::dashboard {

// Which labels count and when "now" is.
struct Scope {
    qint64 empresa = 0; // 0: every company granted to the user
    QDateTime now;      // invalid: the server clock
};

// One bar: what it counts (a reason, a sector, a warehouse or an age bucket), with the blocked
// boxes and their weight by the shared label weight (label_expressions.h).
struct Figure {
    qint64 key = 0;  // id of the reason or sector, warehouse code, age bucket
    qint64 code = 0; // the code the user knows (the bucket for ages)
    QString description;
    qint64 boxes = 0;
    double weight = 0;
};

struct Week {
    QDate monday;
    qint64 blocked = 0;
    double blockedWeight = 0;
    qint64 released = 0;
    double releasedWeight = 0;
};

struct Document {
    qint64 id = 0;
    qint64 empresa = 0;
    QString number;
    QDateTime blockedAt;
    int ageDays = 0;
    QString user;
    QString sector, reason; // "code - description"
    qint64 boxes = 0;       // labels it holds now
    double weight = 0;
};

inline constexpr int kAgeBuckets = 5;
inline constexpr int kWeeks = 12;

struct Figures {
    QDateTime now;
    qint64 boxes = 0;
    double weight = 0;
    std::vector<Figure> byReason, bySector, byWarehouse; // most boxes first
    std::vector<Figure> byAge;                            // the five buckets, youngest first
    std::vector<Document> oldest;                         // at most five, oldest first
    std::vector<Week> weeks;                              // twelve, oldest first
};

// The limits of a hold's age, newest first: now less 1, 3, 7 and 30 days.
std::array<QDateTime, kAgeBuckets - 1> ageLimits(const QDateTime &now);
// "Menos de 1 dia", "1 a 3 dias", ...
QString ageBucketCaption(int bucket);
// The same as a chart's caption, short enough to stand under its bar: "Até 1", "1 a 3", ...
// Chart captions are markup: the last one is "&gt; 30".
QString ageBucketShortCaption(int bucket);
// The Monday that opens the ISO week of `day`.
QDate weekMonday(QDate day);

// Every figure, read on the standby when there is one.
Figures compute(db::Database &database, const Scope &scope);

// The statements compute() runs, set up and bound for `now`, unopened (the bench runs the same
// text through the engines' C API).
struct FigureStatements {
    db::Query &blocked, &oldest, &weekly;
};
void prepareFigures(FigureStatements statements, const Scope &scope, const QDateTime &now);

// What a click on a bar asks for; 0 is "any" for the ids.
struct Bar {
    qint64 idMotivoBloqueio = 0;
    qint64 idSetorIndustria = 0;
    qint64 codigoAlmoxarifado = 0;
    int ageBucket = -1; // -1: any age
};

// The documents that hold the blocked labels of a bar, oldest first; boxes and weight count
// only those labels. `now` must be the one the figures were computed for.
std::vector<Document> documentsOf(db::Database &database, const Scope &scope, const QDateTime &now, const Bar &bar);

} // namespace quality::dashboard
