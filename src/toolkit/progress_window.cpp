/*
 * Shows a cancellable window during long work, in two ways. runWithProgress() moves the work to a
 * thread while the GUI thread waits out a delay, then opens the window and polls for rows and
 * completion. SteppedProgress leaves the work on the caller's thread and updates the window from
 * step(), whose false result tells the caller to stop. In both, cancelling only sets a flag and
 * asks; the work itself has to end.
 */
#include "progress_window.h"

#include "formats.h"
#include "owner_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace toolkit {

namespace {

constexpr int kPollMs = 100;
constexpr int kPaintEveryMs = 50;

bool onGuiThread()
{
    // The cast also fails for a plain QCoreApplication, so a program without widgets gets no
    // window.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

QString elapsedText(qint64 ms)
{
    return ProgressWindow::tr("Tempo decorrido: %1 s").arg(formatNumber(ms / 1000.0, 1));
}

} // namespace

QString progressActivityText(const QString &activity)
{
    return activity.isEmpty() ? ProgressWindow::tr("Consultando o banco de dados...") : activity;
}

ProgressWindow::ProgressWindow(const QString &activity, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Progresso"));
    setWindowTitle(tr("Aguarde"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblAtividade = new QLabel(progressActivityText(activity), this);
    lblAtividade->setObjectName(QStringLiteral("lblAtividade"));
    QFont bold = lblAtividade->font();
    bold.setBold(true);
    lblAtividade->setFont(bold);
    lblRegistros = new QLabel(this);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    lblTempo = new QLabel(elapsedText(0), this);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    btnCancelar = new QPushButton(tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    connect(btnCancelar, &QPushButton::clicked, this, &ProgressWindow::cancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblAtividade);
    layout->addWidget(lblRegistros);
    layout->addWidget(lblTempo);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    // Runs before clock_ starts, so only the row count is written and the time stays at zero.
    setRows(0);
    clock_.start();
}

void ProgressWindow::setRows(qint64 rows)
{
    lblRegistros->setText(tr("Registros lidos: %1").arg(formatThousands(rows)));
    // The window comes up once the work has run for the delay.
    if (clock_.isValid())
        lblTempo->setText(elapsedText(kProgressDelayMs + clock_.elapsed()));
}

void ProgressWindow::reject()
{
    // Esc and the title bar's close button end up here; not calling QDialog::reject() keeps the
    // window open until the work stops.
    cancel();
}

void ProgressWindow::cancel()
{
    if (cancelled_)
        return;
    cancelled_ = true;
    lblAtividade->setText(tr("Cancelando..."));
    btnCancelar->setEnabled(false);
    emit cancelRequested();
}

void runWithProgress(const QString &activity, const std::function<void()> &work,
                     const std::function<qint64()> &rows, const std::function<void()> &interrupt)
{
    // Widgets may not be created off the GUI thread, so the work runs directly and neither rows
    // nor interrupt is called.
    if (!onGuiThread()) {
        work();
        return;
    }
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is carried
            // over and rethrown after the join.
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        done = true;
        finished.notify_all();
    });
    const auto isDone = [&] {
        const std::lock_guard lock(mutex);
        return done;
    };
    {
        // Work that ends within the delay finishes this wait early, and no window is built.
        std::unique_lock lock(mutex);
        finished.wait_for(lock, std::chrono::milliseconds(kProgressDelayMs), [&] { return done; });
    }
    if (!isDone()) {
        ProgressWindow window(activity, ownerWindow());
        window.setRows(rows());
        QTimer poll;
        poll.setInterval(kPollMs);
        // Runs on the GUI thread alongside work(), so rows and interrupt must tolerate that. After
        // a cancel, interrupt is called again on each tick until the work ends, so it must also
        // bear repeated calls.
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            window.setRows(rows());
            if (isDone())
                window.done(QDialog::Accepted);
            else if (window.cancelled())
                interrupt();
        });
        QObject::connect(&window, &ProgressWindow::cancelRequested, &window, [&] { interrupt(); });
        poll.start();
        window.exec();
    }
    // The worker refers to this function's locals, so it must finish before they go; after the
    // join, failure can be read without the lock.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

SteppedProgress::SteppedProgress(QString activity)
    : activity_(std::move(activity))
{
    clock_.start();
}

SteppedProgress::~SteppedProgress()
{
    delete window_;
}

bool SteppedProgress::step(qint64 rows)
{
    const qint64 now = clock_.elapsed();
    // Limits repainting in tight loops: after an update at 1000 ms, a call at 1030 ms returns here
    // and one at 1050 ms goes on.
    if (now - lastPaintMs_ < kPaintEveryMs)
        return !(window_ && window_->cancelled());
    lastPaintMs_ = now;
    if (!window_ && now >= kProgressDelayMs && onGuiThread()) {
        window_ = new ProgressWindow(activity_, ownerWindow());
        window_->show();
    }
    if (window_) {
        window_->setRows(rows);
        // Delivers a waiting click on Cancel, so the return below already reflects it.
        QCoreApplication::processEvents();
    }
    return !(window_ && window_->cancelled());
}

} // namespace toolkit
