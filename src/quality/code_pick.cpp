/*
 * Focuses the field, opens the shared search dialog and, unless the answer is null, writes the
 * chosen value before running the caller's exit handler on it.
 */
#include "code_pick.h"

#include "lineedits.h"
#include "pesquisa_global.h"
#include "shared_search.h"

namespace quality {

void pickCode(toolkit::NumEdit *field, const QString &statement, const std::function<void()> &exit)
{
    field->setFocus(Qt::OtherFocusReason);
    const db::Value chosen =
        search::F_PesquisaGlobal5().Open(statement, 1, 2, search::opContendo, search::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    field->setText(chosen.toText());
    exit();
}

} // namespace quality
