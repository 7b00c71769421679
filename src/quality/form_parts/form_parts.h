#pragma once

#include "codefield.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QPlainTextEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace toolkit {
class ClickLabel;
class DataGrid;
class DateEdit;
class LineEdit;
} // namespace toolkit

// Building blocks of the screen's layout: named controls in the screen's look, and a grid of
// captioned fields in sections side by side.
namespace quality::parts {

// A dialog's "&Confirmar" and "C&ancelar" at the right of its last row; "Cancelar" rejects it.
QHBoxLayout *confirmCancel(QDialog *dialog, QToolButton *&confirm, QToolButton *&cancel);

// A memo typed into under its caption (the caption's letter reaches it; Tab leaves it).
QPlainTextEdit *captionedMemo(QWidget *parent, const QString &name, const QString &caption, QVBoxLayout *into);

// Integer columns (company, warehouse, product and camera codes) take at most nine digits, so
// a typed number always fits the column it is compared with.
constexpr int IntegerDigits = 9;

QFrame *band(QWidget *parent, const QString &name);
QLabel *caption(QWidget *parent, const QString &name, const QString &text);
toolkit::ClickLabel *clickCaption(QWidget *parent, const QString &name, const QString &text);
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text = {});
// Date only, masked, disabled until its switch turns it on.
toolkit::DateEdit *dateEdit(QWidget *parent, const QString &name);
toolkit::LineEdit *textEdit(QWidget *parent, const QString &name, int width, Qt::Alignment alignment = Qt::AlignLeft);
QComboBox *operatorList(QWidget *parent, const QString &name);
QToolButton *speedButton(QWidget *parent, const QString &name, const QString &hint, const QIcon &icon);
// The selection total's caption ("0,00", "0,000"): right-aligned in a sunken box.
QLabel *totalCaption(QWidget *parent, const QString &name, const QString &text);

// A code field in the screen's look; maxDigits keeps a number within its column's type.
toolkit::CodeField *codeField(QWidget *parent, const QString &stem, toolkit::EmptyCaption empty,
                              const QString &captionPrefix = QStringLiteral("txt"), int maxDigits = 18,
                              const QString &editPrefix = QStringLiteral("edt"),
                              const QString &buttonPrefix = QStringLiteral("btn"));
// A text field with a pick button and a caption, named like a code field's three controls.
struct TextPickField {
    toolkit::LineEdit *edit;
    QToolButton *button;
    QLabel *caption;
};
TextPickField textPickField(QWidget *parent, const QString &stem, toolkit::EmptyCaption empty);

// A horizontal row of widgets with no margins; a stretch at the end when `stretch`.
QLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true);

// Sections of caption + field side by side on one grid; every field column stretches alike.
class FieldGrid {
public:
    FieldGrid(QWidget *panel, int sections);
    void add(int row, int section, QWidget *caption, QLayout *field, int sectionSpan = 1);
    void add(int row, int section, QWidget *caption, QWidget *field, int sectionSpan = 1);
    QGridLayout *layout() const { return grid_; }

private:
    QGridLayout *grid_;
};

// Where the bar under a picking grid puts its controls: the form's own members.
struct SelectionBar {
    QToolButton *&selectAll, *&deselectAll, *&invert, *&exportExcel;
    QLabel *&quantity, *&weight;
};
// The bar under a picking grid: select all, deselect all, invert and export at the left (named
// by `buttonNames` in that order), the selected quantity and weight at the right.
QHBoxLayout *selectionBar(QWidget *parent, const QStringList &buttonNames, const QString &quantityName,
                          const QString &weightName, const SelectionBar &out);

// The grid with its details button at its right.
QHBoxLayout *gridWithDetails(QWidget *parent, toolkit::DataGrid *&grid, const QString &gridName,
                             QToolButton *&details, const QString &detailsName);
// Window background while enabled, button face while disabled.
void paintByEnabled(QWidget *control);
// Sets a check box without its signal and runs its handler when the state changed, so a failure
// inside the handler reaches the caller as the handler's own would.
void setCheckedAndRun(QCheckBox *box, bool checked, const std::function<void()> &handler);

} // namespace quality::parts
