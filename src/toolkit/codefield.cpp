/*
 * Builds a lookup field from a number edit, a button and a caption, and finds related controls
 * through their object names. A name is a prefix for the kind of control plus a stem shared by the
 * controls of one field; fieldStem cuts off the prefix and findPartner puts another in front of
 * the stem. CodeField names its three widgets this way, which lets CodeField::of get from any of
 * them back to the field object, provided the prefixes are known to the tables.
 */
#include "codefield.h"

#include "lineedits.h"
#include "texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <iterator>

namespace toolkit {

namespace {

struct Family {
    const char *const *begin;
    const char *const *end;
};

// Prefixes in one family can stand in for each other in findPartner. Their order counts too:
// fieldStem stops at the first match, so a prefix that begins with another must come before it.
const Family families[] = {
    {std::begin(EditPrefixes), std::end(EditPrefixes)},
    {std::begin(ButtonPrefixes), std::end(ButtonPrefixes)},
    {std::begin(CaptionPrefixes), std::end(CaptionPrefixes)},
    {std::begin(CheckBoxPrefixes), std::end(CheckBoxPrefixes)},
};

// findChild searches only below the window, so the window's own name is compared first.
QWidget *findByName(const QWidget *control, const QString &name)
{
    QWidget *window = control->window();
    if (window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

} // namespace

QString fieldStem(const QObject *control)
{
    return control ? fieldStem(control->objectName()) : QString();
}

QString fieldStem(const QString &objectName)
{
    for (const Family &family : families)
        for (auto p = family.begin; p != family.end; ++p) {
            const QLatin1String prefix(*p);
            // The size test refuses a name that is only a prefix, which would leave an empty stem.
            if (objectName.startsWith(prefix) && objectName.size() > prefix.size())
                return objectName.mid(prefix.size());
        }
    return {};
}

QWidget *findPartner(const QWidget *control, const QString &targetPrefix)
{
    if (!control)
        return nullptr;
    const QString stem = fieldStem(control);
    if (stem.isEmpty())
        return nullptr;
    if (QWidget *found = findByName(control, targetPrefix + stem))
        return found;
    // The exact name was not found, so the other prefixes of the target's family are tried in
    // table order. A target prefix in no family gets no second try.
    for (const Family &family : families) {
        bool inFamily = false;
        for (auto p = family.begin; p != family.end; ++p)
            inFamily = inFamily || targetPrefix == QLatin1String(*p);
        if (!inFamily)
            continue;
        for (auto p = family.begin; p != family.end; ++p)
            if (targetPrefix != QLatin1String(*p))
                if (QWidget *found = findByName(control, QLatin1String(*p) + stem))
                    return found;
    }
    return nullptr;
}

QString emptyCaptionText(EmptyCaption kind)
{
    return toolkitText(kind == EmptyCaption::Todas ? text_id::AllFeminine : text_id::AllMasculine);
}

CodeField::CodeField(QWidget *parent, const QString &stem, EmptyCaption empty,
                     const QString &editPrefix, const QString &buttonPrefix,
                     const QString &captionPrefix)
    : edit_(new NumEdit(parent))
    , button_(new QToolButton(parent))
    , caption_(new QLabel(parent))
    , empty_(empty)
{
    // The edit owns this object: it is destroyed with the edit, and CodeField::of finds it among
    // the edit's direct children.
    setParent(edit_);
    setObjectName(QStringLiteral("codeField") + stem);
    edit_->setObjectName(editPrefix + stem);
    button_->setObjectName(buttonPrefix + stem);
    button_->setText(QStringLiteral("..."));
    // Keeps the focus in the edit when the button is clicked, and Tab passes over it.
    button_->setFocusPolicy(Qt::NoFocus);
    caption_->setObjectName(captionPrefix + stem);
    showEmptyCaption();
}

CodeField *CodeField::of(const QWidget *control)
{
    const auto *edit = qobject_cast<const NumEdit *>(control);
    if (!edit)
        edit = qobject_cast<NumEdit *>(findPartner(control, QStringLiteral("edt")));
    // Null for a NumEdit that was not made by a CodeField.
    return edit ? edit->findChild<CodeField *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

qint64 CodeField::code() const
{
    return edit_->value();
}

void CodeField::setCode(qint64 code)
{
    edit_->setValue(code);
}

bool CodeField::isBlank() const
{
    return edit_->isBlank();
}

void CodeField::setDescription(const QString &description)
{
    // A blank edit overrides the description, so the code has to be set before this call.
    caption_->setText(isBlank() ? emptyCaptionText(empty_) : description);
}

void CodeField::showEmptyCaption()
{
    caption_->setText(emptyCaptionText(empty_));
}

void CodeField::blankCaption()
{
    caption_->clear();
}

void CodeField::clear()
{
    edit_->clear();
    showEmptyCaption();
}

void CodeField::setEnabled(bool enabled)
{
    edit_->setEnabled(enabled);
    button_->setEnabled(enabled);
    caption_->setEnabled(enabled);
}

// Each call makes a new layout without a parent; the caller has to install it, which also gives it
// an owner. The caption takes the spare width.
QHBoxLayout *CodeField::createRowLayout() const
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_);
    row->addWidget(button_);
    row->addWidget(caption_, 1);
    return row;
}

} // namespace toolkit
