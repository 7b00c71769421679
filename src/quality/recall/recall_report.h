#pragma once

#include "report_pages.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace quality::recall {

using ReportColumn = report::Column;
using ReportTable = report::Table;

// The printed recall on A4 portrait: a header of lines (key, who and when, trace time), then
// the tables one after the other; a table continues on the next page under its captions
// repeated; every page has the title and a footer with the printing time and page number.
struct RecallReport {
    static QString title(); // "Recolhimento de Produto", in the current language

    QString heading; // the pages' title when not title()
    QStringList header;
    std::vector<ReportTable> tables;

    // Prints on the device; returns the number of pages. Throws when the device cannot be
    // painted on.
    int print(QPagedPaintDevice &device, const QDateTime &printedAt = QDateTime::currentDateTime()) const;
};

} // namespace quality::recall
