/*
 * Turns the filter controls of the quality lists into query tags and parameters, and keeps those
 * controls in step with their checkboxes. The switch functions run when a box changes: they close
 * the list, reset the fields and enable or disable them. The bind functions run before a list is
 * opened and stop the search when a ticked filter is incomplete. Both the block period and the
 * label search get their dates through checkedRange, so the same date rules hold for them.
 */
#include "list_filters.h"
#include "form_parts.h"
#include "list_filter_sql.h"

#include "codefield.h"
#include "guard.h"
#include "lineedits.h"
#include "messages.h"
#include "query.h"
#include "routines.h"

#include <QCheckBox>
#include <QComboBox>

namespace quality {

namespace {

// The position in this list is the number bound as OPERACAO, so "Finalizado" sends 2. The order
// must match the SQL, and the texts must match the operator box exactly, since indexOf gives -1
// for an unknown one.
const QStringList kDocumentOperations = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                         QStringLiteral("Finalizado"), QStringLiteral("=")};
// One past the last operator index, 3, so it cannot be mistaken for a real operator.
constexpr int kNoDocumentFilter = 4;

} // namespace

// Gives no range for an unticked box, otherwise a range whose two dates are valid and in order.
// Equal dates pass, so a single day can be searched. Each refusal names the field to correct.
std::optional<DateRange> checkedRange(QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end,
                                      const QString &name)
{
    if (!box->isChecked())
        return std::nullopt;
    const QDate first = start->date(), last = end->date();
    if (!first.isValid())
        toolkit::refuse(start, QStringLiteral("ATENÇÃO! É necessário informar a %1 Inicial. Por favor verifique.").arg(name));
    if (!last.isValid())
        toolkit::refuse(end, QStringLiteral("ATENÇÃO! É necessário informar a %1 Final. Por favor verifique.").arg(name));
    if (first > last)
        toolkit::refuse(end, QStringLiteral("ATENÇÃO! A %1 Final deverá ser maior ou igual a %1 Inicial. Por favor verifique.")
                        .arg(name));
    return DateRange{first, last};
}

void switchBlockPeriod(db::Database &database, db::Query &list, QCheckBox *box, toolkit::DateEdit *start,
                       toolkit::DateEdit *end)
{
    // The rows shown belong to the old filter, so the list is closed as soon as the filter
    // changes.
    list.close();
    const bool on = box->isChecked();
    // The server is asked for the date only when the box is ticked. Unticking sets an invalid
    // QDate, which clears both fields.
    const QDate today = on ? shell::serverDateTime(database).date() : QDate();
    for (toolkit::DateEdit *date : {start, end}) {
        date->setDate(today);
        date->setEnabled(on);
        parts::paintByEnabled(date);
    }
    if (on)
        toolkit::focusIfPossible(start);
}

void switchDocumentFilter(db::Query &list, QCheckBox *box, QComboBox *operators, toolkit::LineEdit *document)
{
    list.close();
    const bool on = box->isChecked();
    document->clear();
    // Ticking preselects the first operator, and -1 leaves the box with no choice when the filter
    // is off.
    operators->setCurrentIndex(on ? 0 : -1);
    for (QWidget *control : std::initializer_list<QWidget *>{operators, document}) {
        control->setEnabled(on);
        parts::paintByEnabled(control);
    }
}

void bindBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end)
{
    // The tag is switched off first, so a refused or unticked range cannot leave the condition of
    // an earlier search in the SQL.
    shell::switchSqlTags(list, {sql::BlockPeriodTag}, false);
    if (const auto range = checkedRange(box, start, end, QStringLiteral("Data Bloqueio"))) {
        shell::switchSqlTags(list, {sql::BlockPeriodTag}, true);
        list.setParam(QStringLiteral("DATA_BLOQUEIO_INI"), QDateTime(range->start, QTime(0, 0), Qt::UTC));
        // The end runs to the last second of the day, so a range from the 10th to the 10th covers
        // 00:00:00 to 23:59:59. UTC has no daylight saving changes that could shift or skip those
        // times.
        list.setParam(QStringLiteral("DATA_BLOQUEIO_FIM"), QDateTime(range->end, QTime(23, 59, 59), Qt::UTC));
    }
}

void bindDocumentFilter(db::Query &list, const QCheckBox *box, const QComboBox *operators,
                        const toolkit::LineEdit *document)
{
    const bool typed = !document->text().trimmed().isEmpty();
    // Blank text, spaces included, selects the no-filter number whatever the operator box shows. A
    // ticked box with blank text is stopped below before any parameter is set.
    const int operation = typed ? int(kDocumentOperations.indexOf(operators->currentText())) : kNoDocumentFilter;
    if (box->isChecked() && !typed) {
        toolkit::warning(QStringLiteral("Atenção! Favor informar o documento para a opção \"") + operators->currentText()
                         + QStringLiteral("\"."));
        toolkit::silentAbort();
    }
    list.setParam(QStringLiteral("OPERACAO"), operation);
    list.setParam(QStringLiteral("NUMERO_DOCUMENTO"), document->text());
}

} // namespace quality
