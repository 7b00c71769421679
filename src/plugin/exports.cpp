// The plug-in's C exports: thin wrappers that keep every exception on this side of the boundary.
#include "qc_module.h"

#include "error.h"
#include "module.h"
#include "texts.h"
#include "wiring.h"

#include <QCoreApplication>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::unique_ptr<shell::Module> g_module;
std::string g_lastError;
std::string g_sessionInfo;

template <class Fn>
int guardedExport(Fn &&fn) noexcept
{
    try {
        g_lastError.clear();
        fn();
        return QC_OK;
    } catch (const db::Error &e) {
        g_lastError = e.message().toStdString();
    } catch (const std::exception &e) {
        g_lastError = e.what();
    } catch (...) {
        g_lastError = toolkit::toolkitText(toolkit::text_id::UnknownError).toStdString();
    }
    return QC_FAILED;
}

std::string notStarted(const QString &why)
{
    return QCoreApplication::translate("plugin::Exports", "O módulo não pôde ser iniciado: %1")
        .arg(why)
        .toStdString();
}

// The shared objects exist from the load on. The library stays resident after the host unloads
// it (Qt keeps pointers into it and into the Qt libraries it brought), so loading it again runs
// no initialiser: the first export after LibExit makes them anew, as that load would have.
shell::Module &module()
{
    if (!g_module) {
        try {
            g_module = std::make_unique<shell::Module>(std::make_unique<plugin::Wiring>());
        } catch (const db::Error &e) {
            throw std::runtime_error(notStarted(e.message()));
        } catch (const std::exception &e) {
            throw std::runtime_error(notStarted(QString::fromUtf8(e.what())));
        }
    }
    return *g_module;
}

// Load-time initialisation. A failure here must not take the host down; the first export the
// host calls tries again and reports it.
const bool g_loaded = [] {
    guardedExport([] { module(); });
    return true;
}();

} // namespace

extern "C" {

__attribute__((visibility("default"))) int DBSync(int, const qc_db_handle *handle, int)
{
    return guardedExport([handle] {
        if (!handle)
            throw db::Error(
                QCoreApplication::translate("plugin::Exports", "DBSync recebeu um identificador de conexão nulo."));
        module().DBSync(*handle);
    });
}

__attribute__((visibility("default"))) int Ex_F_BloqueioProducao(int, unsigned char modal)
{
    return guardedExport([modal] { module().Ex_F_BloqueioProducao(modal != 0); });
}

__attribute__((visibility("default"))) int LibExit(void)
{
    return guardedExport([] { g_module.reset(); });
}

__attribute__((visibility("default"))) const char *QC_SessionInfo(void)
{
    if (guardedExport([] { g_sessionInfo = module().sessionInfo().toStdString(); }) != QC_OK)
        g_sessionInfo.clear();
    return g_sessionInfo.c_str();
}

__attribute__((visibility("default"))) const char *QC_LastError(void)
{
    return g_lastError.c_str();
}
}
