#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace accounting {

// One detail band, as printed.
struct ReportRow {
    QString empresa;
    QString data;
    QString chave;
    QString especie;
    QString documento;
    QString descricao; // whole, wrapped over as many lines as it needs
};

// The printed list of accounting inconsistencies on A4 portrait: a page header (title, company,
// period, column captions), one band per row growing with its text, and a page footer (printing
// time, page number). A row taller than what is left of a page moves to the next one; a row
// taller than a whole page continues on the next.
class InconsistencyReport {
public:
    // "Relação Inconsistências Contabilização", in the current language.
    static QString title();
    // The supplier's name: the same in every language.
    static const QString Footer; // "Velda - Sistemas Corporativos - RB"

    // The two header fields, filled by beforePrint.
    QString empresa;
    QString periodo;
    std::function<void()> beforePrint;

    // Sets the device's page (A4 portrait, margins 6.35 mm and 19.05 mm at the bottom) and
    // prints the rows on it; returns the number of pages. Throws when the device cannot be
    // painted on (a file that cannot be written).
    int print(QPagedPaintDevice &device, const std::vector<ReportRow> &rows,
              const QDateTime &printedAt = QDateTime::currentDateTime());
};

} // namespace accounting
