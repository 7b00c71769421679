// The label search of the labels tab: the filters checked, bound and the list opened.
#include "labels_tab.h"

#include "choices.h"
#include "codefield.h"
#include "guard.h"
#include "label_search.h"
#include "labels_statements.h"
#include "list_filters.h"
#include "lineedits.h"
#include "messages.h"
#include "routines.h"
#include "services.h"

#include <QCheckBox>

namespace quality {

// Works through the checks in a fixed order: label field, company, warehouse, date ranges, origin
// fields, then the query. Nothing is opened until all of them pass. The code carries on after each
// refuse and silentAbort as if the check had held, so it depends on those calls not returning.
void LabelsTab::search()
{
    toolkit::BusyCursor busy;
    LabelFilters filters;

    // This copy is taken before the exit handler runs, because the handler can empty the field and
    // the test for a leading P below needs what was typed.
    const QString label = edtEtiqueta->text().trimmed();
    if (!label.isEmpty()) {
        // Leaving the label field searches by itself unless a search is already running; that
        // search, done or refused with its warning, is this one. A pallet reference's search
        // shows that pallet's labels and leaves the field empty, so searching again here would
        // only find an empty label number.
        const bool exitSearches = !vExecutandoOnExit;
        if (edtEtiquetaExit() || (exitSearches && label.startsWith(u'P')))
            return;
        // Read again from the field, not from the earlier copy, so that whatever the exit handler
        // left there is what gets searched.
        filters.numeroCaixa = edtEtiqueta->text();
    }

    host_.requireCompany();
    // The warehouse is mandatory, and 0 stands for an empty field.
    if (edtAlmoxarifado->value() == 0)
        toolkit::refuse(edtAlmoxarifado, tr("Atenção! Informe o campo Almoxarifado!"));
    // A warehouse typed and never left is checked as leaving it does: it carries a company.
    if (!edtAlmoxarifadoExit())
        toolkit::silentAbort();

    // An unticked box gives no range and its dates are not looked at. With several bad ranges the
    // user hears about the first one, in the order block, production, slaughter.
    filters.dataBloqueio = checkedRange(ckbDataBloqueio, edtDataBloqueioIni, edtDataBloqueioFim, tr("Data Bloqueio"));
    filters.dataProducao = checkedRange(ckbDataProducao, edtDataProducaoIni, edtDataProducaoFim, tr("Data Produção"));
    filters.dataAbate = checkedRange(ckbDataAbate, edtDataAbateIni, edtDataAbateFim, tr("Data Abate"));

    filters.empresa = host_.company();
    filters.almoxarifado = edtAlmoxarifado->value();
    filters.somenteSemLinha = ckbxListarSomenteProdSemLinha->isChecked();
    filters.linhaProducao = edtLinhaProd->value();
    filters.camara = edtCamara->value();
    filters.endereco = edtEndereco->value();
    filters.pallet = edtPallet->value();
    filters.ordemProducao = edtOrdemProducao->value();
    filters.ordemVenda = edtOrdemVenda->value();
    filters.destino = edtDestino->value();
    filters.produto = edtProduto->value();
    filters.rastreabilidade = edtRastreabilidade->text();
    filters.sif = edtSIF->text();
    filters.recepcao = edtRecepcao->value();
    filters.boletim = edtBO->value();
    // Index 0, the first option, restricts the search to active labels. Any other index, including
    // -1 for no selection, leaves it unrestricted.
    filters.somenteAtivas = RdG_SituacaoEtiquetas->itemIndex() == 0;

    filters.ordemRecebimento = edtOrdemRecebimento->value();
    // Each origin value is checked against the receiving order before it is copied into the
    // filters. Without a receiving order the check passes at once and the value still becomes a
    // filter of its own.
    checkOriginMembership(edtRastreioOrigem, edtRastreioOrigem->value() > 0, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"),
                          edtRastreioOrigem->value(),
                          tr("Atenção! O Rastreio Origem \"%1\" não pertence a Ordem de Recebimento \"%2\"!"));
    filters.rastreioOrigem = edtRastreioOrigem->value();
    checkOriginMembership(edtDocumento, !edtDocumento->text().isEmpty(), QStringLiteral("DOCUMENTO"),
                          edtDocumento->text(),
                          tr("Atenção! O Documento Origem \"%1\" não pertence a Ordem de Recebimento \"%2\"!"));
    filters.documentoOrigem = edtDocumento->text();
    checkOriginMembership(edtLoteOrigem, !edtLoteOrigem->text().isEmpty(), QStringLiteral("LOTE"), edtLoteOrigem->text(),
                          tr("Atenção! O Lote Origem \"%1\" não pertence a Ordem de Recebimento \"%2\"!"));
    filters.loteOrigem = edtLoteOrigem->text();
    // A value of 0 leaves the origin SIF filter unset. The same plain text is used for the check
    // and for the filter, so both compare the same characters.
    if (edtSIFOrigem->value() > 0) {
        checkOriginMembership(edtSIFOrigem, true, QStringLiteral("SIF"), edtSIFOrigem->plainText(),
                              tr("Atenção! O SIF Origem \"%1\" não pertence a Ordem de Recebimento \"%2\"!"));
        filters.sifOrigem = edtSIFOrigem->plainText();
    }

    filters.situacao = RdG_Situacao->itemIndex();
    filters.ativaBloqueioDevolucao = host_.returnBlocking();
    prepareLabelSearch(Q_LoteEntrada);
    // A false result means no narrowing filter was bound, and the question is asked in that case
    // alone. Answering no aborts before the query is opened.
    if (!bindLabelSearch(Q_LoteEntrada, filters)
        && !toolkit::confirm(tr("ATENÇÃO! Não foi utilizado nenhum filtro de consulta, isto poderá deixar "
                                "a consulta lenta. Deseja prosseguir?")))
        toolkit::silentAbort();
    Q_LoteEntrada.open();
}

// Refuses an origin value that does not occur in the receiving order typed on the tab. With order
// 12 and item 7, it counts the rows of order 12 whose keyColumn is 7; a count of 0 refuses, while
// 1 or more passes, so duplicates do no harm.
void LabelsTab::checkOriginMembership(QLineEdit *field, bool filled, const QString &keyColumn,
                                                const db::Value &key, const QString &warning)
{
    const qint64 order = edtOrdemRecebimento->value();
    // An empty origin field or an order of 0 or less leaves nothing to compare, so no query is
    // run.
    if (!filled || order <= 0)
        return;
    const db::Value count = shell::lookupValue(database_, QStringLiteral("VELDA_PCP.RECEPCAO_ITEM_RASTREADO"),
                                               QStringLiteral("count(1) qtde"), keyColumn,
                                               sql::withNumbers(sql::OriginOfReceivingOrder, order), key);
    // The message takes the texts as shown in the two fields, the origin value as %1 and the order
    // as %2.
    if (count.toInt() == 0)
        toolkit::refuse(field, warning.arg(field->text(), edtOrdemRecebimento->text()));
}

} // namespace quality
