#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace quality::recall {

// One table of the report: a title, its columns and its rows as printed.
struct ReportColumn {
    QString caption;
    double widthMm; // 0: the rest of the line
    Qt::Alignment align = Qt::AlignLeft;
};
struct ReportTable {
    QString title;
    std::vector<ReportColumn> columns;
    std::vector<QStringList> rows;
    QString empty; // printed instead of the captions when there is no row
};

// The printed recall on A4 portrait: a header of lines (key, who and when, trace time), then
// the tables one after the other; a table continues on the next page under its captions
// repeated; every page has the title and a footer with the printing time and page number.
struct RecallReport {
    static QString title(); // "Recolhimento de Produto", in the current language

    QStringList header;
    std::vector<ReportTable> tables;

    // Prints on the device; returns the number of pages. Throws when the device cannot be
    // painted on.
    int print(QPagedPaintDevice &device, const QDateTime &printedAt = QDateTime::currentDateTime()) const;
};

} // namespace quality::recall
