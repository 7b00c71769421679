/*
 * Turns the text that an engine returns, or a QString, into a typed value and back, and keeps text
 * values in reference-counted storage. Value::fromUtf8 first parses the raw bytes and falls back
 * to fromText, which keeps text it can't read as the type, so the stored type may differ from the
 * one asked for. Texts go through a TextPool when the caller passes one, and equal cells then
 * share one SharedText block. Dates from every source pass through naive(), so they compare by
 * wall clock alone.
 */
#include "value.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>

namespace db {

namespace {

QDateTime naive(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC);
}

// 2^63: the first double beyond qint64; -2^63 is its least value.
constexpr double kBeyondInt64 = 9223372036854775808.0;

// The range is tested before the cast because casting a double that doesn't fit qint64 is
// undefined. The lower test is strict as -2^63 itself fits, while the upper one also catches 2^63,
// one above the greatest qint64.
qint64 truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kBeyondInt64)
        return std::numeric_limits<qint64>::max();
    if (value < -kBeyondInt64)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

constexpr char16_t unit(QChar c) { return c.unicode(); }
constexpr char16_t unit(QLatin1Char c) { return c.unicode(); }

// Text of either width, so dates parse from the engine's bytes and from QStrings alike.
template <class Text>
int digits(Text s, qsizetype from, qsizetype count, bool *ok)
{
    // The flag is only ever cleared, so one flag can serve several calls and be read once after
    // the last. The caller must have checked that the range lies within the text.
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = unit(s[i]);
        if (c < u'0' || c > u'9') {
            *ok = false;
            return 0;
        }
        n = n * 10 + (c - u'0');
    }
    return n;
}

template <class Text>
QDateTime parseIso(Text text)
{
    // Hand-written: it runs once per date of every fetched row.
    const auto at = [&text](qsizetype i) { return unit(text[i]); };
    if (text.size() < 10 || at(4) != u'-' || at(7) != u'-')
        return {};
    bool ok = true;
    const QDate date(digits(text, 0, 4, &ok), digits(text, 5, 2, &ok), digits(text, 8, 2, &ok));
    if (!ok || !date.isValid())
        return {};
    if (text.size() == 10)
        return naive(date, QTime(0, 0));
    if (text.size() < 19 || (at(10) != u' ' && at(10) != u'T') || at(13) != u':' || at(16) != u':')
        return {};
    int msec = 0;
    if (text.size() > 19) {
        if (at(19) != u'.')
            return {};
        // The fraction is scaled to three digits: ".5" reads 5 and is multiplied twice to 500,
        // ".123456" reads 123 and drops the rest, and a lone point gives 0.
        const qsizetype count = std::min<qsizetype>(3, text.size() - 20);
        msec = digits(text, 20, count, &ok);
        for (qsizetype i = count; i < 3; ++i)
            msec *= 10;
    }
    const QTime time(digits(text, 11, 2, &ok), digits(text, 14, 2, &ok), digits(text, 17, 2, &ok), msec);
    if (!ok || !time.isValid())
        return {};
    return naive(date, time);
}

// The whole text as a number of type T, else nothing (the QString path then decides).
template <class T>
std::optional<T> wholeText(const char *data, qsizetype size)
{
    T value{};
    const auto [end, error] = std::from_chars(data, data + size, value);
    // from_chars stops at the first character it can't use, so the end must be checked too: "3.7"
    // read as qint64 stops after the 3 and is refused.
    if (error != std::errc() || end != data + size || size == 0)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

} // namespace

// A count and a length of 32 bits keep the header at 8 bytes, so that a short text takes the
// allocator's next smaller block; no value an engine returns comes near 2^32 characters.
struct SharedText::Data {
    QAtomicInt ref;
    quint32 size;
    char16_t chars[1];
};

// Returns a block that already counts one owner and has size 0; the caller fills chars and sets
// size.
SharedText::Data *SharedText::allocate(qsizetype units)
{
    if (units < 0 || quint64(units) > std::numeric_limits<quint32>::max())
        throw std::length_error("text value too long");
    // Never less than the struct itself: constructing it writes all of it, padding included.
    const size_t bytes = offsetof(Data, chars) + sizeof(char16_t) * size_t(units);
    // One unit needs 8 + 2 = 10 bytes, but the struct takes 12, so 12 are allocated.
    void *memory = ::operator new(std::max(bytes, sizeof(Data)));
    return new (memory) Data{1, 0, {}};
}

SharedText::SharedText(QStringView text)
{
    d_ = allocate(text.size());
    d_->size = quint32(text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), d_->chars);
}

SharedText SharedText::fromUtf8(const char *data, qsizetype size)
{
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so `size` units always suffice.
    Data *d = allocate(size);
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    qsizetype ascii = 0;
    while (ascii < size && in[ascii] < 0x80) {
        d->chars[ascii] = char16_t(in[ascii]);
        ++ascii;
    }
    if (ascii == size) {
        d->size = quint32(size);
    } else {
        // "Câm" is four bytes: the loop above copies the C, the decoder turns the other three into
        // two units, and size becomes 3 in room for 4.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QChar *out = reinterpret_cast<QChar *>(d->chars) + ascii;
        const QChar *end = decoder.appendToBuffer(out, QByteArrayView(data + ascii, size - ascii));
        d->size = quint32(ascii + (end - out));
    }
    return SharedText(d);
}

// The source must still hold its block: a moved-from text has a null d_ and may only be assigned
// to or destroyed.
SharedText::SharedText(const SharedText &other) noexcept : d_(other.d_)
{
    d_->ref.ref();
}

SharedText &SharedText::operator=(const SharedText &other) noexcept
{
    // The copy takes its reference before the old block is let go, so assigning a text to itself
    // can't free it; the old block goes with the copy.
    SharedText copy(other);
    std::swap(d_, copy.d_);
    return *this;
}

SharedText &SharedText::operator=(SharedText &&other) noexcept
{
    std::swap(d_, other.d_);
    return *this;
}

SharedText::~SharedText()
{
    if (d_ && !d_->ref.deref()) {
        d_->~Data();
        ::operator delete(d_);
    }
}

QString SharedText::toString() const
{
    return QString(reinterpret_cast<const QChar *>(d_->chars), d_->size);
}

QStringView SharedText::view() const
{
    return QStringView(d_->chars, d_->size);
}

bool SharedText::operator==(const SharedText &other) const
{
    return d_ == other.d_ || view() == other.view();
}

SharedText TextPool::share(const char *data, qsizetype size)
{
    // A small result never builds the table. Every 65,536 distinct texts a column that found
    // fewer than half of its texts here is read on without it: the table's lookups and its
    // 24 bytes a text then cost more than the copies they save.
    constexpr qint64 kUnpooled = 64;
    constexpr size_t kReview = 65536;
    ++lookups_;
    if (givenUp_ || lookups_ <= kUnpooled)
        return SharedText::fromUtf8(data, size);
    const size_t hash = qHash(QByteArrayView(data, size));
    if (slots_.empty())
        slots_.assign(1024, 0);
    // The mask works because the table size is a power of two: it starts at 1024 and doubles.
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    // Linear probing, which ends at a free slot because grow() keeps at least half of them free.
    // The stored hash is compared first, so the characters are read only when the hashes agree.
    for (; slots_[i] != 0; i = (i + 1) & mask) {
        const size_t index = slots_[i] - 1;
        if (hashes_[index] == hash && QAnyStringView::equal(QUtf8StringView(data, size), texts_[index].view())) {
            ++hits_;
            return texts_[index];
        }
    }
    SharedText text = SharedText::fromUtf8(data, size);
    // Each lookup past the first 64 is a hit or adds a text, so at the 65,536th distinct text the
    // condition means fewer than 65,536 hits. Texts handed out keep their blocks when the table
    // goes, as each holds its own reference.
    if (texts_.size() % kReview == kReview - 1 && hits_ * 2 < lookups_ - kUnpooled) {
        givenUp_ = true;
        texts_ = {};
        hashes_ = {};
        slots_ = {};
        return text;
    }
    slots_[i] = quint32(texts_.size() + 1);
    texts_.push_back(text);
    hashes_.push_back(hash);
    // The 513th text in 1024 slots doubles them to 2048.
    if (texts_.size() * 2 > slots_.size())
        grow();
    return text;
}

void TextPool::grow()
{
    slots_.assign(slots_.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (size_t index = 0; index < hashes_.size(); ++index) {
        size_t i = hashes_[index] & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = quint32(index + 1);
    }
}

Value::Value(const QDateTime &v)
{
    if (v.isValid())
        v_ = naive(v.date(), v.time());
}

Value::Value(QDate v)
{
    if (v.isValid())
        v_ = naive(v, QTime(0, 0));
}

Value Value::fromText(const QString &text, FieldType type)
{
    bool ok = true;
    switch (type) {
    case FieldType::Integer: {
        const qint64 n = text.toLongLong(&ok);
        if (ok)
            return n;
        // "3.7", or 12345678901234567890, which is too large for qint64, becomes a double.
        const double d = text.toDouble(&ok);
        return ok ? Value(d) : Value(text);
    }
    case FieldType::Decimal: {
        const double d = text.toDouble(&ok);
        return ok ? Value(d) : Value(text);
    }
    case FieldType::DateTime: {
        const QDateTime dt = parseIsoDateTime(text);
        return dt.isValid() ? Value(dt) : Value(text);
    }
    case FieldType::Text:
    case FieldType::Unknown:
        break;
    }
    return text;
}

Value Value::fromUtf8(const char *data, qsizetype size, FieldType type, TextPool *texts)
{
    switch (type) {
    case FieldType::Integer:
        if (const auto n = wholeText<qint64>(data, size))
            return *n;
        break;
    case FieldType::Decimal:
        if (const auto d = wholeText<double>(data, size))
            return *d;
        break;
    case FieldType::DateTime: {
        const QDateTime dt = parseIso(QLatin1StringView(data, size));
        if (dt.isValid())
            return dt;
        break;
    }
    case FieldType::Text:
    case FieldType::Unknown:
        return Value(texts ? texts->share(data, size) : SharedText::fromUtf8(data, size));
    }
    return fromText(QString::fromUtf8(data, size), type);
}

FieldType Value::type() const
{
    // The numbers follow the order of the alternatives in v_, with null first at 0; a change there
    // must be made here too.
    switch (v_.index()) {
    case 1: return FieldType::Integer;
    case 2: return FieldType::Decimal;
    case 3: return FieldType::Text;
    case 4: return FieldType::DateTime;
    default: return FieldType::Unknown;
    }
}

qint64 Value::toInt() const
{
    if (auto i = std::get_if<qint64>(&v_))
        return *i;
    if (auto d = std::get_if<double>(&v_))
        return truncated(*d);
    if (auto s = std::get_if<SharedText>(&v_)) {
        const QString text = s->toString().trimmed();
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        // "3.9" fails as an integer and is cut from the double to 3; text that is no number gives
        // 0.
        return ok ? n : truncated(text.toDouble());
    }
    return 0;
}

double Value::toDouble() const
{
    if (auto i = std::get_if<qint64>(&v_))
        return double(*i);
    if (auto d = std::get_if<double>(&v_))
        return *d;
    if (auto s = std::get_if<SharedText>(&v_))
        return s->toString().trimmed().toDouble();
    return 0.0;
}

QString Value::toText() const
{
    if (auto i = std::get_if<qint64>(&v_))
        return QString::number(*i);
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 shows as 0.3.
    if (auto d = std::get_if<double>(&v_))
        return QString::number(*d, 'g', 15);
    if (auto s = std::get_if<SharedText>(&v_))
        return s->toString();
    if (auto t = std::get_if<QDateTime>(&v_))
        return toIsoText(*t);
    return {};
}

QDateTime Value::toDateTime() const
{
    if (auto t = std::get_if<QDateTime>(&v_))
        return *t;
    if (auto s = std::get_if<SharedText>(&v_))
        return parseIsoDateTime(s->toString());
    return {};
}

QStringView Value::textView() const
{
    const auto *s = std::get_if<SharedText>(&v_);
    return s ? s->view() : QStringView();
}

QDateTime parseIsoDateTime(QStringView text)
{
    return parseIso(text);
}

std::optional<qint64> wholeNumber(double value)
{
    if (!std::isfinite(value) || value != std::trunc(value) || value >= kBeyondInt64 || value < -kBeyondInt64)
        return std::nullopt;
    return qint64(value);
}

QString toIsoText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    // Milliseconds are dropped, so a value with a fraction of a second doesn't survive a round
    // trip through this text.
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime localNow()
{
    // Read once, so that the date and the time can't fall on either side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return naive(now.date(), now.time());
}

} // namespace db
