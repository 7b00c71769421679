/*
 * Creates the screen's controls under a given parent and arranges them in bands, rows, captioned
 * grids and bars. Helpers for a single control return it, while confirmCancel, selectionBar and
 * gridWithDetails store new controls in pointers passed by reference and return a layout the
 * caller must insert. Object names are part of the contract, because code fields find their button
 * and caption by prefix and shared stem. Signals are left to the caller, apart from the cancel
 * button's.
 */
#include "form_parts.h"

#include "choices.h"
#include "data_grid.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quality::parts {

namespace {

constexpr int CodeWidth = 72;
constexpr int DateWidth = 82;
const QColor Navy(0, 0, 128);

// Changes a copy of the widget's palette and sets it back, so only WindowText, the colour a label
// writes with, differs from before.
void paintText(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

QFrame *band(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Only cancel is connected. The caller connects confirm, and so decides what must hold before the
// dialog is accepted.
QHBoxLayout *confirmCancel(QDialog *dialog, QToolButton *&confirm, QToolButton *&cancel)
{
    confirm = new QToolButton(dialog);
    confirm->setObjectName(QStringLiteral("B_Confirmar"));
    confirm->setText(QCoreApplication::translate("quality::FormParts", "&Confirmar"));
    cancel = new QToolButton(dialog);
    cancel->setObjectName(QStringLiteral("B_Cancelar"));
    cancel->setText(QCoreApplication::translate("quality::FormParts", "C&ancelar"));
    QObject::connect(cancel, &QToolButton::clicked, dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    return buttons;
}

QPlainTextEdit *captionedMemo(QWidget *parent, const QString &name, const QString &caption, QVBoxLayout *into)
{
    auto *label = new QLabel(caption, parent);
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    label->setBuddy(memo);
    into->addWidget(label);
    // The stretch of 1 lets the memo take the spare height while its caption keeps one line's
    // worth.
    into->addWidget(memo, 1);
    return memo;
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

toolkit::ClickLabel *clickCaption(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new toolkit::ClickLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

toolkit::DateEdit *dateEdit(QWidget *parent, const QString &name)
{
    auto *edit = new toolkit::DateEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(DateWidth);
    edit->setEnabled(false);
    return edit;
}

toolkit::LineEdit *textEdit(QWidget *parent, const QString &name, int width, Qt::Alignment alignment)
{
    auto *edit = new toolkit::LineEdit(parent);
    edit->setObjectName(name);
    // Vertical centring is added here, so callers pass only the horizontal part.
    edit->setAlignment(alignment | Qt::AlignVCenter);
    // A width of zero or less leaves the size to the layout.
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

QComboBox *operatorList(QWidget *parent, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    // Callers read the chosen operator by its index, never by its caption.
    list->addItems({QCoreApplication::translate("quality::FormParts", "Contendo"),
                    QCoreApplication::translate("quality::FormParts", "Iniciado"),
                    QCoreApplication::translate("quality::FormParts", "Finalizado"), QStringLiteral("=")});
    // Adding items to an empty combo box selects the first one, so this reset must come after
    // addItems. Until the user chooses, the index reads -1; after that it runs from 0 for
    // "Contendo" to 3 for "=".
    list->setCurrentIndex(-1);
    list->setEnabled(false);
    list->setFixedWidth(96);
    return list;
}

QToolButton *speedButton(QWidget *parent, const QString &name, const QString &hint, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // Without focus of its own, a clicked button leaves the focus in the field being edited, so
    // the click does not trigger that field's exit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(26, 26);
    return button;
}

QLabel *totalCaption(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = caption(parent, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // The minimum width keeps the box from shrinking around a short total such as "0,00".
    label->setMinimumWidth(110);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    paintText(label, Navy);
    return label;
}

toolkit::CodeField *codeField(QWidget *parent, const QString &stem, toolkit::EmptyCaption empty,
                              const QString &captionPrefix, int maxDigits, const QString &editPrefix,
                              const QString &buttonPrefix)
{
    // The prefix order differs between the two: this function takes the caption prefix first, the
    // constructor takes edit, button, caption. All three are strings, so a swap would compile and
    // break the lookup by name.
    auto *field = new toolkit::CodeField(parent, stem, empty, editPrefix, buttonPrefix, captionPrefix);
    field->edit()->setFixedWidth(CodeWidth);
    // The default of 18 digits allows up to 999999999999999999, which still fits a signed 64-bit
    // integer.
    field->edit()->setMaxDigits(maxDigits);
    field->button()->setFixedSize(22, 22);
    field->caption()->setMinimumWidth(60);
    paintText(field->caption(), Navy);
    return field;
}

// The stem Documento yields edtDocumento, btnDocumento and txtDocumento, the names the partner
// search relies on. The returned struct only points at the controls; the parent owns them.
TextPickField textPickField(QWidget *parent, const QString &stem, toolkit::EmptyCaption empty)
{
    TextPickField field{};
    // 72 + 28 makes this field 100 pixels wide, more than a numeric code field.
    field.edit = textEdit(parent, QStringLiteral("edt") + stem, CodeWidth + 28, Qt::AlignRight);
    field.button = new QToolButton(parent);
    field.button->setObjectName(QStringLiteral("btn") + stem);
    field.button->setText(QStringLiteral("..."));
    field.button->setFocusPolicy(Qt::NoFocus);
    field.button->setFixedSize(22, 22);
    field.caption = caption(parent, QStringLiteral("txt") + stem, toolkit::emptyCaptionText(empty));
    field.caption->setMinimumWidth(60);
    paintText(field.caption, Navy);
    return field;
}

// The returned layout has no parent yet; the caller must set it on a widget or add it to another
// layout.
QLayout *row(std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

// Columns per section: a gap (none before the first), the caption, the field. One caption
// width everywhere lines the fields of the bands up under each other.
FieldGrid::FieldGrid(QWidget *panel, int sections) : grid_(new QGridLayout(panel))
{
    grid_->setContentsMargins(8, 6, 8, 6);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(4);
    // Each section takes three columns. With two sections, captions sit in columns 1 and 4, fields
    // in 2 and 5, and column 3 is the 14-pixel gap.
    for (int s = 0; s < sections; ++s) {
        if (s > 0)
            grid_->setColumnMinimumWidth(3 * s, 14);
        grid_->setColumnMinimumWidth(3 * s + 1, 120);
        grid_->setColumnStretch(3 * s + 2, 1);
    }
}

void FieldGrid::add(int row, int section, QWidget *caption, QLayout *field, int sectionSpan)
{
    // A null caption leaves its cell empty, and the field stays in its usual column.
    if (caption)
        grid_->addWidget(caption, row, 3 * section + 1);
    // A field spanning n sections covers 3n - 2 columns, since it also takes the gaps and captions
    // in between: one section is 1 column, two are 4, so from section 0 it fills columns 2 to 5.
    grid_->addLayout(field, row, 3 * section + 2, 1, 3 * sectionSpan - 2);
}

void FieldGrid::add(int row, int section, QWidget *caption, QWidget *field, int sectionSpan)
{
    if (caption)
        grid_->addWidget(caption, row, 3 * section + 1);
    // Same placement as the layout overload; change both together or rows of the two kinds stop
    // lining up.
    grid_->addWidget(field, row, 3 * section + 2, 1, 3 * sectionSpan - 2);
}

// `buttonNames` needs at least four entries, as they are read by index without a check. `out` is
// const but its members are references, so the assignments reach the caller's own pointers.
QHBoxLayout *selectionBar(QWidget *parent, const QStringList &buttonNames, const QString &quantityName,
                          const QString &weightName, const SelectionBar &out)
{
    QStyle *s = parent->style();
    out.selectAll = speedButton(parent, buttonNames.at(0),
                                QCoreApplication::translate("quality::FormParts", "Selecionar Todos"),
                                s->standardIcon(QStyle::SP_DialogYesButton));
    out.deselectAll = speedButton(parent, buttonNames.at(1),
                                  QCoreApplication::translate("quality::FormParts", "Desmarcar Todos"),
                                  s->standardIcon(QStyle::SP_DialogNoButton));
    out.invert = speedButton(parent, buttonNames.at(2),
                             QCoreApplication::translate("quality::FormParts", "Inverter Seleção"),
                             s->standardIcon(QStyle::SP_BrowserReload));
    out.exportExcel = speedButton(parent, buttonNames.at(3),
                                  QCoreApplication::translate("quality::FormParts", "Exportar para Excel"),
                                  s->standardIcon(QStyle::SP_DialogSaveButton));
    out.quantity = totalCaption(parent, quantityName, QStringLiteral("0,00"));
    out.weight = totalCaption(parent, weightName, QStringLiteral("0,000"));
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    for (QWidget *w : {out.selectAll, out.deselectAll, out.invert, out.exportExcel})
        bar->addWidget(w);
    // The stretch pushes the totals to the right edge, away from the buttons.
    bar->addStretch(1);
    bar->addWidget(
        new QLabel(QCoreApplication::translate("quality::FormParts", "Quantidade Etiquetas Selecionadas"), parent));
    bar->addWidget(out.quantity);
    bar->addSpacing(8);
    bar->addWidget(new QLabel(QCoreApplication::translate("quality::FormParts", "Peso Selecionado"), parent));
    bar->addWidget(out.weight);
    return bar;
}

// Reads the state once and does not follow it, so call it again after each change of enabled.
void paintByEnabled(QWidget *control)
{
    toolkit::paintEditable(control, control->isEnabled());
}

void setCheckedAndRun(QCheckBox *box, bool checked, const std::function<void()> &handler)
{
    // A box already in the wanted state returns without running the handler.
    if (box->isChecked() == checked)
        return;
    {
        // The blocker lives only in this inner block: a connected handler does not run a second
        // time through the signal, and the box emits again by the time `handler` starts.
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    handler();
}

QHBoxLayout *gridWithDetails(QWidget *parent, toolkit::DataGrid *&grid, const QString &gridName,
                             QToolButton *&details, const QString &detailsName)
{
    grid = new toolkit::DataGrid(parent);
    grid->setObjectName(gridName);
    details = parts::speedButton(parent, detailsName,
                                 QCoreApplication::translate("quality::FormParts", "Detalhes do Bloqueio"),
                                 parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto *side = new QVBoxLayout;
    side->addWidget(details);
    // The stretch below keeps the details button level with the top of the grid.
    side->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(grid, 1);
    row->addLayout(side);
    return row;
}

} // namespace quality::parts
