/*
 * Checks the export of a grid to an Excel file, from the choice of file name to the closing
 * message. The fixture fills a grid with two rows from an in-memory SQLite database and scripts
 * both the save dialog and the message boxes, so no test needs a user. Answers must be queued
 * before the export starts, and files land in a temporary folder. Most tests export with the
 * selection column hidden and then look at the file, the messages and the column's visibility.
 */
#include "data_grid.h"
#include "database.h"
#include "grid_export.h"
#include "grid_sheet.h"
#include "messages.h"
#include "marked_language.h"
#include "query.h"
#include "services.h"
#include "sqlite_connection.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using toolkit::ColumnKind;
using toolkit::MessageKind;

namespace {

class GridExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An in-memory SQLite database lasts as long as its connection, so each test starts from
        // an empty one.
        database.adopt(db::SqliteConnection::open(QStringLiteral(":memory:")));
        // Literal rows, so no table is needed: Picanha weighs 12.5 and Alcatra 3. The aliases in
        // the first SELECT name the fields that the columns below refer to.
        query.sql() << "SELECT 0 SELECIONADO, 'Picanha' PRODUTO, 12.5 PESO UNION ALL SELECT 0, 'Alcatra', 3";
        query.open();
        grid.setColumns({{.name = "colSel", .field = "SELECIONADO", .width = 20, .kind = ColumnKind::Check},
                         {.name = "colProduto", .field = "PRODUTO", .caption = "Produto"},
                         {.name = "colPeso", .field = "PESO", .caption = "Peso", .displayFormat = ",0.000"}});
        grid.setQuery(&query);
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // Exports with the selection column left out, as the screens do.
    void exportLeavingOutSelection()
    {
        // The column is hidden for the life of this object and shown again by its destructor,
        // which also runs when the export throws.
        toolkit::HiddenColumn hidden(grid, "SELECIONADO");
        shell::exportGridToExcel(grid);
    }

    // The order matters on destruction, which runs from the bottom up: the grid goes before the
    // query it was given, and the query before its database.
    QTemporaryDir folder;
    db::Database database;
    db::Query query{database};
    toolkit::DataGrid grid;
    toolkit::ScriptedMessages messages;
    toolkit::ScriptedSaveFiles files;
};

TEST_F(GridExport, EitherExtensionInAnyLetterCaseIsWrittenAndReported)
{
    // The mixed-case name shows that the extension is compared without regard to case.
    for (const QString &name : {QStringLiteral("a.XlSx"), QStringLiteral("b.xls")}) {
        files.answerNext(path(name));
        exportLeavingOutSelection();
        EXPECT_TRUE(QFile::exists(path(name))) << name.toStdString();
    }
    // One message per file, and no question about replacing, since neither file existed.
    EXPECT_EQ(messages.texts(), (QStringList{QString::fromUtf8("Exportação do grid concluída."),
                                             QString::fromUtf8("Exportação do grid concluída.")}));
    ASSERT_FALSE(files.requests().isEmpty());
    EXPECT_EQ(files.requests().first().title, "Exportar dados do grid");
    EXPECT_EQ(files.requests().first().filters.first(), "Excel XLSX (*.xlsx)");
    EXPECT_TRUE(grid.isColumnVisible("SELECIONADO"));
}

TEST_F(GridExport, TheSheetLeavesOutTheHiddenSelectionColumn)
{
    toolkit::HiddenColumn hidden(grid, "SELECIONADO");
    const toolkit::GridSheet sheet(grid);
    // Three columns less the hidden one.
    ASSERT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(sheet.column(0).caption, "Produto");
    EXPECT_EQ(sheet.rowCount(), 2);
    // Indexes start at zero and skip the hidden column: row 1 is Alcatra and column 1 is Peso,
    // giving 3.
    EXPECT_EQ(sheet.value(1, 1).toDouble(), 3.0);
}

TEST_F(GridExport, OtherExtensionsAreRefusedBeforeAnythingIsWritten)
{
    files.answerNext(path("dados.csv"));
    try {
        exportLeavingOutSelection();
        FAIL() << "csv accepted";
    } catch (const std::runtime_error &e) {
        // The text is checked too, because a write error would also arrive as a runtime_error.
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Extensão de arquivo não suportada!"));
    }
    EXPECT_FALSE(QFile::exists(path("dados.csv")));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(grid.isColumnVisible("SELECIONADO")) << "shown again after a failure";
}

TEST_F(GridExport, AnExistingFileIsReplacedOnlyOnYes)
{
    QFile existing(path("velho.xlsx"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Known content, so that an untouched file can be told from a rewritten one.
    existing.write("old");
    existing.close();

    files.answerNext(path("velho.xlsx"));
    messages.answerNext(toolkit::Answer::No);
    exportLeavingOutSelection();
    // The question is the only message: after No there is no report of success either.
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("Arquivo já existe. Deseja substituí-lo?")});
    QFile check(path("velho.xlsx"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old");
}

TEST_F(GridExport, TheDialogAndTheMessagesFollowTheActiveLanguage)
{
    using testing_support::MarkedLanguage;
    // Active while it is in scope. Marking each text with its context shows not only that it was
    // translated but under which context it was looked up.
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    QFile existing(path("velho.xls"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Left empty on purpose, so that any size above zero at the end proves the file was written.
    existing.close();

    files.answerNext(path("velho.xls"));
    messages.answerNext(toolkit::Answer::Yes);
    exportLeavingOutSelection();
    ASSERT_EQ(files.requests().size(), 1);
    const toolkit::SaveFileRequest &request = files.requests().first();
    EXPECT_EQ(request.title, MarkedLanguage::markedWithContext("shell::GridExport", "Exportar dados do grid"));
    EXPECT_EQ(request.filters, (QStringList{MarkedLanguage::markedWithContext("shell::GridExport", "Excel XLSX (*.xlsx)"),
                                            MarkedLanguage::markedWithContext("shell::GridExport", "Excel XLS (*.xls)")}));
    EXPECT_EQ(toolkit::suffixOfFilter(request.filters.last()), "xls") << "the dialog still finds the extension";
    // The question belongs to the toolkit's context and the closing message to the export's, so a
    // text moved between the two would fail here.
    EXPECT_EQ(messages.texts(),
              (QStringList{MarkedLanguage::markedWithContext("toolkit::Services",
                                                  QString::fromUtf8("Arquivo já existe. Deseja substituí-lo?")),
                           MarkedLanguage::markedWithContext("shell::GridExport",
                                                  QString::fromUtf8("Exportação do grid concluída."))}));
    EXPECT_GT(QFileInfo(path("velho.xls")).size(), 0);
}

TEST_F(GridExport, CancellingTheDialogDoesNothing)
{
    exportLeavingOutSelection(); // the scripted dialog has no answer: cancelled
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(GridExport, AFileThatCannotBeWrittenReachesTheUserWithoutSuccess)
{
    // The parent folder does not exist, so the extension is accepted and the failure comes only
    // when the file is to be written.
    files.answerNext(path("pasta-que-nao-existe/dados.xlsx"));
    EXPECT_THROW(exportLeavingOutSelection(), std::runtime_error);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(grid.isColumnVisible("SELECIONADO"));
}

} // namespace
