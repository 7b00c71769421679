#pragma once

#include "block_dialog.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace quality_test {

// Runs `act` on a dialog of type Dialog as soon as it is shown modally; a dialog the act
// leaves open is cancelled, so no test ever waits for a person.
template <class Dialog>
class OnDialog : public QObject {
public:
    explicit OnDialog(std::function<void(Dialog &)> act) : act_(std::move(act)) { qApp->installEventFilter(this); }
    ~OnDialog() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<Dialog *>(watched);
        if (dialog && event->type() == QEvent::Show && !shown) {
            shown = true;
            QTimer::singleShot(0, dialog, [this, dialog] {
                act_(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
        }
        return false;
    }

private:
    std::function<void(Dialog &)> act_;
};

using OnBlockDialog = OnDialog<quality::TF_BloqueioProducaoDetalhe>;

} // namespace quality_test
