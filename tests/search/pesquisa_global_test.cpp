/*
 * Drives the search dialog with keys and clicks and checks the rows it lists, the statement it
 * builds, the value it returns and the warnings it shows, on each engine. A test first calls
 * whenShown() with its actions and then open(), which blocks in the modal dialog; the dialog's
 * event loop runs the actions and cancels the dialog if they left it open. State that lasts only
 * while the dialog is up has to be read inside those actions. Unless a test makes its own table,
 * it searches the twelve rows of pick, and a test that provokes a message must clear it before it
 * ends.
 */
#include "pesquisa_global.h"

#include "database.h"
#include "engines.h"
#include "marked_language.h"
#include "translation.h"
#include "error.h"
#include "messages.h"
#include "pictures.h"
#include "printers.h"
#include "suite_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace db {
// Readable values in failure messages.
inline void PrintTo(const Value &value, std::ostream *os)
{
    // Indexed by the type's numeric value, so the names must stay in the order of the enumerators.
    static const char *const types[] = {"null", "integer", "decimal", "text", "date-time"};
    *os << types[int(value.type())] << ' ' << value.toText().toStdString();
}
} // namespace db

using db::Engine;
using db::Value;
using search::TF_PesquisaGlobal5;

namespace {

// The aliases double as grid titles and as the names the search quotes in its conditions. Tests
// refer to these columns by number from 1, so Preço is 3; a change of order here would shift the
// cases.
const QString Statement = QStringLiteral(
    "SELECT codigo AS \"Código\", descricao AS \"Descrição\", preco AS \"Preço\", validade AS \"Validade\" "
    "FROM pick");

// Which letter-case option is chosen. Upper and Lower fold both the column and the typed text, so
// "ação" also finds "AÇÃO"; Same compares them as they stand.
enum class Letters { Upper, Lower, Same };

// One search: the options, the typed text and the codes it must leave in the grid.
struct SearchCase {
    const char *name;
    Letters letters;
    // Counted from 1, as choose() takes them.
    int column;
    int op;
    QString text;
    QList<int> expected;
};

// Gives each test a new suite, the table pick and one dialog. A test may open that dialog several
// times, which is how the tests see what it remembers between openings.
class SearchDialog : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // A suite: the search words dates and decimals with its routines.
        database.adopt(testing_support::openFreshSuite(GetParam()));
        // The columns are a whole number, a text, a decimal and a date-time, so that each kind of
        // comparison has one to work on. All but the first accept null.
        run("CREATE TABLE pick (codigo INTEGER NOT NULL, descricao VARCHAR(60), preco NUMERIC(10,2), "
            "validade TIMESTAMP)");
        // Accents in every case, a quote, LIKE wildcards, a backslash, a null and a text that
        // would be an injection if it ever reached the statement.
        run("INSERT INTO pick (codigo, descricao, preco, validade) VALUES "
            "(1, 'Ação', 7.5, '2024-03-05 14:30:00'), (2, 'AÇÃO', 3.25, NULL), (3, 'ação', 11, NULL), "
            "(4, 'D''Ávila', 12.5, '2024-03-05 00:00:00'), (5, '50% off', 1, NULL), (6, 'a_b', 2, NULL), "
            "(7, 'Abacate', 9, NULL), (8, 'abacaxi', 4, NULL), (9, NULL, 5, NULL), (10, 'Abóbora', 8, NULL), "
            "(11, 'x\\y', 6, NULL), (12, '''; drop table pick; --', 10, NULL)");
        dialog = std::make_unique<TF_PesquisaGlobal5>(database);
    }

    void TearDown() override
    {
        // Any message still recorded here fails the test, so a test that expects one compares it
        // and then calls messages.clear().
        EXPECT_EQ(messages.transcript(), "") << "no box is expected unless a test looked at it";
        dialog.reset();
    }

    void run(const QString &sql) { testing_support::exec(database, sql); }

    // Runs `act` once the modal dialog is up and active, then cancels it if `act` left it open.
    void whenShown(std::function<void()> act)
    {
        // A timer of zero fires only when an event loop runs, which is the one the modal dialog
        // starts; whenShown() must therefore come before open(). The action is copied because this
        // call returns before it runs, while the caller's locals it refers to stay alive as long
        // as open() blocks.
        QTimer::singleShot(0, dialog.get(), [this, act] {
            if (QTest::qWaitForWindowActive(dialog.get()))
                act();
            else
                ADD_FAILURE() << "the dialog never became active";
            // Without this the modal loop would never end and the test would hang. An action that
            // already closed the dialog keeps its own result.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // By default the dialog returns column 1, searches column 2 with "contains" and lists by code.
    // The parameters are ordered by how often tests change them, not as Open() takes them, so the
    // call below rearranges them.
    Value open(int op = search::opContendo, search::pgStyle style = search::pgWordSearch, int result = 1,
               int column = 2, const QString &order = QStringLiteral("Código"), const QString &sql = Statement)
    {
        return dialog->Open(sql, result, column, op, style, order);
    }

    void choose(Letters letters, int column, int op)
    {
        QRadioButton *radio = letters == Letters::Upper   ? dialog->RadioMaiuscula
                              : letters == Letters::Lower ? dialog->RadioMinuscula
                                                          : dialog->RadioIdentico;
        // A click changes the option the way a user does, with the signals that go with it.
        radio->click();
        // Columns and operators are counted from 1 and the lists from 0. The column is a position
        // in the list of offered columns, which differs from its position in the statement when a
        // column is left out of the list.
        dialog->ComboBox1->setCurrentIndex(column - 1);
        dialog->ComboBox2->setCurrentIndex(op - 1);
    }

    // Types into the search text, accented letters included (QTest::keyClicks knows ASCII only).
    void type(const QString &text)
    {
        // Typing replaces the earlier text; otherwise a second search would append to the first.
        dialog->Word_Search->clear();
        for (QChar c : text) {
            // A letter beyond ASCII is sent with its text, and its key code is that of the
            // capital: "ç" (U+00E7) goes as the key U+00C7, which is the code Qt gives that key.
            if (c.unicode() < 128)
                QTest::keyClick(dialog->Word_Search, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, dialog->Word_Search, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }

    // The first column of every row the grid shows, top to bottom.
    QList<int> codes() const
    {
        // Read back from the displayed text, so the first column has to hold whole numbers.
        QList<int> out;
        const QAbstractItemModel *model = dialog->DBGrid1->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toInt();
        return out;
    }

    QString cell(int row, int column) const
    {
        // Row and column count from 0 here, unlike the column numbers given to choose() and
        // open(). An index outside the grid gives an empty string, so a missing row shows up as a
        // failed comparison.
        return dialog->DBGrid1->model()->index(row, column).data().toString();
    }

    void clickTitle(int column)
    {
        // The column counts from 0. The point is the middle of the title, well away from its
        // edges, where a press would start resizing the column instead of sorting.
        QHeaderView *header = dialog->DBGrid1->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    QStringList lines() const { return dialog->Query.sql(); }

    // Each search with F3: a single match closes the dialog with that row's code, anything else
    // leaves the matches in the grid (ordered by code).
    void expectSearches(const std::vector<SearchCase> &cases)
    {
        for (const SearchCase &c : cases) {
            SCOPED_TRACE(c.name);
            QList<int> shown;
            bool stayedOpen = false;
            // The references to this turn's variables hold because open() below does not return
            // until the action has run.
            whenShown([&] {
                choose(c.letters, c.column, c.op);
                type(c.text);
                QTest::keyClick(dialog->Word_Search, Qt::Key_F3);
                // Read before whenShown() cancels the dialog, since afterwards it is hidden in
                // either case.
                stayedOpen = dialog->isVisible();
                shown = codes();
            });
            const Value result = open();
            // For a single match the returned code is the evidence, because the dialog has closed
            // on it. No match at all keeps the dialog open, so an empty expected list takes the
            // other branch and is compared with an empty grid.
            if (c.expected.size() == 1) {
                EXPECT_FALSE(stayedOpen) << "one match is accepted at once";
                EXPECT_EQ(result, Value(c.expected.front()));
            } else {
                EXPECT_TRUE(stayedOpen);
                EXPECT_EQ(shown, c.expected);
            }
        }
    }

    db::Database database;
    toolkit::ScriptedMessages messages;
    // Declared after the database it works on, so that it is also destroyed before it.
    std::unique_ptr<TF_PesquisaGlobal5> dialog;
};

// Checks the dialog as it first appears: captions, column and operator lists, menus, focus and
// defaults, and how each type of value is worded in the grid. Visibility, focus and cell texts are
// taken while it shows; captions can be read after it has closed.
TEST_P(SearchDialog, ShowsTheControlsAndEveryRowTypedAsItsColumn)
{
    QStringList titles, columns, operators, menu1, menu2;
    QString focused, selectedColumn, selectedOperator;
    whenShown([&] {
        testing_support::keepPicture(*dialog, QStringLiteral("pesquisa_global"));
        for (int c = 0; c < dialog->DBGrid1->model()->columnCount(); ++c)
            titles << dialog->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        for (int i = 0; i < dialog->ComboBox1->count(); ++i)
            columns << dialog->ComboBox1->itemText(i);
        for (int i = 0; i < dialog->ComboBox2->count(); ++i)
            operators << dialog->ComboBox2->itemText(i);
        for (QAction *a : dialog->PopupMenu1->actions())
            menu1 << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
        for (QAction *a : dialog->PopupMenu2->actions())
            menu2 << a->text() + " " + a->shortcut().toString();
        // With no focused widget the name stays empty, so the comparison fails rather than the
        // test crashing.
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        selectedColumn = dialog->ComboBox1->currentText();
        selectedOperator = dialog->ComboBox2->currentText();
        EXPECT_TRUE(dialog->Panel1->isVisible());
        EXPECT_TRUE(dialog->B_Localiza->isVisible());
        EXPECT_FALSE(dialog->B_Localiza->isEnabled()) << "nothing typed yet";
        EXPECT_FALSE(dialog->B_Tabela->isVisible());
        EXPECT_EQ(dialog->size(), QSize(540, 438));

        // Code 4 is looked up by value. Its price 12.50 is shown as "12,5" and its date-time at
        // midnight as the date alone.
        const int row = int(codes().indexOf(4));
        EXPECT_EQ((QStringList{cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)}),
                  (QStringList{"4", "D'Ávila", "12,5", "05/03/2024"}));
        // The list is ordered by code, so row 0 is code 1, whose time of day is shown, and row 1
        // is code 2 with the price 3.25.
        EXPECT_EQ(cell(0, 3), "05/03/2024 14:30:00");
        EXPECT_EQ(cell(1, 2), "3,25");
    });
    // The action leaves the dialog open, so whenShown() cancels it and the result is null.
    EXPECT_TRUE(open().isNull());

    EXPECT_EQ(dialog->objectName(), "F_PesquisaGlobal5");
    EXPECT_EQ(dialog->windowTitle(), "Pesquisa ");
    EXPECT_EQ((QStringList{dialog->B_OK->text(), dialog->B_Cancela->text(), dialog->B_Localiza->text(),
                           dialog->B_Localiza->toolTip(), dialog->B_Tabela->text()}),
              (QStringList{"&OK", "&Cancela", "&Localizar", "Localiza um registro", "&Tabela"}));
    EXPECT_EQ((QStringList{dialog->RadioMaiuscula->text(), dialog->RadioMinuscula->text(),
                           dialog->RadioIdentico->text()}),
              (QStringList{"&Maiúsculas", "Mi&núsculas", "&Idêntico"}));
    EXPECT_EQ(titles, (QStringList{"Código", "Descrição", "Preço", "Validade"}));
    EXPECT_EQ(columns, titles);
    EXPECT_EQ(operators, (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(menu1, (QStringList{"&Localizar F3", "-", "OK Enter", "Cancela Esc"}));
    EXPECT_EQ(menu2, QStringList{"Localizar Enter"});
    EXPECT_EQ(focused, "Word_Search");
    EXPECT_EQ(selectedColumn, "Descrição");
    EXPECT_EQ(selectedOperator, "Contendo");
    EXPECT_FALSE(dialog->Query.isActive()) << "the query is open only while the dialog shows";
}

// The caller's statement becomes a subquery with marker comments after it, and the search and the
// order are lines placed after their own marker. The typed text reaches the engine as the
// parameter VALOR and never as part of a line.
TEST_P(SearchDialog, StatementIsWrappedBetweenMarkersAndTheValueIsBound)
{
    QStringList shown, searched;
    whenShown([&] {
        shown = lines();
        choose(Letters::Upper, 2, search::opContendo);
        type("ação");
        dialog->B_Localiza->click();
        searched = lines();
        // The typed "ação" is raised to capitals, accents included, to match the UPPER() on the
        // column, and the percent signs for "contains" are put in the value, not in the statement.
        EXPECT_EQ(dialog->Query.param("VALOR"), Value("%AÇÃO%"));
    });
    // The blanks around the order column are dropped before it is quoted; kept inside the quotes
    // they would name a column that does not exist.
    open(search::opContendo, search::pgWordSearch, 1, 2, QStringLiteral("  Descrição "));
    const QStringList head{"SELECT * FROM (", Statement, ") PESQUISA", "/* Clausula WHERE */"};
    // Before a search the two markers follow each other with no condition between them; afterwards
    // the WHERE line stands between them and the order is unchanged.
    EXPECT_EQ(shown, (head + QStringList{"/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
    EXPECT_EQ(searched, (head + QStringList{"WHERE UPPER(CAST(\"Descrição\" AS VARCHAR(4000))) LIKE :VALOR ESCAPE '\\'",
                                            "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
}

// In another language the captions, the operator list and the warnings read in it, while the
// statement keeps its own symbols: a caption is never SQL. The module's one dialog is made
// before a later change of language, and follows it.
TEST_P(SearchDialog, InAnotherLanguageTheCaptionsFollowItAndTheStatementDoesNot)
{
    // Held in an optional so that the language can be taken away again halfway through the test.
    std::optional<testing_support::MarkedLanguage> language(std::in_place);
    // Qt posts the language change to the windows instead of delivering it at once, and no event
    // loop is running yet, so it is delivered here before the captions are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList operators, menu, searched, titles, columns;
    QList<int> found;
    whenShown([&] {
        for (int i = 0; i < dialog->ComboBox2->count(); ++i)
            operators << dialog->ComboBox2->itemText(i);
        for (int c = 0; c < dialog->DBGrid1->model()->columnCount(); ++c)
            titles << dialog->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        for (int i = 0; i < dialog->ComboBox1->count(); ++i)
            columns << dialog->ComboBox1->itemText(i);
        for (QAction *a : dialog->PopupMenu1->actions() + dialog->PopupMenu2->actions())
            if (!a->isSeparator())
                menu << a->text();
        // Code 9 tells the comparisons apart: as text "9" comes after "10" and would be found, as
        // a number it is not.
        choose(Letters::Same, 1, search::opMaiorIgual);
        type("10");
        dialog->B_Localiza->click();
        searched = lines();
        found = codes();
    });
    open();
    EXPECT_EQ(dialog->windowTitle(), "[Pesquisa ]");
    // The "&" of each caption is inside the brackets, so the whole caption, shortcut mark
    // included, went through the translation.
    EXPECT_EQ((QStringList{dialog->B_OK->text(), dialog->B_Cancela->text(), dialog->B_Localiza->text(),
                           dialog->B_Localiza->toolTip(), dialog->RadioMaiuscula->text(),
                           dialog->RadioMinuscula->text(), dialog->RadioIdentico->text()}),
              (QStringList{"[&OK]", "[&Cancela]", "[&Localizar]", "[Localiza um registro]", "[&Maiúsculas]",
                           "[Mi&núsculas]", "[&Idêntico]"}));
    EXPECT_EQ(menu, (QStringList{"[&Localizar]", "[OK]", "[Cancela]", "[Localizar]"}));
    EXPECT_EQ(operators,
              (QStringList{"[Iniciado]", "[Finalizado]", "[Contendo]", "[=]", "[<]", "[<=]", "[>]", "[>=]", "[<>]"}));
    // A title of the module's pick lists is shown translated; the column it names is searched by
    // its name. "Preço" is no title of the module's and shows as the statement names it.
    EXPECT_EQ(titles, (QStringList{"[Código]", "[Descrição]", "Preço", "Validade"}));
    EXPECT_EQ(columns, titles);
    EXPECT_TRUE(searched.contains("WHERE \"Código\" >= :VALOR")) << searched.join('\n').toStdString();
    EXPECT_EQ(found, (QList<int>{10, 11, 12}));

    // The dot groups thousands here, so "3.5" is no number and the search is refused with a
    // warning. The brackets around the whole sentence show that it was translated in one piece,
    // before or apart from the text and column name put into it.
    whenShown([&] {
        choose(Letters::Upper, 3, search::opMenor);
        type("3.5");
        QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
    });
    open();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8("[ATENÇÃO! \"3.5\" não é um número válido para a coluna "
                                                              "Preço. Informe o número como a lista o mostra, com "
                                                              "vírgula decimal (1.234,5). Por favor verifique.]")});
    messages.clear();

    // Removing the translator is a change of language too. The captions must return to the
    // original words, which they would not do if they were translated from the text on display.
    language.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog->windowTitle(), "Pesquisa ");
    EXPECT_EQ(dialog->ComboBox2->itemText(0), "Iniciado");
    EXPECT_EQ(dialog->Localizar2->text(), "Localizar");
}

// The dialog in each language of the catalogues the build compiles: its captions, and its
// warning for a number it cannot read.
TEST_P(SearchDialog, SpeaksTheLanguageOfTheActiveCatalogue)
{
    // The column is still called Preço in both languages, because that title comes from the
    // statement and not from the catalogue.
    const struct {
        int language;
        const char *title, *cancel, *warning;
    } cases[] = {
        {2, "Búsqueda ", "&Cancelar",
         "¡ATENCIÓN! \"3.5\" no es un número válido para la columna Preço. Informe el número como la lista lo "
         "muestra, con coma decimal (1.234,5). Por favor, verifique."},
        {3, "Search ", "&Cancel",
         "WARNING! \"3.5\" is not a valid number for column Preço. Enter the number as the list shows it, with a "
         "decimal comma (1.234,5). Please check."},
    };
    for (const auto &c : cases) {
        toolkit::LanguageCatalogues catalogues;
        // Stops the test at once: without the catalogue each comparison below would fail for the
        // same reason.
        ASSERT_TRUE(catalogues.activate(c.language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        whenShown([&] {
            choose(Letters::Upper, 3, search::opMenor);
            type("3.5");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
        });
        open();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->B_Cancela->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)}) << c.language;
        // The next turn compares the complete list of messages, so this one must not stay in it.
        messages.clear();
    }
}

// One condition per row, on text and on numbers compared as numbers.
TEST_P(SearchDialog, SearchFindsExactlyTheMatchingRows)
{
    using namespace search;
    // Code 9 has a null description. An empty search text leaves only wildcards in the pattern,
    // and a null does not match even those, so the row drops out.
    const QList<int> allButNull{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    // The wildcard case relies on "_" keeping its meaning: "a_" finds "ação", "a_b" and "abacaxi",
    // but not "Abacate", whose capital differs. A backslash, on the other hand, is searched for as
    // itself although it is the escape character. For prices below "3,5" the rows are 3.25, 1 and
    // 2; compared as text, 11, 12.5 and 10 would be found as well.
    expectSearches({
        {"upper case, accented", Letters::Upper, 2, opContendo, "ação", {1, 2, 3}},
        {"upper case, mixed", Letters::Upper, 2, opContendo, "AbA", {7, 8}},
        {"lower case, accented", Letters::Lower, 2, opContendo, "AÇÃO", {1, 2, 3}},
        {"identical contains", Letters::Same, 2, opContendo, "ção", {1, 3}},
        {"identical starts with", Letters::Same, 2, opIniciado, "Ab", {7, 10}},
        {"upper starts with", Letters::Upper, 2, opIniciado, "ab", {7, 8, 10}},
        {"upper ends with", Letters::Upper, 2, opFinalizado, "ÃO", {1, 2, 3}},
        {"upper equal", Letters::Upper, 2, opIgual, "ação", {1, 2, 3}},
        {"a quote", Letters::Upper, 2, opContendo, "d'á", {4}},
        {"an injection is only text", Letters::Same, 2, opIgual, "'; drop table pick; --", {12}},
        {"blanks around ignored", Letters::Upper, 2, opIniciado, "  abó  ", {10}},
        {"typed wildcard", Letters::Same, 2, opIniciado, "a_", {3, 6, 8}},
        {"backslash is literal", Letters::Same, 2, opContendo, "\\", {11}},
        {"empty starts with", Letters::Upper, 2, opIniciado, "", allButNull},
        {"empty ends with", Letters::Same, 2, opFinalizado, "", allButNull},
        {"empty contains", Letters::Lower, 2, opContendo, "", allButNull},
        {"numbers compare as numbers", Letters::Same, 1, opMaiorIgual, "10", {10, 11, 12}},
        {"less or equal", Letters::Same, 1, opMenorIgual, "2", {1, 2}},
        {"different", Letters::Same, 1, opDiferente, "1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"decimals compare as numbers", Letters::Same, 3, opMenor, "3,5", {2, 5, 6}},
        {"greater", Letters::Same, 3, opMaior, "10", {3, 4}},
        {"dates as shown", Letters::Upper, 4, opIniciado, "05/03/2024", {1, 4}},
        {"nothing matches", Letters::Upper, 2, opContendo, "zzz", {}},
    });
    // The table still exists with its twelve rows, so the text that looks like a statement was
    // never run.
    EXPECT_EQ(testing_support::scalar(database, "SELECT COUNT(*) FROM pick"), Value(12));
}

// Dates and decimals are searched as the grid shows them (dd/mm/yyyy, the decimal comma) and
// compared as their type whatever the letter-case option; both engines give the same rows.
TEST_P(SearchDialog, DatesAndDecimalsAreReadAsTheGridShowsThem)
{
    using namespace search;
    // Containing and comparing give different rows for one text. "05/03/2024" is contained in both
    // dates, but equals only code 4, which is at midnight, and code 1 at 14:30 comes after it.
    // "1.000" is a thousand, so every price is below it; read as 1.0 it would leave only code 5.
    // Prices are worded without trailing zeros, which is why ",5" finds 7,5 and 12,5.
    expectSearches({
        {"date contains", Letters::Upper, 4, opContendo, "05/03/2024", {1, 4}},
        {"date starts with its day", Letters::Same, 4, opIniciado, "05/03", {1, 4}},
        {"date contains its time", Letters::Upper, 4, opContendo, "14:30", {1}},
        {"date at midnight shows no time", Letters::Lower, 4, opFinalizado, "2024", {4}},
        {"date equal", Letters::Upper, 4, opIgual, "05/03/2024", {4}},
        {"date and time equal", Letters::Upper, 4, opIgual, "05/03/2024 14:30", {1}},
        {"date after", Letters::Upper, 4, opMaior, "05/03/2024", {1}},
        {"date before", Letters::Same, 4, opMenor, "6/3/2024", {1, 4}},
        {"decimal less, upper case option", Letters::Upper, 3, opMenor, "3,5", {2, 5, 6}},
        {"decimal equal", Letters::Lower, 3, opIgual, "12,5", {4}},
        {"decimal with thousands", Letters::Upper, 3, opMenorIgual, "1.000", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"decimal contains its comma", Letters::Upper, 3, opContendo, ",5", {1, 4}},
        {"decimal starts with", Letters::Same, 3, opIniciado, "1", {3, 4, 5, 12}},
        {"whole number below a fraction", Letters::Upper, 1, opMenor, "2,5", {1, 2}},
        {"whole number contains", Letters::Upper, 1, opContendo, "1", {1, 10, 11, 12}},
    });
}

// Text that cannot be a value of the column is refused in the screens' words, before any
// statement runs: the rows stay as they were and the focus goes back to the text.
TEST_P(SearchDialog, TextThatCannotBeReadForTheColumnIsRefused)
{
    // %1 is the text as typed and %2 the title of the column.
    const QString date = QString::fromUtf8("ATENÇÃO! \"%1\" não é uma data válida para a coluna %2. Informe a data "
                                           "como dd/mm/aaaa (e a hora como hh:mm:ss, se quiser). Por favor verifique.");
    const QString number = QString::fromUtf8("ATENÇÃO! \"%1\" não é um número válido para a coluna %2. Informe o "
                                             "número como a lista o mostra, com vírgula decimal (1.234,5). Por favor "
                                             "verifique.");
    // Each text fails for a different reason: a day that February does not have, a date written
    // year first, a dot where the decimal comma belongs, and a word in a column of whole numbers.
    const struct {
        int column;
        int op;
        const char *text;
        QString warning;
    } cases[] = {
        {4, search::opIgual, "31/02/2024", date.arg("31/02/2024", "Validade")},
        {4, search::opMenor, "2024-03-05", date.arg("2024-03-05", "Validade")},
        {3, search::opMenor, "3.5", number.arg("3.5", QString::fromUtf8("Preço"))},
        {1, search::opIgual, "um", number.arg("um", QString::fromUtf8("Código"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QList<int> shown;
        QStringList statement;
        QString focused;
        whenShown([&] {
            choose(Letters::Upper, c.column, c.op);
            type(QString::fromUtf8(c.text));
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
            // Taken before the dialog is cancelled, since closing it also closes the query behind
            // the grid.
            shown = codes();
            statement = lines();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        });
        open();
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // The pattern is anchored at the start of the line, so the marker comment that contains
        // the word WHERE does not count as a condition.
        EXPECT_TRUE(statement.filter(QRegularExpression(QStringLiteral("^WHERE "))).isEmpty()) << "no condition line";
        // After a search that runs, Enter moves the focus to the grid; a refused text keeps it
        // where the user can correct it.
        EXPECT_EQ(focused, "Word_Search");
        messages.clear();
    }
}

// One search with a single match is repeated for each result column. "vila" is found only in
// "D'Ávila", so Enter accepts that row at once and the column passed to open() decides which of
// its values comes back.
TEST_P(SearchDialog, OneMatchReturnsTheResultColumnWithItsOwnType)
{
    const std::pair<int, Value> cases[] = {
        {1, Value(4)},
        {2, Value("D'Ávila")},
        {3, Value(12.5)},
        {4, Value(QDate(2024, 3, 5))},
    };
    for (const auto &[column, expected] : cases) {
        SCOPED_TRACE(column);
        whenShown([&] {
            choose(Letters::Upper, 2, search::opContendo);
            type("vila");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
        });
        const Value result = open(search::opContendo, search::pgWordSearch, column);
        EXPECT_EQ(result, expected);
        // The caller receives the stored value with its type, not the text of the grid: a decimal
        // 12.5 and not "12,5", a date-time and not "05/03/2024".
        EXPECT_EQ(result.type(), expected.type());
    }
}

TEST_P(SearchDialog, NoMatchLeavesAnEmptyGridAndOkReturnsNull)
{
    // Starts at a number no grid can have, so an action that never ran is not mistaken for an
    // empty list.
    int rows = -1;
    whenShown([&] {
        // The options are left as open() set them: "contains" on the description.
        type("zzz");
        dialog->B_Localiza->click();
        rows = dialog->DBGrid1->model()->rowCount();
        if (dialog->isVisible())
            dialog->B_OK->click();
        // Shows that OK was taken as an acceptance, so the null result comes from the empty grid
        // and not from cancelling.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    });
    EXPECT_TRUE(open().isNull());
    EXPECT_EQ(rows, 0);
}

// Every way out of the dialog with several rows listed, after moving to the third row.
TEST_P(SearchDialog, KeysButtonsAndDoubleClickAcceptOrCancel)
{
    struct Case {
        const char *name;
        std::function<void(TF_PesquisaGlobal5 &)> act;
        Value expected;
    };
    // The list is ordered by code and starts on its first row, so two steps down reach code 3,
    // which is what the accepting keys and the OK button return. The ways of cancelling return
    // null wherever the current row is.
    const Case cases[] = {
        {"Enter in the grid", [](auto &d) { QTest::keyClick(d.DBGrid1, Qt::Key_Return); }, Value(3)},
        {"Enter in the operator list", [](auto &d) { QTest::keyClick(d.ComboBox2, Qt::Key_Return); }, Value(3)},
        {"Enter on a case option", [](auto &d) { QTest::keyClick(d.RadioIdentico, Qt::Key_Enter, Qt::KeypadModifier); },
         Value(3)},
        {"OK button", [](auto &d) { d.B_OK->click(); }, Value(3)},
        {"double click", [](auto &d) {
             // The fifth row, away from the current one, so the result shows that the row under
             // the mouse is taken.
             const QRect row = d.DBGrid1->visualRect(d.DBGrid1->model()->index(4, 1));
             // As a mouse sends it: a click, then the double click.
             QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, row.center());
             QTest::mouseDClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, row.center());
         }, Value(5)},
        {"Esc in the grid", [](auto &d) { QTest::keyClick(d.DBGrid1, Qt::Key_Escape); }, Value()},
        {"Esc in the search text", [](auto &d) { QTest::keyClick(d.Word_Search, Qt::Key_Escape); }, Value()},
        {"Cancel button", [](auto &d) { d.B_Cancela->click(); }, Value()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        whenShown([&] {
            // The dialog opens with the focus in the search text, so it is moved to the grid
            // before the rows are walked.
            dialog->DBGrid1->setFocus();
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Down);
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Down);
            c.act(*dialog);
            // Read before whenShown() cancels a dialog left open; otherwise a key that did nothing
            // would pass as a way of cancelling.
            closed = !dialog->isVisible();
        });
        EXPECT_EQ(open(), c.expected);
        EXPECT_TRUE(closed);
    }
}

TEST_P(SearchDialog, EnterInTheSearchTextSearchesAndMovesToTheGridWhileF3LeavesTheFocus)
{
    // Each flag starts at the opposite of what is expected, so the test cannot pass if the action
    // did not run.
    bool enabledTyped = false, enabledCleared = true, visible = false;
    QString afterEnter, afterF3;
    QList<int> afterEnterRows, afterF3Rows;
    whenShown([&] {
        choose(Letters::Upper, 2, search::opIniciado);
        type("a");
        enabledTyped = dialog->B_Localiza->isEnabled();
        // Clearing the text has to disable the button again, not only the opening of the dialog.
        dialog->Word_Search->clear();
        enabledCleared = dialog->B_Localiza->isEnabled();
        type("ab");
        QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
        afterEnter = QApplication::focusWidget()->objectName();
        afterEnterRows = codes();
        type("aç");
        // The focus is put on a control that is neither the text nor the grid, so that F3 moving
        // it to either would be noticed.
        dialog->ComboBox1->setFocus();
        QTest::keyClick(dialog->ComboBox1, Qt::Key_F3);
        afterF3 = QApplication::focusWidget()->objectName();
        afterF3Rows = codes();
        visible = dialog->isVisible();
        // Sent to the grid although the focus is elsewhere. The search just made put the grid on
        // its first row, code 1, and that row is returned.
        QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(open(), Value(1)) << "Enter in the grid took its first row";
    EXPECT_TRUE(enabledTyped);
    EXPECT_FALSE(enabledCleared);
    EXPECT_EQ(afterEnter, "DBGrid1");
    EXPECT_EQ(afterEnterRows, (QList<int>{7, 8, 10}));
    EXPECT_EQ(afterF3, "ComboBox1");
    EXPECT_EQ(afterF3Rows, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(visible);
}

// The condition and the order are separate lines of the statement, and changing one must leave the
// other alone. The test searches, sorts twice by the same title, then searches again.
TEST_P(SearchDialog, SortKeepsTheSearchAndSearchKeepsTheOrder)
{
    QList<int> searched, sorted, sortedTwice, searchedAgain;
    QStringList sortedLines, searchedAgainLines;
    whenShown([&] {
        choose(Letters::Upper, 2, search::opContendo);
        type("a");
        dialog->B_Localiza->click();
        searched = codes();
        // Titles count from 0, so this is the price.
        clickTitle(2);
        sorted = codes();
        sortedLines = lines();
        clickTitle(2);
        sortedTwice = codes();
        type("aç");
        dialog->B_Localiza->click();
        searchedAgain = codes();
        searchedAgainLines = lines();
    });
    open();
    EXPECT_EQ(searched, (QList<int>{1, 2, 3, 4, 6, 7, 8, 10, 12}));
    // The prices run 2, 3.25, 4, 7.5, 8, 9, 10, 11 and 12.5. Codes 5, 9 and 11 stay out because
    // the search for "a" still applies.
    EXPECT_EQ(sorted, (QList<int>{6, 2, 8, 1, 10, 7, 12, 3, 4})) << "by price, the search kept";
    EXPECT_EQ(sortedTwice, sorted) << "always ascending";
    // Codes 1, 2 and 3 cost 7.5, 3.25 and 11, so code 2 comes first.
    EXPECT_EQ(searchedAgain, (QList<int>{2, 1, 3})) << "the new search keeps the price order";
    const QString condition = "WHERE UPPER(CAST(\"Descrição\" AS VARCHAR(4000))) LIKE :VALOR ESCAPE '\\'";
    // The first four lines are the wrapped statement and the marker of the condition; what follows
    // is the part a search or a sort can change.
    EXPECT_EQ(sortedLines.mid(4), (QStringList{condition, "/* Clausula ORDER BY */", "ORDER BY \"Preço\""}));
    EXPECT_EQ(searchedAgainLines.mid(4), sortedLines.mid(4));
}

TEST_P(SearchDialog, ColumnNamesWithQuotesAreDoubledInTheStatement)
{
    // The column is named Nome "curto", with quotes in the name itself. In SQL a quote inside a
    // quoted name is written twice, and the dialog has to do the same in its order line and in its
    // condition.
    const QString sql = "SELECT codigo AS \"Nome \"\"curto\"\"\", descricao AS \"Descrição\", preco AS \"Preço\" "
                        "FROM pick";
    QString opened, sortedBy;
    QList<int> found;
    whenShown([&] {
        opened = lines().last();
        // Sorted by price first, so that the search by the quoted name has to leave that order
        // alone: code 2 at 3.25 comes before code 1 at 7.5.
        clickTitle(2);
        choose(Letters::Same, 1, search::opMenorIgual);
        type("2");
        dialog->B_Localiza->click();
        found = codes();
        clickTitle(0);
        sortedBy = lines().last();
    });
    // The order column is given by its plain name, without doubled quotes; doubling them is left
    // to the dialog.
    open(search::opContendo, search::pgWordSearch, 1, 2, "Nome \"curto\"", sql);
    EXPECT_EQ(opened, "ORDER BY \"Nome \"\"curto\"\"\"");
    EXPECT_EQ(found, (QList<int>{2, 1})) << "ordered by price";
    EXPECT_EQ(sortedBy, "ORDER BY \"Nome \"\"curto\"\"\"");
}

// The same dialog is opened twice. The letter-case option carries over, while the search text, the
// condition and the operator start afresh, the last from the argument of open().
TEST_P(SearchDialog, ReopeningListsEveryRowWithAnEmptySearchText)
{
    whenShown([&] {
        choose(Letters::Lower, 2, search::opIniciado);
        type("ação");
        QTest::keyClick(dialog->Word_Search, Qt::Key_F3);
        EXPECT_EQ(codes(), (QList<int>{1, 2, 3}));
        // Three rows match, so the search left the dialog open and it has to be closed here.
        dialog->B_Cancela->click();
    });
    EXPECT_TRUE(open().isNull());

    QList<int> listed;
    QString text, focused, op;
    bool lower = false, enabled = false;
    QStringList shownLines;
    whenShown([&] {
        listed = codes();
        text = dialog->Word_Search->text();
        focused = QApplication::focusWidget()->objectName();
        lower = dialog->RadioMinuscula->isChecked();
        enabled = dialog->B_Localiza->isEnabled();
        op = dialog->ComboBox2->currentText();
        shownLines = lines();
    });
    open(search::opFinalizado);
    EXPECT_EQ(listed.size(), 12);
    EXPECT_EQ(text, "") << "the text typed for the last list is not this list's";
    EXPECT_EQ(focused, "Word_Search");
    EXPECT_TRUE(lower) << "the letter-case option is remembered";
    EXPECT_FALSE(enabled) << "nothing to search for yet";
    EXPECT_EQ(op, "Finalizado") << "the caller's default operator each time";
    EXPECT_EQ(shownLines, (QStringList{"SELECT * FROM (", Statement, ") PESQUISA", "/* Clausula WHERE */",
                                       "/* Clausula ORDER BY */", "ORDER BY \"Código\""}))
        << "no condition survives";
}

// In the list style the user only picks a row: the search panel and button are hidden, the grid
// takes the focus and the search command is disabled, so its F3 key does nothing.
TEST_P(SearchDialog, ListStyleHidesTheSearchAndFocusesTheGrid)
{
    // Counts how often the query is opened. Listing the rows takes one opening, and a search by F3
    // would add a second.
    int opens = 0;
    dialog->Query.beforeOpen = [&](db::Query &) { ++opens; };
    bool panel = true, button = true, command = true;
    QString focused;
    whenShown([&] {
        panel = dialog->Panel1->isVisible();
        button = dialog->B_Localiza->isVisible();
        command = dialog->Localizar1->isEnabled();
        focused = QApplication::focusWidget()->objectName();
        QTest::keyClick(dialog->DBGrid1, Qt::Key_F3);
        QTest::keyClick(dialog->DBGrid1, Qt::Key_Down);
        QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
    });
    // One step down from code 1 is code 2, and result column 2 is its description.
    EXPECT_EQ(open(search::opContendo, search::pgSingle, 2), Value("AÇÃO"));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(button);
    EXPECT_FALSE(command);
    EXPECT_EQ(focused, "DBGrid1");
    EXPECT_EQ(opens, 1) << "F3 does not search in the list style";
}

// A column named rowid serves as a key for the caller: it is hidden in the grid and missing from
// the list of searchable columns, yet it can be returned.
TEST_P(SearchDialog, RowidIsHiddenAndNotOfferedButCanBeTheResult)
{
    // The key is a hundred times the code, so that a result taken from the wrong column would be
    // seen.
    const QString sql = "SELECT codigo * 100 AS rowid, codigo AS \"Código\", descricao AS \"Descrição\" FROM pick";
    QStringList columns;
    QString selected;
    bool hidden = false;
    whenShown([&] {
        for (int i = 0; i < dialog->ComboBox1->count(); ++i)
            columns << dialog->ComboBox1->itemText(i);
        selected = dialog->ComboBox1->currentText();
        hidden = dialog->DBGrid1->isColumnHidden(0);
        type("abó");
        QTest::keyClick(dialog->Word_Search, Qt::Key_F3);
    });
    // Here the search column is 3, because open() counts the columns of the statement with the
    // hidden one included, and that has to select the second entry of the list. "abó" finds only
    // code 10, whose key is 1000.
    EXPECT_EQ(open(search::opContendo, search::pgWordSearch, 1, 3, "Código", sql), Value(1000));
    EXPECT_EQ(columns, (QStringList{"Código", "Descrição"}));
    EXPECT_EQ(selected, "Descrição");
    EXPECT_TRUE(hidden);
}

TEST_P(SearchDialog, EveryQueryRunsUnderTheBusyCursorAndRestoresIt)
{
    // The hook runs just before the query opens, so it sees the cursor as it is while the engine
    // works.
    QList<bool> busy;
    dialog->Query.beforeOpen = [&](db::Query &) {
        busy << (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
    };
    QList<bool> restored;
    whenShown([&] {
        // Already restored after the first listing, before the user can do anything.
        restored << !QGuiApplication::overrideCursor();
        type("a");
        dialog->B_Localiza->click();
        restored << !QGuiApplication::overrideCursor();
        clickTitle(1);
        restored << !QGuiApplication::overrideCursor();
    });
    open();
    // One opening each for the first listing, the search and the sort.
    EXPECT_EQ(busy, (QList<bool>{true, true, true}));
    EXPECT_EQ(restored, (QList<bool>{true, true, true}));
}

TEST_P(SearchDialog, ARejectedSearchShowsTheErrorAndLeavesTheDialogOpenWithAnEmptyGrid)
{
    // A table of its own, so that dropping it leaves the table of the other searches alone.
    run("CREATE TABLE gone (codigo INTEGER, nome VARCHAR(20))");
    run("INSERT INTO gone (codigo, nome) VALUES (1, 'um'), (2, 'dois')");
    QList<toolkit::ScriptedMessages::Shown> shown;
    bool visible = false, cursorBack = false;
    int rows = -1;
    whenShown([&] {
        // Dropped only now: the dialog could list the rows when it opened, and the search is the
        // first statement to fail.
        run("DROP TABLE gone"); // another session took the table away
        type("u");
        QTest::keyClick(dialog->Word_Search, Qt::Key_F3);
        // Copied at this moment, to show that the error was reported by the search and not later,
        // when the dialog closed.
        shown = messages.shown();
        visible = dialog->isVisible();
        rows = dialog->DBGrid1->model()->rowCount();
        cursorBack = !QGuiApplication::overrideCursor();
        // With no row to take, OK returns null.
        dialog->B_OK->click();
    });
    EXPECT_TRUE(open(search::opContendo, search::pgWordSearch, 1, 2, "", "SELECT codigo, nome FROM gone").isNull());
    // The engine's own words are shown, and they differ between the two.
    const QString error = GetParam() == Engine::Sqlite ? "no such table: gone" : "relation \"gone\" does not exist";
    EXPECT_EQ(shown, (QList<toolkit::ScriptedMessages::Shown>{{toolkit::MessageKind::Error, error}}));
    EXPECT_TRUE(visible);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(cursorBack);
    messages.clear();
}

// A failure while opening goes to the caller as an exception, with no window and no message box.
// The query must be closed and the cursor restored even though the call did not end normally.
TEST_P(SearchDialog, AFailingStatementRaisesBeforeTheDialogShows)
{
    bool shown = false;
    // whenShown() would not do here, as it reports a failure when the dialog does not become
    // active. This timer only notes whether the dialog was visible, and closes it if it was, so
    // that the test cannot hang.
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_THROW(open(search::opContendo, search::pgWordSearch, 1, 2, "", "SELECT * FROM missing"), db::Error);
    // The statement is valid but has four columns, so asking for the fifth as the result is
    // refused.
    EXPECT_THROW(open(search::opContendo, search::pgWordSearch, 5), std::out_of_range) << "no fifth column";
    // Neither call reached an event loop, so the timer is still waiting. It has to run now, while
    // the local variable it writes to exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialog->Query.isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Runs the whole set once for each engine, with the engine's name in the name of the test.
INSTANTIATE_TEST_SUITE_P(Engines, SearchDialog, testing_support::kEngines, testing_support::engineName);

} // namespace
