#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace db {

enum class FieldType { Unknown, Integer, Decimal, Text, DateTime };

// Immutable shared UTF-16 text in one allocation: a fetched row holds many of them, and a
// value that is one pointer wide keeps every cell at 16 bytes.
class SharedText {
public:
    explicit SharedText(QStringView text);
    // Decodes UTF-8 straight into the shared storage.
    static SharedText fromUtf8(const char *data, qsizetype size);
    SharedText(const SharedText &other) noexcept;
    SharedText &operator=(const SharedText &other) noexcept;
    // Moves hand the storage over without touching its count: a fetch moves every text it
    // reads several times on its way into the row.
    SharedText(SharedText &&other) noexcept : d_(std::exchange(other.d_, nullptr)) {}
    SharedText &operator=(SharedText &&other) noexcept;
    ~SharedText();

    QString toString() const;
    QStringView view() const;
    bool operator==(const SharedText &other) const;

private:
    struct Data;
    static Data *allocate(qsizetype units);
    explicit SharedText(Data *d) : d_(d) {}
    Data *d_;
};

// Shares the texts that a result column repeats (descriptions, statuses, users, lots) among its
// rows, so that a large fetch makes each of them once. A column whose texts seldom repeat (box
// numbers) is soon read without it.
class TextPool {
public:
    SharedText share(const char *data, qsizetype size);

private:
    void grow();

    std::vector<SharedText> texts_; // each distinct text once, in the order first read
    std::vector<size_t> hashes_;    // of their UTF-8 bytes
    std::vector<quint32> slots_;    // open addressing: an index into texts_ plus one; 0 is free
    qint64 lookups_ = 0, hits_ = 0;
    bool givenUp_ = false;
};

// One database value. Date-times are naive wall-clock values as the server stores them;
// they are carried with the UTC time spec so that no time-zone rule can shift them.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(qint64(v)) {}
    Value(qint64 v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const QString &v) : v_(SharedText(v)) {}
    Value(const char *v) : v_(SharedText(QString::fromUtf8(v))) {}
    Value(const QDateTime &v);
    Value(QDate v);

    static Value fromText(const QString &text, FieldType type);
    // The same from the engine's UTF-8 text, read as the type without going through a QString;
    // a text is shared through the column's pool when one is given.
    static Value fromUtf8(const char *data, qsizetype size, FieldType type, TextPool *texts = nullptr);

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    FieldType type() const;

    // Conversions read null as 0, empty text or an invalid date-time. toInt truncates a
    // fraction, reads NaN as 0 and holds numbers beyond qint64 at its limits.
    qint64 toInt() const;
    double toDouble() const;
    QString toText() const;
    QDateTime toDateTime() const;
    // The characters of a text value, valid while the value lives; empty for any other value.
    QStringView textView() const;

    bool operator==(const Value &other) const = default;

private:
    explicit Value(SharedText text) : v_(std::move(text)) {}

    std::variant<std::monostate, qint64, double, SharedText, QDateTime> v_;
};

// A double that is a whole number within qint64, as that number; nothing for a fraction,
// infinity, NaN or a number beyond the range.
std::optional<qint64> wholeNumber(double value);

// "YYYY-MM-DD HH:MM:SS" (the time part optional), the form dates travel in.
QDateTime parseIsoDateTime(QStringView text);
QString toIsoText(const QDateTime &value);

// The local wall clock as a naive value comparable with database date-times.
QDateTime localNow();

} // namespace db
