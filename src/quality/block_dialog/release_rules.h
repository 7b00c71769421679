#pragma once

#include "error.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace quality {

// A release a company's rules refuse; nothing was written.
class ReleaseRefused : public db::Error {
public:
    using Error::Error;
};

// A list of boxes or documents for a message: the first twenty, then how many more.
QString listed(const QStringList &items);

// The rules of the companies of the labels a release frees, checked inside its transaction once
// those labels are collected and locked (qc_etiqueta_alvo, permitida = 1): a company that wants
// another user refuses labels whose block row is the session's own login's; one that wants a
// signature refuses an unsigned release. Raises ReleaseRefused naming the labels.
void checkReleaseRules(db::Database &database, bool signedRelease);

// Writes the signature of the release just written: login, printed name, server time, meaning
// and the operation as the signer saw it, linked to each release row written for the collected
// labels. Nothing when no label was written.
void recordSignature(db::Database &database, const QString &operation);

} // namespace quality
