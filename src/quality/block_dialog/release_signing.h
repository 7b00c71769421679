#pragma once

#include <QString>

namespace db {
class Database;
}

namespace quality {

// What a release acts on, as its window staged it.
struct ReleaseTarget {
    enum class Kind {
        StagedLabels,        // label ids in list 1 (labels tab)
        StagedDocuments,     // block documents in list 9 (documents and returns tabs)
        OpenDocument,        // one document, from its detail window
        PickedLabelsOfBlock, // labels picked in list 10 of one return block
    };
    Kind kind = Kind::StagedLabels;
    qint64 document = 0; // OpenDocument, PickedLabelsOfBlock
};

// Before a release: whether a company of its labels wants it signed, and the operation as
// the signature dialog shows it and the signature keeps it (documents, boxes, kg). Nothing is
// asked of a suite without the signing tables.
struct ReleasePreview {
    bool signatureRequired = false;
    QString operation;
};
ReleasePreview previewRelease(db::Database &database, const ReleaseTarget &target);

// Records a signature given up after three wrong passwords, in a transaction of its own.
void recordFailedSigning(db::Database &database, const QString &operation);

} // namespace quality
