/*
 * Runs a statement on the shared connection, keeps its rows in memory and moves a cursor over
 * them. open() gets its rows from run(), on the standby if asked, passes them through the rows
 * step and hands them to openRows(), which replaces the earlier rows and fires the events.
 * execSql() shares run() but keeps just the count of changed rows. Navigation works on the fetched
 * rows alone, through current_, eof_ and bof_.
 */
#include "query.h"

#include "database.h"
#include "error.h"
#include "statement.h"
#include "transaction.h"

#include <QCoreApplication>

#include <optional>

namespace db {

namespace {

void fire(const Query::Event &event, Query &query)
{
    if (event)
        event(query);
}

} // namespace

Query::Query(Database &database) : database_(database)
{
    database_.registerQuery(this);
}

Query::~Query()
{
    // Closing must not throw out of a destructor; an after-close handler's failure is dropped.
    try {
        close();
    } catch (...) {
    }
    database_.unregisterQuery(this);
}

void Query::setParam(const QString &name, const Value &value)
{
    params_.insert(name.toUpper(), value);
}

Value Query::param(const QString &name) const
{
    return params_.value(name.toUpper());
}

void Query::declareFieldType(const QString &name, FieldType type)
{
    declaredTypes_.insert(name.toUpper(), type);
}

ResultSet Query::run()
{
    Connection &connection = database_.connection();
    const ParsedStatement statement = parseStatement(
        sql_.join(u'\n'),
        connection.engine() == Engine::Sqlite ? PlaceholderStyle::Sqlite : PlaceholderStyle::Postgres);
    std::vector<Value> values;
    values.reserve(statement.parameterNames.size());
    for (const QString &name : statement.parameterNames) {
        // Looked up as the parser gives it, so parseStatement must return names in upper case, the
        // form setParam() stores. A parameter bound to null passes; one never bound throws.
        const auto it = params_.constFind(name);
        if (it == params_.cend())
            throw Error(
                QCoreApplication::translate("db::Query", "O parâmetro :%1 do comando não recebeu valor.").arg(name));
        values.push_back(*it);
    }
    // Inside a transaction of the host's, each statement gets a savepoint of its own: a failure
    // undoes that statement alone and leaves the host's transaction usable, where PostgreSQL
    // would otherwise refuse every later statement.
    std::optional<Transaction> savepoint;
    if (!database_.inModuleTransaction() && connection.inTransaction())
        savepoint.emplace(database_);
    ResultSet result;
    // Captures locals by reference, so a runner that uses another thread must let the call finish
    // before it returns.
    const auto call = [&] { result = connection.run(statement.sql, values, declaredTypes_); };
    if (database_.statementRunner_)
        database_.statementRunner_(connection, activity_, call);
    else
        call();
    if (savepoint)
        savepoint->commit();
    if (database_.afterStatement_)
        database_.afterStatement_(database_);
    return result;
}

void Query::open()
{
    // Opening an open query does nothing: after a change of text or parameters, close() must come
    // first.
    if (active_)
        return;
    fire(beforeOpen, *this);
    // Only the statement goes to the standby: the events run where they would without one.
    ResultSet result;
    // read() may start the work again on the primary when the standby fails; assigning the whole
    // result lets the second run replace the first.
    if (readsFromStandby_)
        database_.read([&] { result = run(); });
    else
        result = run();
    if (rowsStep_)
        rowsStep_(result.columns, result.rows);
    openRows(std::move(result.columns), std::move(result.rows));
}

void Query::openRows(std::vector<Column> columns, std::vector<Row> rows)
{
    close();
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    active_ = true;
    // An empty result has row -1 with both flags true; otherwise the cursor starts on row 0 with
    // only bof_ true.
    current_ = rows_.empty() ? -1 : 0;
    eof_ = bof_ = true;
    if (!rows_.empty())
        eof_ = false;
    fire(afterOpen, *this);
    fire(afterScroll, *this);
}

void Query::close()
{
    if (!active_)
        return;
    // The state is reset before the event, so a handler sees a closed query and its own close()
    // returns at once.
    columns_.clear();
    rows_.clear();
    current_ = -1;
    active_ = false;
    eof_ = bof_ = true;
    fire(afterClose, *this);
}

qint64 Query::execSql()
{
    const qint64 changed = run().rowsAffected;
    database_.wrote();
    return changed;
}

int Query::fieldIndex(const QString &name) const
{
    return columnIndex(columns_, name);
}

int Query::requireField(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QCoreApplication::translate("db::Query", "Campo %1 não encontrado.").arg(name));
    return index;
}

Value Query::field(const QString &name) const
{
    const int index = requireField(name);
    return current_ < 0 ? Value() : rows_[current_][index];
}

void Query::setField(const QString &name, const Value &value)
{
    const int index = requireField(name);
    if (current_ < 0)
        throw Error(QCoreApplication::translate("db::Query", "Não há registro corrente."));
    rows_[current_][index] = value;
}

void Query::scrollTo(int row)
{
    // Cleared even when the row stays the same. first() and last() set their flag after this
    // returns, so an afterScroll handler sees both false.
    eof_ = bof_ = false;
    if (row == current_)
        return;
    current_ = row;
    fire(afterScroll, *this);
}

void Query::first()
{
    if (rows_.empty())
        return;
    scrollTo(0);
    bof_ = true;
}

void Query::last()
{
    if (rows_.empty())
        return;
    scrollTo(recordCount() - 1);
    eof_ = true;
}

void Query::next()
{
    // With 3 rows, next() goes from 0 to 1 to 2; the following call stays on 2, sets eof_ and
    // fires no event.
    if (rows_.empty() || current_ + 1 >= recordCount()) {
        eof_ = true;
        return;
    }
    scrollTo(current_ + 1);
}

void Query::prior()
{
    if (rows_.empty() || current_ <= 0) {
        bof_ = true;
        return;
    }
    scrollTo(current_ - 1);
}

void Query::moveTo(int row)
{
    if (row < 0 || row >= recordCount())
        throw Error(QCoreApplication::translate("db::Query", "Registro %1 fora do resultado.").arg(row));
    scrollTo(row);
}

} // namespace db
