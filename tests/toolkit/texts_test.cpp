/*
 * Checks that the toolkit's texts follow the active language at the moment they are looked up.
 * Each test keeps a MarkedLanguage alive, which stamps translated text with its context, so an
 * expected value proves both that translation ran and that it used the right context. The tests
 * cover text lookup by id, the progress window and the spreadsheet errors.
 */
#include "codefield.h"
#include "progress_window.h"
#include "spreadsheet_common.h"
#include "texts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "marked_language.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace toolkit;
using testing_support::MarkedLanguage;

namespace {

struct LanguageTexts : ::testing::Test {
    // Overrides are set through free functions and outlast a test body, so they are dropped here
    // even when an assertion ends the test early.
    void TearDown() override { resetToolkitTexts(); }
};

QString marked(const char *context, const char *source)
{
    return MarkedLanguage::markedWithContext(context, QString::fromUtf8(source));
}

TEST_F(LanguageTexts, BuiltInTextsAreTranslatedAtEachLookupAndAnOverrideStillWins)
{
    // Read once before any language is chosen, as the first window does: nothing is frozen.
    EXPECT_EQ(toolkitText(text_id::ButtonNo), QString::fromUtf8("&Não"));
    {
        const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
        EXPECT_EQ(toolkitText(text_id::ButtonNo), marked("toolkit::Texts", "&Não"));
        EXPECT_EQ(builtInText(text_id::GridColumns), marked("toolkit::Texts", "Colunas"));
        EXPECT_EQ(emptyCaptionText(EmptyCaption::Todos), marked("toolkit::Texts", "<Todos>"));
        // The placeholder is filled after translation, so the mark belongs to the pattern and the
        // date arrives unmarked.
        EXPECT_EQ(toolkitText(text_id::InvalidDate).arg("31/02/2024"),
                  marked("toolkit::Texts",
                         "Data inválida: \"31/02/2024\". Informe uma data existente no formato dd/mm/aaaa."));

        overrideToolkitText(text_id::ButtonNo, "&Nee");
        EXPECT_EQ(toolkitText(text_id::ButtonNo), "&Nee");
        // The built-in lookup bypasses the override but still goes through translation.
        EXPECT_EQ(builtInText(text_id::ButtonNo), marked("toolkit::Texts", "&Não"));

        EXPECT_EQ(toolkitText("Grid.NoSuchText"), "Grid.NoSuchText") << "an unknown id shows as itself";
        EXPECT_EQ(builtInText("Grid.NoSuchText"), "");
    }
    // The end of the block removes only the catalogue; without this reset "&Nee" would still win.
    resetToolkitTexts();
    EXPECT_EQ(toolkitText(text_id::ButtonNo), QString::fromUtf8("&Não"));
}

TEST_F(LanguageTexts, TheProgressWindowShowsEveryTextInTheActiveLanguage)
{
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    ProgressWindow window({});
    window.setRows(1234);
    EXPECT_EQ(window.windowTitle(), marked("toolkit::ProgressWindow", "Aguarde"));
    EXPECT_EQ(window.btnCancelar->text(), marked("toolkit::ProgressWindow", "&Cancelar"));
    EXPECT_EQ(window.lblAtividade->text(), marked("toolkit::ProgressWindow", "Consultando o banco de dados..."));
    EXPECT_EQ(window.lblRegistros->text(), marked("toolkit::ProgressWindow", "Registros lidos: 1.234"));
    // Only the beginning is compared because the elapsed time varies between runs.
    EXPECT_TRUE(window.lblTempo->text().startsWith(marked("toolkit::ProgressWindow", "Tempo decorrido: ")))
        << window.lblTempo->text().toStdString();
    window.btnCancelar->click();
    EXPECT_EQ(window.lblAtividade->text(), marked("toolkit::ProgressWindow", "Cancelando..."));
}

TEST_F(LanguageTexts, SpreadsheetSheetNamesAndWriteErrorsFollowTheActiveLanguage)
{
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    // Sheet indexes count from zero, so 1 gives "Plan2".
    EXPECT_EQ(sheet::sheetName(1), marked("toolkit::Spreadsheet", "Plan2"));
    try {
        sheet::throwWriteError(QStringLiteral("/tmp/x.xlsx"), ENOSPC);
        FAIL() << "no error raised";
    } catch (const std::runtime_error &e) {
        // Two marks are expected: the reason chosen by ENOSPC is translated on its own, then
        // inserted into the translated sentence.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  marked("toolkit::Spreadsheet", "Não foi possível gravar o arquivo \"/tmp/x.xlsx\": "
                                                 "[toolkit::Spreadsheet]não há espaço livre no disco."));
    }
}

} // namespace
