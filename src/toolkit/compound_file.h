#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit::cfb {

// A compound file (version 3, 512-byte sectors) whose root holds one stream. The file is
// head(), then the stream's bytes as the caller writes them, then tail(): the stream is laid
// out first and contiguously, so it never has to be in memory. A stream under the 4,096-byte
// cutoff lives in the mini stream, as readers expect.
class SingleStreamFile {
public:
    SingleStreamFile(const QString &streamName, quint32 streamSize);

    QByteArray head() const;
    QByteArray tail() const;

private:
    QString name_;
    quint32 size_;
    bool mini_;
    quint32 dataSectors_;     // the stream's, or the mini stream's container
    quint32 miniFatSectors_;
    quint32 fatSectors_;
    quint32 difatSectors_;

    quint32 fatStart() const { return dataSectors_ + miniFatSectors_; }
    quint32 difatStart() const { return fatStart() + fatSectors_; }
    quint32 directorySector() const { return difatStart() + difatSectors_; }
};

} // namespace toolkit::cfb
