/*
 * Copies stepped rows into batches and decodes them into Row objects, on the calling thread for a
 * small result and on one worker thread beyond kInlineRows. read() fills pending_, and hand()
 * either decodes a batch or queues it. mutex_ guards the queue, the two end flags and failure_.
 * The rows, column types and text pools need no lock because decoding happens on one thread at a
 * time and in order. The caller must leave the rows and columns alone until finish() has returned.
 */
#include "sqlite_rows.h"

#include <sqlite3.h>

namespace db {

namespace {

// Rows per batch; rows decoded where they are read before a thread is worth starting; batches
// queued before the reading waits for the decoding.
constexpr size_t kBatchRows = 1024, kInlineRows = 4096, kQueuedBatches = 8;

} // namespace

// `kind` says which union member is valid; Null uses none. Text is held as an offset, since a
// pointer into the batch's bytes would dangle when that vector grows.
struct SqliteRowReader::Cell {
    enum class Kind : quint8 { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    union {
        qint64 integer;
        double real;
        size_t offset;
    };
    size_t size = 0;
};

SqliteRowReader::SqliteRowReader(std::vector<Column> &columns, std::vector<Row> &rows)
    : columns_(columns), rows_(rows), texts_(columns.size())
{
    // A private copy, because the worker may fill in columns_[c].type while read() is still
    // consulting the types.
    types_.reserve(columns.size());
    for (const Column &column : columns)
        types_.push_back(column.type);
}

SqliteRowReader::~SqliteRowReader()
{
    stop();
}

void SqliteRowReader::read(sqlite3_stmt *stmt)
{
    if (pending_.cells.empty()) {
        pending_.cells.reserve(kBatchRows * types_.size());
        pending_.bytes.reserve(batchBytes_);
    }
    // Each value through one call that takes the connection's mutex; what it returns is read
    // under the statement's hold of that mutex. A number is kept as a number unless the column
    // reads as text or a date; then, like any text, as the bytes the engine gives for it.
    for (size_t c = 0; c < types_.size(); ++c) {
        sqlite3_value *value = sqlite3_column_value(stmt, int(c));
        const int storage = sqlite3_value_type(value);
        const bool asText = types_[c] == FieldType::Text || types_[c] == FieldType::DateTime;
        Cell cell;
        if (storage == SQLITE_INTEGER && !asText) {
            cell.kind = Cell::Kind::Integer;
            cell.integer = sqlite3_value_int64(value);
        } else if (storage == SQLITE_FLOAT && !asText) {
            cell.kind = Cell::Kind::Real;
            cell.real = sqlite3_value_double(value);
        } else if (storage != SQLITE_NULL) {
            // The text is fetched before its size: the call may convert the value to UTF-8, and
            // the byte count must be that of the converted form. An integer 20240131 in a date
            // column arrives here as eight characters.
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
            cell.kind = Cell::Kind::Text;
            cell.offset = pending_.bytes.size();
            cell.size = size_t(sqlite3_value_bytes(value));
            pending_.bytes.insert(pending_.bytes.end(), text, text + cell.size);
        }
        pending_.cells.push_back(cell);
    }
    ++pending_.rows;
    ++rowsRead_;
    if (pending_.rows == kBatchRows) {
        // The next batch reserves a quarter more than this one used, so 40000 bytes lead to 50000,
        // and similar rows fit without reallocation.
        batchBytes_ = pending_.bytes.size() + pending_.bytes.size() / 4;
        hand(std::exchange(pending_, {}));
    }
}

void SqliteRowReader::finish()
{
    if (pending_.rows > 0)
        hand(std::exchange(pending_, {}));
    if (decoder_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            // closing_ lets the worker empty the queue before it ends, whereas stopping_ makes it
            // leave queued batches behind.
            closing_ = true;
        }
        changed_.notify_all();
        decoder_.join();
    }
    // Read without the lock, as the worker has been joined or was never started.
    if (failure_)
        std::rethrow_exception(failure_);
}

void SqliteRowReader::hand(Batch batch)
{
    // rowsRead_ already includes this batch: four full batches (4096 rows) are decoded here and
    // the fifth starts the thread. The count never falls, so inline decoding cannot resume beside
    // the worker and break the row order.
    if (rowsRead_ <= kInlineRows) {
        decode(batch);
        return;
    }
    if (!decoder_.joinable())
        decoder_ = std::thread([this] { decodeQueued(); });
    std::unique_lock lock(mutex_);
    // Holds the reading back at eight waiting batches, which bounds memory. failure_ is part of
    // the condition because a worker that has failed will never make room.
    changed_.wait(lock, [this] { return queue_.size() < kQueuedBatches || failure_; });
    if (failure_)
        std::rethrow_exception(failure_);
    queue_.push_back(std::move(batch));
    lock.unlock();
    changed_.notify_all();
}

void SqliteRowReader::decodeQueued()
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || closing_ || !queue_.empty(); });
            // An empty queue at this point means closing_ is set and everything has been taken.
            if (stopping_ || queue_.empty())
                return;
            batch = std::move(queue_.front());
            queue_.pop_front();
        }
        // Wakes hand() if it waits for room; decoding then runs outside the lock so that reading
        // can go on.
        changed_.notify_all();
        try {
            decode(batch);
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                // An exception leaving the thread function would terminate the program, so it is
                // stored for hand() or finish() to rethrow on the calling thread.
                failure_ = std::current_exception();
            }
            changed_.notify_all();
            return;
        }
    }
}

void SqliteRowReader::decode(const Batch &batch)
{
    const size_t columnCount = types_.size();
    for (size_t r = 0; r < batch.rows; ++r) {
        Row row;
        row.reserve(columnCount);
        for (size_t c = 0; c < columnCount; ++c) {
            // Cells lie row by row: with three columns, row 2 and column 1 is cell 7.
            const Cell &cell = batch.cells[r * columnCount + c];
            switch (cell.kind) {
            case Cell::Kind::Null:
                row.emplace_back();
                break;
            case Cell::Kind::Integer:
                // SQLite stores a whole number such as 5.0 as an integer in a NUMERIC column, so
                // it is widened to keep the column's values of one type.
                row.push_back(types_[c] == FieldType::Decimal ? Value(double(cell.integer)) : Value(cell.integer));
                break;
            case Cell::Kind::Real:
                row.push_back(cell.real);
                break;
            case Cell::Kind::Text:
                row.push_back(Value::fromUtf8(batch.bytes.data() + cell.offset, qsizetype(cell.size), types_[c],
                                              &texts_[c]));
                break;
            }
            // A value of Unknown type leaves the column undecided, and the next row tries again.
            if (columns_[c].type == FieldType::Unknown)
                columns_[c].type = row.back().type();
        }
        rows_.push_back(std::move(row));
    }
}

void SqliteRowReader::stop()
{
    // Nothing to do when no thread was started or finish() has joined it. Otherwise it must be
    // joined here, since destroying a running std::thread terminates the program.
    if (!decoder_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    decoder_.join();
}

} // namespace db
