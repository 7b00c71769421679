// case_save_bench: "Salvar Recolhimento" of a production lot of 7,500 boxes on a generated plant,
// on SQLite and on PostgreSQL, against the same rows inserted through the engine's C API: the
// case's row, then one prepared insert per box in one transaction (the rows are those the
// module's save wrote, read back beforehand).
//
//   cmake --build build --target case_save_bench
//   ./build/bin/case_save_bench [SMALL] [LARGE]     # default 100000 1000000 labels
//
// PostgreSQL is reached through QC_BENCH_PG (a libpq connection string, default "dbname=root").
#include "bench_support.h"
#include "borrowed_connection.h"
#include "database.h"
#include "error.h"
#include "recall_case.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QTextStream>

namespace {

using bench::Clock;
using bench::secondsSince;
QTextStream out(stdout);
QTextStream err(stderr);

// Also the number of production lots used up, as each run saves a lot of its own.
constexpr int kRuns = 5;

// The order is shared by the SELECT that reads a saved snapshot and the INSERT that writes it
// again, so values can be bound by position. id_recolhimento must stay first: rawInsert replaces
// that column with the new case's id.
const char *const kColumns = "id_recolhimento, id_lote_entrada, numero_caixa, codigo_produto, descricao_produto, status, peso, "
                             "codigo_empresa, almoxarifado, camara, endereco, id_pallet, bloqueada, id_bloqueio_lote_entrada, "
                             "codigo_cliente, cliente, sequencial_pedido, numero_nota, serie_nota, data_nota, "
                             "id_boletim_ocorrencia_dev";
// Must equal the number of names in kColumns; it sets the count of placeholders and of bound
// values.
constexpr int kColumnCount = 21;

// One line of the final table. The times are in seconds and start at a huge value, so the first
// run's std::min replaces it.
struct Result {
    QString engine;
    int labels = 0, boxes = 0;
    double save = 1e300, raw = 1e300;
};

qint64 number(db::Connection &connection, const QString &sql)
{
    // For queries that give one number; at() throws when no row comes back instead of reading past
    // the end.
    return connection.run(sql, {}).rows.at(0).at(0).toInt();
}

// Finds the lot by adding n to the lowest id among lots named G..., so it relies on those ids
// being consecutive. With a lowest id of 40, n = 1 picks lot 41; the result is that lot's lowest
// label id.
qint64 firstBoxOfLot(db::Connection &connection, int n)
{
    return number(connection, QStringLiteral("SELECT MIN(id_lote_entrada) FROM velda_pcp.lote_entrada "
                                             "WHERE id_parametro_lote = (SELECT MIN(id_parametro_lote) + %1 "
                                             "FROM velda_pcp.parametro_lote WHERE numero_lote LIKE 'G%')")
                                  .arg(n));
}

// Gives "$1, $2, ..., $21" for PostgreSQL and "?1, ?2, ..., ?21" for SQLite. The numbers start at
// 1, as do SQLite's bind indexes.
QByteArray placeholders(bool postgres)
{
    QByteArrayList marks;
    for (int i = 1; i <= kColumnCount; ++i)
        marks << (postgres ? "$" : "?") + QByteArray::number(i);
    return marks.join(", ");
}

// The case's row, through the engine's own call, and its id.
qint64 rawHeader(db::Connection &connection, int numero)
{
    // RETURNING hands back the generated id with the insert itself, so no second query is needed.
    const QString sql = QStringLiteral("INSERT INTO velda_pcp.recolhimento (codigo_empresa, numero, tipo, motivo, chave, valor_chave, "
                                       "id_lote_entrada_inicial, numero_caixa_inicial) VALUES (1, %1, 'S', 'bench', 'lote', "
                                       "'bench', 1, '1') RETURNING id_recolhimento")
                            .arg(numero);
    if (connection.engine() == db::Engine::Sqlite) {
        auto *db = static_cast<sqlite3 *>(connection.native());
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        // With RETURNING a successful insert reports a row first, not SQLITE_DONE. SQLite makes
        // the change before it returns that row, so finalizing after one step keeps the insert.
        if (sqlite3_step(stmt) != SQLITE_ROW) {
            sqlite3_finalize(stmt);
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(db)));
        }
        const qint64 id = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return id;
    }
    auto *conn = static_cast<PGconn *>(connection.native());
    PGresult *result = PQexec(conn, sql.toUtf8().constData());
    // An insert with RETURNING yields tuples; PGRES_COMMAND_OK would be the status of one without
    // it.
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        // The message belongs to the result, so it is copied before PQclear frees it.
        const QString message = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
        throw db::Error(message);
    }
    const qint64 id = QByteArray(PQgetvalue(result, 0, 0)).toLongLong();
    PQclear(result);
    return id;
}

// The rows, as the snapshot holds them, in one transaction: the case, then one prepared insert
// per box.
double rawInsert(db::Connection &connection, const std::vector<db::Row> &rows, int numero)
{
    const bool postgres = connection.engine() == db::Engine::Postgres;
    // Built before the clock starts, so composing the text is not counted.
    const QByteArray sql = QByteArray("INSERT INTO velda_pcp.recolhimento_caixa (") + kColumns + ") VALUES ("
                         + placeholders(postgres) + ")";
    // The time covers BEGIN, the case's row, preparing, the box inserts and COMMIT, so the cost of
    // making the transaction durable is included.
    const auto start = Clock::now();
    bench::rawExec(connection, "BEGIN");
    // The new case's id, kept as text for both engines and bound as the first parameter of every
    // box.
    const QByteArray id = QByteArray::number(rawHeader(connection, numero));
    if (!postgres) {
        auto *db = static_cast<sqlite3 *>(connection.native());
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        for (const db::Row &row : rows) {
            sqlite3_bind_text(stmt, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            // Starts at 1 because row[0] holds the id of the case the module saved. Columns count
            // from 0 and parameters from 1, so row[1], the label's id, goes to ?2.
            for (int c = 1; c < kColumnCount; ++c) {
                const db::Value &value = row[size_t(c)];
                if (value.isNull())
                    sqlite3_bind_null(stmt, c + 1);
                else if (value.type() == db::FieldType::Integer)
                    sqlite3_bind_int64(stmt, c + 1, value.toInt());
                else if (value.type() == db::FieldType::Decimal)
                    sqlite3_bind_double(stmt, c + 1, value.toDouble());
                else {
                    const QByteArray text = value.toText().toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes; text is destroyed at the end
                    // of this block, before the step reads them.
                    sqlite3_bind_text(stmt, c + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) {
                const QString message = QString::fromUtf8(sqlite3_errmsg(db));
                sqlite3_finalize(stmt);
                throw db::Error(message);
            }
            // A stepped statement must be reset before it can be bound again. Reset keeps the old
            // bindings, but the loop sets all 21 anew, so nothing carries over from the previous
            // box.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    } else {
        auto *conn = static_cast<PGconn *>(connection.native());
        // Prepared once under a name that lasts as long as the session; the null type list lets
        // the server infer the parameter types from the columns.
        PQclear(PQprepare(conn, "caixa", sql.constData(), kColumnCount, nullptr));
        // texts owns the bytes and values points into them. Assigning a new text can move its
        // buffer, so the pointers are taken again for each row.
        std::vector<QByteArray> texts(kColumnCount);
        std::vector<const char *> values(kColumnCount);
        for (const db::Row &row : rows) {
            texts[0] = id;
            values[0] = texts[0].constData();
            for (int c = 1; c < kColumnCount; ++c) {
                const db::Value &value = row[size_t(c)];
                texts[size_t(c)] = value.type() == db::FieldType::DateTime ? db::toIsoText(value.toDateTime()).toUtf8()
                                                                          : value.toText().toUtf8();
                // A null pointer is how libpq sends NULL; an empty text keeps a valid pointer and
                // stays distinct from it.
                values[size_t(c)] = value.isNull() ? nullptr : texts[size_t(c)].constData();
            }
            // Null lengths and formats mean that all parameters are zero-terminated text; the last
            // 0 asks for text results.
            PGresult *result = PQexecPrepared(conn, "caixa", kColumnCount, values.data(), nullptr, nullptr, 0);
            if (PQresultStatus(result) != PGRES_COMMAND_OK) {
                const QString message = QString::fromUtf8(PQresultErrorMessage(result));
                PQclear(result);
                throw db::Error(message);
            }
            PQclear(result);
        }
        // Frees the name, as the next run prepares "caixa" again on the same connection.
        PQclear(PQexec(conn, "DEALLOCATE caixa"));
    }
    bench::rawExec(connection, "COMMIT");
    return secondsSince(start);
}

// Called by measurePlants once per engine and plant size; the placeholder style is part of that
// call but not needed here, since rawInsert asks the connection for its engine.
Result measure(const QString &engine, db::Connection &connection, int labels, db::PlaceholderStyle)
{
    bench::generatePlant(engine, connection, labels);
    db::Database database;
    database.adopt(std::make_unique<db::BorrowedConnection>(connection));
    Result result;
    result.engine = engine;
    result.labels = labels;
    // Module and raw alternate, each on a lot of its own; the best of each counted.
    for (int run = 0; run < kRuns; ++run) {
        // Looked up before the clock starts, so finding the label is not part of the save's time.
        // Run 0 takes lot offset 1 and run 4 offset 5.
        const auto start = quality::recall::findStartLabel(database, firstBoxOfLot(connection, 1 + run));
        if (!start)
            throw db::Error(QStringLiteral("no lot %1").arg(1 + run));
        const auto saving = Clock::now();
        const quality::recall::SavedCase saved = quality::recall::saveCase(
            database, {*start, quality::recall::RecallKey::ProductionLot, quality::recall::CaseKind::Mock,
                       QStringLiteral("bench"), {}});
        result.save = std::min(result.save, secondsSince(saving));
        result.boxes = saved.boxes;
        // Read back outside both timings; the raw path then writes exactly the boxes the module
        // just saved.
        const std::vector<db::Row> rows =
            connection.run(QStringLiteral("SELECT %1 FROM velda_pcp.recolhimento_caixa WHERE id_recolhimento = %2")
                               .arg(QString::fromLatin1(kColumns))
                               .arg(saved.id),
                           {})
                .rows;
        // Gives each raw case a number of its own, 100000 for run 0 up to 100004 for run 4.
        result.raw = std::min(result.raw, rawInsert(connection, rows, 100000 + run));
    }
    err << engine << " " << labels << ": " << result.boxes << " boxes, save " << result.save << " s (raw " << result.raw
        << " s)\n";
    err.flush();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto measured = bench::measurePlants<Result>(argc, argv, "usage: case_save_bench [SMALL] [LARGE]",
                                                       QStringLiteral("qc_case_save_bench"), measure);
    // The reason has already been printed on stderr, so only the exit code is left to set.
    if (!measured)
        return 1;
    out << "Salvar Recolhimento of a production lot (module, trace and snapshot in one statement) vs raw inserts\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("engine"), -10)
               .arg(QStringLiteral("labels"), 8)
               .arg(QStringLiteral("boxes"), 6)
               .arg(QStringLiteral("save s"), 8)
               .arg(QStringLiteral("raw s"), 8)
               .arg(QStringLiteral("ratio"), 5);
    // Rows come in the order measured: SQLite small and large, then PostgreSQL small and large.
    // The ratio divides the best save by the best raw time, so 0.30 s against 0.20 s prints 1.50.
    for (const Result &r : *measured)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(r.engine, -10)
                   .arg(r.labels, 8)
                   .arg(r.boxes, 6)
                   .arg(r.save, 8, 'f', 4)
                   .arg(r.raw, 8, 'f', 4)
                   .arg(r.save / r.raw, 5, 'f', 2);
    out.flush();
    return 0;
}
