/*
 * Holds a plain pointer to the shared dialog, which must be set before F_PesquisaGlobal5() is
 * called.
 */
#include "shared_search.h"

#include <QCoreApplication>

#include <stdexcept>

namespace search {

namespace {
TF_PesquisaGlobal5 *g_dialog = nullptr;
}

TF_PesquisaGlobal5 &F_PesquisaGlobal5()
{
    if (!g_dialog)
        throw std::logic_error(
            QCoreApplication::translate("search::SharedSearch", "O diálogo de pesquisa ainda não foi criado.")
                .toStdString());
    return *g_dialog;
}

void setSharedSearchDialog(TF_PesquisaGlobal5 *dialog)
{
    // Null is accepted and makes later lookups throw again.
    g_dialog = dialog;
}

} // namespace search
