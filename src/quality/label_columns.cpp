/*
 * Builds the column sets for grids that list labels. labelColumns returns the full set, and
 * blockLabelColumns derives a shorter one from it by removing the fields named in
 * kSearchOnlyFields and, on request, the check column, then adding one hidden field. A column
 * added to the full set therefore appears in the shorter one too unless its field is also listed
 * there. Both return a new vector, so callers share no state.
 */
#include "label_columns.h"

#include "grid_columns.h"

#include <algorithm>

namespace quality {

namespace {

using toolkit::GridColumn;
using toolkit::Summary;

// Compared with the column's field by exact, case-sensitive text; a field renamed in labelColumns
// must be renamed here too, or it reappears in the block grids.
const QStringList kSearchOnlyFields = {
    QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("ID_RECEPCAO_ORIGEM"), QStringLiteral("ID_RASTREIO_ORIGEM"),
    QStringLiteral("LOTE_ORIGEM"),      QStringLiteral("DOCUMENTO_ORIGEM"),   QStringLiteral("SIF_ORIGEM"),
};

} // namespace

std::vector<GridColumn> labelColumns(const QString &view)
{
    const auto column = [&view](const char *field, const char *caption, int width = 90) {
        return columns::plain(view, field, caption, width);
    };
    // The order here is the order of the returned vector, and blockLabelColumns keeps it for the
    // columns it leaves in.
    return {
        columns::selection(view),
        column("CODIGO_PRODUTO", "Código", 60),
        column("DESCRICAO_PRODUTO", "Descrição Produto", 200),
        column("NUMERO_CAIXA", "Etiqueta", 110),
        columns::summed(column("QUANTIDADE_ETIQUETA", "Quantidade", 75), Summary::Count, ",0"),
        columns::weight(view, "PESO", "Peso", 80),
        column("NUMERO_DOCUMENTO", "Número Documento", 120),
        column("STATUS", "Status", 110),
        column("DESCRICAO_ENDERECO", "Endereço"),
        column("DESCRICAO_CAMARA", "Câmara"),
        column("ID_RECEPCAO_ORIGEM", "Ordem Recebimento"),
        column("ID_RASTREIO_ORIGEM", "ID Rastreio"),
        column("LOTE_ORIGEM", "Lote Origem"),
        column("DOCUMENTO_ORIGEM", "Documento Origem"),
        column("SIF_ORIGEM", "SIF Origem"),
        column("ID_PALLET", "Pallet", 60),
        column("ID_TABELA_PCP", "Ordem Produção"),
        column("ID_ORDEM_VENDA", "Ordem Venda"),
        column("MERCADO_DESTINO", "Mercado Destino"),
        column("DATA_PRODUCAO", "Data Produção", 110),
        column("DATA_ABATE", "Data Abate"),
        column("CODIGO_RASTREABILIDADE", "Rastreabilidade", 130),
        column("SIF", "SIF", 60),
        column("DATA_BLOQUEIO", "Data Bloqueio", 130),
        column("USUARIO_BLOQUEIO", "Usuário Bloqueio"),
        column("DESCRICAO_SETOR_INDUSTRIA", "Setor Bloqueio", 120),
        column("DESCRICAO_MOTIVO_BLOQUEIO", "Motivo Bloqueio", 120),
        columns::hidden(column("ID_LOTE_ENTRADA", "")),
        column("ID_RECEPCAO_PRODUTO", "Recepção"),
        column("ID_BOLETIM_OCORRENCIA_DEV", "B.O."),
        column("DS_LINHA_PRODUCAO", "Linha de Produção", 160),
        columns::hidden(column("SITUACAO_BLOQUEIO", "")),
        columns::hidden(column("ID_BLOQUEIO_LOTE_ENTRADA", ""), false),
    };
}

std::vector<GridColumn> blockLabelColumns(const QString &view, bool withSelection)
{
    std::vector<GridColumn> all = labelColumns(view);
    // With the selection kept, the 33 columns lose the six search-only ones and 27 remain; the
    // field added below makes 28.
    std::erase_if(all, [withSelection](const GridColumn &c) {
        return kSearchOnlyFields.contains(c.field) || (!withSelection && c.kind == toolkit::ColumnKind::Check);
    });
    // Added after the filter and hidden, so the field is part of the set without showing a column.
    all.push_back(columns::hidden(columns::plain(view, "OBSERVACAO_PARECER", "")));
    return all;
}

} // namespace quality
