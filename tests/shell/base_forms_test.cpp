/*
 * Opens real form windows, sends them simulated key presses and window-state changes, and checks
 * where focus, text and visibility end up. Most cases share a fixture that fills one form and
 * waits until its window is active, because a widget holds keyboard focus only in an active
 * window; the two plain tests build their own form to control its contents or geometry. A counting
 * subclass keeps show events apart from the form's show step, so that an opening can be told from
 * a restore.
 */
#include "base_forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Counts the runs of its show step and every show event it gets.
class CountingForm : public shell::TF_Single_Form5 {
public:
    int shows = 0, showEvents = 0;

protected:
    void FormShow() override { ++shows; }
    void showEvent(QShowEvent *event) override
    {
        ++showEvents;
        shell::TF_Single_Form5::showEvent(event);
    }
};

// A screen with two fields, a memo and a record grid, shown and active.
class SingleForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(form.clientArea());
        // addWidget() reparents each widget to the client area, which from then on owns these raw
        // pointers.
        for (QWidget *w : std::initializer_list<QWidget *>{first, second, memo, grid})
            layout->addWidget(w);
        model.setColumnCount(3);
        model.setRowCount(2);
        grid->setModel(&model);
        form.show();
        form.activateWindow();
        // A fatal failure here keeps the test body from running, so no key is sent to an inactive
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    CountingForm form;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QPlainTextEdit *memo = new QPlainTextEdit;
    QTableView *grid = new QTableView;
    QStandardItemModel model;
};

TEST_F(SingleForm, FrameCarriesTheExitButton)
{
    EXPECT_EQ(form.B_Sair->text(), "&Sair");
    EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a tela");
    EXPECT_EQ(form.B_Sair->objectName(), "B_Sair");
    shell::TF_Global_Form5 root;
    EXPECT_EQ(root.windowTitle(), QString::fromUtf8("<Inserir um Título>"));
}

TEST_F(SingleForm, EnterInAFieldMovesOnAndInsertsNothing)
{
    first->setFocus();
    first->setText("abc");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "abc");
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(form.isVisible()) << "Enter is no default-button press";
}

// Buttons and tab bars are reached by Tab, their keys and the mouse; Enter goes on to the next
// field, which shows its focus mark, and comes back round when there is no other.
TEST(EnterWalk, SkipsButtonsAndTabBarsAndShowsTheFieldItReaches)
{
    shell::TF_Single_Form5 form;
    auto *field = new QLineEdit;
    auto *pick = new QToolButton;
    // Strong focus makes the button a real candidate, so passing over it is the walk's doing.
    pick->setFocusPolicy(Qt::StrongFocus);
    auto *tabs = new QTabWidget;
    auto *page = new QWidget;
    auto *option = new QRadioButton("Opção", page);
    option->setChecked(true);
    tabs->addTab(page, "Página");
    auto *layout = new QVBoxLayout(form.clientArea());
    for (QWidget *w : std::initializer_list<QWidget *>{field, pick, tabs})
        layout->addWidget(w);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), option);
    // Qt sets this attribute on the top-level window when focus moves for a keyboard reason such
    // as Tab; a plain setFocus() call would leave it unset.
    EXPECT_TRUE(form.testAttribute(Qt::WA_KeyboardFocusChange)) << "the radio button draws its focus mark";
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QLineEdit *>()) << "round to the first field";
}

// A window larger than its screen opens whole on it, with room kept above it for the title bar
// the window manager adds.
TEST(WindowPlacement, AWindowLargerThanItsScreenOpensWholeOnIt)
{
    shell::TF_Single_Form5 form;
    const QRect available = form.screen()->availableGeometry();
    // The request starts 50 pixels left of and 40 above the available area and ends 250 past its
    // right edge and 160 past its bottom, so all four sides need correcting.
    form.setGeometry(available.left() - 50, available.top() - 40, available.width() + 300, available.height() + 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect placed = form.geometry();
    // geometry() leaves out the window frame, so the title bar has to fit between the available
    // top and this value.
    EXPECT_GE(placed.top(), available.top() + 32) << "the title bar's room";
    EXPECT_GE(placed.left(), available.left());
    EXPECT_LE(placed.right(), available.right());
    EXPECT_LE(placed.bottom(), available.bottom());
}

TEST_F(SingleForm, EnterInAMemoIsALineBreak)
{
    memo->setFocus();
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    EXPECT_EQ(memo->toPlainText(), "a\nb");
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(SingleForm, EnterInARecordGridWalksItsColumnsAndWraps)
{
    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    // With three columns, the walk from column 1 goes to 2 and then back to 0, staying on row 1
    // and inside the grid.
    EXPECT_EQ(grid->currentIndex().column(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(SingleForm, EscapeDoesWhatTheExitButtonDoesFromAnyField)
{
    int extraHandlerRuns = 0;
    // Connected to the button's own signal, so the count rises only if Escape goes through a click
    // and does not just close the form.
    QObject::connect(form.B_Sair, &QToolButton::clicked, [&] { ++extraHandlerRuns; });
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(extraHandlerRuns, 1) << "a derived form's handler on the button runs too";
}

TEST_F(SingleForm, ShowStepRunsOncePerOpeningNotOnARestore)
{
    EXPECT_EQ(form.shows, 1);
    form.setWindowState(Qt::WindowMinimized);
    form.setWindowState(Qt::WindowNoState);
    // The opening in SetUp gave the first show event and the restore gives the second, while the
    // show step stays at one run.
    EXPECT_EQ(form.showEvents, 2) << "the window system showed it again";
    EXPECT_EQ(form.shows, 1) << "a restore is no new opening";
    form.close();
    form.show();
    EXPECT_EQ(form.shows, 2) << "opened again";
}

} // namespace
