#pragma once

#include "value.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace db {
class Query;
}

namespace quality {

// Every optional condition of the label search, in the order a search switches them off.
extern const QStringList kLabelSearchTags;

// Gives the query the label search statement (every optional condition included) and the
// types of its computed columns; it reads on the standby when there is one.
void prepareLabelSearch(db::Query &query);

// Gives the query the statement of the labels a block document refers to through their newest
// history row (:ID_BLOQUEIO_LOTE_ENTRADA), all of them or only those still blocked.
void prepareBlockLabels(db::Query &query, bool blockedOnly);

struct DateRange {
    QDate start;
    QDate end;
};

// The filters of the labels tab as the search uses them: zero or empty means "not used".
struct LabelFilters {
    QString numeroCaixa;
    qint64 empresa = 0;
    qint64 almoxarifado = 0;
    qint64 linhaProducao = 0;
    bool somenteSemLinha = false;
    std::optional<DateRange> dataBloqueio, dataProducao, dataAbate;
    qint64 camara = 0, endereco = 0, pallet = 0, ordemProducao = 0, ordemVenda = 0, destino = 0, produto = 0;
    QString rastreabilidade, sif;
    qint64 recepcao = 0, boletim = 0;
    bool somenteAtivas = true;
    qint64 ordemRecebimento = 0, rastreioOrigem = 0;
    QString documentoOrigem, loteOrigem, sifOrigem;
    int situacao = 0;              // 0 unblocked, 1 blocked, 2 all
    int ativaBloqueioDevolucao = 0;
};

// Switches every condition off, then on for each filter in use, and binds the values.
// Returns whether any filter contributed a value (the screen asks before a search without).
bool bindLabelSearch(db::Query &query, const LabelFilters &filters);

} // namespace quality
