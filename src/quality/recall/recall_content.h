#pragma once

#include "recall_report.h"
#include "recall_trace.h"

namespace db {
class Query;
}

namespace quality::recall {

// "Rastreio concluído em 0,42 s".
QString traceTimeText(double seconds);

// Who ran a recall, when, and how long its trace took.
struct RecallRun {
    QString usuario;
    QDateTime quando;
    double segundos = 0;
};

// The report of a traced recall: the key, who ran it and when, the summary by status, the
// customers to notify with their boxes, the returned boxes, and the boxes in stock with their
// block document.
RecallReport recallReport(const StartLabel &start, RecallKey key, const db::Query &trace, const RecallSummary &summary,
                          const RecallRun &run);

} // namespace quality::recall
