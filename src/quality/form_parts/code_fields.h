#pragma once

#include "search_condition.h"

#include <QString>

#include <functional>

class QLabel;

namespace db {
class Query;
}

namespace toolkit {
class NumEdit;
}

// What the screen's code fields share: their pick-list and how a typed code resolves.
namespace quality {

// A code field's pick list: the shared search dialog on `statement`, returning its first column
// and searching its second with `searchOperator`; a chosen code goes into the field and `exit`
// resolves it.
void pickCode(toolkit::NumEdit *field, const QString &statement, const std::function<void()> &exit,
              search::SearchOperator searchOperator = search::opContendo);

// What a lookup made of a typed code: a warning refuses it, else the description is shown.
struct CodeResolution {
    QString warning{};
    QString description{};
};

// Resolves a code field: 0 shows `blankCaption`; otherwise opens `lookup` (prepared and
// bound) and lets `judge` read its rows. A refusal empties the caption, warns, keeps the focus
// in the field and ends the handler; the typed code stays.
void resolveCodeField(toolkit::NumEdit *field, QLabel *caption, const QString &blankCaption, db::Query &lookup,
                      const std::function<CodeResolution(const db::Query &)> &judge);

} // namespace quality
