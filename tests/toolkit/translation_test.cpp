/*
 * Exercises two separate ways of changing language: a translation file that replaces toolkit texts
 * by id, and catalogues that serve Qt's and the modules' own translate calls. The file tests write
 * a small file into a temporary folder, load it and look the texts up again. Loading has three
 * outcomes: false for a missing file, true for a readable one, even if it holds no language, and
 * an exception for malformed content. The catalogue tests switch languages on one object and check
 * what remains once it is destroyed.
 */
#include "codefield.h"
#include "texts.h"
#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace toolkit;

namespace {

struct TranslationFolder : ::testing::Test {
    QTemporaryDir dir;

    // WriteOnly truncates, so each call replaces the previous content, and the file is closed on
    // return, before a test loads it.
    void write(const QByteArray &content)
    {
        QFile file(dir.filePath(ToolkitTranslationFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void TearDown() override { resetToolkitTexts(); }
};

TEST_F(TranslationFolder, MissingFileIsNotAnErrorAndKeepsTheBuiltInTexts)
{
    EXPECT_FALSE(loadToolkitTranslations(dir.path()));
    EXPECT_EQ(emptyCaptionText(EmptyCaption::Todas), "<Todas>");
}

TEST_F(TranslationFolder, UsesLanguageOneOrTheLastWhenFewerThanTwo)
{
    // In the third case the sections run 2, 1, 0: taking the first would give C and the last A, so
    // B shows that neither end is picked when there are enough languages.
    const struct {
        const char *file;
        const char *expected;
    } cases[] = {
        {"[Language0]\nCodeField.AllFeminine=<Todas0>\n", "<Todas0>"},
        {"[Language0]\nCodeField.AllFeminine=A\n[Language1]\nCodeField.AllFeminine=B\n", "B"},
        {"[Language2]\nCodeField.AllFeminine=C\n[Language1]\nCodeField.AllFeminine=B\n"
         "[Language0]\nCodeField.AllFeminine=A\n", "B"},
        {"[Notas]\nqualquer=coisa\n", "<Todas>"}, // no language: nothing changes
    };
    for (const auto &c : cases) {
        // Loaded texts persist between rounds. Without this, the last case, which changes nothing,
        // would still show B from the one before.
        resetToolkitTexts();
        write(c.file);
        EXPECT_TRUE(loadToolkitTranslations(dir.path()));
        EXPECT_EQ(emptyCaptionText(EmptyCaption::Todas), QString::fromUtf8(c.expected)) << c.file;
        EXPECT_EQ(emptyCaptionText(EmptyCaption::Todos), "<Todos>"); // not named: built-in
    }
}

TEST_F(TranslationFolder, ParsesCommentsQuotesNamesAndUtf8)
{
    // One file combines a byte order mark, CRLF line ends, both comment signs, padding around
    // names and values, a quoted value ending in a space, and a value containing an equals sign.
    write("\xEF\xBB\xBF; tradução\r\n"
          "# outro comentário\r\n"
          "[Language0]\r\n"
          "Name = Português\r\n"
          "[Language1]\r\n"
          "  Name=Español  \r\n"
          "Message.Yes = \"&Sí \"\r\n"
          "Grid.GroupByPrompt = Arrastre aquí una columna, para agrupar = por ella\r\n");
    const TranslationFile file = readTranslationFile(dir.filePath(ToolkitTranslationFileName));
    ASSERT_EQ(file.languages.size(), 2);
    EXPECT_EQ(file.languages.at(0).name, "Português");
    ASSERT_NE(file.selected(), nullptr);
    EXPECT_EQ(file.selected()->name, "Español");
    // Quotes protect the trailing space, whereas the unquoted "Español  " above loses its padding.
    EXPECT_EQ(file.selected()->texts.value("Message.Yes"), "&Sí ");
    // Only the first equals sign separates id from text; later ones belong to the text.
    EXPECT_EQ(file.selected()->texts.value("Grid.GroupByPrompt"),
              "Arrastre aquí una columna, para agrupar = por ella");
    // Name fills the language's own field and is kept out of the texts looked up by id.
    EXPECT_FALSE(file.selected()->texts.contains("Name"));

    loadToolkitTranslations(dir.path());
    EXPECT_EQ(toolkitText(text_id::ButtonYes), "&Sí ");
    resetToolkitTexts();
    EXPECT_EQ(toolkitText(text_id::ButtonYes), "&Sim");
}

TEST_F(TranslationFolder, UnreadableFileThrowsNamingIt)
{
    // In the last entry 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte.
    const char *bad[] = {
        "[Language0]\nsem sinal de igual\n",
        "Message.Yes=Sim\n[Language0]\n", // entry before any section
        "[Language0]\n=sem nome\n",
        "[Language0]\nMessage.Yes=\xC3\x28\n", // not UTF-8
    };
    for (const char *content : bad) {
        write(content);
        try {
            loadToolkitTranslations(dir.path());
            ADD_FAILURE() << "accepted: " << content;
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(ToolkitTranslationFileName)) << e.what();
        }
    }
    // A rejected file applies nothing: the second one carries "Sim" without the ampersand, and
    // that must not show up here.
    EXPECT_EQ(toolkitText(text_id::ButtonYes), "&Sim");
}

TEST(LanguageCatalogues, EachLanguageBringsQtsTextsAndTheModulesAndDroppingTakesThemBack)
{
    // The Portuguese sentence is itself the lookup key, so languages 1 and 0 expect it back
    // unchanged.
    const char *moduleText = "Data/hora do servidor é muito diferente do computador local.";
    {
        LanguageCatalogues catalogues;
        const struct {
            int language;
            const char *qtUndo;
            const char *module;
        } cases[] = {
            {1, "&Desfazer", moduleText},
            {2, "&Deshacer", "La fecha/hora del servidor es muy distinta de la del equipo local."},
            {3, "&Undo", "The server's date/time is very different from this computer's."},
            {0, "&Desfazer", moduleText},
        };
        // The same object is switched four times, so each activation must also displace the
        // previous language; the final 0 has to replace English.
        for (const auto &c : cases) {
            EXPECT_TRUE(catalogues.activate(c.language)) << c.language;
            EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.qtUndo)) << c.language;
            EXPECT_EQ(QCoreApplication::translate("shell::Module", moduleText), QString::fromUtf8(c.module))
                << c.language;
        }
        EXPECT_EQ(catalogues.activeLanguage(), 1) << "a number outside 1..3 is Portuguese";
    }
    // With the catalogues destroyed, translate falls back to the source text it was given.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

TEST(LanguageCatalogues, AMissingModuleCatalogueKeepsThePortugueseAndSaysSo)
{
    QTemporaryDir empty;
    LanguageCatalogues catalogues(empty.path());
    // False reports the absent module catalogue, not that nothing happened: Qt's Spanish texts are
    // active afterwards.
    EXPECT_FALSE(catalogues.activate(2));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Deshacer") << "Qt's own still loads";
    EXPECT_EQ(QCoreApplication::translate("shell::Module", "Data/hora do servidor é muito diferente do computador local."),
              QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
}

} // namespace
