/*
 * Works out where the parts of a one-stream compound file go and builds the bytes before and after
 * the stream. The constructor derives sector counts from the stream size alone, and head() and
 * tail() take their positions from those counts, so the two agree without seeing the data. Behind
 * the header the sectors run: data, mini FAT for a small stream, FAT, DIFAT, directory. tail() has
 * to append in that order, since the header already points at those places.
 */
#include "compound_file.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace toolkit::cfb {

namespace {

constexpr quint32 SectorSize = 512;
constexpr quint32 MiniSectorSize = 64;
constexpr quint32 MiniStreamCutoff = 4096;
constexpr quint32 IdsPerSector = SectorSize / 4;
constexpr quint32 HeaderDifatSlots = 109;

constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 NoStream = 0xFFFFFFFF;

// Rounds up: ceilDiv(513, 512) is 1024 / 512 = 2, and 0 gives 0. The sum is 64-bit so that a size
// near the 32-bit limit does not wrap.
quint32 ceilDiv(quint64 a, quint64 b)
{
    return quint32((a + b - 1) / b);
}

void put16(QByteArray &b, qsizetype at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}

void put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

void append32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

// A chain over sectors [first, first + count).
void appendChain(QByteArray &ids, quint32 first, quint32 count)
{
    // Each id names the next sector: first 0 and count 3 give 1, 2, EndOfChain. A count of 0
    // appends nothing.
    for (quint32 i = 0; i < count; ++i)
        append32(ids, i + 1 < count ? first + i + 1 : EndOfChain);
}

void padTo(QByteArray &b, qsizetype multiple, char fill)
{
    // A size that is already a multiple gets no fill, so no needless sector appears.
    const qsizetype rest = b.size() % multiple;
    if (rest)
        b.append(multiple - rest, fill);
}

enum class EntryType : quint8 { Stream = 2, Root = 5 };

QByteArray directoryEntry(const QString &name, EntryType type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    // The name field has 64 bytes, so 31 UTF-16 units and a terminator fit; a longer name is cut.
    const qsizetype chars = std::min<qsizetype>(name.size(), 31);
    for (qsizetype i = 0; i < chars; ++i)
        put16(e, i * 2, name.at(i).unicode());
    // The length is in bytes and counts the terminator: "Root Entry" gives (10 + 1) * 2 = 22.
    put16(e, 64, quint16((chars + 1) * 2));
    e[66] = char(type);
    e[67] = 1; // black: a tree of one node
    put32(e, 68, NoStream);
    put32(e, 72, NoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

QByteArray unusedEntry()
{
    QByteArray e(128, '\0');
    put32(e, 68, NoStream);
    put32(e, 72, NoStream);
    put32(e, 76, NoStream);
    return e;
}

} // namespace

SingleStreamFile::SingleStreamFile(const QString &streamName, quint32 streamSize)
    : name_(streamName), size_(streamSize), mini_(streamSize < MiniStreamCutoff)
{
    if (mini_) {
        // Rounds to mini sectors first, then to sectors: 1000 bytes take 16 mini sectors, 1024
        // bytes, 2 sectors.
        dataSectors_ = ceilDiv(quint64(ceilDiv(size_, MiniSectorSize)) * MiniSectorSize, SectorSize);
        miniFatSectors_ = 1; // at most 64 mini sectors
    } else {
        dataSectors_ = ceilDiv(size_, SectorSize);
        miniFatSectors_ = 0;
    }
    // The FAT covers itself and the DIFAT: grow both until they cover everything.
    fatSectors_ = difatSectors_ = 0;
    for (;;) {
        // The 1 is the directory sector. With 2048 data sectors the first pass sees 2049 and needs
        // 17 FAT sectors; the second sees 2066, still needs 17, and the loop ends.
        const quint32 total = dataSectors_ + miniFatSectors_ + fatSectors_ + difatSectors_ + 1;
        const quint32 fat = ceilDiv(total, IdsPerSector);
        // A DIFAT sector lists 127 FAT sectors, because its last id links to the next DIFAT
        // sector.
        const quint32 difat = fat > HeaderDifatSlots ? ceilDiv(fat - HeaderDifatSlots, IdsPerSector - 1) : 0;
        if (fat == fatSectors_ && difat == difatSectors_)
            break;
        fatSectors_ = fat;
        difatSectors_ = difat;
    }
}

QByteArray SingleStreamFile::head() const
{
    QByteArray h(SectorSize, '\0');
    static const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(h.data(), signature, sizeof signature);
    put16(h, 24, 0x003E); // minor version
    put16(h, 26, 0x0003); // major version: 512-byte sectors
    put16(h, 28, 0xFFFE); // little-endian
    put16(h, 30, 9);      // sector shift
    put16(h, 32, 6);      // mini sector shift
    put32(h, 44, fatSectors_);
    put32(h, 48, directorySector());
    put32(h, 56, MiniStreamCutoff);
    // Sector numbers do not count the header, so the data starts at sector 0 and the mini FAT
    // comes right after it.
    put32(h, 60, mini_ ? dataSectors_ : EndOfChain);
    put32(h, 64, miniFatSectors_);
    put32(h, 68, difatSectors_ ? difatStart() : EndOfChain);
    put32(h, 72, difatSectors_);
    for (quint32 i = 0; i < HeaderDifatSlots; ++i)
        put32(h, 76 + i * 4, i < fatSectors_ ? fatStart() + i : FreeSect);
    return h;
}

QByteArray SingleStreamFile::tail() const
{
    QByteArray t;
    // The rest of the stream's last sector (of the mini stream's container for a small one).
    const quint32 written = size_ % SectorSize;
    if (written)
        t.append(SectorSize - written, '\0');
    if (mini_) {
        const quint32 miniSectors = ceilDiv(size_, MiniSectorSize);
        const qsizetype at = t.size();
        appendChain(t, 0, miniSectors);
        // Measured from at, since tail() may begin in the middle of a sector and the size of t
        // need not be a multiple of 512.
        t.append(SectorSize - (t.size() - at), char(0xFF)); // free mini sectors
    }

    // Built in its own array so that padTo() counts from the start of the FAT and not from the
    // start of t.
    QByteArray fat;
    appendChain(fat, 0, dataSectors_);
    if (mini_)
        append32(fat, EndOfChain);
    for (quint32 i = 0; i < fatSectors_; ++i)
        append32(fat, FatSect);
    for (quint32 i = 0; i < difatSectors_; ++i)
        append32(fat, DifSect);
    append32(fat, EndOfChain); // the directory
    padTo(fat, SectorSize, char(0xFF));
    t.append(fat);

    for (quint32 d = 0; d < difatSectors_; ++d) {
        const qsizetype at = t.size();
        for (quint32 i = 0; i < IdsPerSector - 1; ++i) {
            // Continues after the header's 109 entries: d = 1, i = 0 is FAT sector 236.
            const quint32 fatIndex = HeaderDifatSlots + d * (IdsPerSector - 1) + i;
            append32(t, fatIndex < fatSectors_ ? fatStart() + fatIndex : FreeSect);
        }
        append32(t, d + 1 < difatSectors_ ? difatStart() + d + 1 : EndOfChain);
        Q_ASSERT(t.size() - at == SectorSize);
    }

    const quint32 miniStreamSize = mini_ ? ceilDiv(size_, MiniSectorSize) * MiniSectorSize : 0;
    // Child 1 is the index of the stream's entry, so that entry must be appended next.
    t.append(directoryEntry(QStringLiteral("Root Entry"), EntryType::Root, 1,
                            mini_ ? 0 : EndOfChain, miniStreamSize));
    // Start 0 fits both cases: the first mini sector of a small stream or the first sector of a
    // large one.
    t.append(directoryEntry(name_, EntryType::Stream, NoStream, 0, size_));
    // Four entries of 128 bytes fill the directory's single sector.
    t.append(unusedEntry());
    t.append(unusedEntry());
    return t;
}

} // namespace toolkit::cfb
