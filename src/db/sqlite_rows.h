#pragma once

#include "connection.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

struct sqlite3_stmt;

namespace db {

// Turns the rows a statement steps through into values. Each row is first copied as the engine
// holds it (a number, or the bytes of a text); a large result's copies are then decoded on a
// thread of their own while the engine computes the next rows, so that on two cores the decoding
// no longer adds to the statement's time. A small result is decoded where it is read.
class SqliteRowReader {
public:
    // `columns` carries each column's type to read as; a column of unknown type takes the type of
    // its first value, as the rows are decoded in order.
    SqliteRowReader(std::vector<Column> &columns, std::vector<Row> &rows);
    // Stops the decoding thread, if any, dropping what it has not decoded yet.
    ~SqliteRowReader();
    SqliteRowReader(const SqliteRowReader &) = delete;
    SqliteRowReader &operator=(const SqliteRowReader &) = delete;

    // Copies the statement's current row.
    void read(sqlite3_stmt *stmt);
    // Decodes whatever is left; the rows are complete once it returns.
    void finish();

private:
    struct Cell;
    struct Batch {
        size_t rows = 0;
        std::vector<Cell> cells;
        std::vector<char> bytes;
    };

    void hand(Batch batch);
    void decode(const Batch &batch);
    void decodeQueued();
    void stop();

    std::vector<Column> &columns_;
    std::vector<Row> &rows_;
    std::vector<FieldType> types_;
    std::vector<TextPool> texts_;
    Batch pending_;
    size_t rowsRead_ = 0, batchBytes_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queue_;
    bool closing_ = false, stopping_ = false;
    std::exception_ptr failure_;
    std::thread decoder_;
};

} // namespace db
