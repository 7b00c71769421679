/*
 * Calls the suite's SQL routines on a SQLite and on a PostgreSQL database with the same arguments
 * and compares the answers as text. Both databases are opened once for the RoutineParity tests and
 * shared by them, so what one test sets in a session stays for the next. Agreement alone would let
 * two equal mistakes pass, so some answers are also compared with a literal. The clock tests open
 * databases of their own, because they move PostgreSQL sessions to other time zones.
 */
#include "database.h"
#include "engines.h"
#include "query.h"
#include "error.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

using db::Engine;
using db::Value;

namespace {

// The expression is put into the SELECT as it stands, while the values are bound by position.
// Three is the most that can be passed, as answer has three parameter names. An empty Value()
// passes a NULL.
struct Call {
    const char *expression;
    std::vector<Value> args; // bound as :A, :B, :C
};

const QDateTime kMarch5(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);

// The same call must give the same answer whichever engine runs the suite.
class RoutineParity : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (Engine engine : {Engine::Sqlite, Engine::Postgres}) {
            auto &database = engine == Engine::Sqlite ? sqlite : postgres;
            database = std::make_unique<db::Database>();
            database->adopt(testing_support::openFreshSuite(engine));
            // Lot 1 has farm, city and state, lot 2 lacks the city and state, and lot 3 lacks the
            // farm, which gives OriginOfASlaughterLot its NULL cases.
            database->connection().runScript(
                "INSERT INTO velda_pec.lote_abate (id_lote_abate, data, sequencia, propriedade_rural, cidade, uf) VALUES "
                "(1, '2024-03-01 00:00:00', 1, 'Fazenda Boa Vista', 'Campo Grande', 'MS'),"
                "(2, '2024-03-01 00:00:00', 2, 'Sítio Esperança', NULL, NULL),"
                "(3, '2024-03-01 00:00:00', 3, NULL, 'Dourados', 'MS')");
        }
    }
    // Static members live until after main returns; resetting them here closes both databases
    // while the test run is still going.
    static void TearDownTestSuite()
    {
        sqlite.reset();
        postgres.reset();
    }

    // Turns the result into text, so that values whose types differ between the engines can be
    // compared. NULL becomes "<null>", which keeps it apart from an empty text.
    static QString answer(db::Database &database, const Call &call)
    {
        const char *names[] = {"A", "B", "C"};
        testing_support::Params none;
        db::Query query(database);
        query.sql() << QStringLiteral("SELECT %1 RESULTADO").arg(QString::fromUtf8(call.expression));
        for (size_t i = 0; i < call.args.size(); ++i)
            query.setParam(names[i], call.args[i]);
        query.open();
        const Value v = query.field("RESULTADO");
        return v.isNull() ? QStringLiteral("<null>") : v.toText();
    }

    static void expectSameAnswers(const std::vector<Call> &calls)
    {
        for (const Call &call : calls) {
            const QString lite = answer(*sqlite, call), pg = answer(*postgres, call);
            EXPECT_EQ(lite, pg) << call.expression << " with " << call.args.size() << " arguments";
        }
    }

    static inline std::unique_ptr<db::Database> sqlite, postgres;
};

TEST_F(RoutineParity, TraceabilityCodes)
{
    // The first call is the plain case. The others try shorter and longer values, surrounding
    // blanks, a NULL in each position and a negative number.
    expectSameAnswers({
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, "1234", kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {12, "7", kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1234, "123456", kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, " 12 ", kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {Value(), "1234", kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, Value(), kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, "1234", Value()}},
        // Padding counts characters, however many bytes or UTF-16 units they take.
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, QString::fromUtf8("ç1"), kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {1, QString::fromUtf8("😀1"), kMarch5}},
        {"formata_cod_rastreabilidade(:A, :B, :C)", {-5, "1234", kMarch5}},
        {"reformata_cod_rastreabilidade(:A, :B)", {1, "0011234050324"}},
        {"reformata_cod_rastreabilidade(:A, :B)", {7, "1234050324"}},
        {"reformata_cod_rastreabilidade(:A, :B)", {Value(), "1234050324"}},
        {"reformata_cod_rastreabilidade(:A, :B)", {1, " LOTE-9 "}},
        {"reformata_cod_rastreabilidade(:A, :B)", {1, "   "}},
        {"reformata_cod_rastreabilidade(:A, :B)", {1, Value()}},
    });
    // One engine is enough here, since the comparison above already carries the answer over to the
    // other.
    EXPECT_EQ(answer(*sqlite, {"formata_cod_rastreabilidade(:A, :B, :C)", {1, "1234", kMarch5}}), "001-1234-050324");
}

// The module's session set-up on the server: no JIT, room for a search to hash its labels, and
// index lookups priced as reads from memory.
TEST_F(RoutineParity, TheModulesSessionSettingsOnTheServer)
{
    // Called for its effect on the session, with the answer ignored. It has to run on the same
    // connection as the current_setting calls, which would otherwise report another session's
    // values.
    answer(*postgres, {"velda_set_nls_parameters()", {}});
    EXPECT_EQ(answer(*postgres, {"current_setting('jit')", {}}), "off");
    EXPECT_EQ(answer(*postgres, {"current_setting('work_mem')", {}}), "16MB");
    EXPECT_EQ(answer(*postgres, {"current_setting('random_page_cost')", {}}), "1.1");
}

TEST_F(RoutineParity, OriginOfASlaughterLot)
{
    // No lot has id 99, so a missing row is compared as well as a NULL argument.
    expectSameAnswers({
        {"propriedade_rural_lote_cidade(:A)", {1}},
        {"propriedade_rural_lote_cidade(:A)", {2}},
        {"propriedade_rural_lote_cidade(:A)", {3}},
        {"propriedade_rural_lote_cidade(:A)", {99}},
        {"propriedade_rural_lote_cidade(:A)", {Value()}},
    });
    EXPECT_TRUE(answer(*postgres, {"propriedade_rural_lote_cidade(:A)", {1}}).contains("Fazenda Boa Vista"));
}

TEST_F(RoutineParity, DatesAndNumbersWordedAsTheGridsShowThem)
{
    // The dates take in a leap day at midnight and the last second of a year. Among the numbers,
    // 12.5 and -0.25 are exact in binary and 0.1 is not, so a routine that printed the raw double
    // could differ between the engines.
    expectSameAnswers({
        {"velda_texto_data(:A)", {kMarch5}},
        {"velda_texto_data(:A)", {QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC)}},
        {"velda_texto_data(:A)", {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC)}},
        {"velda_texto_data(:A)", {Value()}},
        {"velda_texto_numero(:A)", {12.5}},
        {"velda_texto_numero(:A)", {3}},
        {"velda_texto_numero(:A)", {-0.25}},
        {"velda_texto_numero(:A)", {1234567.125}},
        {"velda_texto_numero(:A)", {0.1}},
        {"velda_texto_numero(:A)", {Value()}},
        {"velda_texto_numero(CAST(:A AS NUMERIC(10,2)))", {7.5}},
        {"velda_texto_numero(CAST(:A AS NUMERIC(10,2)))", {11}},
    });
    EXPECT_EQ(answer(*postgres, {"velda_texto_data(:A)", {kMarch5}}), "05/03/2024 10:00:00");
    // The cast gives two decimals, 7.50 on PostgreSQL; the routine must drop the trailing zero and
    // use a comma.
    EXPECT_EQ(answer(*postgres, {"velda_texto_numero(CAST(:A AS NUMERIC(10,2)))", {7.5}}), "7,5");
}

TEST_F(RoutineParity, ErrorWordingOfBothEnginesRawMessages)
{
    // Both engines' wordings go to both routines: a message raised by one engine has to be read
    // the same by the other.
    std::vector<Call> calls;
    for (const char *raw : {
             "duplicate key value violates unique constraint \"pk_empresa\"",
             "UNIQUE constraint failed: empresa.codigo_empresa",
             "insert or update on table \"lote_entrada\" violates foreign key constraint \"fk_produto\"",
             "FOREIGN KEY constraint failed",
             "null value in column \"descricao\" of relation \"produto\" violates not-null constraint",
             "NOT NULL constraint failed: produto.descricao",
             "permission denied for table lote_entrada",
             "attempt to write a readonly database",
             "server closed the connection unexpectedly",
             "no connection to the server",
             "terminating connection due to administrator command",
             "CTB_ONLINE: conta contábil não parametrizada",
             "Algo inesperado aconteceu",
             "",
         })
        calls.push_back({"mensagem_erro(:A)", {QString::fromUtf8(raw)}});
    calls.push_back({"mensagem_erro(:A)", {Value()}});
    expectSameAnswers(calls);
    // A message outside the known kinds passes through unchanged, whereas a known one is only
    // required to differ from the raw text; its final wording isn't pinned here.
    EXPECT_EQ(answer(*sqlite, {"mensagem_erro(:A)", {"Algo inesperado aconteceu"}}), "Algo inesperado aconteceu");
    EXPECT_NE(answer(*sqlite, {"mensagem_erro(:A)", {"FOREIGN KEY constraint failed"}}),
              "FOREIGN KEY constraint failed");
}

// Operation times come from the server's clock: two desktops in other time zones (PGTZ, or a
// SET) stamp the same instant with the same value, the server's own wall-clock time.
TEST(ServerClock, IgnoresTheClientsTimeZone)
{
    db::Database saoPaulo, tokyo;
    saoPaulo.adopt(testing_support::openFreshSuite(Engine::Postgres));
    tokyo.adopt(testing_support::openSameSuite(Engine::Postgres));
    saoPaulo.connection().runScript("SET TimeZone = 'America/Sao_Paulo'");
    tokyo.connection().runScript("SET TimeZone = 'Asia/Tokyo'");
    const auto now = [](db::Database &database) {
        return testing_support::scalar(database, "SELECT sysdate()").toDateTime();
    };
    // The zones lie 12 hours apart, so a clock that followed the session would make the second
    // value about 43200 seconds later. The readings are taken in turn, hence a difference of 0 or
    // 1 second.
    const QDateTime first = now(saoPaulo), second = now(tokyo);
    EXPECT_LE(first.secsTo(second), 1) << first.toString(Qt::ISODate).toStdString() << " / "
                                       << second.toString(Qt::ISODate).toStdString();
    EXPECT_GE(first.secsTo(second), 0);
    // log_timezone belongs to the server's configuration and isn't changed by SET TimeZone, which
    // makes it a second route to the server's own wall clock.
    const QDateTime serverLocal =
        testing_support::scalar(tokyo, "SELECT CAST(clock_timestamp() AT TIME ZONE current_setting('log_timezone') "
                                       "AS TIMESTAMP(0))")
            .toDateTime();
    EXPECT_LE(std::abs(second.secsTo(serverLocal)), 1);
}

// The same clock as an instant, for the start-up clock check: each engine's own UTC clock, with
// the session in another zone (on SQLite the server is the desktop itself).
class ServerUtcClock : public ::testing::TestWithParam<Engine> {};

TEST_P(ServerUtcClock, IsTheEnginesOwnUtcClockWhateverZoneTheSessionIsIn)
{
    db::Database database;
    database.adopt(testing_support::openFreshSuite(GetParam()));
    const bool postgres = GetParam() == Engine::Postgres;
    if (postgres)
        database.connection().runScript("SET TimeZone = 'Asia/Tokyo'");
    const QDateTime utc = testing_support::scalar(database, "SELECT sysdate_utc()").toDateTime();
    const QDateTime own =
        testing_support::scalar(database, postgres ? "SELECT CAST(clock_timestamp() AT TIME ZONE 'UTC' AS TIMESTAMP(0))"
                                                   : "SELECT datetime('now')")
            .toDateTime();
    // secsTo answers 0 when a date-time is invalid, so without this check an unreadable clock text
    // would pass the comparison below.
    ASSERT_TRUE(own.isValid());
    EXPECT_LE(std::abs(utc.secsTo(own)), 1) << utc.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerUtcClock, testing_support::kEngines, testing_support::engineName);

} // namespace

