#pragma once

#include "case_follow_up.h"
#include "case_mass_balance.h"
#include "recall_report.h"

namespace db {
class Query;
}

namespace quality::recall {

// Lines the case window shows and its report prints.
QString caseKeyText(const CaseHeader &header);       // the key, its value and the starting box
QString caseSituationText(const CaseHeader &header); // open, or closed by whom when and why
QString mockTimingText(const MockTiming &timing);    // a mock recall's times
QString noBalanceText();                              // why a case has no mass balance

// The printed case on A4 landscape: who opened it when and why, the key, the situation and a
// mock recall's times; each customer with its address, boxes, kg and invoices; each step of the
// follow-up with who wrote it when; the boxes still in stock with their block documents.
// `boxes` is the case window's statement of the boxes as saved and as they are now; `balance`
// the mass balance of the case's key traced now, none when its start box has no label any more.
RecallReport caseReport(const CaseRecord &record, const db::Query &boxes, const std::optional<MassBalance> &balance);

} // namespace quality::recall
