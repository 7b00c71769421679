#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace suite {

// One place where the block records disagree with each other, with the audit, or with the
// files that hold them.
struct Inconsistency {
    qint64 label = 0;    // 0 when the finding is about a document or a file alone
    qint64 document = 0; // 0 when no document is involved
    QString what;
    QString login;  // who wrote the row at fault, when the audit knows it
    QDateTime when; // the server's clock at that write
};

// Checks the block records of a live suite:
// - the records among themselves: every label's flag agrees with its newest history row; a
//   flagged label has history; a document has history rows; a released document says who
//   released it and why, and no longer holds labels unless it was released in parts; no label
//   is freed twice under one document, nor blocked (or released) twice in a row;
// - against the audit: a flag changed with a history row of the same transaction; history rows
//   and documents in the name and at the clock of the login that wrote them; a released
//   document changed only by a later part of its release; its block never rewritten; labels
//   freed under a document only by a release of that document;
// - the releases against their companies' signing rules when they were written: signed where a
//   signature was required, by another user than the blocker where that was required;
// - on SQLite, every file of the suite passes integrity_check and foreign_key_check.
// Reads only, so it can run while people work. On PostgreSQL it reads the audit, which only
// the suite's owner may.
std::vector<Inconsistency> verifyBlocks(db::Connection &connection);

// "etiqueta 12, documento 7: ... — gravado por ana em 03/05/2024 08:00:00" for one finding.
QString describe(const Inconsistency &finding);

} // namespace suite
