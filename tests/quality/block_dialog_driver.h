#pragma once

#include "block_dialog.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace quality_test {

// Runs `act` on the block dialog as soon as it is shown modally; a dialog the act leaves
// open is cancelled, so no test ever waits for a person.
class OnBlockDialog : public QObject {
public:
    explicit OnBlockDialog(std::function<void(quality::TF_BloqueioProducaoDetalhe &)> act) : act_(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~OnBlockDialog() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<quality::TF_BloqueioProducaoDetalhe *>(watched);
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
    std::function<void(quality::TF_BloqueioProducaoDetalhe &)> act_;
};

} // namespace quality_test
