#pragma once

#include "label_search.h"

#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QKeyEvent;

namespace db {
class Database;
class Query;
} // namespace db

namespace toolkit {
class DateEdit;
class LineEdit;
} // namespace toolkit

// The filters the tabs share: checked date ranges, the block-date period and the document-number
// switch, and binding them into a list.
namespace quality {

// The dates of a checked range, or a refusal naming the missing or inverted end.
std::optional<DateRange> checkedRange(QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end,
                                      const QString &name);

// The switches close `list` and set up their fields; the binds refuse, with the warning, what
// cannot search.
void switchBlockPeriod(db::Database &database, db::Query &list, QCheckBox *box, toolkit::DateEdit *start,
                       toolkit::DateEdit *end);
void switchDocumentFilter(db::Query &list, QCheckBox *box, QComboBox *operators, toolkit::LineEdit *document);
void bindBlockPeriod(db::Query &list, QCheckBox *box, toolkit::DateEdit *start, toolkit::DateEdit *end);
void bindDocumentFilter(db::Query &list, const QCheckBox *box, const QComboBox *operators,
                        const toolkit::LineEdit *document);

} // namespace quality
