#pragma once

#include "qc_handle.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QDialog;

namespace shell {

class TDataModule_Library;

// True when the server's clock is more than three hours from the workstation's.
bool clockTooFar(const QDateTime &server, const QDateTime &local);

// Everything the plug-in holds between its load and LibExit.
class Module {
public:
    using ScreenFactory = std::function<QDialog *()>;
    using Clock = std::function<QDateTime()>;

    explicit Module(ScreenFactory mainScreen);
    ~Module();
    Module(const Module &) = delete;
    Module &operator=(const Module &) = delete;

    void DBSync(const qc_db_handle &handle);
    void Ex_F_BloqueioProducao(bool modal);

    TDataModule_Library &dataModule() { return *DataModule_Library; }
    // The parameter list with any password masked, then the active language.
    QString sessionInfo() const;
    // The screen opened by the latest call.
    QDialog *F_BloqueioProducao() const { return latestScreen_; }
    // The workstation's clock, replaceable so the clock check can be tested at its edges.
    void setLocalClock(Clock clock) { localClock_ = std::move(clock); }

private:
    void ensureApplication();

    ScreenFactory mainScreen_;
    Clock localClock_;
    std::unique_ptr<TDataModule_Library> DataModule_Library;
    std::unique_ptr<QApplication> ownApplication_;
    std::vector<std::unique_ptr<QDialog>> openScreens_; // non-modal screens live until LibExit
    QDialog *latestScreen_ = nullptr;
    bool translationsInstalled_ = false;
};

} // namespace shell
