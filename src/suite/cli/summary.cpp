/*
 * Turns a fixed table of captions and count queries into text, running the queries one after
 * another on the given connection. The table's order is the order of the printed lines, so a new
 * line needs only a new entry.
 */
#include "summary.h"

#include "connection.h"

namespace suite {

namespace {

// count holds the SQL text of the query, not a number.
struct Line {
    const char *caption;
    const char *count;
};

// Each query must return one row with one column, which COUNT(*) without GROUP BY does even on an
// empty table, giving 0. The lines are not meant to add up: a blocked label is also counted under
// "Etiquetas". Open and released documents do split their table in two, by whether
// data_desbloqueio is null, while return blocks cut across both. A line with a null ativa counts
// as inactive.
const Line kLines[] = {
    {"Empresas", "SELECT COUNT(*) FROM velda_fis.empresa"},
    {"Permissões de empresa (usuário x empresa)", "SELECT COUNT(*) FROM velda_fis.empresa_usuario"},
    {"Empresas com bloqueio de devolução ativo",
     "SELECT COUNT(*) FROM velda_ven.parametros WHERE ativa_bloqueio_devolucao = 1"},
    {"Almoxarifados", "SELECT COUNT(*) FROM velda_mat.almoxarifado"},
    {"Câmaras", "SELECT COUNT(*) FROM velda_mat.camara"},
    {"Endereços", "SELECT COUNT(*) FROM velda_mat.endereco_almoxarifado"},
    {"Linhas de produção ativas", "SELECT COUNT(*) FROM velda_pcp.linha_producao WHERE ativa = 1"},
    {"Linhas de produção inativas", "SELECT COUNT(*) FROM velda_pcp.linha_producao WHERE COALESCE(ativa, 0) = 0"},
    {"Produtos", "SELECT COUNT(*) FROM velda_ven.produto"},
    {"Ordens de produção", "SELECT COUNT(*) FROM velda_pcp.tabela_pcp"},
    {"Ordens de venda", "SELECT COUNT(*) FROM velda_ven.ordem_venda"},
    {"Pallets", "SELECT COUNT(*) FROM velda_pcp.pallet"},
    {"Etiquetas", "SELECT COUNT(*) FROM velda_pcp.lote_entrada"},
    {"Etiquetas bloqueadas", "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE bloqueado = 1"},
    {"Etiquetas expedidas", "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE expedido = 1"},
    {"Etiquetas canceladas", "SELECT COUNT(*) FROM velda_pcp.lote_entrada WHERE cancelado = 1"},
    {"Etiquetas estornadas", "SELECT COUNT(*) FROM velda_pcp.lote_entrada_estorno"},
    {"Documentos de bloqueio em aberto",
     "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NULL"},
    {"Documentos de bloqueio liberados",
     "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE data_desbloqueio IS NOT NULL"},
    {"Bloqueios de devolução",
     "SELECT COUNT(*) FROM velda_pcp.bloqueio_lote_entrada WHERE id_boletim_ocorrencia_dev IS NOT NULL"},
    {"Histórico de bloqueio (linhas)", "SELECT COUNT(*) FROM velda_pcp.hist_bloqueio_lote_entrada"},
    {"Boletins de ocorrência de devolução", "SELECT COUNT(*) FROM velda_ven.boletim_ocorrencia_dev"},
    {"Motivos de bloqueio e desbloqueio", "SELECT COUNT(*) FROM velda_pcp.motivo_bloqueio"},
    {"Setores responsáveis", "SELECT COUNT(*) FROM velda_pcp.setor_industria"},
    {"Movimentos de endereçamento", "SELECT COUNT(*) FROM velda_pcp.enderecamento_caixa"},
    {"Lotes de abate", "SELECT COUNT(*) FROM velda_pec.lote_abate"},
    {"Quarteios", "SELECT COUNT(*) FROM velda_pcp.quarteio"},
};

} // namespace

QString summary(db::Connection &connection)
{
    QString text;
    for (const Line &line : kLines) {
        const qint64 count = connection.run(QString::fromUtf8(line.count), {}).rows.at(0).at(0).toInt();
        // The caption is filled in before the count, so a caption must not contain a percent sign
        // followed by a digit: the second arg() would take it for a place marker.
        text += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(line.caption)).arg(count);
    }
    return text;
}

} // namespace suite
