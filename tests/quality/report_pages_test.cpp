// The printed reports' tables: a cell shows whole where the line has room for it.
#include "report_pages.h"

#include "pdf_text.h"
#include "printers.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Draws one table into a PDF in a temporary folder and returns the text read back from it.
// simplified() turns each run of whitespace into a single space, so contains() doesn't depend on
// the padding the page layout adds.
QString printed(const quality::report::Table &table)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("tabela.pdf");
    {
        // The inner scope ends pages first and writer second, before the file is read: a PDF is
        // complete only once its drawing has ended.
        QPdfWriter writer(file);
        quality::report::Pages pages(writer, QPageLayout::Portrait, QStringLiteral("Relatório"), QDateTime::currentDateTime());
        pages.table(table);
    }
    return testing_support::pdfText(file).simplified();
}

// Columns given a screen's narrow widths, cells longer than those widths.
quality::report::Table documents(const QString &note)
{
    return {QStringLiteral("Documentos"),
            {{QStringLiteral("Documento"), 12}, {QStringLiteral("Motivo"), 15}, {QStringLiteral("Peso"), 10, Qt::AlignRight},
             {QStringLiteral("Observação"), 0}},
            {{QStringLiteral("NC-2024-015"), QStringLiteral("1 - Temperatura fora do padrão exigido"),
              QStringLiteral("1.234.567,890"), note}},
            QStringLiteral("-")};
}

TEST(ReportTable, ACellShowsWholeWhereTheLineHasRoom)
{
    const QString text = printed(documents(QStringLiteral("Caixas amassadas")));
    for (const char *whole : {"NC-2024-015", "1 - Temperatura fora do padrão exigido", "1.234.567,890", "Caixas amassadas"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(whole))) << whole << " in: " << text.toStdString();
}

TEST(ReportTable, WithoutRoomTextGivesWayAndFiguresStayWhole)
{
    // 400 characters can't fit beside the other columns on a portrait line, so a column has to
    // give way. The weight must still read in full, as a shortened figure would pass for a
    // different number.
    const QString text = printed(documents(QString(400, u'x')));
    EXPECT_TRUE(text.contains(QStringLiteral("1.234.567,890"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString(400, u'x'))) << "cut at the page's edge";
}

} // namespace
