// The recall's list of boxes as XLSX, read back from the file's own XML (unzip): every box of the
// trace once, its values against the trace's own columns and the plant's tables; a saved case's
// list is its snapshot, whatever moved since.
#include "case_export.h"
#include "recall_case.h"
#include "recall_plant.h"

#include "formats.h"
#include "pictures.h"
#include "query.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using db::Engine;
using quality::recall::RecallKey;
using testing_support::exec;

namespace {

// The cells of the first sheet: row number, then column letter, then the cell's text or number
// as written (dates are serials).
using Sheet = std::map<int, std::map<QString, QString>>;

// Unpacks the one worksheet to standard output and walks its XML, so the test does not depend on
// the code that wrote the file. The unzip program must be on the path; without it the output is
// empty, the reader stops at once and the sheet comes back with no rows.
Sheet readSheet(const QString &file)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
    unzip.waitForFinished(60000);
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    Sheet sheet;
    QString cell;
    // atEnd() is also true after a parse error, so a broken or empty document ends the loop
    // instead of spinning.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The reference sits on the cell element and the content in a child, so it is held until
        // the text or number turns up. A cell with neither leaves no entry in the map, which the
        // tests read as empty.
        if (xml.name() == u"c")
            cell = xml.attributes().value(QStringLiteral("r")).toString();
        else if (xml.name() == u"t" || xml.name() == u"v") {
            // Splits the reference at its first digit: "H2" gives column "H" and row 2, "AA10"
            // gives "AA" and 10.
            const qsizetype digits = cell.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
            sheet[cell.mid(digits).toInt()][cell.left(digits)] = xml.readElementText();
        }
    }
    return sheet;
}

// Excel's serial of a date-time: days since 30/12/1899, the time as the fraction.
double serial(const QDateTime &when)
{
    // The zero point takes the time spec of the date given, so a UTC offset does not slip into the
    // difference. Noon on 01/01/1900 gives 2.5.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0), when.timeSpec());
    return double(zero.secsTo(when)) / 86400.0;
}

// Each test gets its own plant and its own folder, so the files of two tests cannot meet even
// under one name.
class CaseExport : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        quality_test::openRecallPlant(database, GetParam());
        exec(database, "UPDATE velda_fin.cliente SET endereco = 'Rua A, 10', cidade = 'Goiânia', uf = 'GO' WHERE codigo_cliente = 101");
        // A label with no weight is the case where the quantity is expected as 1 "cx" instead of
        // kilograms.
        exec(database, "UPDATE velda_pcp.lote_entrada SET peso = NULL WHERE id_lote_entrada = 6");
    }

    QTemporaryDir folder;
    db::Database database;
};

// Runs the export and then the trace from the same label and key, and compares them row by row, so
// the order of the boxes is checked as well as their values.
TEST_P(CaseExport, TheTracedListHasEveryBoxOfTheTraceWithItsLotPlaceCustomerDispatchAndInvoice)
{
    const auto start = quality::recall::findStartLabel(database, 1);
    const QString file = folder.filePath("lista.xlsx");
    // The result counts boxes, not rows: seven here, against eight rows in the sheet with the
    // captions.
    EXPECT_EQ(quality::recall::exportTracedList(database, *start, RecallKey::ProductionLot, file), 7);
    if (GetParam() == Engine::Sqlite)
        testing_support::keepFile(file, "recolhimento_lista.xlsx");
    const Sheet sheet = readSheet(file);
    // Fatal, because the at() calls below throw on a missing row.
    ASSERT_EQ(sheet.size(), 8u) << "the captions and the seven boxes of the trace";
    EXPECT_EQ(sheet.at(1).at("A"), "Etiqueta");
    EXPECT_EQ(sheet.at(1).at("I"), "Endereço do Cliente");

    // The trace, the window's own statement, and the lot numbers from the labels' table.
    db::Query trace(database);
    quality::recall::prepareTrace(trace);
    quality::recall::bindTrace(trace, *start, RecallKey::ProductionLot);
    quality::recall::openTrace(trace);
    int row = 2;
    for (trace.first(); !trace.eof(); trace.next(), ++row) {
        const auto &cells = sheet.at(row);
        // Turns a missing cell into an empty string, so a value left out compares equal to an
        // empty field of the trace.
        const auto cellOf = [&cells](const char *column) {
            const auto it = cells.find(QString::fromLatin1(column));
            return it == cells.end() ? QString() : it->second;
        };
        const QString box = trace.field("NUMERO_CAIXA").toText();
        SCOPED_TRACE(box.toStdString());
        EXPECT_EQ(cellOf("A"), box);
        EXPECT_EQ(cellOf("B"), testing_support::scalar(database, "SELECT p.numero_lote FROM velda_pcp.lote_entrada l JOIN "
                                                                 "velda_pcp.parametro_lote p ON p.id_parametro_lote = l.id_parametro_lote "
                                                                 "WHERE l.numero_caixa = :B", {{"B", box}})
                                   .toText());
        const db::Value weight = trace.field("PESO");
        // Fifteen significant digits without padding, as the number stands in the XML: 12.5 is
        // expected as "12.5", not "12.500".
        EXPECT_EQ(cellOf("E"), weight.isNull() ? "1" : QString::number(weight.toDouble(), 'g', 15));
        EXPECT_EQ(cellOf("F"), weight.isNull() ? "cx" : "kg");
        const QString status = trace.field("STATUS").toText();
        EXPECT_EQ(cellOf("G"), status);
        // These two statuses decide the row's shape: a shipped box shows its customer and dispatch
        // date, another its place and no date.
        const bool shipped = status == "Expedida" || status == "Vendida";
        if (shipped) {
            EXPECT_EQ(cellOf("H"), trace.field("CODIGO_CLIENTE").toText() + " - " + trace.field("CLIENTE").toText());
            // The time is a fraction of a day and may not survive as text exactly, so half a
            // second of difference is allowed.
            EXPECT_NEAR(cellOf("J").toDouble(), serial(trace.field("DATA_EXPEDICAO").toDateTime()), 0.5 / 86400);
        } else {
            // Just the start is compared, since chamber and address may follow the warehouse; the
            // full form is checked once, after the loop.
            EXPECT_TRUE(cellOf("H").startsWith(trace.field("ALMOXARIFADO").toText())) << cellOf("H").toStdString();
            EXPECT_EQ(cellOf("J"), "");
        }
        EXPECT_EQ(cellOf("I"), shipped && trace.field("CODIGO_CLIENTE").toInt() == 101 ? "Rua A, 10 - Goiânia/GO" : "");
        const QString invoice = trace.field("NUMERO_NOTA").toText();
        EXPECT_EQ(cellOf("K"), invoice.isEmpty() ? QString() : invoice + "-" + trace.field("SERIE_NOTA").toText());
        EXPECT_EQ(cellOf("N"), trace.field("CODIGO_EMPRESA").toText());
    }
    EXPECT_EQ(sheet.at(2).at("H"), "Central / Câmara 01 / A-01");
}

// The box is moved after the case is saved, so a list built from the live tables would show
// another place in row 2.
TEST_P(CaseExport, ACasesListIsItsSnapshotAndOnlyForAGrantedCompany)
{
    const auto start = quality::recall::findStartLabel(database, 1);
    const auto saved = quality::recall::saveCase(
        database, {*start, RecallKey::ProductionLot, quality::recall::CaseKind::Mock, QStringLiteral("Teste"), {}});
    exec(database, "UPDATE velda_pcp.lote_entrada SET codigo_almoxarifado = 11, id_endereco_almoxarifado = NULL, "
                   "id_camara = NULL WHERE id_lote_entrada = 1");
    const QString file = folder.filePath("caso.xlsx");
    EXPECT_EQ(quality::recall::exportCaseList(database, saved.id, file), 7);
    Sheet sheet = readSheet(file);
    EXPECT_EQ(sheet.at(2).at("H"), "Central / Câmara 01 / A-01") << "where the box was when the case was saved";
    EXPECT_EQ(sheet.at(4).at("I"), "Rua A, 10 - Goiânia/GO");

    // With company 2 alone granted, the same case yields no boxes. The export goes to the same
    // path, so the one row left also shows that the earlier content was replaced.
    quality_test::grantCompanies(database, GetParam(), {2});
    EXPECT_EQ(quality::recall::exportCaseList(database, saved.id, file), 0);
    sheet = readSheet(file);
    EXPECT_EQ(sheet.size(), 1u) << "the captions only";
}

TEST_P(CaseExport, ASuiteWhoseCustomersHaveNoAddressColumnsStillGetsItsList)
{
    // Removes the columns before anything is exported, so the export has to cope with a customer
    // table that lacks them.
    for (const char *column : {"endereco", "cidade", "uf"})
        exec(database, QStringLiteral("ALTER TABLE velda_fin.cliente DROP COLUMN %1").arg(QLatin1String(column)));
    const auto start = quality::recall::findStartLabel(database, 1);
    const QString file = folder.filePath("lista.xlsx");
    EXPECT_EQ(quality::recall::exportTracedList(database, *start, RecallKey::ProductionLot, file), 7);
    const Sheet sheet = readSheet(file);
    // Row 4 is the row that carries the address in the snapshot test; here the cell must be absent
    // altogether.
    EXPECT_EQ(sheet.at(4).count("I"), 0u) << "no address";
    EXPECT_FALSE(sheet.at(4).at("H").isEmpty()) << "the customer is still named";
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseExport, testing_support::kEngines, testing_support::engineName);

} // namespace
