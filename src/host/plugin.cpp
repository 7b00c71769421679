/*
 * Loads a shared library with dlopen, looks up its five entry points once, and wraps the calls
 * that return a status so that one other than QC_OK becomes an exception with the library's own
 * error text. Construction either resolves all five or throws; destruction only unloads, so a
 * caller that needs LibExit runs libExit() first.
 */
#include "plugin.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <stdexcept>

namespace {

template <class Fn>
Fn resolve(void *library, const char *name)
{
    void *symbol = dlsym(library, name);
    if (!symbol)
        throw std::runtime_error(std::string("O módulo não exporta ") + name + ".");
    return reinterpret_cast<Fn>(symbol);
}

} // namespace

Plugin::Plugin(const QString &path)
{
    // RTLD_NOW binds the library's undefined functions here, so a missing one fails the load and
    // not a later call.
    library_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        throw std::runtime_error(std::string("Não foi possível carregar o módulo: ") + dlerror());
    // No destructor runs for an object whose constructor throws, so the library must be closed
    // here.
    try {
        dbSync_ = resolve<qc_dbsync_fn>(library_, "DBSync");
        openScreen_ = resolve<qc_open_screen_fn>(library_, "Ex_F_BloqueioProducao");
        libExit_ = resolve<qc_lib_exit_fn>(library_, "LibExit");
        lastError_ = resolve<qc_last_error_fn>(library_, "QC_LastError");
        sessionInfo_ = resolve<qc_session_info_fn>(library_, "QC_SessionInfo");
    } catch (...) {
        dlclose(library_);
        throw;
    }
}

Plugin::~Plugin()
{
    dlclose(library_);
}

QString Plugin::defaultPath()
{
    const QString fromEnv = qEnvironmentVariable("QC_PLUGIN");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Beside the host in a build folder; in the installed tree under the library folder.
    const QDir hostFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    const QString beside = hostFolder.filePath(QStringLiteral("libqcmodule.so"));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(hostFolder.filePath(QStringLiteral(QC_PLUGIN_INSTALL_DIR "/libqcmodule.so")));
}

void Plugin::check(int status, const char *what)
{
    // The error text is fetched straight after the failure, before another call into the module.
    if (status != QC_OK)
        throw std::runtime_error(std::string(what) + ": " + lastError_());
}

void Plugin::dbSync(const qc_db_handle &handle)
{
    check(dbSync_(0, &handle, 0), "DBSync");
}

void Plugin::openScreen(bool modal)
{
    check(openScreen_(0, modal ? 1 : 0), "Ex_F_BloqueioProducao");
}

void Plugin::libExit()
{
    check(libExit_(), "LibExit");
}

QString Plugin::sessionInfo()
{
    return QString::fromUtf8(sessionInfo_());
}
