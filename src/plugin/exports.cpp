// The plug-in's C exports: thin wrappers that keep every exception on this side of the boundary.
#include "qc_module.h"

#include "error.h"
#include "module.h"
#include "wiring.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::unique_ptr<shell::Module> g_module;
std::string g_lastError;
std::string g_loadError;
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
        g_lastError = "Erro desconhecido.";
    }
    return QC_FAILED;
}

shell::Module &module()
{
    if (!g_module)
        throw std::runtime_error(g_loadError.empty() ? std::string("O módulo já foi liberado (LibExit).")
                                                     : g_loadError);
    return *g_module;
}

// Load-time initialisation: the shared objects exist from dlopen on. A failure here must not
// take the host down; it is reported by the first export the host calls.
const bool g_loaded = [] {
    if (guardedExport([] { g_module = std::make_unique<shell::Module>(std::make_unique<plugin::Wiring>()); }) != QC_OK)
        g_loadError = "O módulo não pôde ser iniciado: " + g_lastError;
    return true;
}();

} // namespace

extern "C" {

__attribute__((visibility("default"))) int DBSync(int, const qc_db_handle *handle, int)
{
    return guardedExport([handle] {
        if (!handle)
            throw db::Error(QStringLiteral("DBSync recebeu um identificador de conexão nulo."));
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
