/*
 * Runs db::Query, its transactions and its value conversion, mostly against each engine in turn,
 * so that the engines behave alike to the caller. SetUp creates a table of three known rows in an
 * empty database; tests change it with run() and look at the outcome with scalar() or a Query of
 * their own. A Query gets its text, parameters and declared types first, then open() reads the
 * rows, or execSql() returns the number changed. The value and text pool tests need no database.
 */
#include "database.h"
#include "engines.h"
#include "error.h"
#include "query.h"
#include "transaction.h"

#include <QHash>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstring>

using db::Engine;
using db::FieldType;
using db::Query;
using db::Value;

namespace {

// Each test gets its own database, so row counts start from 3 whatever ran before.
class QueryTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openEmpty(GetParam()));
        run("CREATE TABLE item (id INTEGER PRIMARY KEY, nome VARCHAR(40), peso NUMERIC(15,3), "
            "data_producao TIMESTAMP, obs VARCHAR(40))");
        // Many expectations rest on these rows: id 2 has the latest date and the sole obs that is
        // not null, and the dates do not follow the ids.
        run("INSERT INTO item VALUES (1, 'Picanha', 12.5, '2024-03-01 08:30:00', NULL)");
        run("INSERT INTO item VALUES (2, 'Alcatra', 20.125, '2024-03-02 00:00:00', 'x')");
        run("INSERT INTO item VALUES (3, 'Maminha', 7, '2024-02-29 23:59:59', NULL)");
    }

    // Returns the number of rows changed. Each call uses a new Query, so parameters never remain
    // from an earlier statement.
    qint64 run(const QString &text, std::initializer_list<std::pair<QString, Value>> params = {})
    {
        Query q(database);
        q.sql() << text;
        for (const auto &[name, value] : params)
            q.setParam(name, value);
        return q.execSql();
    }

    // Gives the first cell of the first row; the statement must return one.
    Value scalar(const QString &text)
    {
        Query q(database);
        q.sql() << text;
        q.open();
        return q.value(0, 0);
    }

    db::Database database;
};

TEST_P(QueryTest, FieldsReadBackTypedOnEveryEngine)
{
    Query q(database);
    // The pieces are added as separate lines, so no blank is needed between "obs" and "FROM".
    q.sql() << "SELECT id, nome, peso, data_producao, obs" << "FROM item" << "WHERE id = :ID";
    // The parameter is written :ID and set as "id", and fields are looked up in mixed case: names
    // ignore case.
    q.setParam("id", 2);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldDef(q.fieldIndex("ID")).type, FieldType::Integer);
    EXPECT_EQ(q.fieldDef(q.fieldIndex("nome")).type, FieldType::Text);
    EXPECT_EQ(q.fieldDef(q.fieldIndex("PESO")).type, FieldType::Decimal);
    EXPECT_EQ(q.fieldDef(q.fieldIndex("Data_Producao")).type, FieldType::DateTime);
    EXPECT_EQ(q.field("id"), Value(2));
    EXPECT_EQ(q.field("nome").toText(), "Alcatra");
    EXPECT_DOUBLE_EQ(q.field("peso").toDouble(), 20.125);
    // Times come back marked as UTC, so the expected value must be too; the same hour in local
    // time would name another instant.
    EXPECT_EQ(q.field("data_producao").toDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(q.field("obs").toText(), "x");
}

TEST_P(QueryTest, BoundValuesOfEveryTypeRoundTrip)
{
    const QDateTime when(QDate(2025, 12, 31), QTime(23, 5, 9), Qt::UTC);
    run("INSERT INTO item VALUES (:ID, :NOME, :PESO, :DATA, :OBS)",
        {{"ID", 10}, {"NOME", "Cupim ç"}, {"PESO", 1.5}, {"DATA", when}, {"OBS", ""}});
    Query q(database);
    // The date is both stored and searched for through a parameter, so both bindings must write it
    // in the same form for the row to be found.
    q.sql() << "SELECT nome, peso, data_producao, obs FROM item WHERE data_producao = :DATA AND peso > :P";
    q.setParam("DATA", when);
    q.setParam("P", 1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("nome").toText(), QString::fromUtf8("Cupim ç"));
    EXPECT_EQ(q.field("data_producao").toDateTime(), when);
    EXPECT_TRUE(q.field("obs").isNull()) << "an empty text is bound as null";
}

TEST_P(QueryTest, ComputedDateColumnReadsAsDateWhenDeclared)
{
    Query q(database);
    q.sql() << "SELECT MAX(data_producao) ULTIMA FROM item";
    // SQLite reports no declared type for a computed column such as MAX(...), so the caller states
    // it, and does so before open().
    q.declareFieldType("ultima", FieldType::DateTime);
    q.open();
    EXPECT_EQ(q.fieldDef(0).type, FieldType::DateTime);
    EXPECT_EQ(q.field("ULTIMA").toDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC));
}

TEST_P(QueryTest, DeclaredTypesAreReadFromTheEnginesTextAsThatType)
{
    run("INSERT INTO item VALUES (4, 'Coração ção €😀', 3.25, '2024-02-29 12:00:00', '12.75')");
    // A declared type guides the reading but does not force it: "12.75" declared Integer stays
    // 12.75 without truncation, and a name declared Integer stays text. fieldDef still reports the
    // declared type.
    const struct {
        const char *expression;
        FieldType declared;
        Value expected;
    } cases[] = {
        {"nome", FieldType::Text, Value(QString::fromUtf8("Coração ção €😀"))},
        {"obs", FieldType::Decimal, Value(12.75)},
        {"obs", FieldType::Integer, Value(12.75)},
        {"nome", FieldType::Integer, Value(QString::fromUtf8("Coração ção €😀"))},
        {"id", FieldType::Decimal, Value(4.0)},
        {"id", FieldType::Text, Value("4")},
        {"CAST(data_producao AS VARCHAR(30))", FieldType::DateTime, Value(QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC))},
        {"data_producao", FieldType::Text, Value("2024-02-29 12:00:00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expression);
        Query q(database);
        // The alias V gives each expression the name the declaration refers to.
        q.sql() << QStringLiteral("SELECT %1 V FROM item WHERE id = 4").arg(QString::fromLatin1(c.expression));
        q.declareFieldType("V", c.declared);
        q.open();
        EXPECT_EQ(q.fieldDef(0).type, c.declared);
        EXPECT_EQ(q.value(0, 0), c.expected) << q.value(0, 0).toText().toStdString();
    }
}

TEST(ValueFromUtf8, ReadsEveryTypeAsTheTextWouldRead)
{
    // Includes the largest 64-bit integer and the one after it, a 30 February, text with several
    // bytes per character, and a UTF-8 sequence cut short. For each of them reading the bytes must
    // match reading the decoded string.
    const char *const texts[] = {"", "0", "-17", "+5", " 7", "9223372036854775807", "9223372036854775808", "12.50",
                                 "1e3", "NaN", "Infinity", "abc", "2024-02-29", "2024-02-29 23:59:59",
                                 "2024-02-29 23:59:59.5", "2024-02-30 10:00:00", "2024-02-29T01:02:03",
                                 "Ação é ü 😀", "\xe2\x82"};
    for (const char *text : texts)
        for (FieldType type : {FieldType::Unknown, FieldType::Integer, FieldType::Decimal, FieldType::Text, FieldType::DateTime}) {
            SCOPED_TRACE(std::string(text) + " as " + std::to_string(int(type)));
            const Value fromBytes = Value::fromUtf8(text, qsizetype(strlen(text)), type);
            const Value fromString = Value::fromText(QString::fromUtf8(text), type);
            EXPECT_EQ(fromBytes.type(), fromString.type());
            // NaN is not equal to itself, so an equality check would fail even when both sides
            // agree.
            if (fromBytes.type() == FieldType::Decimal && std::isnan(fromString.toDouble()))
                EXPECT_TRUE(std::isnan(fromBytes.toDouble()));
            else
                EXPECT_EQ(fromBytes, fromString) << fromBytes.toText().toStdString();
        }
}

// A column's pool hands back each text as read: through a table that grows, across a review it
// passes, and on after it gives up on a column whose texts do not repeat; a text it kept comes back
// as the storage it first made, so a repeat costs no copy.
TEST(TextPool, EveryTextComesBackAsReadAndRepeatsShareOneCopy)
{
    // The sizes set the repetition: i % 3000 over 6000 reads gives each text twice, 3000 reads
    // apart, and i / 3 over 210000 reads gives 70000 texts, each three times in a row.
    const struct {
        const char *column;
        int count;
        std::function<QString(int)> text;
        bool shared; // whether a repeat read after the first few texts shares the first copy
    } columns[] = {
        {"repeating, more texts than the first table holds", 6000,
         [](int i) { return QStringLiteral("Câmara %1 ç").arg(i % 3000); }, true},
        {"never repeating, past a review", 140000, [](int i) { return QStringLiteral("CX%1").arg(i); }, false},
        {"repeating after a distinct start", 6000,
         [](int i) { return i < 3000 ? QString::number(i) : QStringLiteral("Bloqueada"); }, true},
        {"each text three times, more distinct texts than a review", 210000,
         [](int i) { return QStringLiteral("Lote %1 ã").arg(i / 3); }, true},
    };
    for (const auto &c : columns) {
        SCOPED_TRACE(c.column);
        // One pool per column, since what it learns about repetition belongs to that column.
        db::TextPool pool;
        QHash<QString, Value> firstRead;
        for (int i = 0; i < c.count; ++i) {
            const QString text = c.text(i);
            const QByteArray utf8 = text.toUtf8();
            const Value value = Value::fromUtf8(utf8.constData(), utf8.size(), FieldType::Text, &pool);
            ASSERT_EQ(value, Value(text)) << i;
            // Sharing is not required within the first 100 reads, nor for the column that never
            // repeats; equal content is required throughout.
            if (!c.shared || i < 100)
                continue;
            const auto first = firstRead.constFind(text);
            // Keeping the first value also keeps its storage alive, so an equal address later
            // means shared text and not memory used again.
            if (first == firstRead.cend())
                firstRead.insert(text, value);
            else
                ASSERT_EQ(value.textView().data(), first->textView().data()) << i;
        }
    }
}

// Enough rows that the drivers read them while the engine computes the next ones.
const QString kManyRows = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
    "SELECT i, 'caixa ' || i AS texto, i * 0.5 AS metade, CASE WHEN i % 3 = 0 THEN NULL ELSE 'm' END AS marca, "
    "CASE WHEN i > 1 THEN i END AS tardio, %1 AS fim FROM n ORDER BY i");

TEST_P(QueryTest, ALargeResultComesBackWholeAndInOrder)
{
    Query q(database);
    // Fills the last column with the plain row number here; the next test puts a failing
    // expression in its place.
    q.sql() << kManyRows.arg(QStringLiteral("i"));
    q.open();
    ASSERT_EQ(q.recordCount(), 20000);
    // Typed by the first value that is not null, as a small result is.
    EXPECT_EQ(q.fieldDef(q.fieldIndex("TARDIO")).type, FieldType::Integer);
    for (int r = 0; r < q.recordCount(); ++r) {
        // Rows count from 0 while the query counts from 1. Row 2, for example, holds 3, "caixa 3",
        // 1.5, and a null marca because 3 % 3 is 0.
        const qint64 i = r + 1;
        ASSERT_EQ(q.value(r, 0), Value(i)) << r;
        ASSERT_EQ(q.value(r, 1).toText(), QStringLiteral("caixa %1").arg(i)) << r;
        ASSERT_DOUBLE_EQ(q.value(r, 2).toDouble(), double(i) / 2) << r;
        ASSERT_EQ(q.value(r, 3).isNull(), i % 3 == 0) << r;
        ASSERT_EQ(q.value(r, 4).isNull(), i == 1) << r;
    }
}

TEST_P(QueryTest, AnErrorAfterManyRowsRaisesItAndLeavesTheConnectionUsable)
{
    // At row 15,000 the absolute value of the smallest integer overflows on both engines.
    Query q(database);
    // At i = 14999 the sum is -9223372036854775807, whose absolute value still fits; at 15000 it
    // is one less, which has no positive counterpart in 64 bits.
    q.sql() << kManyRows.arg(QStringLiteral("abs(-9223372036854775807 + 14999 - i)"));
    try {
        q.open();
        FAIL() << "the overflow was not raised";
    } catch (const db::Error &e) {
        // The engines word the error differently, so either phrase is accepted.
        const QString m = e.message().toLower();
        EXPECT_TRUE(m.contains("overflow") || m.contains("out of range")) << e.message().toStdString();
    }
    EXPECT_FALSE(q.isActive());
    // A new statement on the same connection shows that nothing of the failed reading is left in
    // its way.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item"), Value(3));
}

TEST_P(QueryTest, EventsAndNavigationFollowTheDatasetLifecycle)
{
    QStringList events;
    Query q(database);
    q.sql() << "SELECT id FROM item ORDER BY id";
    // Set before open(), which already fires the first two.
    q.beforeOpen = [&](Query &) { events << "beforeOpen"; };
    q.afterOpen = [&](Query &query) { events << QStringLiteral("afterOpen:%1").arg(query.recordCount()); };
    q.afterScroll = [&](Query &query) { events << QStringLiteral("scroll:%1").arg(query.field("id").toInt()); };
    q.afterClose = [&](Query &) { events << "afterClose"; };

    q.open();
    QList<qint64> ids;
    // Opening and first() together report a single scroll to row 1, and the next() that reaches
    // the end reports none.
    for (q.first(); !q.eof(); q.next())
        ids << q.field("id").toInt();
    // At eof the query still stands on the last row, id 3, so prior() moves to id 2 and gives the
    // second "scroll:2".
    q.prior();
    q.close();

    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(events, (QStringList{"beforeOpen", "afterOpen:3", "scroll:1", "scroll:2", "scroll:3", "scroll:2",
                                   "afterClose"}));
    EXPECT_FALSE(q.isActive());
}

TEST_P(QueryTest, EmptyResultIsBothEofAndBof)
{
    Query q(database);
    q.sql() << "SELECT id FROM item WHERE id < 0";
    q.open();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    // With no current row a field reads as null instead of raising an error.
    EXPECT_TRUE(q.field("id").isNull());
}

TEST_P(QueryTest, LocalEditsAreNeverWrittenBack)
{
    Query q(database);
    // The constant column gives each row a flag to edit in memory that belongs to no table.
    q.sql() << "SELECT 0 SELECIONADO, id FROM item ORDER BY id";
    q.open();
    q.setField("SELECIONADO", 1);
    EXPECT_EQ(q.field("selecionado").toInt(), 1);
    q.close();
    q.open();
    // Reopening reads the rows from the engine again, so the edit is gone.
    EXPECT_EQ(q.field("selecionado").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 3);
}

TEST_P(QueryTest, UnboundParameterFailsNamingIt)
{
    Query q(database);
    // One of the two parameters is bound, so the message has to name the one that is missing.
    q.sql() << "SELECT id FROM item WHERE id = :ID AND nome = :NOME_PRODUTO";
    q.setParam("ID", 1);
    try {
        q.open();
        FAIL() << "opened with an unbound parameter";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(":NOME_PRODUTO")) << e.message().toStdString();
    }
    EXPECT_FALSE(q.isActive());
}

TEST_P(QueryTest, FailedStatementRaisesTheEngineMessage)
{
    try {
        run("INSERT INTO item (id, nome) VALUES (1, 'dup')");
        FAIL() << "duplicate key accepted";
    } catch (const db::Error &e) {
        // SQLite speaks of a UNIQUE constraint and PostgreSQL of a duplicate key.
        const QString m = e.message().toLower();
        EXPECT_TRUE(m.contains("unique") || m.contains("duplicate")) << e.message().toStdString();
    }
}

TEST_P(QueryTest, ExecReportsRowsChangedAndReturningGivesTheNewId)
{
    // Ids 2 and 3 match, and a row counts as changed whatever its old value was.
    EXPECT_EQ(run("UPDATE item SET obs = 'y' WHERE id >= :ID", {{"ID", 2}}), 2);
    Query q(database);
    q.sql() << "INSERT INTO item (id, nome) VALUES (:ID, 'Novo') RETURNING id";
    q.setParam("ID", 42);
    // RETURNING makes the insert give rows, so it is run with open() and not execSql().
    q.open();
    EXPECT_EQ(q.field("id").toInt(), 42);
}

TEST_P(QueryTest, UncommittedTransactionRollsBackOnScopeExit)
{
    {
        db::Transaction tx(database);
        // There is no commit before the block ends, so the destructor of tx must undo the delete.
        run("DELETE FROM item");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 3);

    {
        db::Transaction tx(database);
        run("DELETE FROM item WHERE id = 1");
        tx.commit();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 2);
}

TEST_P(QueryTest, FailureInsideTransactionLeavesNothingHalfWritten)
{
    try {
        // Declared inside the try, so the exception destroys tx, and rolls back the update, before
        // the count below runs.
        db::Transaction tx(database);
        run("UPDATE item SET nome = 'mudou'");
        // Id 1 already exists, so this fails after the update has changed all three rows.
        run("INSERT INTO item (id) VALUES (1)");
        tx.commit();
    } catch (const db::Error &) {
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item WHERE nome = 'mudou'").toInt(), 0);
}

TEST_P(QueryTest, TransactionInsideTheHostsOwnBecomesASavepoint)
{
    // Sent as a plain statement, as a host would, so the module has to learn from the connection
    // that a transaction is open.
    run("BEGIN");
    run("DELETE FROM item WHERE id = 3"); // the host's own pending work
    {
        db::Transaction tx(database);
        run("DELETE FROM item");
    }
    EXPECT_TRUE(database.connection().inTransaction()) << "the host's transaction must stay open";
    // Rolling back the inner transaction brings back ids 1 and 2, while the host's delete of id 3
    // still stands. The host's own ROLLBACK then restores all three.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 2);
    run("ROLLBACK");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 3);
}

TEST_P(QueryTest, AFailedStatementInsideTheHostsTransactionIsUndoneAlone)
{
    run("BEGIN");
    run("DELETE FROM item WHERE id = 3"); // the host's own pending work
    // PostgreSQL refuses further statements in a transaction after one fails, so the update below
    // works only if the failed insert was undone separately.
    EXPECT_THROW(run("INSERT INTO item VALUES (1, 'Duplicada', 1, NULL, NULL)"), db::Error);
    EXPECT_EQ(run("UPDATE item SET obs = 'depois' WHERE id = 1"), 1) << "the host's transaction is still usable";
    EXPECT_TRUE(database.connection().inTransaction());
    // Still 2: undoing the failed insert must not bring back the row the host deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 2);
    run("ROLLBACK");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM item").toInt(), 3);
}

TEST_P(QueryTest, DisconnectClosesEveryOpenDataset)
{
    bool closed = false;
    Query q(database);
    q.sql() << "SELECT id FROM item";
    q.afterClose = [&](Query &) { closed = true; };
    q.open();
    // Closes the dataset from outside, and afterClose must fire as if the owner had closed it.
    database.disconnect();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(q.isActive());
    // The fixture adopted its connection and set no factory, so there is nothing to connect with
    // again.
    EXPECT_THROW(q.open(), db::Error) << "no connection and no factory";
}

// Each QueryTest case is run once per engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, QueryTest, testing_support::kEngines, testing_support::engineName);

} // namespace
