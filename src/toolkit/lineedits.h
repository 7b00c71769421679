#pragma once

#include <QDate>
#include <QLineEdit>

class QPlainTextEdit;

// Single-line edits with the two events the screens handle: exit (the focus moved to another
// control of the same window) and key-down (before the edit acts on the key).
namespace toolkit {

class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEdit(QWidget *parent = nullptr);

signals:
    // The focus left for another control of this window (Tab, click, short-cut, setFocus).
    // Not emitted when the whole window loses activation or a popup opens: the focus
    // comes back to this control afterwards, so the user never left it.
    void exited();
    // Every key press, first. A handler that consumes the key calls event->accept(); the
    // event arrives ignored, and an ignored key goes on to the edit as usual.
    void keyDown(QKeyEvent *event);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Runs on every focus-out, after the edit's own handling and before exited().
    virtual void focusLost() {}
    // Last word on a leave: false keeps the user in the control (exited() is not emitted).
    virtual bool acceptExit() { return true; }

private:
    bool hadFocus_ = false;
};

// Whole numbers, digits only, right-aligned. The number is read and written as a value; empty
// or non-numeric text reads 0. With the thousands separator switched on, the number is shown
// as "1.234.567" while the control does not have the focus and as plain digits while it does.
// Its size is a count of digits, never of characters, so the separators never cut a number.
class NumEdit : public LineEdit {
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value WRITE setValue)
    Q_PROPERTY(bool thousandsSeparator READ thousandsSeparator WRITE setThousandsSeparator)
public:
    explicit NumEdit(QWidget *parent = nullptr);

    qint64 value() const;
    void setValue(qint64 value);
    // The digits as typed, without display separators ("" when empty).
    QString plainText() const;
    // Empty or zero: the field restricts nothing.
    bool isBlank() const { return value() == 0; }

    // At most `digits` digits (1 to 18) can be typed; 18 by default, which always fits a qint64.
    void setMaxDigits(int digits);

    bool thousandsSeparator() const { return thousands_; }
    void setThousandsSeparator(bool on);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusLost() override;

private:
    void textWasChanged();
    void showGrouped();
    void replaceText(const QString &text);

    bool thousands_ = false;
    bool grouped_ = false;  // the text on screen is the grouped display, not typed digits
    bool replacing_ = false;
};

// Date with the mask "  /  /    " (dd/mm/yyyy) that may be empty (a null date). An impossible
// date (31/02/2024) or a half-typed one is refused when the user leaves: a warning through the
// message service, the focus stays here and exited() is not emitted.
class DateEdit : public LineEdit {
    Q_OBJECT
public:
    static constexpr const char *EmptyMask = "  /  /    ";

    explicit DateEdit(QWidget *parent = nullptr);

    // The date shown; null when empty or not a real date.
    QDate date() const;
    void setDate(const QDate &date); // a null date empties the field
    bool isEmpty() const;
    // Empty or a real date.
    bool hasValidDate() const;
    // Warns about an impossible date and returns false; true when the text is acceptable.
    // Screens call it before acting on the dates without leaving the field.
    bool validate();

protected:
    bool acceptExit() override;
};

// Keeps a memo to at most `maxLength` characters, as a bound text column of that size would.
void limitLength(QPlainTextEdit *memo, int maxLength);

// A field that can be edited shows the window colour, a read-only or disabled one the button
// face. Through the palette, so a memo's text area takes it too.
void paintEditable(QWidget *field, bool editable);

} // namespace toolkit
