/*
 * Builds the column lists of the label grids. labelColumns writes out the full list once;
 * blockLabelColumns starts from that result, drops what the labels of a block document do not need
 * and adds one hidden column at the end, so a change to the full list reaches both grids. Both go
 * through the shared column builders, which prefix each name with the view and leave the field
 * bare. Nothing is kept between calls: each call returns a fresh vector.
 */
#include "label_columns.h"

#include "grid_columns.h"
#include "label_expressions.h"

#include <QCoreApplication>

#include <algorithm>

namespace quality {

namespace {

using toolkit::GridColumn;
using toolkit::Summary;

// Matched against a column's bare field, not its view-prefixed name, so one list serves every
// view. A field renamed in labelColumns must be renamed here too, or blockLabelColumns starts to
// let it through.
const QStringList kSearchOnlyFields = {
    QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("ID_RECEPCAO_ORIGEM"), QStringLiteral("ID_RASTREIO_ORIGEM"),
    QStringLiteral("LOTE_ORIGEM"),      QStringLiteral("DOCUMENTO_ORIGEM"),   QStringLiteral("SIF_ORIGEM"),
};

// Captions take the language of the moment the columns are built.
QString columnCaption(const char *source)
{
    // An empty source gives an empty caption without a lookup; the hidden columns rely on it. The
    // context must equal the one in the QT_TRANSLATE_NOOP marks, or translate finds no entry and
    // returns the source text.
    return *source ? QCoreApplication::translate("quality::LabelColumns", source) : QString();
}

} // namespace

std::vector<GridColumn> labelColumns(const QString &view)
{
    // A view of "Grid" and the field "PESO" give the name "GridPESO" and the field "PESO".
    const auto column = [&view](const char *field, const char *source, int width = 90) {
        return columns::plain(view, field, columnCaption(source), width);
    };
    // Goes through the weight builder, which adds the three-decimal format and a summed footer
    // that a plain column lacks.
    const auto weight = [&view](const char *field, const char *source, int width) {
        return columns::weight(view, field, columnCaption(source), width);
    };
    return {
        columns::selection(view),
        column("CODIGO_PRODUTO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Código"), 60),
        column("DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Descrição Produto"), 200),
        column("NUMERO_CAIXA", QT_TRANSLATE_NOOP("quality::LabelColumns", "Etiqueta"), 110),
        columns::summed(column("QUANTIDADE_ETIQUETA", QT_TRANSLATE_NOOP("quality::LabelColumns", "Quantidade"), 75),
                        Summary::Count, ",0"),
        weight("PESO", label::kWeightCaption, 80),
        column("NUMERO_DOCUMENTO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Número Documento"), 120),
        columns::fixedWords(column("STATUS", QT_TRANSLATE_NOOP("quality::LabelColumns", "Status"), 110)),
        column("DESCRICAO_ENDERECO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Endereço")),
        column("DESCRICAO_CAMARA", QT_TRANSLATE_NOOP("quality::LabelColumns", "Câmara")),
        column("ID_RECEPCAO_ORIGEM", QT_TRANSLATE_NOOP("quality::LabelColumns", "Ordem Recebimento")),
        column("ID_RASTREIO_ORIGEM", QT_TRANSLATE_NOOP("quality::LabelColumns", "ID Rastreio")),
        column("LOTE_ORIGEM", QT_TRANSLATE_NOOP("quality::LabelColumns", "Lote Origem")),
        column("DOCUMENTO_ORIGEM", QT_TRANSLATE_NOOP("quality::LabelColumns", "Documento Origem")),
        column("SIF_ORIGEM", QT_TRANSLATE_NOOP("quality::LabelColumns", "SIF Origem")),
        column("ID_PALLET", QT_TRANSLATE_NOOP("quality::LabelColumns", "Pallet"), 60),
        column("ID_TABELA_PCP", QT_TRANSLATE_NOOP("quality::LabelColumns", "Ordem Produção")),
        column("ID_ORDEM_VENDA", QT_TRANSLATE_NOOP("quality::LabelColumns", "Ordem Venda")),
        column("MERCADO_DESTINO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Mercado Destino")),
        column("DATA_PRODUCAO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Data Produção"), 110),
        column("DATA_ABATE", QT_TRANSLATE_NOOP("quality::LabelColumns", "Data Abate")),
        column("CODIGO_RASTREABILIDADE", QT_TRANSLATE_NOOP("quality::LabelColumns", "Rastreabilidade"), 130),
        column("SIF", QT_TRANSLATE_NOOP("quality::LabelColumns", "SIF"), 60),
        column("DATA_BLOQUEIO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Data Bloqueio"), 130),
        column("USUARIO_BLOQUEIO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Usuário Bloqueio")),
        column("DESCRICAO_SETOR_INDUSTRIA", QT_TRANSLATE_NOOP("quality::LabelColumns", "Setor Bloqueio"), 120),
        column("DESCRICAO_MOTIVO_BLOQUEIO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Motivo Bloqueio"), 120),
        columns::hidden(column("ID_LOTE_ENTRADA", "")),
        column("ID_RECEPCAO_PRODUTO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Recepção")),
        column("ID_BOLETIM_OCORRENCIA_DEV", QT_TRANSLATE_NOOP("quality::LabelColumns", "B.O.")),
        column("DS_LINHA_PRODUCAO", QT_TRANSLATE_NOOP("quality::LabelColumns", "Linha de Produção"), 160),
        columns::hidden(column("SITUACAO_BLOQUEIO", "")),
        columns::hidden(column("ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
    };
}

std::vector<GridColumn> blockLabelColumns(const QString &view, bool withSelection)
{
    std::vector<GridColumn> all = labelColumns(view);
    // Of the 33 columns built above, the six listed fields always go, which leaves 27; without
    // selection the check box goes too, which leaves 26.
    std::erase_if(all, [withSelection](const GridColumn &c) {
        return kSearchOnlyFields.contains(c.field) || (!withSelection && c.kind == toolkit::ColumnKind::Check);
    });
    // Added after the filter, so the list ends at 28 or 27 columns. It has no caption and starts
    // invisible, yet stays customizable.
    all.push_back(columns::hidden(columns::plain(view, "OBSERVACAO_PARECER")));
    return all;
}

} // namespace quality
