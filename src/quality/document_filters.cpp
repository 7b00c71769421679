// The filters the blocked-documents and returns tabs share: the block-date period and the
// document-number switches, binding them into a list, and F3 in their code fields.
#include "bloqueio_producao.h"
#include "code_field_texts.h"
#include "document_filter_sql.h"

#include "codefield.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

namespace quality {

namespace {

// The position of a text here is the number bound to OPERACAO: "Iniciado" goes out as 1 and "=" as
// 3. Reordering the list changes what the SQL condition receives.
const QStringList kDocumentOperations = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                         QStringLiteral("Finalizado"), QStringLiteral("=")};
// One past the last position above, so it cannot be mistaken for a listed operation.
constexpr int kNoDocumentFilter = 4;


} // namespace

void TF_BloqueioProducao::switchBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start,
                                            toolkit::DateEdit *end)
{
    // Closing first takes away the rows that were found under the old filter setting.
    list.close();
    const bool on = box->isChecked();
    // The server clock is read only when the box goes on; switching off hands both fields a null
    // date.
    const QDate today = on ? shell::serverDateTime(database_).date() : QDate();
    for (toolkit::DateEdit *date : {start, end}) {
        date->setDate(today);
        date->setEnabled(on);
        paintByEnabled(date);
    }
    if (on)
        toolkit::focusIfPossible(start);
}

void TF_BloqueioProducao::switchDocumentFilter(db::Query &list, QCheckBox *box, QComboBox *operators,
                                               toolkit::LineEdit *document)
{
    list.close();
    const bool on = box->isChecked();
    document->clear();
    operators->setCurrentIndex(on ? 0 : -1);
    for (QWidget *control : std::initializer_list<QWidget *>{operators, document}) {
        control->setEnabled(on);
        paintByEnabled(control);
    }
}

void TF_BloqueioProducao::bindBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start,
                                          toolkit::DateEdit *end)
{
    // The tag may still be on from the previous open, so it is switched off first and comes back
    // only when there is a range to bind.
    shell::switchSqlTags(list, {sql::BlockPeriodTag}, false);
    if (const auto range = checkedRange(box, start, end, QStringLiteral("Data Bloqueio"))) {
        shell::switchSqlTags(list, {sql::BlockPeriodTag}, true);
        // The range takes in whole days: 3 to 5 May runs from 3 May 00:00:00 to 5 May 23:59:59.
        list.setParam(QStringLiteral("DATA_BLOQUEIO_INI"), QDateTime(range->start, QTime(0, 0), Qt::UTC));
        list.setParam(QStringLiteral("DATA_BLOQUEIO_FIM"), QDateTime(range->end, QTime(23, 59, 59), Qt::UTC));
    }
}

void TF_BloqueioProducao::bindDocumentFilter(db::Query &list, const QCheckBox *box, const QComboBox *operators,
                                             const toolkit::LineEdit *document)
{
    // Trimming serves this test only; the text is bound below as typed. The text, not the box,
    // decides the operation, so a toggle must empty the field, as switchDocumentFilter does.
    const bool typed = !document->text().trimmed().isEmpty();
    const int operation = typed ? int(kDocumentOperations.indexOf(operators->currentText())) : kNoDocumentFilter;
    if (box->isChecked() && !typed) {
        toolkit::warning(QStringLiteral("Atenção! Favor informar o documento para a opção \"") + operators->currentText()
                         + QStringLiteral("\"."));
        toolkit::silentAbort();
    }
    list.setParam(QStringLiteral("OPERACAO"), operation);
    list.setParam(QStringLiteral("NUMERO_DOCUMENTO"), document->text());
}

void TF_BloqueioProducao::pickOnF3(QKeyEvent *event, QToolButton *button)
{
    // Other keys leave here unaccepted and keep their usual effect in the field.
    if (!isF3(event))
        return;
    event->accept();
    runButtonHandler(button);
}

} // namespace quality
