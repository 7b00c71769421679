// The dashboard window: its charts and grids over the fixture, a click on a bar, "Atualizar"
// and the printed page.
#include "dashboard_charts.h"
#include "dashboard_plant.h"
#include "painel_bloqueios.h"

#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "marked_language.h"
#include "pictures.h"
#include "printers.h"
#include "suite_fixture.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <QHeaderView>
#include <QTreeView>

#include <gtest/gtest.h>

using db::Engine;
using quality::TF_PainelBloqueios;

namespace {

// Each shown row's cells as the grid shows them, joined by "|".
QStringList rows(const toolkit::DataGrid &grid)
{
    const toolkit::GridModel &model = grid.model();
    QStringList list;
    // displayedRecords holds record numbers in the order shown, so an index into the returned list
    // is a row's position on screen, while displayText needs the record number itself.
    for (int record : model.displayedRecords()) {
        QStringList cells;
        for (int c = 0; c < int(model.columns().size()); ++c)
            if (model.columns()[size_t(c)].visible)
                cells << model.displayText(record, c);
        // Hidden columns add no cell, so the parts of a row match the visible columns only. The
        // text is the formatted one, which is why the tests compare "22,000" and not a number.
        list << cells.join(u'|');
    }
    return list;
}

// Gives the first set of the chart's first series, or null when the chart has no series or the
// series has no set. The cast is unchecked and relies on the first series being a bar series.
// Tests read figures from the set or emit its clicked signal, which stands in for a mouse click
// without needing the bar's position on screen.
QBarSet *bars(QChartView *chart)
{
    const auto series = chart->chart()->series();
    return series.isEmpty() ? nullptr : static_cast<QAbstractBarSeries *>(series.at(0))->barSets().value(0);
}

// The final "-" makes pdftotext write to standard output, so no second file is needed. On failure
// the test is marked as failed but goes on with an empty text.
QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started or is still running
    // after 30 seconds; the exit code is read only once the process has ended.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (is poppler-utils installed?)";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives each test a fresh database on the engine under test, planted with the dashboard's data.
// Tests open the window themselves, so they can change the language or choose a company first.
class DashboardWindow : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardPlant));
        database.connection().runScript(QString::fromUtf8(quality_test::kDashboardHolds));
        // Links companies 1 and 2 to the user the suite connects as. The tests that open the
        // window for company 0 expect the figures of both.
        testing_support::exec(database,
                              "INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U), (2, :U)",
                              {{"U", testing_support::suiteUser(GetParam())}});
    }

    // Company 0, the default, shows every permitted company; another number limits the window to
    // that one. The fixed current time keeps ages, weeks and the "Atualizado em" text the same on
    // every run. The caller owns the window.
    std::unique_ptr<TF_PainelBloqueios> open(qint64 empresa = 0)
    {
        auto w = std::make_unique<TF_PainelBloqueios>(database, empresa, nullptr, quality_test::kDashboardNow);
        w->show();
        // An EXPECT, because the fatal ASSERT macros can only be used in functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // The window gets this object in its constructor. Each test holds its window in a local
    // variable, so the window is gone before the database is.
    db::Database database;
};

TEST_P(DashboardWindow, ShowsTheFiguresInChartsAndGrids)
{
    const auto w = open();
    EXPECT_EQ(w->Lbl_Empresa->text(), "Todas as empresas permitidas");
    // The totals agree with the grids below: by reason 3 + 2 boxes and 22 + 50 kg, by warehouse 3
    // + 2 boxes and 35 + 37 kg.
    EXPECT_EQ(w->Lbl_Total->text(), "Bloqueadas agora: 5 caixa(s), 72,000 kg    Atualizado em 10/03/2026 12:00:00");
    EXPECT_EQ(rows(*w->Grid_Motivo), QStringList({"22|Embalagem|3|22,000", "21|Temperatura|2|50,000"}));
    EXPECT_EQ(w->Grid_Motivo->model().footerText(2), "5");
    EXPECT_EQ(rows(*w->Grid_Idade).at(1), "1 a 3 dias|1|7,000");
    EXPECT_EQ(rows(*w->Grid_Almoxarifado), QStringList({"10|Central|3|35,000", "20|Filial|2|37,000"}));
    // The oldest document comes first. From 29/01 to 10/03/2026, both at noon, is 2 + 28 + 10 = 40
    // days, the figure in its fourth cell.
    EXPECT_EQ(rows(*w->Grid_MaisAntigos).at(0), "RNC-D|2|29/01/2026 12:00:00|40|12 - SIF|21 - Temperatura|1|30,000|bia");
    // Weeks run from oldest to newest and are named by their Monday; the fixed date, 10/03/2026,
    // falls in the week of 09/03.
    EXPECT_EQ(rows(*w->Grid_Semanas).back(), "09/03/2026|2|27,000|0|0,000");

    // The reasons' chart puts the first figure on top: the last bar of its set.
    QBarSet *reasons = bars(w->Cht_Motivo);
    // Fatal checks, since the lines after them dereference the set and read its index 1.
    ASSERT_NE(reasons, nullptr);
    ASSERT_EQ(reasons->count(), 2);
    // Bar order is the reverse of grid order here: index 1 is the grid's first row, Embalagem with
    // 3 boxes.
    EXPECT_EQ(reasons->at(1), 3.0);
    // One bar for each age bucket, in bucket order and not reversed: index 4 is "Mais de 30 dias".
    EXPECT_EQ(bars(w->Cht_Idade)->count(), 5);
    if (GetParam() == Engine::Sqlite)
        testing_support::keepPicture(*w, "TF_PainelBloqueios");
}

TEST_P(DashboardWindow, AClickOnABarListsItsDocuments)
{
    const auto w = open();
    emit bars(w->Cht_Motivo)->clicked(1); // Embalagem, on top
    EXPECT_EQ(w->Lbl_Documentos->text(), "Motivo: 22 - Embalagem");
    // Oldest first. The three documents add up to the reason's grid row: 3 boxes and 5 + 10 + 7 =
    // 22 kg.
    EXPECT_EQ(rows(*w->Grid_Documentos), QStringList({
        "RNC-G|1|15/02/2026 12:00:00|23|11 - Qualidade|22 - Embalagem|1|5,000|ana",
        "RNC-B|1|05/03/2026 12:00:00|5|12 - SIF|22 - Embalagem|1|10,000|ana",
        "RNC-H|2|09/03/2026 12:00:00|1|12 - SIF|22 - Embalagem|1|7,000|bia",
    }));
    // A new choice replaces the list instead of adding to it: only RNC-D, at 40 days, is past 30.
    emit bars(w->Cht_Idade)->clicked(4);
    EXPECT_EQ(w->Lbl_Documentos->text(), "Idade: Mais de 30 dias");
    EXPECT_EQ(rows(*w->Grid_Documentos).size(), 1);
    EXPECT_TRUE(rows(*w->Grid_Documentos).at(0).startsWith("RNC-D|"));
    // Grids open the documents too, by a double click that carries the record. Filial's 37 kg are
    // RNC-D's 30 plus RNC-H's 7, hence two documents.
    emit w->Grid_Almoxarifado->recordDoubleClicked(1); // Filial
    EXPECT_EQ(w->Lbl_Documentos->text(), "Almoxarifado: 20 - Filial");
    EXPECT_EQ(rows(*w->Grid_Documentos).size(), 2);
    if (GetParam() == Engine::Sqlite)
        testing_support::keepPicture(*w, "TF_PainelBloqueios_documentos");
}

// In another language the captions, the grids' titles, the charts' series, the age buckets and
// the sentences around the figures read in it; the figures and the descriptions the database
// holds stay.
TEST_P(DashboardWindow, InAnotherLanguageTheCaptionsAndSentencesReadInIt)
{
    // Created before the window, so the texts the window builds while opening are already marked.
    // A translated text comes back in square brackets, which shows at once what went through
    // translation.
    testing_support::MarkedLanguage language;
    const auto w = open();
    EXPECT_EQ(w->windowTitle(), "[Painel de Bloqueios]");
    EXPECT_EQ(w->findChild<QGroupBox *>("Grp_Motivo")->title(), "[Por Motivo de Bloqueio]");
    QStringList captions;
    for (const toolkit::GridColumn &c : w->Grid_Motivo->model().columns())
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{"[Motivo]", QString::fromUtf8("[Descrição]"), "[Caixas]",
                                     "[Peso]"}));
    EXPECT_EQ(w->Grid_Idade->model().columns().at(0).caption, "[Idade]");
    // Every title shows whole in its grid's header.
    for (const toolkit::DataGrid *grid : w->findChildren<toolkit::DataGrid *>()) {
        // The brackets make each title wider than the plain one, so a header sized for the
        // untranslated text would fail here.
        const auto &columns = grid->model().columns();
        const QHeaderView *header = grid->findChild<QTreeView *>()->header();
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns.at(size_t(c)).visible)
                EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(columns.at(size_t(c)).caption))
                    << columns.at(size_t(c)).caption.toStdString();
    }
    EXPECT_EQ(rows(*w->Grid_Idade).at(1), "[1 a 3 dias]|1|7,000");
    EXPECT_EQ(rows(*w->Grid_Motivo).at(0), "22|Embalagem|3|22,000") << "a reason's description is data";
    EXPECT_EQ(w->Lbl_Empresa->text(), "[Todas as empresas permitidas]");
    // The nested brackets show two translations: the boxes and weight are put into a sentence of
    // their own, which is then placed in the outer one. The age bucket in the last check nests the
    // same way.
    EXPECT_EQ(w->Lbl_Total->text(),
              "[Bloqueadas agora: [5 caixa(s), 72,000 kg]    Atualizado em 10/03/2026 12:00:00]");
    EXPECT_EQ(bars(w->Cht_Semanas)->label(), "[Bloqueadas]");
    emit bars(w->Cht_Motivo)->clicked(1);
    EXPECT_EQ(w->Lbl_Documentos->text(), "[Motivo: 22 - Embalagem]");
    emit bars(w->Cht_Idade)->clicked(4);
    EXPECT_EQ(w->Lbl_Documentos->text(), "[Idade: [Mais de 30 dias]]");
}

TEST_P(DashboardWindow, AtualizarCountsANewBlockAndClearsTheDocuments)
{
    const auto w = open(1);
    EXPECT_EQ(w->Lbl_Empresa->text(), "Empresa: 1 - UM");
    // Fills the documents' grid first; without rows in it, the check that the refresh empties it
    // would prove nothing.
    emit bars(w->Cht_Setor)->clicked(0);
    ASSERT_FALSE(rows(*w->Grid_Documentos).isEmpty());

    // A block is planted as both a history row and the label's own flag. It is dated 11:00, one
    // hour before the fixed current time, so label 4 must land in "Menos de 1 dia".
    testing_support::exec(database,
                          "INSERT INTO velda_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, "
                          "id_setor_industria, id_motivo_bloqueio, bloqueado, data_operacao, usuario, id_bloqueio_lote_entrada) "
                          "VALUES (100, 4, 1, 1, 1, '2026-03-10 11:00:00', 'ana', 3)");
    testing_support::exec(database, "UPDATE velda_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 4");
    // Until this click the window still holds the figures read when it opened.
    w->B_Atualizar->click();
    EXPECT_EQ(w->figures().boxes, 4) << "labels 1, 2, 6 and now 4, of company 1";
    EXPECT_EQ(rows(*w->Grid_Idade).at(0), "Menos de 1 dia|2|60,000");
    EXPECT_TRUE(rows(*w->Grid_Documentos).isEmpty()) << "the documents belonged to the old figures";
}

// The printout is a report: every row of every table (all twelve weeks), numbered pages, the
// screen's header lines.
TEST_P(DashboardWindow, PrintsEveryRowOnNumberedLandscapePages)
{
    const auto w = open();
    QTemporaryDir folder;
    const QString file = folder.filePath("painel.pdf");
    int pages = 0;
    {
        // The printer lives in its own block, so it is destroyed and done with the file before
        // pdftotext reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        pages = w->printTo(printer);
        // The test never sets an orientation, so landscape must come from printTo itself.
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
    const QString text = pdfText(file);
    // pdftotext ends each page with a form feed, so their count must equal the number of pages
    // printTo returned.
    EXPECT_EQ(text.count(u'\f'), pages);
    EXPECT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Pag.: %1").arg(page))) << page;
    for (const char *expected : {"Painel de Bloqueios", "Bloqueadas agora: 5 caixa(s), 72,000 kg", "Por Motivo de Bloqueio",
                                 "Embalagem", "RNC-D", "Mais de 30 dias"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The dates come from the window's own figures, so a week left off the printout is caught
    // whatever the planted data holds.
    for (const quality::dashboard::Week &week : w->figures().weeks)
        EXPECT_TRUE(text.contains(week.monday.toString(QStringLiteral("dd/MM/yyyy")))) << "every week is printed";
    if (GetParam() == Engine::Sqlite)
        testing_support::keepFile(file, "TF_PainelBloqueios.pdf");
}

// Runs every test above once for each engine, with the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, DashboardWindow, testing_support::kEngines, testing_support::engineName);

} // namespace
