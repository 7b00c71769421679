#pragma once

#include <QObject>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// Code fields: a numeric edit, a pick button and a description caption that belong together by
// name (edtCamara, btnCamara, txtCamara), so a generic handler finds the partners of the control
// that fired by swapping the name's prefix.
namespace toolkit {

class NumEdit;

// Name prefixes of the screens, by family. The first of each family is the usual one.
inline constexpr const char *EditPrefixes[] = {"edt", "Edt_"};
inline constexpr const char *ButtonPrefixes[] = {"btn", "SpB_"};
inline constexpr const char *CaptionPrefixes[] = {"txt", "lbl"};
inline constexpr const char *CheckBoxPrefixes[] = {"ckb", "CkB_"};

// The object name without its kind prefix: "edtCamara", "SpB_Camara" and "txtCamara" give
// "Camara". A name with no known prefix gives an empty stem.
QString fieldStem(const QObject *control);
QString fieldStem(const QString &objectName);

// The control named targetPrefix + the stem of control, anywhere in control's window; when the
// prefix belongs to a family above and no such control exists, the family's other prefix is
// tried ("btn" also finds "SpB_Camara"). nullptr when there is none.
QWidget *findPartner(const QWidget *control, const QString &targetPrefix);

template <class T>
T *findPartner(const QWidget *control, const QString &targetPrefix)
{
    return qobject_cast<T *>(findPartner(control, targetPrefix));
}

enum class EmptyCaption { Todas, Todos };
QString emptyCaptionText(EmptyCaption kind); // "<Todas>" / "<Todos>"

// One code field. Creates its three controls as children of parent, named prefix + stem; the
// screen places them in its layout. Lives as long as the edit (a child of it).
class CodeField : public QObject {
    Q_OBJECT
public:
    CodeField(QWidget *parent, const QString &stem, EmptyCaption empty,
              const QString &editPrefix = QStringLiteral("edt"),
              const QString &buttonPrefix = QStringLiteral("btn"),
              const QString &captionPrefix = QStringLiteral("txt"));

    NumEdit *edit() const { return edit_; }
    QToolButton *button() const { return button_; }
    QLabel *caption() const { return caption_; }

    // The code field of a control of a triple (any of the three), or nullptr.
    static CodeField *of(const QWidget *control);

    qint64 code() const;
    void setCode(qint64 code);
    // Empty or 0: the field restricts nothing.
    bool isBlank() const;

    EmptyCaption emptyCaption() const { return empty_; }
    void setEmptyCaption(EmptyCaption empty) { empty_ = empty; }

    // The caption shows "<Todas>"/"<Todos>" while the code is blank, else the description.
    void setDescription(const QString &description);
    void showEmptyCaption();
    void blankCaption();
    // Empties the code and shows the empty caption.
    void clear();

    // Enables or disables the three controls together.
    void setEnabled(bool enabled);

    // A new row layout holding edit, button and caption (the caption stretches).
    QHBoxLayout *createRowLayout() const;

private:
    NumEdit *edit_;
    QToolButton *button_;
    QLabel *caption_;
    EmptyCaption empty_;
};

} // namespace toolkit
