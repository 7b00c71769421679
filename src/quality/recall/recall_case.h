#pragma once

#include "recall_trace.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Database;
}

namespace quality::recall {

// A real recall, or a mock one a plant runs to show how fast it traces.
enum class CaseKind { Real, Mock };

// What "Salvar Recolhimento" records: the recall as the window ran it and why.
struct CaseRequest {
    StartLabel start;
    RecallKey key = RecallKey::ProductionLot;
    CaseKind kind = CaseKind::Real;
    QString reason;
    // Block documents the window wrote for this recall, linked to the case.
    std::vector<qint64> documents;
};

struct SavedCase {
    qint64 id = 0;
    qint64 codigoEmpresa = 0;
    qint64 numero = 0; // sequential within the company
    QString usuario;   // who opened it and when, by the server
    QDateTime data;
    int boxes = 0;     // the snapshot's rows
};

// Saves the case in one transaction: its number, the next of the start box's company; the case;
// the snapshot of every box the key finds at that moment (traced again inside the transaction,
// so it is what the database holds when the case is written); the links to the documents.
// Refused, writing nothing, when the reason is blank, the company is not granted to the user or
// the key finds no box any more. Two sessions numbering cases of one company take the company's
// counter row in turn, so each case gets a number of its own.
SavedCase saveCase(db::Database &database, const CaseRequest &request);

// Links block documents written after the case was saved; the database refuses a closed case.
// A document already linked stays linked once.
void linkDocuments(db::Database &database, qint64 caseId, const std::vector<qint64> &documents);

// The text of a refused save.
QString missingReasonText();

} // namespace quality::recall
