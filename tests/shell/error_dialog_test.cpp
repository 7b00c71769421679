/*
 * Checks how TF_Erro turns an exception into what the user sees, run once per engine in kEngines
 * on a freshly opened suite database. An ordinary error opens a modal dialog inside Translate, so
 * a test sets watcher->action first and the action reads or clicks the dialog from within its
 * event loop. An error carrying the CTB_ONLINE marker takes another path: pending inconsistencies
 * are recorded, shown through a list from the factory and then cleared. FakeList and failIn let a
 * test look into that path or break it at a chosen step. Lost connections are reported later, from
 * the event loop, so those tests wait for the dialog.
 */
#include "error_dialog.h"

#include "database.h"
#include "engines.h"
#include "error.h"
#include "guard.h"
#include "messages.h"
#include "pictures.h"
#include "query.h"
#include "suite_fixture.h"
#include "printers.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using db::Engine;
using shell::TF_Erro;

namespace {

const QString Duplicate = QStringLiteral("duplicate key value violates unique constraint \"pk_lote\"");
// What the memo must show for Duplicate, while sMensagemTecnica keeps the raw text. The same pair
// is used for each engine, so the expected wording does not vary with the connection.
const QString DuplicateWorded = QString::fromUtf8("Já existe um registro com estes dados. A operação não foi gravada.");

// Runs the test's action once the dialog is up, then closes it if the action left it open.
// Counts every showing, so a test can also tell that the dialog never appeared.
class WhileShown : public QObject {
public:
    // As an event filter on the dialog it sees the Show event without the dialog knowing about it.
    // It keeps only a reference, so it has to go before the dialog does.
    explicit WhileShown(QDialog &dialog) : dialog_(dialog) { dialog.installEventFilter(this); }

    // Stays set from one showing to the next until a test replaces it. Actions capture the test's
    // locals by reference, so a showing must be over before those locals leave scope. When empty,
    // the dialog is simply closed.
    std::function<void()> action;
    int shown = 0;

protected:
    // Show arrives while the dialog is still being made visible, before its modal loop runs. The
    // zero timer puts the work off until that loop turns, and with this as its context it is
    // dropped if the watcher is destroyed first. Returning false lets the dialog handle the event
    // as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, [this] {
                // Key clicks and the active modal widget depend on the window being active. A
                // timeout is recorded as a failure without returning, because the dialog must
                // still be closed below or the modal call would never come back.
                if (!QTest::qWaitForWindowActive(&dialog_))
                    ADD_FAILURE() << "the dialog never became active";
                else if (action)
                    action();
                // The fallback close gives the result Rejected. A test that expects Accepted
                // therefore also proves that its own action closed the dialog.
                if (dialog_.isVisible())
                    dialog_.reject();
            });
        }
        return false;
    }

private:
    QDialog &dialog_;
};

// Shared state for the tests: the switches failIn and listAnswer steer the fake list, while
// listedRows and listsReleased record what was done with it.
class ErrorDialog : public ::testing::TestWithParam<Engine> {
protected:
    // Stands in for the accounting list: lists the recorded descriptions as a list would.
    class FakeList : public shell::InconsistencyList {
    public:
        explicit FakeList(ErrorDialog &test) : test_(test) {}
        // Counted in the destructor, so a test can tell that the list was let go even when reopen
        // or showModal threw.
        ~FakeList() override { ++test_.listsReleased; }

        // Reads the rows at the moment of the call, which is how a test learns that the pending
        // inconsistencies had been recorded by then. The answer is whether there are rows, unless
        // listAnswer is set: with one row recorded and listAnswer false, it returns false.
        bool reopen() override
        {
            if (test_.failIn == Step::Reopen)
                throw db::Error(QStringLiteral("falha ao reabrir a lista"));
            rows_ = test_.recorded();
            return test_.listAnswer.value_or(!rows_.isEmpty());
        }

        // Notes the rows before it may throw, so a showing that fails is still counted as
        // attempted.
        void showModal() override
        {
            test_.listedRows << rows_;
            if (test_.failIn == Step::Show)
                throw db::Error(QStringLiteral("falha ao mostrar a lista"));
        }

    private:
        ErrorDialog &test_;
        QStringList rows_;
    };

    // The point at which the accounting path is made to throw. Create fails in the factory, before
    // a list exists; the other two fail inside a living list.
    enum class Step { None, Create, Reopen, Show };

    // The factory reads failIn when it is called, not when the dialog is built, so a test can
    // choose the failing step after SetUp and change it between errors.
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(GetParam()));
        dialog = std::make_unique<TF_Erro>(database, [this]() -> std::unique_ptr<shell::InconsistencyList> {
            if (failIn == Step::Create)
                throw db::Error(QStringLiteral("falha ao criar a lista"));
            return std::make_unique<FakeList>(*this);
        });
        watcher = std::make_unique<WhileShown>(*dialog);
    }

    void TearDown() override
    {
        // The watcher refers to the dialog and so goes first. Both are gone before the database
        // and the scripted messages, which are members and outlive TearDown.
        watcher.reset();
        dialog.reset();
    }

    // Inconsistencies the suite's accounting left pending for this session.
    void stagePending(const QStringList &descriptions)
    {
        // Numbering restarts with each call: two descriptions get keys 100 and 101, and the next
        // batch begins at 100 again. The tests stage a new batch only after the previous one has
        // been cleared.
        int key = 100;
        for (const QString &description : descriptions)
            testing_support::exec(database,
                                  "INSERT INTO velda_fis.inconsistencia_pendente "
                                  "(codigo_empresa, chave, especie, documento, descricao_erro) "
                                  "VALUES (1, :K, 'NF-e', '000123', :D)",
                                  {{"K", key++}, {"D", description}});
    }

    // Reads the table that the pending rows are moved into, ordered by its id so that the result
    // can be compared with the staged descriptions in sequence.
    QStringList recorded()
    {
        db::Query q(database);
        q.sql() << "SELECT descricao_erro FROM velda_fis.inconsistencia_contabilizacao "
                   "ORDER BY id_inconsistencia_contabilizacao";
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << q.field("descricao_erro").toText();
        return rows;
    }

    // Rows still waiting to be recorded; zero after an accounting error, untouched by any other
    // kind.
    qint64 pendingCount()
    {
        return testing_support::scalar(database, "SELECT COUNT(*) FROM velda_fis.inconsistencia_pendente").toInt();
    }

    // Wraps the error in an exception_ptr without throwing it. For an ordinary error the call
    // returns only once the dialog has closed, so results can be checked on the next line.
    void translate(const QString &message) { dialog->Translate(std::make_exception_ptr(db::Error(message))); }

    // Declared before the dialog, which holds on to it, so that it is destroyed later.
    db::Database database;
    // Collects what goes out through message boxes instead of the dialog. An empty transcript
    // shows that nothing was reported a second way.
    toolkit::ScriptedMessages messages;
    std::unique_ptr<TF_Erro> dialog;
    std::unique_ptr<WhileShown> watcher;

    Step failIn = Step::None;
    std::optional<bool> listAnswer; // overrides what the list says about its rows
    QList<QStringList> listedRows;  // rows of each list shown
    int listsReleased = 0;
};

// Modality and the clipboard are read inside the action, while the dialog is open; after Translate
// returns there is no active modal widget left to compare.
TEST_P(ErrorDialog, ShowsTheDatabasesWordingModallyAndCopiesTheFiveLines)
{
    QString memo, clipboard;
    bool modal = false;
    watcher->action = [&] {
        testing_support::keepPicture(*dialog, QStringLiteral("error_dialog"));
        modal = QApplication::activeModalWidget() == dialog.get();
        memo = dialog->Memo1->toPlainText();
        dialog->Copiarinformaestcnicas1->trigger();
        clipboard = QGuiApplication::clipboard()->text();
        // OK closes the dialog with Accepted, so the watcher finds it hidden and does not reject
        // it.
        dialog->SpeedButton1->click();
    };
    translate(Duplicate);

    EXPECT_EQ(watcher->shown, 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(memo, DuplicateWorded);
    EXPECT_EQ(dialog->sMensagemTecnica, Duplicate);
    // A title and the shown text, a blank line, then a title and the engine's own text, each
    // ending in a line break.
    EXPECT_EQ(clipboard, QString::fromUtf8("****** Mensagem Exibida ******\n"
                                           "Já existe um registro com estes dados. A operação não foi gravada.\n"
                                           "\n"
                                           "****** Mensagem Técnica ******\n"
                                           "duplicate key value violates unique constraint \"pk_lote\"\n"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(messages.transcript(), "");
}

TEST_P(ErrorDialog, LooksAndClosesAsTheOldDialogDid)
{
    EXPECT_EQ(dialog->objectName(), "F_Erro");
    EXPECT_EQ(dialog->windowTitle(), "Mensagem");
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->size(), QSize(479, 208));
    EXPECT_EQ(dialog->SpeedButton1->text(), "&OK");
    EXPECT_TRUE(dialog->Memo1->isReadOnly());
    EXPECT_EQ(dialog->Memo1->palette().color(QPalette::Text), QColor(0, 0, 128));
    QStringList menu;
    for (QAction *action : dialog->PopupMenu1->actions())
        menu << action->objectName() + "=" + action->text();
    EXPECT_EQ(menu, (QStringList{QString::fromUtf8("Copiarinformaestcnicas1=Copiar informações técnicas"),
                                 "Fechar1=Fechar"}));

    bool closedByEnter = false;
    // The key is sent to the read-only memo, not to the button, since that is where a user's focus
    // may be. Visibility is noted at once, because the watcher would close a dialog that is still
    // open and hide the difference.
    watcher->action = [&] {
        QTest::keyClick(dialog->Memo1, Qt::Key_Return);
        closedByEnter = !dialog->isVisible();
    };
    translate("qualquer falha");
    EXPECT_TRUE(closedByEnter) << "Enter (Fechar1) closes the dialog from the memo";
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_P(ErrorDialog, ASecondErrorReplacesTheFirstsMessages)
{
    // Runs without an action, so the watcher closes this first showing by itself and leaves its
    // texts behind for the second error to replace.
    translate(Duplicate);
    QString memo;
    int lines = 0;
    watcher->action = [&] {
        memo = dialog->Memo1->toPlainText();
        // Each line break starts a new block in the memo, so two blocks mean the break was not
        // flattened into a space.
        lines = dialog->Memo1->blockCount();
    };
    // Not a message the database words: shown as it came, its line break kept.
    const QString second = QString::fromUtf8("Saldo insuficiente no lote 12.\nVerifique o estoque.");
    translate(second);

    EXPECT_EQ(memo, second);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(dialog->sMensagemTecnica, second);
    // With no wording found, the same text fills both sections, and its inner line break survives
    // in each.
    EXPECT_EQ(dialog->technicalInformation(),
              QString::fromUtf8("****** Mensagem Exibida ******\n") + second + "\n\n"
                  + QString::fromUtf8("****** Mensagem Técnica ******\n") + second + "\n");
}

TEST_P(ErrorDialog, WhenTheTranslationItselfFailsTheRawMessageIsShown)
{
    database.disconnect(); // as after a lost connection: the wording query cannot run
    QString memo;
    watcher->action = [&] { memo = dialog->Memo1->toPlainText(); };
    const QString lost = QStringLiteral("server closed the connection unexpectedly");
    translate(lost);
    // One showing only: the failed wording query must not raise a dialog of its own on top of the
    // original error.
    EXPECT_EQ(watcher->shown, 1);
    EXPECT_EQ(memo, lost);
    EXPECT_EQ(dialog->sMensagemTecnica, lost);
}

TEST_P(ErrorDialog, ALostConnectionShowsItsClientSideWordingAndKeepsTheEnginesText)
{
    database.disconnect(); // nothing may be asked of the server that is gone
    QString memo;
    watcher->action = [&] { memo = dialog->Memo1->toPlainText(); };
    const QString worded = QString::fromUtf8("A conexão com o banco de dados foi perdida. Feche a tela e entre "
                                             "novamente no sistema.");
    const QString raw = QStringLiteral("terminating connection due to administrator command");
    // The exception carries two texts. The first is already worded for the user and goes to the
    // memo, the second is the engine's and becomes the technical message.
    dialog->Translate(std::make_exception_ptr(db::ConnectionLost(worded, raw)));
    // The message for a lost connection waits for the event loop, so the loop has to turn before
    // the memo is looked at.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->shown == 1; }));
    EXPECT_EQ(memo, worded);
    EXPECT_EQ(dialog->sMensagemTecnica, raw);
    EXPECT_TRUE(dialog->technicalInformation().contains(raw));
}

// One user action meets the lost connection in every statement it still runs: one message
// says so, after the action's event, centred on the window the action was in.
TEST_P(ErrorDialog, ALostConnectionIsSaidOncePerActionOverTheWindowItHappenedIn)
{
    database.disconnect();
    QWidget window;
    window.setGeometry(300, 200, 640, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QPoint centre;
    watcher->action = [&] { centre = dialog->frameGeometry().center(); };
    // From here on, what runGuarded catches goes to the dialog. The handler is global to the
    // toolkit, hence the previous one is kept and put back below.
    const toolkit::UnhandledErrorHandler previous = toolkit::setUnhandledErrorHandler(dialog->unhandledErrorHandler());
    const auto lost = [] {
        throw db::ConnectionLost(QStringLiteral("A conexão com o banco de dados foi perdida."), QStringLiteral("raw"));
    };
    // Running from a timer makes both losses part of a single event, as they would be in one user
    // action.
    QTimer::singleShot(0, &window, [&] {
        // A tab change: the field left and the new tab's search both meet the loss.
        toolkit::runGuarded(lost);
        EXPECT_EQ(watcher->shown, 0) << "not in the middle of the action";
        toolkit::runGuarded(lost);
    });
    // Waits for the closing as well as the showing, so the action has stored the centre by the
    // time it is compared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->shown > 0 && !dialog->isVisible(); }));
    // Gives a second, unwanted message time to appear before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(watcher->shown, 1);
    // Allows two pixels in total across both axes, enough for rounding when halving frame sizes.
    EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 2);

    toolkit::runGuarded(lost); // the next action says it again
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->shown == 2; }));
    toolkit::setUnhandledErrorHandler(previous);

    // With the window gone, the next message keeps no tie to it.
    window.close();
    // Seeded with the window's own handle instead of null, so that the null expected at the end
    // has to come from the action.
    QWindow *transientParent = window.windowHandle();
    watcher->action = [&] { transientParent = dialog->windowHandle()->transientParent(); };
    // Any standard exception is accepted, and this one is shown within the call: the count goes
    // from two to three with no wait in between.
    dialog->Translate(std::make_exception_ptr(std::runtime_error("after the window")));
    EXPECT_EQ(watcher->shown, 3);
    EXPECT_EQ(transientParent, nullptr);
}

TEST_P(ErrorDialog, InstalledAsTheUnhandledHandlerItShowsWhatAGuardedHandlerRaises)
{
    const toolkit::UnhandledErrorHandler previous = toolkit::setUnhandledErrorHandler(dialog->unhandledErrorHandler());
    QString memo;
    watcher->action = [&] { memo = dialog->Memo1->toPlainText(); };
    toolkit::runGuarded([] { throw db::Error(Duplicate); });
    toolkit::runGuarded([] { toolkit::silentAbort(); });
    // Put back before the checks, so the dialog is no longer installed when TearDown destroys it.
    toolkit::setUnhandledErrorHandler(previous);

    EXPECT_EQ(watcher->shown, 1) << "a silent abort shows nothing";
    EXPECT_EQ(memo, DuplicateWorded);
    EXPECT_EQ(messages.transcript(), "");
}

TEST_P(ErrorDialog, AnAccountingErrorListsTheRecordedInconsistenciesInsteadAndResetsThem)
{
    translate(Duplicate); // the technical message an accounting error must leave alone
    // Discards the showing caused by the line above; what follows must add none.
    watcher->shown = 0;
    // The marker anywhere in the text, and only in capitals.
    const QStringList accountingErrors = {
        "CTB_ONLINE: lançamento recusado",
        "ORA-20001: erro na contabilização (CTB_ONLINE) do documento 123",
        "lançamento recusado pela CTB_ONLINE",
    };
    // Each round stages its own two rows and starts with an empty listedRows, so a row left over
    // from the round before would show up in the comparison.
    for (const QString &error : accountingErrors) {
        SCOPED_TRACE(error.toStdString());
        listedRows.clear();
        stagePending({"Conta contábil 1.1.01 sem saldo", QString::fromUtf8("Centro de custo inválido")});
        translate(error);
        EXPECT_EQ(listedRows, (QList<QStringList>{{"Conta contábil 1.1.01 sem saldo",
                                                   QString::fromUtf8("Centro de custo inválido")}}));
        // The list did see both rows when it reopened, so an empty table now means they were
        // deleted after being shown.
        EXPECT_EQ(recorded(), QStringList());
        EXPECT_EQ(pendingCount(), 0);
    }
    // Three errors, one list made and released for each.
    EXPECT_EQ(listsReleased, 3);
    EXPECT_EQ(watcher->shown, 0) << "no error dialog on the accounting path";
    // The dialog still holds the texts of the earlier error, in both the technical message and the
    // memo.
    EXPECT_EQ(dialog->sMensagemTecnica, Duplicate);
    EXPECT_EQ(dialog->Memo1->toPlainText(), DuplicateWorded);
    EXPECT_EQ(messages.transcript(), "");

    stagePending({"Conta contábil 1.1.01 sem saldo"});
    translate("ctb_online: lançamento recusado");
    EXPECT_EQ(watcher->shown, 1) << "the marker is case-sensitive";
    // The row staged above is still pending, because an ordinary error neither records nor clears
    // inconsistencies.
    EXPECT_EQ(pendingCount(), 1);
}

TEST_P(ErrorDialog, AnAccountingErrorWithNothingToListShowsNoWindowAndStillResets)
{
    // Nothing is staged, so the list finds no rows and answers false without help from listAnswer.
    translate("CTB_ONLINE: nada a listar");
    // A list that finds nothing although rows were recorded: the state is reset all the same.
    stagePending({"Conta contábil 1.1.01 sem saldo"});
    listAnswer = false;
    translate("CTB_ONLINE: nada a listar");

    EXPECT_EQ(listedRows, QList<QStringList>());
    // Both lists were created and released even though neither was shown.
    EXPECT_EQ(listsReleased, 2);
    EXPECT_EQ(watcher->shown, 0);
    EXPECT_EQ(messages.transcript(), "");
    EXPECT_EQ(recorded(), QStringList());
    EXPECT_EQ(pendingCount(), 0);
}

// Whichever step throws, the recorded and pending rows must be gone, and the failure itself is
// reported through a message box and not the error dialog.
TEST_P(ErrorDialog, AFailureOnTheAccountingPathCleansUpAndIsReported)
{
    const struct {
        Step step;
        const char *failure;
        // Lists expected to be destroyed: none when the factory throws, since no list was ever
        // made, and one when the list itself throws.
        int released;
    } cases[] = {
        {Step::Create, "falha ao criar a lista", 0},
        {Step::Reopen, "falha ao reabrir a lista", 1},
        {Step::Show, "falha ao mostrar a lista", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failure);
        failIn = c.step;
        listsReleased = 0;
        // The transcript accumulates, so without clearing it the second case would still contain
        // the first case's failure.
        messages.clear();
        stagePending({"Conta contábil 1.1.01 sem saldo"});
        translate("CTB_ONLINE: lançamento recusado");
        EXPECT_EQ(messages.transcript(), QStringLiteral("Error: ") + c.failure);
        EXPECT_EQ(listsReleased, c.released);
        EXPECT_EQ(recorded(), QStringList());
        EXPECT_EQ(pendingCount(), 0);
        EXPECT_EQ(watcher->shown, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ErrorDialog, testing_support::kEngines, testing_support::engineName);

} // namespace
