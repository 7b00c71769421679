/*
 * Checks the shell's database helpers against a live database, running every case once for each
 * engine in the parameter list. Each test starts from a freshly opened suite seeded with two
 * companies, a grant on both for the suite's user, and one almoxarifado row per company. Some
 * helpers only read: names, single looked-up values, the session's company and the server clock.
 * The others write numbered key lists into velda.clausula_in, which the tests read back with their
 * own SQL, so that a helper is not checked by another helper.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "routines.h"
#include "suite_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

#include <limits>

using db::Engine;
using db::Value;

namespace {

class DatabaseRoutines : public ::testing::TestWithParam<Engine> {
protected:
    // The connection has to be adopted first, because run() works through it. Both seeded
    // companies are granted to the user here, so a company a test inserts later stays ungranted
    // unless it adds the grant itself.
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        run("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social, sif) VALUES "
            "(1, 'Frigorífico São João Ltda', '1234'), (2, 'Carnes do Sul', '99')");
        run("INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)",
            testing_support::suiteUser(GetParam()));
        run("INSERT INTO velda_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES "
            "(10, 1, 'Câmara fria'), (11, 2, 'Expedição')");
    }

    void run(const QString &text, const Value &user = {})
    {
        db::Query q(database);
        q.sql() << text;
        // The parameter is bound only when a user is passed, as most statements have no :U. One
        // binding serves both places where the grant insert names it.
        if (!user.isNull())
            q.setParam("U", user);
        q.execSql();
    }

    // Returns each staged row as {chave, numero, data, caracter}, with an empty text for a column
    // the key did not use. Sorting by list and number makes the result independent of insertion
    // order, though text or date keys within one list would come in no fixed order.
    QList<QStringList> staged()
    {
        db::Query q(database);
        q.sql() << "SELECT chave, numero, data, caracter FROM velda.clausula_in ORDER BY chave, numero";
        // Declared before the open, because the loop below reads this column with toDateTime().
        q.declareFieldType("data", db::FieldType::DateTime);
        q.open();
        QList<QStringList> rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringList{q.field("chave").toText(), q.field("numero").toText(),
                                db::toIsoText(q.field("data").toDateTime()), q.field("caracter").toText()};
        return rows;
    }

    db::Database database;
};

TEST_P(DatabaseRoutines, CompanyNameIsUpperCasedZeroMeansAllAndOnlyGrantedOnesHaveOne)
{
    // The accented letters count too: an upper-casing limited to ASCII would leave í, ã and é-like
    // letters small and fail here.
    EXPECT_EQ(shell::companyName(database, 1), QString::fromUtf8("FRIGORÍFICO SÃO JOÃO LTDA"));
    EXPECT_EQ(shell::companyName(database, 0), "<Todas>");
    EXPECT_EQ(shell::companyName(database, -3), "<Todas>");
    EXPECT_EQ(shell::companyName(database, 77), "");
    // No empresa_usuario row goes with it, so company 3 exists yet gives the same empty name as
    // the unknown 77.
    run("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'Vizinho')");
    EXPECT_EQ(shell::companyName(database, 3), "") << "a company not granted to the user has no name to show";
}

TEST_P(DatabaseRoutines, LookupValueWithAndWithoutCondition)
{
    const Value key(10);
    EXPECT_EQ(shell::lookupValue(database, "VELDA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", "", key)
                  .toText(),
              QString::fromUtf8("Câmara fria"));
    EXPECT_EQ(shell::lookupValue(database, "VELDA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO",
                                 "CODIGO_EMPRESA = 1", key)
                  .toText(),
              QString::fromUtf8("Câmara fria"));
    // Row 10 belongs to company 1, so the extra condition rules it out; no match gives a null
    // value and not an error.
    EXPECT_TRUE(shell::lookupValue(database, "VELDA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO",
                                   "CODIGO_EMPRESA = 2", key)
                    .isNull());
    // The result keeps the column's own type.
    EXPECT_EQ(shell::lookupValue(database, "VELDA_MAT.V_ALMOXARIFADO", "CODIGO_EMPRESA", "NOME", "",
                                 QString::fromUtf8("Expedição"))
                  .type(),
              db::FieldType::Integer);
}

TEST_P(DatabaseRoutines, LookupValueSendsABlankConditionAsASecondLine)
{
    // "AND ( )" is not valid SQL: the line is there even when the condition is only blanks.
    EXPECT_THROW(shell::lookupValue(database, "VELDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "  ", 1),
                 db::Error);
}

TEST_P(DatabaseRoutines, CurrentCompanyFollowsTheSession)
{
    EXPECT_EQ(shell::currentCompany(database), 0);
    db::Query q(database);
    // The setter is a function called through a SELECT, so opening the query is what changes the
    // session.
    q.sql() << "SELECT velda_set_empresa(:E)";
    q.setParam("E", 2);
    q.open();
    EXPECT_EQ(shell::currentCompany(database), 2);
}

TEST_P(DatabaseRoutines, ServerDateTimeIsTheServersClock)
{
    const QDateTime server = shell::serverDateTime(database);
    // This must stop the test: secsTo() returns 0 for an invalid date, which would pass the
    // tolerance check below.
    ASSERT_TRUE(server.isValid());
    EXPECT_LE(qAbs(server.secsTo(db::localNow())), 5) << "the test server runs on this machine";
    EXPECT_EQ(server.time().msec(), 0);
}

TEST_P(DatabaseRoutines, AddKeyToListStoresByTypeAndClearEmptiesOneList)
{
    shell::clearKeyList(database, 1);
    shell::addKeyToList(database, 1, 12);
    // Beyond the 32-bit range, so the number has to travel and be stored as 64 bits.
    shell::addKeyToList(database, 1, qint64(5000000000));
    shell::addKeyToList(database, 9, QDateTime(QDate(2024, 2, 29), QTime(13, 5)));
    shell::addKeyToList(database, 10, QString::fromUtf8("açúcar"));
    // Each key fills just the column for its type. List 9 comes before 10 because chave sorts as a
    // number.
    EXPECT_EQ(staged(), (QList<QStringList>{{"1", "12", "", ""},
                                            {"1", "5000000000", "", ""},
                                            {"9", "", "2024-02-29 13:05:00", ""},
                                            {"10", "", "", QString::fromUtf8("açúcar")}}));
    shell::clearKeyList(database, 1);
    EXPECT_EQ(staged().size(), 2);
}

// More keys than one statement takes, a repeated one and one beyond 32 bits: the list holds
// exactly them, counted and summed by plain SQL; the lists named to clear are empty, the
// others untouched.
TEST_P(DatabaseRoutines, StageKeyListReplacesTheListWithManyKeys)
{
    shell::clearKeyList(database, 1);
    // 76 is no multiple of 11 and not among the new keys, so finding it later would mean the old
    // list had survived.
    shell::addKeyToList(database, 1, 76);
    shell::addKeyToList(database, 9, 5);
    shell::addKeyToList(database, 10, 6);
    // Three keys here and 700 below make the 703 expected rows, so the repeated 3 must be kept
    // twice. The sum is 5000000006 + 11 * 245350 = 5002698856.
    std::vector<qint64> keys{qint64(5000000000), 3, 3};
    for (qint64 k = 1; k <= 700; ++k)
        keys.push_back(k * 11);
    const qint64 sum = std::accumulate(keys.begin(), keys.end(), qint64(0));
    // List 1 is replaced, list 9 is emptied because it is named in the last argument, and list 10
    // keeps its one row.
    shell::stageKeyList(database, 1, keys, {9});
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1").toInt(), 703);
    EXPECT_EQ(testing_support::scalar(database, "SELECT SUM(numero) FROM velda.clausula_in WHERE chave = 1").toInt(), sum);
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1 AND numero = 76").toInt(), 0);
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 9").toInt(), 0);
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 10").toInt(), 1);
    // An empty key vector still clears the list, leaving no rows from the earlier call.
    shell::stageKeyList(database, 1, {});
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM velda.clausula_in WHERE chave = 1").toInt(), 0);
}

// The keys travel as one text: each comes back exactly, also those no double holds (2^53 + 1),
// the extremes of 64 bits, zero and negatives, read back one by one by plain SQL.
TEST_P(DatabaseRoutines, StageKeyListKeepsEveryKeyExactly)
{
    // Held in a double, 2^53 + 1 = 9007199254740993 would round to 9007199254740992, so a detour
    // through floating point would show.
    const std::vector<qint64> keys{std::numeric_limits<qint64>::max(), (qint64(1) << 53) + 1, 0, -7,
                                   std::numeric_limits<qint64>::min(), 42};
    shell::stageKeyList(database, 10, keys);
    QStringList expected;
    // The same keys in ascending order, because staged() sorts by numero.
    for (qint64 key : {std::numeric_limits<qint64>::min(), qint64(-7), qint64(0), qint64(42), (qint64(1) << 53) + 1,
                       std::numeric_limits<qint64>::max()})
        expected << QString::number(key);
    QStringList read;
    for (const QStringList &row : staged())
        read << row[1];
    EXPECT_EQ(read, expected);
}

TEST_P(DatabaseRoutines, AddKeyToListRefusesWhatIsNotANumberDateOrText)
{
    // The variant's type decides, not its value: an unsigned 3 is refused although a signed 3
    // would be staged.
    for (const QVariant &value : {QVariant(true), QVariant(), QVariant(uint(3)), QVariant(QStringList{"a"})}) {
        try {
            shell::addKeyToList(database, 1, value);
            // FAIL() returns from the test at once, so the first value wrongly accepted ends the
            // loop.
            FAIL() << "staged a value of type " << value.typeId();
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Tipo de dado inválido!"));
        }
    }
    EXPECT_TRUE(staged().isEmpty());
}

// A number key is staged when it is whole, whatever its type; anything a key cannot be is
// refused before it reaches either engine, in the same words on both.
TEST_P(DatabaseRoutines, AddKeyToListTakesWholeNumbersAndRefusesWhatCannotBeAKey)
{
    shell::addKeyToList(database, 1, 12.0);
    shell::addKeyToList(database, 1, -3.0f);
    // -3 comes first through the sort, although it was staged second.
    EXPECT_EQ(staged(), (QList<QStringList>{{"1", "-3", "", ""}, {"1", "12", "", ""}}));

    // These types are accepted in general, and it is the value that is refused, hence messages
    // other than the one for a wrong type. 1e19 is whole, but exceeds the 64-bit maximum of about
    // 9.22e18, so it gets the same words as a fraction.
    const struct {
        QVariant value;
        const char *message;
    } cases[] = {
        {12.5, "Chave inválida para a lista: 12.5 não é um número inteiro."},
        {std::numeric_limits<double>::infinity(), "Chave inválida para a lista: inf não é um número inteiro."},
        {std::numeric_limits<double>::quiet_NaN(), "Chave inválida para a lista: nan não é um número inteiro."},
        {1e19, "Chave inválida para a lista: 1e+19 não é um número inteiro."},
        {QDateTime(), "Chave inválida para a lista: a data não é válida."},
        {QString(""), "Chave inválida para a lista: o texto está vazio."},
    };
    for (const auto &c : cases) {
        try {
            shell::addKeyToList(database, 1, c.value);
            ADD_FAILURE() << "staged " << c.value.toString().toStdString();
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // Only 12 and -3 from the start of the test remain, so no refused key left a row behind.
    EXPECT_EQ(staged().size(), 2);
}

// The key is compared as a value of the key column's type: a number column finds nothing for
// a fraction and refuses text that is no number, the same on both engines.
TEST_P(DatabaseRoutines, LookupValueReadsTheKeyAsTheKeyColumnsType)
{
    // Fixes everything but the key, so the calls below differ only in its type and value.
    const auto warehouse = [&](const Value &key) {
        return shell::lookupValue(database, "VELDA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", "", key);
    };
    EXPECT_EQ(warehouse(Value("10")).toText(), QString::fromUtf8("Câmara fria"));
    EXPECT_EQ(warehouse(Value(" 10 ")).toText(), QString::fromUtf8("Câmara fria"));
    EXPECT_EQ(warehouse(Value(10.0)).toText(), QString::fromUtf8("Câmara fria"));
    // A fraction is a proper number that no code equals, so it gives null, also when written as
    // text; it is neither rounded to 10 nor refused.
    EXPECT_TRUE(warehouse(Value(10.5)).isNull());
    EXPECT_TRUE(warehouse(Value("10.5")).isNull());
    EXPECT_TRUE(warehouse(Value()).isNull());
    // "inf" is refused although many number parsers take it, and "1O" ends in the letter O, so
    // reading just the leading digit is ruled out as well.
    for (const char *key : {"abc", "inf", "1O"}) {
        try {
            warehouse(Value(key));
            ADD_FAILURE() << "looked up " << key;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Chave inválida para CODIGO_ALMOXARIFADO: \"%1\" não é um número.")
                                       .arg(QLatin1String(key)));
        }
    }
    // A text key column takes a number as its text.
    EXPECT_EQ(shell::lookupValue(database, "VELDA_FIS.EMPRESA", "CODIGO_EMPRESA", "SIF", "", Value(99)), Value(2));
}

// Without this no case of the suite would run. The name function supplies each engine's test
// suffix, which googletest needs to be unique.
INSTANTIATE_TEST_SUITE_P(Engines, DatabaseRoutines, testing_support::kEngines, testing_support::engineName);

} // namespace
