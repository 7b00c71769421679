#pragma once

#include <QDate>
#include <QStringList>

namespace db {
class Query;
}

namespace quality::recall {

// Which cases "Recolhimentos" lists: opened within the period (either end may be open), of a
// kind, in a situation.
struct CaseFilter {
    enum class Kind { Any, Real, Mock };
    enum class Situation { Any, Open, Closed };
    QDate from, to;
    Kind kind = Kind::Any;
    Situation situation = Situation::Any;
};

// Gives the query the list's statement and column types: the cases of the companies granted to
// the user, newest first, with their boxes, customers and customers with a disposition.
void prepareCaseList(db::Query &query);
// Binds the filter; the caller opens the query.
void bindCaseList(db::Query &query, const CaseFilter &filter);

} // namespace quality::recall
