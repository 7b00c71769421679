/*
 * Exercises numeric and date edits by typing keys and moving the focus in a real window, then
 * checks text, value and signals. Much of the behaviour hangs on focus: leaving a numeric edit may
 * add thousands separators, and leaving a date edit checks the date and can hold the focus back. A
 * shared form supplies four edits in tab order. Warnings are either recorded by scripted message
 * boxes or clicked away in the real one.
 */
#include "lineedits.h"
#include "messages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "printers.h"

#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// A window with two numeric edits, a date and a trailing numeric edit, in that tab order.
struct Form {
    QWidget window;
    // The window is the parent of the four edits and deletes them, so the form needs no
    // destructor.
    NumEdit *first = new NumEdit(&window);
    NumEdit *second = new NumEdit(&window);
    DateEdit *date = new DateEdit(&window);
    NumEdit *last = new NumEdit(&window);

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(date), static_cast<QWidget *>(last)})
            layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus changes only take effect in an active window, so wait for it here. EXPECT is used
        // because ASSERT returns from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
};

// Callers pass digits only, as the mask skips its own slashes: "29022024" becomes 29/02/2024. The
// cursor goes to 0 so that the digits fill the mask from its start.
void typeDate(DateEdit *edit, const QString &digits)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->clear();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, digits);
}

} // namespace

TEST(NumEdit, TakesDigitsOnlyAndReadsGarbageAsZero)
{
    Form f;
    f.focus(f.first);
    // Each unwanted key is dropped by itself, and the digits around it join up to 12345.
    QTest::keyClicks(f.first, "12a3-4.5 ");
    EXPECT_EQ(f.first->text(), "12345");
    EXPECT_EQ(f.first->value(), 12345);
    EXPECT_EQ(f.first->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Text set by code is not filtered like typed keys. Outer spaces are ignored, but "12x" reads
    // as 0 and not 12, and a number too large for qint64 also gives 0.
    const struct {
        const char *text;
        qint64 value;
    } cases[] = {{"", 0}, {"0", 0}, {" 42 ", 42}, {"12x", 0}, {"abc", 0}, {"99999999999999999999", 0}};
    for (const auto &c : cases) {
        f.second->setText(c.text);
        EXPECT_EQ(f.second->value(), c.value) << c.text;
    }
    f.second->setValue(9876543210LL);
    EXPECT_EQ(f.second->text(), "9876543210");
    EXPECT_EQ(f.second->value(), 9876543210LL);
}

TEST(NumEdit, ThousandsSeparatorShowsOnlyWhileUnfocusedAndOnlyWhereSwitchedOn)
{
    Form f;
    f.first->setThousandsSeparator(true);
    f.focus(f.first);
    QTest::keyClicks(f.first, "1234567");
    // QTest sends keys straight to the given widget, so first keeps the focus and still shows
    // plain digits.
    QTest::keyClicks(f.second, "1234567"); // second has no separator
    EXPECT_EQ(f.first->text(), "1234567");

    f.focus(f.second);
    EXPECT_EQ(f.first->text(), "1.234.567");
    // The dots belong to the display only and must not disturb the value.
    EXPECT_EQ(f.first->value(), 1234567);
    QTest::keyClick(f.second, Qt::Key_Tab);
    EXPECT_EQ(f.second->text(), "1234567");

    f.focus(f.first); // back to plain digits for editing
    EXPECT_EQ(f.first->text(), "1234567");
    // Backspace removes one digit from the plain text, turning 1234567 into 123456, with no
    // separator in the way.
    QTest::keyClick(f.first, Qt::Key_End);
    QTest::keyClick(f.first, Qt::Key_Backspace);
    EXPECT_EQ(f.first->value(), 123456);

    f.focus(f.last);
    // A value set by code while the edit is unfocused gets its separators at once, without a focus
    // change.
    f.first->setValue(1000);
    EXPECT_EQ(f.first->text(), "1.000");
    f.first->setText("12.5"); // garbage written by code stays garbage
    EXPECT_EQ(f.first->value(), 0);
    f.first->setThousandsSeparator(false);
    f.first->setValue(1000);
    EXPECT_EQ(f.first->text(), "1000");
}

// The limit counts digits: the separators of the unfocused display never cut the number.
TEST(NumEdit, DigitLimitHoldsWholeNumbersBehindTheirSeparators)
{
    // With a limit of 9, digits from the tenth on are dropped, yet the display may take 11
    // characters, as in "123.456.789". With 4, typing "12345" keeps 1234. Eighteen nines still fit
    // in qint64.
    const struct {
        int maxDigits;
        const char *typed;
        const char *shown;
        qint64 value;
    } cases[] = {
        {9, "12345678", "12.345.678", 12345678},
        {9, "123456789", "123.456.789", 123456789},
        {9, "1234567890123", "123.456.789", 123456789},
        {4, "12345", "1.234", 1234},
        {18, "999999999999999999", "999.999.999.999.999.999", 999999999999999999LL},
    };
    Form f;
    f.first->setThousandsSeparator(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.first->setMaxDigits(c.maxDigits);
        f.focus(f.first);
        // Empties the number left by the previous case, which would otherwise use up the digit
        // limit.
        f.first->clear();
        QTest::keyClicks(f.first, c.typed);
        QTest::keyClick(f.first, Qt::Key_Tab);
        EXPECT_EQ(f.first->text(), c.shown);
        EXPECT_EQ(f.first->value(), c.value);
        f.focus(f.first); // editing again starts from the whole number
        EXPECT_EQ(f.first->value(), c.value);
    }
}

TEST(NumEdit, ExitFiresWhenFocusMovesInTheWindowButNotWhenTheWindowIsLeft)
{
    Form f;
    QSignalSpy exits(f.first, &LineEdit::exited);
    f.focus(f.first);

    QWidget elsewhere;
    elsewhere.show();
    // Activating another window takes the keyboard focus from the edit, and coming back restores
    // it. Neither step may count as an exit.
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    QApplication::setActiveWindow(&f.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    EXPECT_EQ(QApplication::focusWidget(), f.first);
    EXPECT_EQ(exits.count(), 0);

    QTest::keyClick(f.first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.second);
    EXPECT_EQ(exits.count(), 1);
    // Leaving second must not add to the count, as the spy listens to first alone.
    QTest::keyClick(f.second, Qt::Key_Tab);
    EXPECT_EQ(exits.count(), 1);
}

TEST(NumEdit, KeyDownSeesEveryKeyFirstAndCanConsumeIt)
{
    Form f;
    QList<int> keys;
    QObject::connect(f.first, &LineEdit::keyDown, [&](QKeyEvent *e) {
        keys << e->key();
        if (e->key() == Qt::Key_5)
            e->accept(); // swallowed: never reaches the edit
    });
    f.focus(f.first);
    QTest::keyClick(f.first, Qt::Key_F3);
    QTest::keyClicks(f.first, "456");
    // The handler sees the 5 as well as F3, which types nothing, while the text below lacks the 5
    // because it was accepted.
    EXPECT_EQ(keys, (QList<int>{Qt::Key_F3, Qt::Key_4, Qt::Key_5, Qt::Key_6}));
    EXPECT_EQ(f.first->text(), "46");
}

TEST(DateEdit, StartsEmptyWithTheMaskAndReadsNull)
{
    Form f;
    EXPECT_EQ(f.date->displayText(), DateEdit::EmptyMask);
    EXPECT_TRUE(f.date->isEmpty());
    EXPECT_TRUE(f.date->date().isNull());

    f.date->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(f.date->displayText(), "05/03/2024");
    EXPECT_EQ(f.date->date(), QDate(2024, 3, 5));
    // Setting a null date is the way to clear the field, and the bare mask returns.
    f.date->setDate(QDate());
    EXPECT_EQ(f.date->displayText(), DateEdit::EmptyMask);
}

TEST(DateEdit, ImpossibleOrHalfTypedDateIsRefusedAndTheFocusStays)
{
    // Records the warnings that the edit raises, so the test does not wait for someone to close a
    // box.
    ScriptedMessages boxes;
    Form f;
    QSignalSpy exits(f.date, &LineEdit::exited);
    QSignalSpy nextExits(f.last, &LineEdit::exited);

    // Three ways to fail: a complete date that does not exist, a date without its year, and a
    // single digit.
    for (const char *typed : {"31022024", "0102", "3"}) {
        boxes.clear();
        typeDate(f.date, typed);
        QTest::keyClick(f.date, Qt::Key_Tab);
        ASSERT_EQ(boxes.shown().size(), 1) << typed;
        EXPECT_EQ(boxes.shown().first().kind, MessageKind::Warning);
        EXPECT_EQ(QApplication::focusWidget(), f.date) << typed;
        EXPECT_TRUE(f.date->date().isNull());
    }
    // Each round clears the record first, so only the warning for the last input, "3", is left. It
    // quotes the text with the mask's blanks.
    EXPECT_EQ(boxes.texts(), QStringList{
        "Data inválida: \"3 /  /    \". Informe uma data existente no formato dd/mm/aaaa."});
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(nextExits.count(), 0); // the control the focus nearly went to was never entered

    boxes.clear();
    // A leap day typed after the refusals must pass without a warning and let the focus move on,
    // so a refusal does not lock the field.
    typeDate(f.date, "29022024");
    QTest::keyClick(f.date, Qt::Key_Tab);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.last);
    EXPECT_EQ(f.date->date(), QDate(2024, 2, 29));
}

// The real box opens in the middle of the focus change and takes the window's activation away;
// the date must still be the window's focus afterwards and the next control never entered.
TEST(DateEdit, RefusalWithTheRealBoxKeepsTheFieldAsTheWindowsFocus)
{
    Form f;
    QSignalSpy nextExits(f.last, &LineEdit::exited);
    QString shown;
    // The box runs its own event loop inside the key click, so code after that line cannot close
    // it. The timer fires within that loop and presses the first button, and does nothing while no
    // box is open.
    QTimer okClicker;
    QObject::connect(&okClicker, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->buttons().first()->click();
        }
    });
    okClicker.start(10);
    typeDate(f.date, "31022024");
    QTest::keyClick(f.date, Qt::Key_Tab);
    okClicker.stop();

    EXPECT_EQ(shown, "Data inválida: \"31/02/2024\". Informe uma data existente no formato dd/mm/aaaa.");
    // Asks the window and not the application, because the box took the activation and the
    // application's focus may not be back yet.
    EXPECT_EQ(f.window.focusWidget(), f.date);
    EXPECT_EQ(nextExits.count(), 0);
}

TEST(DateEdit, EmptyDateLeavesSilentlyAndValidateWarnsWithoutLeaving)
{
    ScriptedMessages boxes;
    Form f;
    QSignalSpy exits(f.date, &LineEdit::exited);
    f.focus(f.date);
    QTest::keyClick(f.date, Qt::Key_Tab);
    // An empty date is allowed: the field is left normally, with its exit signal and no warning.
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());

    f.date->setText("31/04/2024");
    EXPECT_FALSE(f.date->hasValidDate());
    // Both calls reject 31 April, but just one text is recorded: hasValidDate only answers, while
    // validate also shows the warning.
    EXPECT_FALSE(f.date->validate());
    EXPECT_EQ(boxes.texts(), QStringList{
        "Data inválida: \"31/04/2024\". Informe uma data existente no formato dd/mm/aaaa."});
}
