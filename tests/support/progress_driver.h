#pragma once

#include "pictures.h"
#include "progress_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <thread>

namespace testing_support {

// Watches for the progress window; once it shows, notes what it says and presses "Cancelar".
class ProgressCanceller {
public:
    ProgressCanceller()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *window = qobject_cast<toolkit::ProgressWindow *>(w);
                if (!window || !window->isVisible() || window->cancelled())
                    continue;
                activity = window->lblAtividade->text();
                rows = window->lblRegistros->text();
                keepPicture(*window, QStringLiteral("ProgressWindow"));
                clock.start();
                window->btnCancelar->click();
            }
        });
        timer_.start();
    }

    QString activity, rows;
    QElapsedTimer clock; // from the click on "Cancelar"

private:
    QTimer timer_;
};

// A SQLite progress handler that makes every statement slow: a millisecond's pause each time.
inline int crawl(void *)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}

} // namespace testing_support
