#pragma once

#include "qc_handle.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QDialog;

namespace toolkit {
class LanguageCatalogues;
}

namespace shell {

class TDataModule_Library;

// True when the server's clock is more than three hours from the workstation's. Both are
// instants: each value's own time spec or zone says where it stands.
bool clockTooFar(const QDateTime &server, const QDateTime &local);

// What the layers above the shell give the module: its shared dialogs, its error translator
// and its screen. The plug-in's wiring implements it; tests give their own.
class ModuleWiring {
public:
    virtual ~ModuleWiring() = default;
    // Made once a QApplication exists; released at LibExit before the data module.
    virtual void createSharedDialogs(TDataModule_Library &dataModule) = 0;
    virtual void releaseSharedDialogs() = 0;
    // Routes every error that escapes a handler to the error dialog.
    virtual void installErrorTranslator() = 0;
    virtual QDialog *createMainScreen() = 0;
};

// Everything the plug-in holds between its load and LibExit.
class Module {
public:
    using Clock = std::function<QDateTime()>;

    explicit Module(std::unique_ptr<ModuleWiring> wiring);
    ~Module();
    Module(const Module &) = delete;
    Module &operator=(const Module &) = delete;

    void DBSync(const qc_db_handle &handle);
    void Ex_F_BloqueioProducao(bool modal);

    TDataModule_Library &dataModule() { return *DataModule_Library; }
    // The parameter list with any password masked (a PASSWORD line, and one inside a connection
    // string), then the active language.
    QString sessionInfo() const;
    // The screen opened by the latest call.
    QDialog *F_BloqueioProducao() const { return latestScreen_; }
    // The workstation's clock as an instant (UTC by default), replaceable so the clock check can
    // be tested at its edges.
    void setLocalClock(Clock clock) { localClock_ = std::move(clock); }

private:
    void ensureApplication();
    // Installs the catalogues of the language DBSync has set.
    void applyLanguage();

    std::unique_ptr<ModuleWiring> wiring_;
    Clock localClock_;
    std::unique_ptr<TDataModule_Library> DataModule_Library;
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<toolkit::LanguageCatalogues> catalogues_;
    std::vector<std::unique_ptr<QDialog>> openScreens_; // non-modal screens live until LibExit
    QDialog *latestScreen_ = nullptr;
    bool sharedDialogsCreated_ = false;
};

} // namespace shell
