// What a block or release from the labels tab walks: the ticked labels, their checks and
// their staging in the label key list.
#include "labels_tab.h"

#include "picking_list.h"

#include "data_grid.h"
#include "guard.h"
#include "messages.h"
#include "routines.h"

namespace quality {

namespace {

const QStringList kBlockableStatuses = {QStringLiteral("PRODUZIDA"), QStringLiteral("DEVOLVIDA"),
                                        QStringLiteral("RECEPCIONADA")};

// The ticked rows of the label list, also rows a grid filter hides: the rows a label block or
// release stages, so the rows its checks look at.
std::vector<int> tickedLabelRows(const db::Query &labels)
{
    std::vector<int> rows;
    const int selection = labels.fieldIndex(QStringLiteral("SELECIONADO"));
    for (int row = 0; row < labels.recordCount(); ++row)
        if (labels.value(row, selection).toInt() == 1)
            rows.push_back(row);
    return rows;
}

} // namespace

int LabelsTab::countSelectedRows() const
{
    return int(tickedLabelRows(Q_LoteEntrada).size());
}

void LabelsTab::checkSelection(const QString &operation)
{
    const int situation = Q_LoteEntrada.fieldIndex(QStringLiteral("SITUACAO_BLOQUEIO"));
    const int document = Q_LoteEntrada.fieldIndex(QStringLiteral("NUMERO_DOCUMENTO"));
    int blocked = 0, free = 0, documented = 0;
    for (int row : tickedLabelRows(Q_LoteEntrada)) {
        if (Q_LoteEntrada.value(row, situation).toText() == u"1")
            ++blocked;
        else
            ++free;
        if (!Q_LoteEntrada.value(row, document).toText().isEmpty())
            ++documented;
    }
    const auto refuse = [](const QString &warning) {
        toolkit::warning(warning);
        toolkit::silentAbort();
    };
    if (blocked > 0 && free > 0)
        refuse(tr("Não é permitido selecionar etiquetas Bloqueadas e Desbloqueadas ao mesmo tempo! "
                  "Por favor, refaça a seleção!"));
    if (operation == u"B" && blocked > 0)
        refuse(tr("Para utilizar o botão \"Bloquear\" é necessário selecionar registros desbloqueados! "
                  "Por favor, refaça a seleção!"));
    if (operation == u"D" && free > 0)
        refuse(tr("Para utilizar o botão \"Desbloquear\" é necessário selecionar registros bloqueados! "
                  "Por favor, refaça a seleção!"));
    if (operation == u"D" && documented > 0)
        refuse(tr("Para desbloquear etiquetas que possuem Número de Documento, utilize a aba Documentos "
                  "Bloqueados! Por favor, refaça a seleção!"));
}

std::vector<qint64> LabelsTab::selectedKeys(const QString &operation)
{
    cxGridLoteEntrada->expandAll();
    const int status = Q_LoteEntrada.fieldIndex(QStringLiteral("STATUS"));
    const int id = Q_LoteEntrada.fieldIndex(QStringLiteral("ID_LOTE_ENTRADA"));
    std::vector<qint64> keys;
    for (int row : tickedLabelRows(Q_LoteEntrada)) {
        // The list stops on the first label a block cannot take.
        if (operation == u"B" && !kBlockableStatuses.contains(Q_LoteEntrada.value(row, status).toText().toUpper())) {
            cxGridLoteEntrada->setCurrentRecord(row);
            return {};
        }
        keys.push_back(Q_LoteEntrada.value(row, id).toInt());
    }
    return keys;
}

} // namespace quality
