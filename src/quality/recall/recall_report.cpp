#include "recall_report.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>

namespace quality::recall {

QString RecallReport::title()
{
    return QCoreApplication::translate("quality::recall::RecallReport", "Recolhimento de Produto");
}

int RecallReport::print(QPagedPaintDevice &device, const QDateTime &printedAt) const
{
    // Landscape: the boxes in stock need their product, warehouse, cold room and location whole.
    report::Pages pages(device, QPageLayout::Landscape, heading.isEmpty() ? title() : heading, printedAt);
    const QFont headerFont = report::font(9);
    for (const QString &text : header)
        pages.line(text, headerFont);
    for (const ReportTable &table : tables)
        pages.table(table);
    return pages.count();
}

} // namespace quality::recall
