/*
 * Handles the period and document filters in two stages. The switch functions react to a check box
 * by closing the list and preparing the fields, and the bind functions later turn the fields into
 * parameters and SQL tags, before the list opens. Both stages rest on the same operator numbers
 * and the period tag of list_filter_sql.h. The check box state is read afresh at each stage, so
 * nothing is remembered here between calls.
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
#include <QCoreApplication>

namespace quality {

namespace {

// The operator list's rows are the statement's :OPERACAO values; an unset list reads -1.
constexpr int kNoDocumentFilter = 4;

} // namespace

// An empty result means the filter is off, which callers must keep apart from a refusal. The start
// is checked first, so with both dates missing the warning names the start. Equal dates pass as a
// range of one day.
std::optional<DateRange> checkedRange(QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end,
                                      const QString &name)
{
    if (!box->isChecked())
        return std::nullopt;
    const QDate first = start->date(), last = end->date();
    if (!first.isValid())
        toolkit::refuse(start, QCoreApplication::translate("quality::ListFilters",
                                                           "ATENÇÃO! É necessário informar a %1 Inicial. Por favor verifique.")
                                   .arg(name));
    if (!last.isValid())
        toolkit::refuse(end, QCoreApplication::translate("quality::ListFilters",
                                                         "ATENÇÃO! É necessário informar a %1 Final. Por favor verifique.")
                                 .arg(name));
    // One arg() call fills both places of %1 in this message.
    if (first > last)
        toolkit::refuse(end, QCoreApplication::translate("quality::ListFilters",
                                                         "ATENÇÃO! A %1 Final deverá ser maior ou igual a %1 Inicial. "
                                                         "Por favor verifique.")
                                 .arg(name));
    return DateRange{first, last};
}

void switchBlockPeriod(db::Database &database, db::Query &list, QCheckBox *box, toolkit::DateEdit *start,
                       toolkit::DateEdit *end)
{
    // Closing first keeps rows found under the old filter from standing beside the changed one.
    list.close();
    const bool on = box->isChecked();
    // The server is asked for its date just when the period goes on; going off sets a null date in
    // both fields.
    const QDate today = on ? shell::serverDateTime(database).date() : QDate();
    for (toolkit::DateEdit *date : {start, end}) {
        date->setDate(today);
        date->setEnabled(on);
        parts::paintByEnabled(date);
    }
    // This waits until the loop has enabled the field, as a disabled control cannot take the
    // focus.
    if (on)
        toolkit::focusIfPossible(start);
}

void switchDocumentFilter(db::Query &list, QCheckBox *box, QComboBox *operators, toolkit::LineEdit *document)
{
    list.close();
    const bool on = box->isChecked();
    document->clear();
    // Row 0 is the "contains" search and -1 leaves the list unset. The cleared text makes
    // bindDocumentFilter send 4 in that case, so the -1 does not reach the statement.
    operators->setCurrentIndex(on ? 0 : -1);
    for (QWidget *control : std::initializer_list<QWidget *>{operators, document}) {
        control->setEnabled(on);
        parts::paintByEnabled(control);
    }
}

void bindBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end)
{
    // The condition goes off first, so a period left from an earlier search does not survive an
    // unchecked box or a refused range.
    shell::switchSqlTags(list, {sql::BlockPeriodTag}, false);
    const QString name = QCoreApplication::translate("quality::ListFilters", "Data Bloqueio");
    if (const auto range = checkedRange(box, start, end, name)) {
        shell::switchSqlTags(list, {sql::BlockPeriodTag}, true);
        // A range from the 1st to the 3rd is bound as the 1st at 00:00:00 to the 3rd at 23:59:59,
        // and BETWEEN includes both ends. UTC has no daylight saving gaps, so both times exist on
        // each day.
        list.setParam(QStringLiteral("DATA_BLOQUEIO_INI"), QDateTime(range->start, QTime(0, 0), Qt::UTC));
        list.setParam(QStringLiteral("DATA_BLOQUEIO_FIM"), QDateTime(range->end, QTime(23, 59, 59), Qt::UTC));
    }
}

void bindDocumentFilter(db::Query &list, const QCheckBox *box, const QComboBox *operators,
                        const toolkit::LineEdit *document)
{
    const bool typed = !document->text().trimmed().isEmpty();
    // Blank text gives 4, which the condition lets pass for every row; otherwise the list's row
    // number is the operation. Trimming just decides whether the text is blank, and the text is
    // bound as typed.
    const int operation = typed ? operators->currentIndex() : kNoDocumentFilter;
    if (box->isChecked() && !typed) {
        toolkit::warning(QCoreApplication::translate("quality::ListFilters",
                                                     "Atenção! Favor informar o documento para a opção \"%1\".")
                             .arg(operators->currentText()));
        toolkit::silentAbort();
    }
    // The statement names both parameters whatever the operation, so they are bound even when the
    // filter is off.
    list.setParam(QStringLiteral("OPERACAO"), operation);
    list.setParam(QStringLiteral("NUMERO_DOCUMENTO"), document->text());
}

} // namespace quality
