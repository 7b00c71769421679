/*
 * Checks that captions, tooltips and composed texts come from the active language. Each test
 * installs a catalogue that marks a text with its context, then builds the form or calls the
 * function and compares against the same marking. The catalogue has to come first, because the
 * captions are compared as they stand after construction.
 */
#include "base_forms.h"
#include "database.h"
#include "error_dialog.h"
#include "routines.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

#include "marked_language.h"

#include <gtest/gtest.h>

using testing_support::MarkedLanguage;

namespace {

// The source is read as UTF-8, which the accented captions need to match.
QString marked(const char *context, const char *source)
{
    return MarkedLanguage::markedWithContext(context, QString::fromUtf8(source));
}

} // namespace

TEST(LanguageTexts, TheBaseFormsFrameShowsTheActiveLanguage)
{
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    shell::TF_Single_Form5 form;
    EXPECT_EQ(form.B_Sair->text(), marked("shell::TF_Single_Form5", "&Sair"));
    EXPECT_EQ(form.B_Sair->toolTip(), marked("shell::TF_Single_Form5", "Fechar a tela"));
    shell::TF_Global_Form5 root;
    EXPECT_EQ(root.windowTitle(), marked("shell::TF_Global_Form5", "<Inserir um Título>"));
}

TEST(LanguageTexts, TheErrorDialogsCaptionsAndCopiedTitlesFollowTheActiveLanguage)
{
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    db::Database database;
    // No error is translated here, so the factory returning a null list and the database without a
    // connection are enough.
    shell::TF_Erro dialog(database, [] { return std::unique_ptr<shell::InconsistencyList>(); });
    EXPECT_EQ(dialog.windowTitle(), marked("shell::TF_Erro", "Mensagem"));
    EXPECT_EQ(dialog.SpeedButton1->text(), marked("shell::TF_Erro", "&OK"));
    EXPECT_EQ(dialog.Copiarinformaestcnicas1->text(), marked("shell::TF_Erro", "Copiar informações técnicas"));
    EXPECT_EQ(dialog.Fechar1->text(), marked("shell::TF_Erro", "Fechar"));

    // The copied lines keep what was shown and the engine's text as they are, even with a
    // placeholder-like "%2" in them.
    dialog.Memo1->setPlainText("Falhou em %2");
    // Inserting the two texts by chained QString::arg calls would go wrong here: the "%2" brought
    // in by the first would be taken as the place for the second.
    dialog.sMensagemTecnica = "ERROR: 50%1";
    EXPECT_EQ(dialog.technicalInformation(),
              marked("shell::TF_Erro", "****** Mensagem Exibida ******\nFalhou em %2\n\n"
                                       "****** Mensagem Técnica ******\nERROR: 50%1\n"));
}

TEST(LanguageTexts, AllCompaniesIsTheToolkitsAllCaptionInTheActiveLanguage)
{
    const MarkedLanguage catalogue({}, MarkedLanguage::Mark::ContextAndText);
    db::Database database; // not asked: no company code reaches it
    // Code 0 stands for all companies and gets a caption instead of a name from the database.
    EXPECT_EQ(shell::companyName(database, 0), marked("toolkit::Texts", "<Todas>"));
}
