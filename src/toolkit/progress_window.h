#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QPushButton;

// The window of long work: what is being done, how many rows so far, the time it has taken
// and "Cancelar". It comes up only when the work outlasts a short delay, so quick work never
// flashes a window.
namespace toolkit {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(const QString &activity, QWidget *parent = nullptr);

    void setRows(qint64 rows);
    bool cancelled() const { return cancelled_; }

    QLabel *lblAtividade;
    QLabel *lblRegistros;
    QLabel *lblTempo;
    QPushButton *btnCancelar;

signals:
    void cancelRequested();

protected:
    // Esc and closing the window cancel, as "Cancelar" does.
    void reject() override;

private:
    void cancel();

    QElapsedTimer clock_;
    bool cancelled_ = false;
};

// How long work runs before its window comes up.
constexpr int kProgressDelayMs = 500;

// What the window shows while work runs.
QString progressActivityText(const QString &activity);

// Runs `work` on a worker thread and waits for it, rethrowing what it threw. When it outlasts
// the delay, a modal ProgressWindow comes up (the other windows keep repainting), reading
// `rows` as the work goes; "Cancelar" calls `interrupt`, again every few tenths of a second
// until the work ends, since a request that arrives between two steps of the work may be lost.
// Without a GUI application, or from a thread other than the GUI's, `work` runs here.
void runWithProgress(const QString &activity, const std::function<void()> &work,
                     const std::function<qint64()> &rows, const std::function<void()> &interrupt);

// Long work on the GUI thread (an export): call step() as it goes; past the delay it shows the
// window and keeps it and the screens painted. step() returns false once the user cancelled.
class SteppedProgress {
public:
    explicit SteppedProgress(QString activity);
    ~SteppedProgress();
    SteppedProgress(const SteppedProgress &) = delete;
    SteppedProgress &operator=(const SteppedProgress &) = delete;

    bool step(qint64 rows);

private:
    QString activity_;
    QElapsedTimer clock_;
    qint64 lastPaintMs_ = 0;
    ProgressWindow *window_ = nullptr;
};

} // namespace toolkit
