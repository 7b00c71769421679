/*
 * Builds an indexed radio button box and a label that reports mouse actions, and ties such a label
 * to a check box. In RadioGroup the button group holds the choice, with each button's id equal to
 * its position, and the grid only places the buttons. Changes of choice, by mouse or by code, pass
 * through the group's idToggled signal, where lastIndex_ filters out repeats before
 * itemIndexChanged is emitted.
 */
#include "choices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QRadioButton>

namespace toolkit {

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , group_(new QButtonGroup(this))
    , grid_(new QGridLayout(this))
{
    // Going from option 0 to 2 toggles two buttons and so signals twice; comparing with lastIndex_
    // lets a single itemIndexChanged(2) out.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool) {
        const int index = itemIndex();
        if (index != lastIndex_) {
            lastIndex_ = index;
            emit itemIndexChanged(index);
        }
    });
}

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : RadioGroup(parent)
{
    setTitle(title);
    setItems(items);
}

void RadioGroup::setItems(const QStringList &items)
{
    // Must come before the buttons go: removing a checked button toggles nothing, so lastIndex_
    // would keep, say, 2, and choosing option 2 of the new list would emit no signal. Listeners
    // called here still see the old options.
    setItemIndex(-1);
    const auto old = group_->buttons();
    for (QAbstractButton *button : old) {
        group_->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i)
        group_->addButton(new QRadioButton(items.at(i), this), i);
    relayout();
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << group_->button(i)->text();
    return out;
}

int RadioGroup::count() const
{
    return int(group_->buttons().size());
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    relayout();
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (index < 0 || index >= count()) {
        // An exclusive group refuses to uncheck its last checked button.
        group_->setExclusive(false);
        if (QAbstractButton *checked = group_->checkedButton())
            checked->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    group_->button(index)->setChecked(true);
}

void RadioGroup::relayout()
{
    const int n = count();
    // Rounded up: 5 options in 2 columns give (5 + 1) / 2 = 3 rows, so 0 to 2 fill the first
    // column and 3 and 4 the second.
    const int rows = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        QAbstractButton *button = group_->button(i);
        grid_->removeWidget(button);
        grid_->addWidget(button, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void ClickLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Remembers that the left press began here, so a release without one is ignored.
    pressed_ = true;
    emit mousePressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    emit mouseReleased();
    // A click is a press and a release over the label, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void linkCaption(ClickLabel *caption, QCheckBox *box)
{
    // With box as the context object the connection ends when the box is destroyed, so the lambda
    // never uses a dead pointer.
    QObject::connect(caption, &ClickLabel::clicked, box, [box] {
        if (box->isEnabled())
            box->click();
    });
}

} // namespace toolkit
