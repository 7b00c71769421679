/*
 * Drives the accounting inconsistency list and its printed report, with most tests run once per
 * database engine. SetUp opens a fresh suite, adds company 1 and its user and selects that
 * company; each test then inserts its rows before constructing the form, because the form is
 * checked straight away without a reopen. Results are read from the grid's model, from the text
 * extracted out of the generated PDF, or from the tables afterwards. Scripted messages and save
 * dialogs answer for the user, so no test waits for a person. The footer format and page break
 * tests use no database.
 */
#include "processar_contabilizacao_inconsistencia.h"

#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "error.h"
#include "error_dialog.h"
#include "formats.h"
#include "marked_language.h"
#include "grid_model.h"
#include "messages.h"
#include "pdf_text.h"
#include "pictures.h"
#include "query.h"
#include "routines.h"
#include "services.h"
#include "suite_fixture.h"
#include "printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using accounting::InconsistencyReport;
using accounting::TF_ProcessarContabilizacaoInconsistencia;
using db::Engine;

namespace {

// "Parte 01 da descrição ..." up to `parts`: accented, longer than the grid keeps, in order.
QString longDescription(int parts)
{
    // Each piece is 39 characters with its number padded to two digits, so 12 parts joined by
    // blanks make 12 * 39 + 11 = 479 characters, well over the 250 the grid keeps.
    QStringList pieces;
    for (int i = 1; i <= parts; ++i)
        pieces << QString::fromUtf8("Parte %1 da descrição do erro contábil.").arg(i, 2, 10, QLatin1Char('0'));
    return pieces.join(u' ');
}

// Text taken from a PDF breaks where the report wrapped it, so both sides of a comparison lose
// their white space before a long text is searched for.
QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// Leaves the PDF beside the pictures for people to look at.
void keepPdf(const QString &file, const QString &name)
{
    // An unset or empty variable means nobody asked for the files, and nothing is copied.
    const QString folder = qEnvironmentVariable("QC_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        const QString target = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        // QFile::copy refuses to overwrite, so the PDF of an earlier run has to go first.
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

// Acts on each window of type T once it is up, then closes it if the action left it open.
template <class T>
class WhenShown : public QObject {
public:
    // Filtering on qApp sees the events of every widget, including a dialog the tested code
    // creates itself. T needs Q_OBJECT for the cast and a reject() to be closed with.
    explicit WhenShown(std::function<void(T &)> action) : action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

    // Counts Show events, so a window hidden and shown again counts twice.
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<T *>(watched);
        if (window && event->type() == QEvent::Show) {
            ++shown;
            // The Show event arrives before the window is ready to use, so the action waits for
            // the event loop, which may be the dialog's own modal loop. Having this as context
            // drops the pending call if the helper is destroyed, and the QPointer turns null if
            // the window is.
            QTimer::singleShot(0, this, [this, window = QPointer<T>(window)] {
                if (window && QTest::qWaitForWindowActive(window))
                    action_(*window);
                // Checked again because the action may have closed or deleted the window. A window
                // that never became active skips the action but is still rejected, so a modal loop
                // can't hang the test.
                if (window && window->isVisible())
                    window->reject();
            });
        }
        // False lets the event go on to the window, which would otherwise not handle its own Show.
        return false;
    }

private:
    std::function<void(T &)> action_;
};

class InconsistencyList : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // The engine comes from the test parameter; the suite is opened anew for each test, so
        // rows never carry over.
        database.adopt(testing_support::openFreshSuite(GetParam()));
        // The name is stored in mixed case while the tests expect it in capitals, which shows that
        // the conversion happens on the way to the form and the report.
        exec("INSERT INTO velda_fis.empresa (codigo_empresa, razao_social) VALUES (1, :N)",
             {{"N", QString::fromUtf8("Frigorífico São João Ltda")}});
        exec("INSERT INTO velda_fis.empresa_usuario (codigo_empresa, usuario) VALUES (1, :U)",
             {{"U", testing_support::suiteUser(GetParam())}});
        // Runs after the company and its link to the session's user are in place.
        testing_support::scalar(database, "SELECT velda_set_empresa(1)");
        // Taken from the database server's clock, not this machine's, since the period the form
        // shows is compared with it.
        today = toolkit::formatDate(shell::serverDateTime(database).date());
    }

    void exec(const QString &sql, testing_support::Params params = {})
    {
        testing_support::exec(database, sql, params);
    }

    // Company and document are fixed; the default time is the one expected in the grid as
    // 05/03/2024 14:30:00.
    void record(qint64 key, const QString &especie, const QString &description,
                const QString &when = QStringLiteral("2024-03-05 14:30:00"))
    {
        exec("INSERT INTO velda_fis.inconsistencia_contabilizacao "
             "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
             "VALUES (1, :W, :K, :E, '000123/1', :D)",
             {{"W", when}, {"K", key}, {"E", especie}, {"D", description}});
    }

    // The name is joined into the statement as it stands, so pass literals; the schema is already
    // prefixed.
    qint64 count(const QString &view)
    {
        return testing_support::scalar(database, "SELECT COUNT(*) FROM velda_fis." + view).toInt();
    }

    db::Database database;
    // Lives as long as the test, so its transcript holds every message since SetUp, and an empty
    // transcript means none was shown.
    toolkit::ScriptedMessages messages;
    QString today;
    QTemporaryDir folder;
};

TEST_P(InconsistencyList, GridShowsTheSixColumnsCutsTheDescriptionAndCountsTheRows)
{
    const QString description = longDescription(12);
    ASSERT_GT(description.size(), 250);
    record(987654, "NF-e", description);
    TF_ProcessarContabilizacaoInconsistencia form(database);
    EXPECT_EQ(form.size(), QSize(885, 560)) << "asked for; a smaller screen shows it smaller";
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    testing_support::keepPicture(form, QStringLiteral("inconsistencias_contabeis"));

    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Inconsistências Contábeis"));
    // Shown, it is kept whole on a smaller screen, frame included.
    const QSize room = form.screen()->availableGeometry().size() - QSize(16, 40);
    // On a screen with 800 x 600 available, the room is 784 x 560 and the form is expected to be
    // 784 x 560 instead of 885 x 560.
    EXPECT_EQ(form.size(), QSize(885, 560).boundedTo(room));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.B_Imprime->text(), "&Imprime");
    EXPECT_EQ(form.B_Imprime->toolTip(), QString::fromUtf8("Imprimir o relatório"));
    const QList<QAction *> bar = form.toolBar()->actions();
    // Asserted, because the separator is looked up at size - 2 below.
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(form.toolBar()->widgetForAction(bar.constLast()), form.B_Imprime);
    EXPECT_TRUE(bar.at(bar.size() - 2)->isSeparator()) << "a divider before B_Imprime";

    const toolkit::GridModel &model = form.cxGrid1->model();
    // Each column becomes one string of caption, field and width, so a mismatch shows all three at
    // once.
    QStringList columns;
    for (const toolkit::GridColumn &c : model.columns())
        columns << QStringLiteral("%1 %2 %3").arg(c.caption, c.field).arg(c.width);
    EXPECT_EQ(columns.mid(0, 5), (QStringList{"Empresa CODIGO_EMPRESA 76", "Data DATA 74", "Chave CHAVE 69",
                                             QString::fromUtf8("Espécie ESPECIE 126"), "Documento DOCUMENTO 146"}));
    // The last column is compared by caption and field alone; its width is left out of the check.
    EXPECT_EQ(columns.value(5).section(u' ', 0, 1), QString::fromUtf8("Descrição DESCRICAO"));
    EXPECT_EQ(form.cxGrid1->view()->header()->defaultAlignment(), Qt::AlignCenter);

    ASSERT_EQ(model.displayedRecords().size(), 1u);
    EXPECT_EQ(model.displayText(0, 0), "1");
    EXPECT_EQ(model.displayText(0, 1), "05/03/2024 14:30:00");
    EXPECT_EQ(model.displayText(0, 2), "987654");
    // left(250) counts QString characters. An accented letter takes two bytes in UTF-8, so a cut
    // by bytes would end sooner and fail here.
    EXPECT_EQ(model.displayText(0, 5), description.left(250)) << "cut at 250 characters, not bytes";
    EXPECT_EQ(model.footerText(0), "Total:1");

    EXPECT_EQ(form.sEmpresaContabil, QString::fromUtf8("FRIGORÍFICO SÃO JOÃO LTDA"));
    EXPECT_EQ(form.sPeriodoContabil, today + " a " + today);
    // reopen() tells whether there are rows: true with the one recorded, false once the table is
    // emptied. The footer follows each reading.
    EXPECT_TRUE(form.reopen());
    exec("DELETE FROM velda_fis.inconsistencia_contabilizacao");
    EXPECT_FALSE(form.reopen());
    EXPECT_EQ(model.footerText(0), "Total:0");
}

TEST(GridFooterFormat, ALiteralBeforeTheNumberPattern)
{
    // In the pattern a comma asks for grouping and a point marks the decimals, while the output
    // uses the Brazilian signs the other way round: 1234.5 with ",0.00" gives 1.234,50. Text
    // before the pattern is copied as it is, and an empty format leaves 1234 ungrouped.
    const struct {
        db::Value value;
        const char *format;
        const char *text;
    } cases[] = {
        {qint64(1), "Total:,0", "Total:1"},
        {qint64(1234), "Total:,0", "Total:1.234"},
        {qint64(1234567), "Total:,0", "Total:1.234.567"},
        {1234.5, "Peso: ,0.000", "Peso: 1.234,500"},
        {1234.5, ",0.00", "1.234,50"},
        {qint64(1234), "", "1234"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::formatCell(c.value, c.format), c.text) << c.format;
}

TEST_P(InconsistencyList, ReportPrintsTheHeaderFieldsAndTheWholeDescription)
{
    const QString description = longDescription(12);
    // The later date goes in first, so a report printed in insertion order would fail the order
    // check below.
    record(2, QString::fromUtf8("Devolução"), "Centro de custo inexistente", "2024-03-06 08:00:00");
    record(1, "NF-e", description);
    TF_ProcessarContabilizacaoInconsistencia form(database);
    const QString file = folder.filePath("relatorio.pdf");
    {
        // The printer lives in its own block because the PDF is complete only once it is
        // destroyed; reading the file earlier could find it unfinished.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        form.printReport(printer);
        // printReport sets the page itself: nothing here chose the paper, the orientation or the
        // margins.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(6.35, 6.35, 6.35, 19.05));
    }
    keepPdf(file, QStringLiteral("relatorio_inconsistencias"));
    const QString text = testing_support::pdfText(file);

    EXPECT_TRUE(text.contains(QString::fromUtf8("Relação Inconsistências Contabilização"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Empresa: FRIGORÍFICO SÃO JOÃO LTDA")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Período: ") + today + " a " + today));
    for (const char *caption : {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(withoutBlanks(text).contains(withoutBlanks(description))) << "printed whole, not cut at 250";
    // "Parte 12" ends the long description, so the whole earlier row has to precede the later one.
    // A missing second text would give -1 and fail too.
    EXPECT_LT(text.indexOf("Parte 12"), text.indexOf("Centro de custo inexistente")) << "ordered by date";
    EXPECT_TRUE(text.contains("05/03/2024 14:30:00"));
    EXPECT_TRUE(text.contains("Velda - Sistemas Corporativos - RB"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Emissão: ")));
    EXPECT_TRUE(text.contains("Pag.: 1"));
}

TEST_P(InconsistencyList, WithNoPrinterTheReportGoesToAPdfTheUserNames)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer; the test would print on paper";
    record(1, "NF-e", "Conta sem contrapartida");
    TF_ProcessarContabilizacaoInconsistencia form(database);
    // With no answer queued, a request for a file name counts as cancelled by the user.
    toolkit::ScriptedSaveFiles files;

    form.B_Imprime->click(); // cancelled: nothing written, nothing said
    ASSERT_EQ(files.requests().size(), 1);
    EXPECT_EQ(files.requests()[0].title, QString::fromUtf8("Salvar relatório em PDF"));
    EXPECT_EQ(files.requests()[0].filters, QStringList{"PDF (*.pdf)"});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    const QString file = folder.filePath("inconsistencias.pdf");
    files.answerNext(file);
    form.B_Imprime->click();
    EXPECT_TRUE(testing_support::pdfText(file).contains("Conta sem contrapartida"));

    // An existing file is replaced only when the user agrees.
    const QDateTime written = QFileInfo(file).lastModified();
    files.answerNext(file);
    messages.answerNext(toolkit::Answer::No);
    form.B_Imprime->click();
    // The transcript holds this question alone, so neither the cancelled click nor the first save
    // said anything.
    EXPECT_EQ(messages.transcript(), QString::fromUtf8("Confirmation: Arquivo já existe. Deseja substituí-lo?"));
    // After the No, an unchanged modification time shows the file was not written again.
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}

TEST_P(InconsistencyList, TheErrorDialogShowsTheRecordedRowsAndDeletesThemAfterwards)
{
    exec("INSERT INTO velda_fis.inconsistencia_pendente (chave, especie, documento, descricao_erro) VALUES "
         "(10, 'NF-e', '000123/1', 'Conta contábil 1.1.01 sem saldo'), "
         "(11, 'NF-e', '000124/1', 'Centro de custo inválido')");
    shell::TF_Erro errors(database, accounting::inconsistencyListFactory(database));

    // Both are captured while the list is up, because it has been closed by the time Translate
    // returns.
    bool modal = false;
    QString footer;
    // Has to exist before Translate is called: that call runs the list's modal loop, and this
    // helper is what clicks B_Sair to end it.
    WhenShown<TF_ProcessarContabilizacaoInconsistencia> list([&](TF_ProcessarContabilizacaoInconsistencia &shown) {
        modal = QApplication::activeModalWidget() == &shown;
        footer = shown.cxGrid1->model().footerText(0);
        shown.B_Sair->click();
    });
    errors.Translate(std::make_exception_ptr(db::Error("ORA-20001: CTB_ONLINE - lançamento recusado")));

    EXPECT_EQ(list.shown, 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(footer, "Total:2") << "the pending rows were recorded for the list";
    EXPECT_EQ(count("inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("inconsistencia_pendente"), 0);
    // The list takes the place of an ordinary error message, so none may appear beside it.
    EXPECT_EQ(messages.transcript(), "");
}

// GoogleTest expands this when it starts, so the TEST_P that follows is also run on each engine.
INSTANTIATE_TEST_SUITE_P(Engines, InconsistencyList, testing_support::kEngines, testing_support::engineName);

// In another language the form, its grid (the footer's literal included) and every page of the
// report read in it; the title is not fixed before the language is chosen.
TEST_P(InconsistencyList, InAnotherLanguageTheListAndItsReportReadInIt)
{
    record(1, "NF-e", "Conta sem contrapartida");
    // Installed before the form is built, since captions and title are checked as the constructor
    // left them.
    testing_support::MarkedLanguage language;
    TF_ProcessarContabilizacaoInconsistencia form(database);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("[Inconsistências Contábeis]"));
    EXPECT_EQ(form.B_Imprime->text(), "[&Imprime]");
    const toolkit::GridModel &model = form.cxGrid1->model();
    QStringList captions;
    for (const toolkit::GridColumn &c : model.columns())
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{"[Empresa]", "[Data]", "[Chave]", QString::fromUtf8("[Espécie]"), "[Documento]",
                                     QString::fromUtf8("[Descrição]")}));
    // The mark encloses the literal alone; the number is added after translation.
    EXPECT_EQ(model.footerText(0), "[Total:]1");
    EXPECT_EQ(form.sPeriodoContabil, "[" + today + " a " + today + "]");

    const QString file = folder.filePath("relatorio.pdf");
    {
        // printReport takes a QPdfWriter as well as a QPrinter; the block again closes the file
        // before it is read.
        QPdfWriter writer(file);
        form.printReport(writer);
    }
    const QString text = testing_support::pdfText(file);
    // The period is translated by itself and then placed in a translated line, hence the two open
    // brackets in "[Período: [". The issue line is left open because its time varies.
    for (const char *expected : {"[Relação Inconsistências Contabilização]", "[Empresa: FRIGORÍFICO SÃO JOÃO LTDA]",
                                 "[Período: [", "[Espécie]", "[Descrição]", "[Emissão: ", "[Pag.: 1]",
                                 "Conta sem contrapartida"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}


// A row taller than a page continues on the next one, with every page's header and footer.
TEST(InconsistencyReportPages, ARowLongerThanAPageContinuesOnTheNextPage)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Linha %1 do erro").arg(i, 3, 10, QLatin1Char('0'));
    std::vector<accounting::ReportRow> rows;
    // Five short rows leave part of the first page free, so the long row has to start there and be
    // split, not merely moved to a new page.
    for (int i = 1; i <= 5; ++i)
        rows.push_back({"1", "05/03/2024", QString::number(i), "NF-e", "000123", QStringLiteral("Curta %1").arg(i)});
    rows.push_back({"1", "05/03/2024", "99", "NF-e", "000999", lines.join(u'\n')});
    rows.push_back({"1", "05/03/2024", "100", "NF-e", "001000", "Depois da longa"});

    QTemporaryDir folder;
    const QString file = folder.filePath("paginas.pdf");
    InconsistencyReport report;
    // Fills in the header's company and period, so it must be set before print(); the loop below
    // finds both on each page.
    report.beforePrint = [&report] {
        report.empresa = "EMPRESA DE TESTE";
        report.periodo = "05/03/2024 a 05/03/2024";
    };
    int pages = 0;
    {
        QPdfWriter writer(file);
        // A given issue time, instead of the clock, makes the text on each page predictable.
        pages = report.print(writer, rows, QDateTime(QDate(2024, 3, 5), QTime(9, 15, 0)));
    }
    keepPdf(file, QStringLiteral("relatorio_paginas"));
    // The extracted text separates pages with form feeds; skipping empty parts drops the piece
    // after a final one. The size check below then makes text[p] valid for each page counted.
    QStringList text = testing_support::pdfText(file).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages, 2);
    ASSERT_EQ(text.size(), pages);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(text[p].contains(QString::fromUtf8("Relação Inconsistências Contabilização")));
        EXPECT_TRUE(text[p].contains("Empresa: EMPRESA DE TESTE"));
        EXPECT_TRUE(text[p].contains(QString::fromUtf8("Emissão: 05/03/2024 09:15:00")));
        EXPECT_TRUE(text[p].contains(QStringLiteral("Pag.: %1").arg(p + 1)));
    }
    // Pages are joined so that one search can run across the page breaks.
    const QString all = text.join(QString());
    qsizetype at = all.indexOf("Curta 5");
    for (const QString &line : lines) {
        const qsizetype next = all.indexOf(line, at);
        EXPECT_GT(next, at) << line.toStdString() << " missing or out of order";
        // A missing line gives -1; keeping the larger position lets the remaining lines still be
        // checked from the last one found.
        at = std::max(at, next);
    }
    EXPECT_GT(all.indexOf("Depois da longa"), at);
    EXPECT_TRUE(text[0].contains("Linha 001 do erro")) << "started on the first page, which had room";
}

} // namespace
