#pragma once

#include "value.h"

#include <QString>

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
};

// Runs the operation in one transaction: committed whole, or rolled back and the database's
// error raised. Who and when come from the database.
void executeBlockOperation(db::Database &database, const BlockOperation &operation);

} // namespace quality
