#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QGridLayout;

namespace toolkit {

// A titled box of mutually exclusive options, read and set by index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    explicit RadioGroup(QWidget *parent = nullptr);
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    // Replaces the options (none chosen afterwards). Options fill the columns top to bottom.
    void setItems(const QStringList &items);
    QStringList items() const;
    int count() const;

    void setColumns(int columns);
    int columns() const { return columns_; }

    // The chosen option, -1 when none.
    int itemIndex() const;
    // -1 (or any index out of range) chooses none.
    void setItemIndex(int index);

signals:
    // Emitted on every change of the chosen option, by the user or by setItemIndex.
    void itemIndexChanged(int index);

private:
    void relayout();

    QButtonGroup *group_;
    QGridLayout *grid_;
    int columns_ = 1;
    int lastIndex_ = -1;
};

// A label with the mouse events the screens react to: click, pointer in and out, button down
// and up (links that show or hide filter panels, captions of check boxes).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();
    void mousePressed();
    void mouseReleased();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// Makes a click on caption toggle box as a click on the box itself would (the box's clicked and
// toggled signals fire); nothing happens while the box is disabled. For check boxes whose
// caption is a separate label.
void linkCaption(ClickLabel *caption, QCheckBox *box);

} // namespace toolkit
