/*
 * Tests for the small desktop services: wait cursor, clipboard, save-file question, active
 * language and grid styles. The save-file question is tested twice, with a scripted service that
 * answers from a queue and with the real Qt dialog, which a queued timer callback fills in and
 * accepts while it runs. The cursor and the clipboard belong to the whole application, so the
 * cursor test checks its starting state. The style tests compare colours by name, as in "#0a246a".
 */
#include "gridstyles.h"
#include "language.h"
#include "services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace toolkit;

namespace {

// Without an override cursor Qt returns null, which counts as not shown.
bool waitCursorShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

TEST(BusyCursor, ShowsTheWaitCursorAndRestoresItOnEveryWayOut)
{
    // A cursor left over from elsewhere would make the later checks meaningless, so the test stops
    // here in that case.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyCursor busy;
        EXPECT_TRUE(waitCursorShown());
        {
            // Qt keeps override cursors on a stack. The end of the inner scope may remove just its
            // own entry, so the wait cursor must still be there afterwards.
            BusyCursor nested;
            EXPECT_TRUE(waitCursorShown());
        }
        EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Unwinding has to destroy the BusyCursor and so restore the cursor when the block is left by
    // an exception.
    EXPECT_THROW(
        {
            BusyCursor busy;
            throw std::runtime_error("falha");
        },
        std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Clipboard, SetsItsText)
{
    setClipboardText("Informações técnicas\nlinha 2");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Informações técnicas\nlinha 2");
}

TEST(SaveFile, ScriptedServiceRecordsRequestsAndCancelsWhenTheScriptRunsOut)
{
    ScriptedSaveFiles files;
    // One answer for two requests: the second gets an empty name, which is how a cancelled
    // question looks to the caller.
    files.answerNext("/tmp/a.xlsx");
    SaveFileRequest request;
    request.title = "Exportar dados do grid";
    request.filters = QStringList{"Excel XLSX (*.xlsx)", "Excel XLS (*.xls)"};
    EXPECT_EQ(askSaveFileName(request), "/tmp/a.xlsx");
    EXPECT_EQ(askSaveFileName(request), "");
    // The cancelled request is recorded too. The size is asserted because first() needs a
    // non-empty list.
    ASSERT_EQ(files.requests().size(), 2);
    EXPECT_EQ(files.requests().first().title, "Exportar dados do grid");
}

TEST(SaveFile, SuffixComesFromTheFilterPattern)
{
    EXPECT_EQ(suffixOfFilter("Excel XLSX (*.xlsx)"), "xlsx");
    // With several patterns the suffix comes from the first one, here "xls" and not "XLS". A bare
    // * has no suffix to give.
    EXPECT_EQ(suffixOfFilter("Excel XLS (*.xls *.XLS)"), "xls");
    EXPECT_EQ(suffixOfFilter("Todos (*)"), "");
}

// The Qt dialog, driven while it runs: a name typed without extension gets the selected
// filter's extension.
TEST(SaveFile, QtDialogIsQtsOwnWithTitleFiltersAndSuffix)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaveFileRequest request;
    request.title = "Exportar dados do grid";
    request.filters = QStringList{"Excel XLSX (*.xlsx)", "Excel XLS (*.xls)"};
    // The folder is new and empty, so accepting the dialog cannot lead to a question about
    // overwriting a file.
    request.directory = dir.path();

    QString title;
    QStringList filters;
    bool nonNative = false;
    // Queued before the dialog opens, because askSaveFileName blocks until it closes; the dialog's
    // own event loop runs this callback.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The line edit is found by the object name Qt gives it in its own dialog. A native dialog
        // has no such widget, so the lookup depends on DontUseNativeDialog.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("planilha");
        // QFileDialog::accept is protected, so it is reached through the public virtual function
        // of QDialog.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, checks the name
    });
    const QString chosen = QtSaveFileService().askSaveFileName(request);
    EXPECT_EQ(title, "Exportar dados do grid");
    EXPECT_EQ(filters, request.filters);
    EXPECT_TRUE(nonNative);
    // The first filter is the selected one, so "planilha" becomes "planilha.xlsx".
    EXPECT_EQ(chosen, dir.filePath("planilha.xlsx"));
}

TEST(LanguageDispatcher, ThreeLanguagesFromOneAndInvalidNumbersFallBackToPortuguese)
{
    LanguageDispatcher languages;
    QSignalSpy changes(&languages, &LanguageDispatcher::activeLanguageChanged);
    EXPECT_EQ(languages.activeLanguage(), 1);
    EXPECT_EQ(languages.activeLanguageName(), "Portuguese");

    // The 4 and the 0 are each set while English is active, so the fallback to 1 shows as a real
    // change.
    const struct {
        int set;
        int active;
        const char *name;
    } cases[] = {{2, 2, "Spanish"}, {3, 3, "English"}, {4, 1, "Portuguese"}, {3, 3, "English"},
                 {0, 1, "Portuguese"}, {-2, 1, "Portuguese"}, {1, 1, "Portuguese"}};
    for (const auto &c : cases) {
        languages.setActiveLanguage(c.set);
        EXPECT_EQ(languages.activeLanguage(), c.active) << c.set;
        EXPECT_EQ(languages.activeLanguageName(), c.name) << c.set;
    }
    // The signal reports changes, not calls: after 0 has led back to 1, setting -2 and then 1
    // leaves the language at 1, so seven calls give five signals.
    EXPECT_EQ(changes.count(), 5); // 2, 3, 1, 3, 1
}

TEST(GridStyles, DefaultSheetsCarryTheStandardColoursAndFonts)
{
    const GridStyleSheet &d = defaultGridStyle();
    const GridStyleSheet &d2 = default2GridStyle();
    EXPECT_EQ(d.name, "Default");
    EXPECT_EQ(d2.name, "Default2");
    EXPECT_EQ(d.caption, "Windows Standard");
    EXPECT_EQ(d2.caption, "Windows Standard");

    const struct {
        const StyleRole &role;
        const char *background;
        const char *text; // "" = default
    } roles[] = {
        {d.contentOdd, "#ffffff", "#000000"},     {d.contentEven, "#f1f0ed", "#000000"},
        {d.selection, "#0a246a", "#ffffff"},      {d.inactiveSelection, "#0a246a", "#ffffff"},
        {d.footer, "#d4d0c8", "#000000"},         {d.indicator, "#d4d0c8", "#000000"},
        {d.group, "#808080", "#d4d0c8"},          {d.groupByBox, "#3a6ea5", "#ffffff"},
        {d.header, "#dedebc", ""},                {d.preview, "#ffffff", "#0a246a"},
    };
    for (const auto &r : roles) {
        EXPECT_EQ(r.role.background.name(), r.background);
        // An unset colour is an invalid QColor, whose name() would still read "#000000". Testing
        // isValid first keeps the header's default text colour apart from an explicit black.
        EXPECT_EQ(r.role.text.isValid() ? r.role.text.name() : QString(), r.text);
        EXPECT_EQ(r.role.font.family(), "Verdana");
        EXPECT_EQ(r.role.font.pointSize(), 8);
    }
    EXPECT_FALSE(d.bandHeader.has_value());
    // Asserted because the lines below dereference the optional.
    ASSERT_TRUE(d2.bandHeader.has_value());
    EXPECT_EQ(d2.bandHeader->background.name(), "#d4d0c8");
    EXPECT_EQ(d2.bandHeader->font.family(), "Tahoma");
    EXPECT_EQ(d2.bandHeader->font.pointSize(), 10);
    EXPECT_EQ(d2.selection.background, d.selection.background);
}

TEST(GridStyles, PaletteAndStyleSheetUseTheSheetsColours)
{
    const QPalette grid = gridPalette(defaultGridStyle(), QPalette());
    // The inactive group is checked as well, so that the selection keeps its colour when the grid
    // loses focus.
    EXPECT_EQ(grid.color(QPalette::Inactive, QPalette::Highlight).name(), "#0a246a");
    EXPECT_EQ(grid.color(QPalette::Active, QPalette::HighlightedText).name(), "#ffffff");
    EXPECT_EQ(grid.color(QPalette::AlternateBase).name(), "#f1f0ed");

    const QString css = gridStyleSheetText(defaultGridStyle());
    EXPECT_TRUE(css.contains("selection-background-color: #0a246a")) << css.toStdString();
    EXPECT_TRUE(css.contains("QHeaderView::section { background-color: #dedebc")) << css.toStdString();

    const QPalette form = formPalette(QPalette());
    EXPECT_EQ(form.color(QPalette::Window).name(), "#d4d0c8");
    EXPECT_EQ(form.color(QPalette::Highlight).name(), "#0a246a");
}
