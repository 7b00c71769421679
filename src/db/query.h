#pragma once

#include "connection.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace db {

class Database;

// A statement on the shared database: text as lines, named parameters, rows fetched into
// memory with typed fields, a current row and the dataset events. Closing happens on scope
// exit too, so a query never outlives a failure.
class Query {
public:
    using Event = std::function<void(Query &)>;

    explicit Query(Database &database);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Database &database() const { return database_; }

    // The statement text as a list of lines, joined with line breaks when sent.
    QStringList &sql() { return sql_; }
    const QStringList &sql() const { return sql_; }
    void setSql(const QStringList &lines) { sql_ = lines; }

    // Parameters by name (":NAME" in the text), matched without regard to case. A value stays
    // bound across opens until it is changed or cleared.
    void setParam(const QString &name, const Value &value);
    Value param(const QString &name) const;
    void clearParams() { params_.clear(); }

    // Declares a result field's type where the engine cannot tell it (computed columns on SQLite).
    void declareFieldType(const QString &name, FieldType type);
    // What the statement is for, in the user's words ("Localizando etiquetas..."), for the
    // progress window of a long statement.
    void setActivity(const QString &activity) { activity_ = activity; }
    // Work on the fetched rows before they show, such as an order or a count that the client
    // does in a fraction of what it costs the engine on a large result. It keeps the columns,
    // but may type one it fills.
    using RowsStep = std::function<void(std::vector<Column> &, std::vector<Row> &)>;
    void setRowsStep(RowsStep step) { rowsStep_ = std::move(step); }
    // The statement only reads: open() may run it on the database's standby (Database::read);
    // its events run as they would without one.
    void setReadsFromStandby(bool reads) { readsFromStandby_ = reads; }

    void open();
    // Opens on rows the client computed (a dashboard's figures), so a grid shows them as it
    // shows fetched rows; the open and scroll events fire as for open().
    void openRows(std::vector<Column> columns, std::vector<Row> rows);
    void close();
    // Runs a statement that returns no rows to keep; the number of rows it changed.
    qint64 execSql();
    bool isActive() const { return active_; }

    // Fields of the open result.
    int fieldCount() const { return int(columns_.size()); }
    const Column &fieldDef(int index) const { return columns_.at(index); }
    int fieldIndex(const QString &name) const; // -1 when absent
    // The current row's value; throws when the field does not exist.
    Value field(const QString &name) const;
    const Value &value(int row, int column) const { return rows_[size_t(row)][size_t(column)]; }
    // Local edit of a fetched row (a grid's selection flag); never written to the database.
    void setValue(int row, int column, const Value &value) { rows_.at(row).at(column) = value; }
    void setField(const QString &name, const Value &value);

    // Navigation. eof() is true on an empty result and after next() on the last row.
    int recordCount() const { return int(rows_.size()); }
    int recNo() const { return current_; }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);

    Event beforeOpen, afterOpen, afterScroll, afterClose;

private:
    ResultSet run();
    int requireField(const QString &name) const;
    void scrollTo(int row);

    Database &database_;
    QStringList sql_;
    QHash<QString, Value> params_;
    FieldTypes declaredTypes_;
    QString activity_;
    RowsStep rowsStep_;
    bool readsFromStandby_ = false;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int current_ = -1;
    bool active_ = false, eof_ = true, bof_ = true;
};

} // namespace db
