#include "wiring.h"

#include "bloqueio_producao.h"
#include "data_module.h"
#include "pesquisa_global.h"
#include "shared_search.h"

namespace plugin {

Wiring::Wiring() = default;

Wiring::~Wiring() = default;

void Wiring::createSharedDialogs(shell::TDataModule_Library &dataModule)
{
    F_PesquisaGlobal5 = std::make_unique<search::TF_PesquisaGlobal5>(dataModule.Database1);
    search::setSharedSearchDialog(F_PesquisaGlobal5.get());
}

void Wiring::releaseSharedDialogs()
{
    search::setSharedSearchDialog(nullptr);
    F_PesquisaGlobal5.reset();
}

void Wiring::installErrorTranslator()
{
}

QDialog *Wiring::createMainScreen()
{
    return new quality::TF_BloqueioProducao;
}

} // namespace plugin
