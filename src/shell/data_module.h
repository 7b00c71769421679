#pragma once

#include "database.h"
#include "language.h"
#include "settings.h"

#include <QString>

namespace shell {

// The module's shared data module: the one database every statement runs on, the language
// dispatcher and the toolkit's translated texts.
class TDataModule_Library {
public:
    explicit TDataModule_Library(const suite::Settings &settings);
    TDataModule_Library(const TDataModule_Library &) = delete;
    TDataModule_Library &operator=(const TDataModule_Library &) = delete;

    db::Database Database1{QStringLiteral("Data_Base")};
    toolkit::LanguageDispatcher siLangDispatcher_Main;
    // Whether the toolkit texts come from the translation file beside the host executable.
    bool cxLocalizerActive = false;

    void SetEmpresa(qint64 codigoEmpresa);

    // The folder of the running executable: where the host keeps the translation file.
    static QString hostFolder();

private:
    void DataModuleCreate();
};

} // namespace shell
