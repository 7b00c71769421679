/*
 * Turns Qt's focus and key events into the exit and key-down signals, and builds the number and
 * date fields on them. LineEdit handles a focus-out in fixed steps: Qt's own handling,
 * focusLost(), the check that the control was really left, then acceptExit() and exited(). NumEdit
 * hooks in at focusLost() to group its digits, DateEdit at acceptExit() to refuse a bad date. In
 * NumEdit, grouped_ records which form the text is in, and replaceText() swaps forms without the
 * change handler reacting.
 */
#include "lineedits.h"

#include "formats.h"
#include "messages.h"
#include "texts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace toolkit {

namespace {

bool movesWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    hadFocus_ = true;
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    focusLost();
    // A control that only got a focus-out (focus pulled back before its focus-in arrived)
    // was never entered, so it is not left either.
    if (!hadFocus_ || !movesWithinWindow(event->reason()))
        return;
    // Cleared before acceptExit(), which may open a box and move the focus, so a focus-out
    // arriving meanwhile is not taken for a second exit.
    hadFocus_ = false;
    if (acceptExit())
        emit exited();
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    // A key event arrives accepted by default, which would look as if a handler had consumed it.
    event->ignore();
    emit keyDown(event);
    if (event->isAccepted())
        return;
    event->accept();
    QLineEdit::keyPressEvent(event);
}

NumEdit::NumEdit(QWidget *parent)
    : LineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxDigits(18);
    connect(this, &QLineEdit::textChanged, this, &NumEdit::textWasChanged);
}

void NumEdit::setMaxDigits(int digits)
{
    // The validator checks only what is typed; the character limit stays open for the grouped
    // display, which is longer than the digits it shows.
    const int count = qBound(1, digits, 18);
    // setValidator() does not delete the old validator, which would otherwise stay a child of the
    // edit.
    delete validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(count)), this));
}

QString NumEdit::plainText() const
{
    QString digits = text().trimmed();
    // Dots are dropped only when they are display separators; in other text they stay, and value()
    // then reads 0.
    if (grouped_)
        digits.remove(QLatin1Char('.'));
    return digits;
}

qint64 NumEdit::value() const
{
    bool ok = false;
    const qint64 v = plainText().toLongLong(&ok);
    return ok ? v : 0;
}

void NumEdit::setValue(qint64 value)
{
    setText(QString::number(value));
}

void NumEdit::setThousandsSeparator(bool on)
{
    if (on == thousands_)
        return;
    const QString digits = plainText();
    thousands_ = on;
    replaceText(digits);
    showGrouped();
}

void NumEdit::focusInEvent(QFocusEvent *event)
{
    // Editing always happens on the plain digits.
    if (grouped_)
        replaceText(plainText());
    LineEdit::focusInEvent(event);
}

void NumEdit::focusLost()
{
    showGrouped();
}

void NumEdit::textWasChanged()
{
    if (replacing_)
        return;
    // The text came from outside replaceText(), so it counts as plain: setValue(1234567) without
    // the focus arrives here and is then shown as "1.234.567".
    grouped_ = false;
    showGrouped();
}

void NumEdit::showGrouped()
{
    if (!thousands_ || grouped_ || hasFocus())
        return;
    bool ok = false;
    const qint64 v = text().trimmed().toLongLong(&ok);
    if (!ok)
        return; // empty or garbage stays as it is
    replaceText(formatThousands(v));
    grouped_ = true;
}

void NumEdit::replaceText(const QString &text)
{
    replacing_ = true;
    setText(text);
    replacing_ = false;
    grouped_ = false;
}

DateEdit::DateEdit(QWidget *parent)
    : LineEdit(parent)
{
    // '0' = optional digit, blank shown as a space: the empty field reads "  /  /    ".
    setInputMask(QStringLiteral("00/00/0000; "));
}

QDate DateEdit::date() const
{
    return parseDate(displayText());
}

void DateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setText(formatDate(date));
    else
        clear();
}

bool DateEdit::isEmpty() const
{
    return displayText() == QLatin1String(EmptyMask);
}

bool DateEdit::hasValidDate() const
{
    return isEmpty() || date().isValid();
}

bool DateEdit::validate()
{
    if (hasValidDate())
        return true;
    warning(toolkitText(text_id::InvalidDate).arg(displayText()));
    return false;
}

bool DateEdit::acceptExit()
{
    if (validate())
        return true;
    // The focus has already moved on, so it is fetched back; the return value only holds back
    // exited().
    setFocus(Qt::OtherFocusReason);
    return false;
}

void limitLength(QPlainTextEdit *memo, int maxLength)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
        // setPlainText() triggers this slot again; the shortened text then passes the test, which
        // ends the recursion.
        const QString text = memo->toPlainText();
        if (text.size() > maxLength)
            memo->setPlainText(text.left(maxLength));
    });
}

void paintEditable(QWidget *field, bool editable)
{
    // Both colours come from the application's palette, as an earlier call may have replaced Base
    // in the field's own.
    const QPalette standard = QApplication::palette(field);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, standard.color(QPalette::Active, editable ? QPalette::Base : QPalette::Button));
    field->setPalette(palette);
}

} // namespace toolkit
