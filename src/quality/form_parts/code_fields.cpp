/*
 * Opens a code field's pick-list and turns a typed code into a caption or a refusal; the caller
 * supplies the exit step, the prepared lookup and the judgement of its rows.
 */
#include "code_fields.h"

#include "lineedits.h"
#include "messages.h"
#include "pesquisa_global.h"
#include "query.h"
#include "shared_search.h"

#include <QLabel>

namespace quality {

void pickCode(toolkit::NumEdit *field, const QString &statement, const std::function<void()> &exit,
              search::SearchOperator searchOperator)
{
    field->setFocus(Qt::OtherFocusReason);
    const db::Value chosen =
        search::F_PesquisaGlobal5().Open(statement, 1, 2, searchOperator, search::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    field->setText(chosen.toText());
    exit();
}

void resolveCodeField(toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption, db::Query &lookup,
                      const std::function<CodeResolution(const db::Query &)> &judge)
{
    if (field->value() == 0) {
        caption->setText(blankCaption);
        return;
    }
    lookup.open();
    const CodeResolution resolution = judge(lookup);
    if (!resolution.warning.isEmpty()) {
        // Emptied before refuse(), which ends the handler, so no earlier description stays beside
        // a refused code.
        caption->clear();
        toolkit::refuse(field, resolution.warning);
    }
    caption->setText(resolution.description);
}

} // namespace quality
