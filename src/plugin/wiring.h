#pragma once

#include "module.h"

#include <memory>

namespace search {
class TF_PesquisaGlobal5;
}

namespace shell {
class TDataModule_Library;
class TF_Erro;
} // namespace shell

namespace plugin {

// The plug-in's own objects, made from every layer: the one place that knows them all.
class Wiring : public shell::ModuleWiring {
public:
    Wiring();
    ~Wiring() override;

    void createSharedDialogs(shell::TDataModule_Library &dataModule) override;
    void releaseSharedDialogs() override;
    void installErrorTranslator() override;
    QDialog *createMainScreen() override;

private:
    std::unique_ptr<search::TF_PesquisaGlobal5> F_PesquisaGlobal5;
    std::unique_ptr<shell::TF_Erro> F_Erro;
    // Known from the first DBSync: the screens run on its database.
    shell::TDataModule_Library *dataModule_ = nullptr;
};

} // namespace plugin
