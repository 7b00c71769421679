/*
 * Drives the label inquiry through its real windows, against the small plant, on the engines the
 * suite is instantiated for. The screens are modal and block their caller, so a timer inside the
 * blocked call finds the active window, runs the test's checks and closes it. The fixture builds
 * database, plant and form in that order and turns errors that reach the handler into test
 * failures; tests make a new form when they need another label or language. Message boxes of the
 * label module are real windows caught by the timer, while other messages land in a scripted list
 * that must be empty at the end.
 */
#include "choices.h"
#include "consulta_etiqueta.h"
#include "consulta_etiqueta_detalhe.h"
#include "consulta_etiqueta_enderecamento.h"
#include "data_grid.h"
#include "database.h"
#include "engines.h"
#include "guard.h"
#include "history_panel.h"
#include "impressao_etiquetas_mensagem.h"
#include "inquiry_plant.h"
#include "messages.h"
#include "marked_language.h"
#include "pictures.h"
#include "suite_fixture.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using db::Engine;
using inquiry::TF_ConsultaEtiqueta;
using inquiry::TF_ImpressaoEtiquetasMensagem;

namespace {

using inquiry_test::u;

// Runs `trigger` while a timer hands every modal window that comes up to `handle`; the window is
// closed when `handle` says it is done with it.
void withModals(const std::function<void()> &trigger, const std::function<bool(QWidget &)> &handle)
{
    // The timer lives as long as this call, so polling stops when `trigger` returns. A look that
    // finds no visible modal window does nothing and the next one comes 5 ms later.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && handle(*modal))
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
    });
    // Has to start before `trigger`, which blocks in the modal window's own event loop; the
    // timeouts are delivered from that loop. If `handle` does not answer true and nothing else
    // closes the window, the call does not return.
    timer.start();
    trigger();
}

// Both ends count: "[Consulta Etiqueta]" is marked, whereas "[Usuário: ]maria" is not, because its
// data part lies outside the brackets.
bool isMarked(const QString &text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

// The captions under `window` (labels, buttons, group box titles) that read unmarked, leaving out
// the widgets `isData` says show database text; "name=caption" joined by "|".
std::string unmarkedCaptions(const QWidget &window, const std::function<bool(const QWidget &)> &isData)
{
    QStringList unmarked;
    // Empty captions are passed over, as there is nothing to translate in them. The object name
    // goes into the result so that a failed comparison with "" names the widget at fault.
    const auto look = [&](const QWidget *widget, const QString &caption) {
        if (!caption.isEmpty() && !isMarked(caption) && !isData(*widget))
            unmarked << widget->objectName() + u'=' + caption;
    };
    // findChildren searches the whole tree below the window, so captions inside nested panels and
    // group boxes are covered too.
    for (const QLabel *label : window.findChildren<QLabel *>())
        look(label, label->text());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        look(button, button->text());
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        look(box, box->title());
    return unmarked.join(u'|').toStdString();
}

// Reads the titles from the grid's model, so the result does not depend on which columns fit in
// the visible part of the view.
std::string unmarkedHeaders(const toolkit::DataGrid &grid)
{
    QStringList unmarked;
    for (int column = 0; column < grid.model().columnCount(); ++column) {
        const QString header = grid.model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!isMarked(header))
            unmarked << header;
    }
    return unmarked.join(u'|').toStdString();
}

// Gives each test its own suite, plant and form. A test starts with `open` or `openUntil` and does
// its checks in the callback, while the form is on screen.
class InquiryScreen : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // The order matters: the plant needs the adopted connection, and the form is made on a
        // database that already has its rows and its company.
        database.adopt(testing_support::openFreshSuite(GetParam()));
        inquiry_test::loadPlant(database, testing_support::suiteUser(GetParam()));
        form = std::make_unique<TF_ConsultaEtiqueta>(database);
        // An exception that reaches this handler would otherwise leave the test looking
        // successful, so it is recorded as a failure with its text. The earlier handler is kept
        // for TearDown.
        previousHandler = toolkit::setUnhandledErrorHandler([](const std::exception_ptr &error) {
            ADD_FAILURE() << "unhandled: " << toolkit::exceptionText(error).toStdString();
        });
    }

    void TearDown() override
    {
        // The handler is process-wide, so it is put back before the next test; this also drops a
        // lambda that captured a test's local variables.
        toolkit::setUnhandledErrorHandler(previousHandler);
        // A test that expects messages checks them and then calls clear(); a message left over
        // fails here.
        EXPECT_EQ(messages.transcript(), "") << "no box is expected unless a test looked at it";
    }

    // Opens the inquiry on `code` as the quality screen does; `whileOpen` runs once the label is
    // loaded. Returns the texts the label message box showed meanwhile.
    QStringList open(const QString &code, const std::function<void()> &whileOpen = {})
    {
        // Answering true on the first look makes the form close right after `whileOpen`, so the
        // callback runs once.
        return openUntil(code, [&] {
            if (whileOpen)
                whileOpen();
            return true;
        });
    }

    // The same, with `whileOpen` run again on every look until it answers true.
    QStringList openUntil(const QString &code, const std::function<bool()> &whileOpen)
    {
        QStringList shown;
        withModals([&] { form->AbrirFormModoConsulta(code); },
                   [&](QWidget &modal) {
                       // The label message box lies over the form and blocks it. Its text is noted
                       // and its button clicked; the answer is false because the click deals with
                       // the box and the form still has to get its look.
                       if (auto *box = qobject_cast<TF_ImpressaoEtiquetasMensagem *>(&modal)) {
                           shown << box->Panel1->text();
                           box->SpeedButton1->click();
                           return false;
                       }
                       // A visible search button means the form has not yet switched to the mode
                       // in which it was opened with a code; checks made now would see a
                       // half-prepared screen.
                       if (&modal != form.get() || form->btnLocalizar->isVisible())
                           return false; // still starting
                       return whileOpen();
                   });
        return shown;
    }

    // Members are destroyed in reverse order, so the form goes before the messages and the
    // database it was built on.
    db::Database database;
    toolkit::ScriptedMessages messages;
    std::unique_ptr<TF_ConsultaEtiqueta> form;
    toolkit::UnhandledErrorHandler previousHandler;
};

TEST_P(InquiryScreen, OpensTheLabelWithItsHistory)
{
    const QStringList shown = open(QStringLiteral("HIST000001"), [&] {
        EXPECT_EQ(form->edtCodBar->text(), QStringLiteral("HIST000001"));
        EXPECT_TRUE(form->edtCodBar->isReadOnly());
        EXPECT_FALSE(form->cbCodBarManual->isEnabled());
        EXPECT_TRUE(form->B_DetalhesEtiqueta->isEnabled());
        EXPECT_EQ(form->shownField(QStringLiteral("DESCRICAO")), QStringLiteral("1004 - Traseiro com osso"));
        // Net 118.5 plus tare 1.25 is 119.75, shown with three decimals and a decimal comma.
        EXPECT_EQ(form->shownField(QStringLiteral("PESO_BRUTO")), u("119,750"));
        EXPECT_EQ(form->shownField(QStringLiteral("DATA_ETIQUETA")), QStringLiteral("01/03/2024 10:00:00"));
        EXPECT_EQ(form->shownField(QStringLiteral("DATA_VALIDADE")), QStringLiteral("30/04/2024"));
        EXPECT_EQ(form->shownField(QStringLiteral("ENDERECO")), QStringLiteral("Rua B"));
        EXPECT_TRUE(form->pnlStatus->isVisible());
        // The newest event of this label is the requisition of 18/03/2024, later than the invoice
        // of 12/03/2024, and it names the status.
        EXPECT_EQ(form->pnlStatus->text(), QStringLiteral("Requisitada"));
        // Eight cards: production, block, release, declassification, deboning, shipping, invoicing
        // and requisition. The seven declassification reasons share one card.
        EXPECT_EQ(form->ctrlgrdOperacao->cardCount(), 8);
        QTest::qWait(50); // the cards' layouts settle before the picture
        testing_support::keepPicture(*form, QStringLiteral("inquiry-long-history"));
    });
    EXPECT_EQ(shown, QStringList{});
}

// Markup stored in the database is drawn as the characters it is made of, in the value labels,
// the address link and the history cards alike; nothing it names is loaded.
TEST_P(InquiryScreen, DatabaseTextIsShownAsPlainText)
{
    const QString product = QStringLiteral("<b>Traseiro</b><img src=\"/tmp/qc-inquiry.png\">");
    // The texts are changed before the form opens, because the label's values are read while it
    // loads.
    testing_support::exec(database, QStringLiteral("UPDATE velda_ven.produto SET descricao = :D WHERE sequencial_produto = 4"),
                          {{"D", product}});
    testing_support::exec(database, QStringLiteral("UPDATE velda_mat.endereco_almoxarifado SET descricao = '<i>Rua B</i>' "
                                                   "WHERE id_endereco_almoxarifado = 2"));
    testing_support::exec(database, QStringLiteral("UPDATE velda_ven.requisicao_produto SET usuario = '<u>maria</u>'"));
    open(QStringLiteral("HIST000001"), [&] {
        EXPECT_EQ(form->shownField(QStringLiteral("DESCRICAO")), QStringLiteral("1004 - ") + product);
        EXPECT_EQ(form->shownField(QStringLiteral("ENDERECO")), QStringLiteral("<i>Rua B</i>"));
        QStringList marked;
        // QLabel's default format guesses from the text and would render tags such as <b>, so a
        // label holding '<' must be set to plain text explicitly. Offenders are collected to be
        // listed in the failure.
        for (const QLabel *label : form->findChildren<QLabel *>())
            if (label->text().contains(u'<') && label->textFormat() != Qt::PlainText)
                marked << label->text();
        EXPECT_EQ(marked, QStringList{});
        const QList<QLabel *> lines = form->ctrlgrdOperacao->findChildren<QLabel *>();
        // Asks for the exact line as well: the check above would also pass if the history cards
        // were not there.
        EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QLabel *line) {
            return line->text() == u("Usuário: <u>maria</u>") && line->textFormat() == Qt::PlainText;
        }));
    });
}

// Numbers without a format of their own read as the grids show them: a decimal comma.
TEST_P(InquiryScreen, QuantityIsShownWithTheDecimalComma)
{
    // The last case also fixes that thousands get no separator: 1234.125 reads "1234,125", not
    // "1.234,125".
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"12.5", "12,5"}, {"3", "3"}, {"1234.125", "1234,125"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The number is placed in the statement as an SQL literal, so it keeps its decimal point
        // whatever the locale.
        testing_support::exec(database, QStringLiteral("UPDATE velda_pcp.lote_entrada SET quantidade = %1 "
                                                       "WHERE id_lote_entrada = 1")
                                            .arg(QLatin1String(c.stored)));
        form = std::make_unique<TF_ConsultaEtiqueta>(database);
        open(QStringLiteral("HIST000001"),
             [&] { EXPECT_EQ(form->shownField(QStringLiteral("QUANTIDADE")), QLatin1String(c.shown)); });
    }
}

TEST_P(InquiryScreen, StatusPanelTakesTheNewestOperationsColour)
{
    struct Case {
        const char *box;
        inquiry::StatusColour colour;
    };
    // One box per colour: the newest operation is a block for the first, plain production for the
    // second and a requisition for the third.
    for (const Case c : {Case{"BLOQ000007", inquiry::StatusColour::Red}, Case{"PROD000008", inquiry::StatusColour::Green},
                         Case{"HIST000001", inquiry::StatusColour::Grey}}) {
        SCOPED_TRACE(c.box);
        form = std::make_unique<TF_ConsultaEtiqueta>(database);
        open(QString::fromLatin1(c.box), [&] {
            // The panel is coloured by style sheet, so the test looks for the colour's "#rrggbb"
            // name in it instead of comparing palettes.
            EXPECT_TRUE(form->pnlStatus->styleSheet().contains(inquiry::colourOf(c.colour).name()))
                << form->pnlStatus->styleSheet().toStdString();
        });
    }
}

TEST_P(InquiryScreen, BadCodesEndInTheMessageBox)
{
    // Company 2 prints its factory code: a 38-digit code is then too short for the box number.
    testing_support::exec(database, QStringLiteral("SELECT velda_set_empresa(2)"));
    // In the 38-digit layout the box number takes positions 27 to 36 and the factory code 37 to
    // 39, one more than the code has.
    EXPECT_EQ(open(QStringLiteral("01078912345678901524031510000010001700")), QStringList{u("Código de barra inválido !")});
    EXPECT_FALSE(form->Q_LoteEntrada.isActive()) << "nothing else is loaded";

    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    // Ten characters match the layout that is box number throughout, so this code is well formed
    // and fails in the lookup instead. The field is emptied afterwards and the details button
    // stays disabled.
    EXPECT_EQ(open(QStringLiteral("NOPE000099")), QStringList{u("Caixa não localizada !")});
    EXPECT_EQ(form->edtCodBar->text(), QString());
    EXPECT_FALSE(form->B_DetalhesEtiqueta->isEnabled());

    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    EXPECT_EQ(open(QStringLiteral("1234")), QStringList{u("Caixa não localizada !")}) << "a length without a layout";
}

// The inquiry in each language of the catalogues the build compiles: captions, and the message
// box's warning for a box that is not there.
TEST_P(InquiryScreen, SpeaksTheLanguageOfTheActiveCatalogue)
{
    const struct {
        int language;
        const char *title, *exit, *notFound;
    } cases[] = {
        {1, "Consulta Etiqueta", "<F10> &Sair", "Caixa não localizada !"},
        {2, "Consulta de etiqueta", "<F10> &Salir", "¡Caja no encontrada!"},
        {3, "Label inquiry", "<F10> &Exit", "Box not found!"},
    };
    for (const auto &c : cases) {
        // The catalogues last for one round of the loop. They are activated before the form is
        // made, since captions are looked up during construction.
        toolkit::LanguageCatalogues catalogues;
        ASSERT_TRUE(catalogues.activate(c.language));
        form = std::make_unique<TF_ConsultaEtiqueta>(database);
        EXPECT_EQ(form->windowTitle(), u(c.title));
        EXPECT_EQ(form->B_Sair->text(), u(c.exit));
        EXPECT_EQ(open(QStringLiteral("NOPE000099")), QStringList{u(c.notFound)}) << c.language;
    }
}

TEST_P(InquiryScreen, RestoringTheMinimizedWindowReadsTheCodeNoMore)
{
    testing_support::exec(database, QStringLiteral("SELECT velda_set_empresa(2)"));
    int looks = 0;
    // The first look minimizes and restores the window; the answer turns true on the fifth look,
    // so the event loop runs for several more intervals. A second reading of the code would add a
    // second message to `shown`.
    const QStringList shown = openUntil(QStringLiteral("01078912345678901524031510000010001700"), [&] {
        if (looks++ == 0) {
            form->setWindowState(Qt::WindowMinimized);
            form->setWindowState(Qt::WindowNoState);
        }
        return looks > 4; // time enough for the code to be read again
    });
    EXPECT_EQ(shown, QStringList{u("Código de barra inválido !")});
}

TEST_P(InquiryScreen, EmptyNumberOpensNothing)
{
    // Called without the modal helper, because the call must return at once: a number of blanks
    // counts as empty. A form that did open would block the test here.
    form->AbrirFormModoConsulta(QStringLiteral("   "));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->modoConsulta);
}

TEST_P(InquiryScreen, F9ReloadsTheBoxQuietlyAndF10Leaves)
{
    const QStringList shown = open(QStringLiteral("HIST000001"), [&] {
        // The stored quantity was 1 when the label was loaded, so a 3 on screen can come just from
        // the reload by F9.
        testing_support::exec(database, QStringLiteral("UPDATE velda_pcp.lote_entrada SET quantidade = 3 WHERE id_lote_entrada = 1"));
        EXPECT_FALSE(form->btnLocalizar->isVisible());
        QTest::keyClick(form.get(), Qt::Key_F9);
        EXPECT_EQ(form->shownField(QStringLiteral("QUANTIDADE")), QStringLiteral("3"));
        QTest::keyClick(form.get(), Qt::Key_F10);
        EXPECT_FALSE(form->isVisible()) << "F10 leaves the screen";
    });
    EXPECT_EQ(shown, QStringList{});
}

TEST_P(InquiryScreen, AddressLinkOpensTheMovements)
{
    bool viewShown = false;
    open(QStringLiteral("HIST000001"), [&] {
        // A second helper runs inside the first one's callback. Qt does not fire a timer again
        // while its timeout is still being handled, so the outer helper stays quiet and the inner
        // one alone sees the new window.
        withModals([&] { form->lblEnderecoClick(); },
                   [&](QWidget &modal) {
                       auto *view = qobject_cast<inquiry::TF_ConsultaEtiquetaEnderecamento *>(&modal);
                       if (!view)
                           return false;
                       viewShown = true;
                       EXPECT_EQ(view->Q_Enderecamento.recordCount(), 3);
                       EXPECT_EQ(view->windowTitle(), u("Movimentação de Endereçamento"));
                       testing_support::keepPicture(*view, QStringLiteral("inquiry-addressing"));
                       return true;
                   });
    });
    // The checks on the movements sit in a callback that would simply not run if the window failed
    // to appear; this flag turns that case into a failure.
    EXPECT_TRUE(viewShown);

    // A label with an address but no movements says so in the message box.
    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    QStringList shown;
    // Label 7 has address 1 but no row in the movements table, whose three rows belong to label 1.
    open(QStringLiteral("BLOQ000007"), [&] {
        withModals([&] { form->lblEnderecoClick(); },
                   [&](QWidget &modal) {
                       if (auto *box = qobject_cast<TF_ImpressaoEtiquetasMensagem *>(&modal))
                           shown << box->Panel1->text();
                       return true;
                   });
    });
    EXPECT_EQ(shown, QStringList{u("Etiqueta sem Histórico de Endereçamento!")});
}

TEST_P(InquiryScreen, AddressLinkHoverLook)
{
    open(QStringLiteral("HIST000001"), [&] {
        // The events are made by hand and sent directly, so the result does not depend on where
        // the real pointer is, and the look has changed by the time sendEvent returns.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(form->lblEndereco, &enter);
        EXPECT_TRUE(form->lblEndereco->font().bold());
        EXPECT_EQ(form->lblEndereco->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(form->lblEndereco, &leave);
        EXPECT_FALSE(form->lblEndereco->font().bold());
        EXPECT_TRUE(form->lblEndereco->font().underline());
        EXPECT_EQ(form->lblEndereco->cursor().shape(), Qt::ArrowCursor);
    });

    // Without an address the link does nothing: no look, no message, no window.
    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    open(QStringLiteral("PROD000008"), [&] {
        const QFont before = form->lblEndereco->font();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(form->lblEndereco, &leave);
        EXPECT_EQ(form->lblEndereco->font(), before);
        form->lblEnderecoClick();
        // The inquiry is still the topmost modal window, so the click opened nothing over it.
        EXPECT_EQ(QApplication::activeModalWidget(), form.get());
    });
}

TEST_P(InquiryScreen, DetailsShowTheTraceabilityOrSayThereIsNone)
{
    bool viewShown = false;
    open(QStringLiteral("OSSO000011"), [&] {
        withModals([&] { form->B_DetalhesEtiqueta->click(); },
                   [&](QWidget &modal) {
                       auto *view = qobject_cast<inquiry::TF_ConsultaEtiquetaDetalhe *>(&modal);
                       if (!view)
                           return false;
                       viewShown = true;
                       // Label 11 has three quarter rows in the plant. The grid is compared as
                       // well, to show that it passes on what the query found.
                       EXPECT_EQ(view->Q_LoteEntradaDetalhe.recordCount(), 3);
                       EXPECT_EQ(view->cxGridPrincipal->model().rowCount(), 3);
                       testing_support::keepPicture(*view, QStringLiteral("inquiry-traceability"));
                       return true;
                   });
    });
    EXPECT_TRUE(viewShown);

    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    // No modal helper is needed here: this warning goes to the scripted messages, which do not
    // block.
    open(QStringLiteral("PROD000008"), [&] { form->B_DetalhesEtiqueta->click(); });
    EXPECT_EQ(messages.texts(), QStringList{u("Etiqueta informada não possui detalhes!")});
    EXPECT_EQ(messages.shown().front().kind, toolkit::MessageKind::Warning);
    messages.clear();
}

TEST_P(InquiryScreen, DatabaseErrorsReachTheErrorHandler)
{
    QStringList errors;
    // Replaces the fixture's handler, which would report the expected error as a failure. TearDown
    // restores the one from before SetUp.
    toolkit::setUnhandledErrorHandler(
        [&](const std::exception_ptr &error) { errors << toolkit::exceptionText(error); });
    open(QStringLiteral("HIST000001"), [&] {
        // The table is dropped once the form has loaded, so opening succeeds and the click on the
        // address is what fails. A real mouse event is used so that the error takes the path
        // through Qt's event handling.
        testing_support::exec(database, QStringLiteral("DROP TABLE velda_pcp.enderecamento_caixa"));
        QTest::mouseClick(form->lblEndereco, Qt::LeftButton);
    });
    // Stops the test if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("enderecamento_caixa"))) << errors.front().toStdString();
}

// Every caption, hint, column title and message of the inquiry is looked up when its window is
// made; what the database wrote (values, status, history cards) never is.
TEST_P(InquiryScreen, CaptionsAndFixedWordsAreTranslatedAndDatabaseTextIsNot)
{
    // Only the inquiry's texts and the module's fixed words are marked: database text that went
    // through translation stands out.
    const testing_support::MarkedLanguage marking({"inquiry::", "shell::FixedWords"});
    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    // Widgets that show stored values are left out: those named "txt...", the address link, the
    // status panel and whatever lies inside the history cards.
    const auto isData = [this](const QWidget &widget) {
        return widget.objectName().startsWith(QStringLiteral("txt")) || &widget == form->lblEndereco
            || &widget == form->pnlStatus || form->ctrlgrdOperacao->isAncestorOf(&widget);
    };
    open(QStringLiteral("HIST000001"), [&] {
        EXPECT_EQ(form->windowTitle(), u("[Consulta Etiqueta]"));
        EXPECT_EQ(unmarkedCaptions(*form, isData), "");
        for (const QToolButton *button : {form->btnLocalizar, form->B_DetalhesEtiqueta, form->B_Recolhimento})
            EXPECT_TRUE(isMarked(button->toolTip())) << button->toolTip().toStdString();
        EXPECT_EQ(form->shownField(QStringLiteral("DESCRICAO")), QStringLiteral("1004 - Traseiro com osso"));
        EXPECT_EQ(form->pnlStatus->text(), QStringLiteral("[Requisitada]")) << "a status is a word of the module";
        QStringList cardTexts;
        for (const QLabel *label : form->ctrlgrdOperacao->findChildren<QLabel *>())
            cardTexts << label->text();
        // The caption is the module's, the user who did it is data.
        EXPECT_TRUE(cardTexts.contains(u("[Usuário: ]maria"))) << cardTexts.join(u'|').toStdString();
        // Just the end of the card's title is compared, so what precedes the operation's name does
        // not matter.
        EXPECT_TRUE(std::any_of(cardTexts.cbegin(), cardTexts.cend(),
                                [](const QString &t) { return t.endsWith(u("[Requisição]")); }))
            << cardTexts.join(u'|').toStdString();
    });

    form = std::make_unique<TF_ConsultaEtiqueta>(database);
    EXPECT_EQ(open(QStringLiteral("NOPE000099")), QStringList{u("[Caixa não localizada !]")});

    inquiry::TF_ConsultaEtiquetaDetalhe detail(database);
    EXPECT_TRUE(isMarked(detail.windowTitle()));
    EXPECT_EQ(unmarkedHeaders(*detail.cxGridPrincipal), "");
    // No label has id -1, so the call ends with the message and opens no window that would block
    // the test.
    detail.exibirDetalhes(db::Value(qint64(-1)), QDate(2024, 3, 1));
    EXPECT_EQ(messages.texts(), QStringList{u("[Etiqueta informada não possui detalhes!]")});
    messages.clear();

    inquiry::TF_ConsultaEtiquetaEnderecamento addressing(database);
    EXPECT_TRUE(isMarked(addressing.windowTitle()));
    EXPECT_EQ(unmarkedHeaders(*addressing.cxGrid1), "");

    TF_ImpressaoEtiquetasMensagem box;
    EXPECT_EQ(unmarkedCaptions(box, [](const QWidget &) { return false; }), "");
    EXPECT_EQ(box.N1->text(), u("[&Não]"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("F_ImpressaoEtiquetasMensagem")) << "the form's name, not a caption";
}

INSTANTIATE_TEST_SUITE_P(Engines, InquiryScreen, testing_support::kEngines, testing_support::engineName);

// The installation's WAV file is played when it exists; otherwise the beep, and never an error.
TEST(LabelMessageBox, SoundFromTheInstallationsFileElseBeep)
{
    // The folder and its file are removed when the test ends, so the sound file exists just for
    // the checks below.
    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("erro.wav"));
    {
        // 8 kHz mono 8-bit, 80 samples of silence.
        QFile file(wav);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray data;
        // WAV numbers are little-endian: 8000, or 0x1F40, is written as the bytes 40 1F 00 00.
        const auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
        const auto le16 = [&](quint16 v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
        data.append("RIFF");
        // The RIFF size leaves out its own first 8 bytes: 44 bytes of header plus 80 of sound make
        // 124, and 124 - 8 = 116 = 36 + 80.
        le32(36 + 80);
        data.append("WAVEfmt ");
        le32(16);
        le16(1);
        le16(1);
        le32(8000);
        // Bytes per second: 8000 samples of one byte on one channel. It has to agree with the
        // rate, the channels and the sample size around it.
        le32(8000);
        le16(1);
        le16(8);
        data.append("data");
        le32(80);
        // 8-bit WAV samples are unsigned, so silence is the middle value 0x80, not 0.
        data.append(QByteArray(80, char(0x80)));
        file.write(data);
    }
    TF_ImpressaoEtiquetasMensagem box;
    qputenv("QC_ERROR_SOUND", wav.toUtf8());
    box.SomErro();
    EXPECT_EQ(box.MediaPlayer1->source(), QUrl::fromLocalFile(wav));

    // A new box starts without a source; the first one still holds the file played above and could
    // not show that nothing was set.
    TF_ImpressaoEtiquetasMensagem other;
    qputenv("QC_ERROR_SOUND", folder.filePath(QStringLiteral("missing.wav")).toUtf8());
    other.SomErro();
    EXPECT_TRUE(other.MediaPlayer1->source().isEmpty()) << "a missing file beeps instead";
    qunsetenv("QC_ERROR_SOUND");
}

TEST(LabelMessageBox, EscClosesAsNo)
{
    TF_ImpressaoEtiquetasMensagem box;
    // Queued before exec() and run from its event loop, since exec() blocks until the box closes.
    // The key waits until the window is active, as it might not reach the box earlier.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("F_ImpressaoEtiquetasMensagem"));
}

} // namespace
