#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace suite {

// One place where the block records disagree with each other.
struct Inconsistency {
    qint64 label = 0;    // 0 when the finding is about a document alone
    qint64 document = 0; // 0 when no document is involved
    QString what;
};

// Checks the block records of a live suite: every label's flag agrees with its newest history
// row; no label has two release rows under one document; no label is blocked (or released)
// twice in a row; every released document carries who released it and the opinion.
// Reads only, so it can run while people work.
std::vector<Inconsistency> verifyBlocks(db::Connection &connection);

// "etiqueta 12, documento 7: ..." for one finding.
QString describe(const Inconsistency &finding);

} // namespace suite
