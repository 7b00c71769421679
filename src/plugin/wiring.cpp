/*
 * Creates the shared search and error dialogs on the data module's database, publishes them to the
 * layers that use them, and takes them back. createSharedDialogs has to run before
 * installErrorTranslator, which dereferences F_Erro, and before createMainScreen, which throws
 * without a data module.
 */
#include "wiring.h"

#include "bloqueio_producao.h"
#include "data_module.h"
#include "error_dialog.h"
#include "guard.h"
#include "processar_contabilizacao_inconsistencia.h"
#include "pesquisa_global.h"
#include "shared_search.h"

#include <stdexcept>

namespace plugin {

Wiring::Wiring() = default;

// Defaulted here, where the dialog classes are complete, as unique_ptr needs to delete them.
Wiring::~Wiring() = default;

void Wiring::createSharedDialogs(shell::TDataModule_Library &dataModule)
{
    dataModule_ = &dataModule;
    F_PesquisaGlobal5 = std::make_unique<search::TF_PesquisaGlobal5>(dataModule.Database1);
    search::setSharedSearchDialog(F_PesquisaGlobal5.get());
    F_Erro = std::make_unique<shell::TF_Erro>(dataModule.Database1,
                                              accounting::inconsistencyListFactory(dataModule.Database1));
}

void Wiring::releaseSharedDialogs()
{
    // Freed in the order they were made: the search dialog, then the error dialog.
    search::setSharedSearchDialog(nullptr);
    F_PesquisaGlobal5.reset();
    // The handler came from F_Erro, so it is withdrawn before that dialog goes.
    toolkit::setUnhandledErrorHandler({});
    F_Erro.reset();
    dataModule_ = nullptr;
}

void Wiring::installErrorTranslator()
{
    toolkit::setUnhandledErrorHandler(F_Erro->unhandledErrorHandler());
}

QDialog *Wiring::createMainScreen()
{
    if (!dataModule_)
        throw std::logic_error("A tela de controle de qualidade precisa do módulo de dados.");
    return new quality::TF_BloqueioProducao(dataModule_->Database1);
}

} // namespace plugin
