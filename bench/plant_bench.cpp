// plant_bench: times generating a plant of N labels on SQLite and on PostgreSQL, each on a
// scratch suite with the demo plant (a temporary folder; a database created and dropped).
//
//   cmake --build build --target plant_bench
//   ./build/bin/plant_bench [LABELS] [sqlite|postgres]     # default 1000000, both engines
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root");
// its role must be allowed to create databases.
#include "error.h"
#include "plant_generator.h"
#include "suite.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <memory>
#include <utility>
#include <unistd.h>

namespace {

QTextStream out(stdout);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

qint64 labelCount(db::Connection &connection)
{
    return connection.run(QStringLiteral("SELECT COUNT(*) FROM velda_pcp.lote_entrada"), {}).rows.at(0).at(0).toInt();
}

void measure(const QString &engine, db::Connection &connection, int labels)
{
    suite::loadDemoData(connection);
    const auto start = Clock::now();
    suite::generatePlant(connection, labels);
    const double seconds = secondsSince(start);
    out << QStringLiteral("%1: %2 labels in %3 s (%4 labels/s); the suite now holds %5 labels\n")
               .arg(engine)
               .arg(labels)
               .arg(seconds, 0, 'f', 1)
               .arg(qint64(labels / seconds))
               .arg(labelCount(connection));
    out.flush();
}

void benchSqlite(int labels)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw db::Error(QStringLiteral("cannot create a temporary folder"));
    auto connection = suite::createSqlite(folder.filePath(QStringLiteral("suite")), QStringLiteral("bench"));
    measure(QStringLiteral("SQLite"), *connection, labels);
}

// The scratch database is dropped on the way out, also after a failure.
struct ScratchDatabase {
    QString conninfo, name;
    ScratchDatabase(QString info) : conninfo(std::move(info)), name(QStringLiteral("qc_plant_bench_%1").arg(getpid()))
    {
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    ~ScratchDatabase()
    {
        try {
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        } catch (const db::Error &e) {
            out << "could not drop " << name << ": " << e.message() << '\n';
        }
    }
    void admin(const QString &statement) const { suite::openPostgres(conninfo)->runScript(statement); }
};

void benchPostgres(int labels)
{
    const QString conninfo = qEnvironmentVariable("QC_BENCH_PG", QStringLiteral("dbname=root"));
    ScratchDatabase scratch(conninfo);
    auto connection = suite::openPostgres(conninfo + QStringLiteral(" dbname=") + scratch.name);
    suite::createPostgres(*connection);
    measure(QStringLiteral("PostgreSQL"), *connection, labels);
}

} // namespace

int main(int argc, char *argv[])
{
    bool ok = true;
    const int labels = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 1000000;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!ok || labels <= 0 || (!only.isEmpty() && only != u"sqlite" && only != u"postgres")) {
        QTextStream(stderr) << "usage: plant_bench [LABELS] [sqlite|postgres]\n";
        return 2;
    }
    try {
        if (only != u"postgres")
            benchSqlite(labels);
        if (only != u"sqlite")
            benchPostgres(labels);
    } catch (const db::Error &e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    return 0;
}
