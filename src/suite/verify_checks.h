#pragma once

// The checks behind verifyBlocks, by what they compare.
#include "connection.h"
#include "verify.h"

#include <functional>

namespace suite::verify_checks {

using Findings = std::vector<Inconsistency>;

// Judges one row of a check's statement. `found` comes with the row's label (column ETIQUETA),
// document (DOCUMENTO), login (USUARIO) and server time (QUANDO) filled in; the judge adds what
// is wrong, or drops the row.
using Judge = std::function<void(const db::Row &row, Inconsistency found, Findings &out)>;

struct Check {
    QString sql;
    Judge judge;
};

// A judge for a check whose every row is a finding, worded from the row.
Judge reportEach(std::function<QString(const db::Row &row)> what);

// Runs the checks in order. Columns named QUANDO, DATA and INICIO are read as dates.
void run(db::Connection &connection, const std::vector<Check> &checks, Findings &out);

// The block records among themselves; the login and time, when the audit knows them, of the
// newest write of the row at fault.
std::vector<Check> recordChecks();

// The block records against the audit of their writes.
std::vector<Check> auditChecks();

// The releases against their companies' signing rules (a signature, another user than the
// blocker) in force when they were written, and signatures against the rows they sign.
std::vector<Check> signatureChecks();

// On SQLite: every file of the suite passes integrity_check and foreign_key_check.
void checkFiles(db::Connection &connection, Findings &out);

// A date-time as the findings print it.
QString shown(const QDateTime &when);

} // namespace suite::verify_checks
