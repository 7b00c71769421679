#pragma once

#include "value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace quality {

// One block or release, as the block dialog hands it over. The keys it acts on are staged
// beforehand in the key lists: label ids in list 1, block document ids in list 9.
struct BlockOperation {
    qint64 idSetorIndustria = 0;
    qint64 idMotivoBloqueio = 0;
    QString tipoOperacao = QStringLiteral("B"); // "B" block, anything else release
    QString numeroDocumento;
    QString observacaoParecer;
    db::Value codigoEmpresa;
    int tipoOperacaoDocumento = 0; // 0 labels (list 1), 1 block documents (list 9)
    bool onlyInStock = false;      // a block leaves alone labels shipped or cancelled meanwhile
    // A block writes one document per company of the labels' warehouses (codigoEmpresa unused):
    // a recall's boxes can span companies, and each company sees its own hold.
    bool documentPerCompany = false;
    // A signed release: the operation as the signer saw it (documents, boxes, kg).
    std::optional<QString> signature;

    bool isBlock() const { return tipoOperacao.isEmpty() || tipoOperacao == u"B"; }
};

// A block document a block wrote, with its company and how many labels it holds.
struct WrittenDocument {
    qint64 codigoEmpresa = 0;
    qint64 idBloqueioLoteEntrada = 0;
    qint64 labels = 0;
};

// What a write left alone, because another session changed it after the user saw it or
// because its company is not granted to the session's user: the rest of the operation went
// ahead. A block with a document per company also says which documents it wrote.
struct WriteOutcome {
    QStringList skippedLabels;      // box numbers of staged labels no longer as the user saw them
    QStringList releasedDocuments;  // numbers of documents another session released first
    QStringList ungrantedLabels;    // box numbers of labels of a company not granted
    QStringList ungrantedDocuments; // numbers of documents of such a company, or holding its labels
    std::vector<WrittenDocument> documents; // with documentPerCompany: the documents written
};

// Runs the operation in one transaction: committed whole, or rolled back and the database's
// error raised. Who and when come from the database. It locks what it changes first and
// acts only on labels still as the user saw them: a block only on labels still free, a label
// release only on labels still blocked without a document number. With `onlyInStock` a block
// also leaves alone labels no longer in stock (shipped or cancelled since the user saw them).
// Labels and documents of companies not granted to the session's user are never written. A
// block files its document under `codigoEmpresa`, or with 0 under the company of its labels;
// a company not granted raises a db::Error and nothing is written. A release keeps to the rules
// of its labels' companies (another user than the blocker, a signature; ReleaseRefused) and
// writes its signature with it.
WriteOutcome executeBlockOperation(db::Database &database, const BlockOperation &operation);

// Which documents a release closes and which of their labels it frees.
enum class ReleaseScope {
    StagedDocuments,     // the documents staged in list 9: the open ones closed, every label they still block freed
    OpenDocument,        // one document while it is open, every label it still blocks
    StagedLabelsOfBlock, // one block whatever its state, only its labels staged in list 10
};

// The release of one block document from its detail window.
struct DocumentRelease {
    qint64 idBloqueioLoteEntrada = 0;
    qint64 idSetorIndustria = 0;
    qint64 idMotivoBloqueio = 0;
    QString parecerDesbloqueio;
    std::optional<QString> signature; // as in BlockOperation
};

// Closes the document with the release sector, reason, opinion, user and time, and gives each
// label it still blocks (its block row is the label's newest and the label is flagged) a
// release row and a cleared flag; in one transaction. A document released meanwhile by
// another session, or a label released or blocked again elsewhere, is left as it is and
// reported in the outcome; so is a document of a company not granted, or a whole document
// that still blocks a label of one. The companies' rules and the signature as for
// executeBlockOperation.
WriteOutcome releaseBlockDocument(db::Database &database, ReleaseScope scope, const DocumentRelease &release);

// What the write was, for the wording of what it left alone.
enum class WriteKind {
    Block,
    BlockInStock, // a block that also leaves alone labels shipped or cancelled meanwhile
    Release,
};

// The warning that tells the user what the write left alone; empty when it left nothing.
QString leftAloneNotice(const WriteOutcome &outcome, WriteKind kind);

} // namespace quality
