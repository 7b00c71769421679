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
    report::Pages pages(device, QPageLayout::Portrait, title(), printedAt);
    const QFont headerFont = report::font(9);
    for (const QString &text : header)
        pages.line(text, headerFont);
    for (const ReportTable &table : tables)
        pages.table(table);
    return pages.count();
}

} // namespace quality::recall
