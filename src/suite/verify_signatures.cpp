// The releases against the signing rules their companies had when they were written.
#include "verify_checks.h"

namespace suite::verify_checks {

namespace {

// The setting C of the label's company in force when release row H was written (joins L, A, C).
const QString kRuleInForce = QStringLiteral(
    "  JOIN velda_pcp.lote_entrada L ON L.id_lote_entrada = H.id_lote_entrada"
    "  JOIN velda_mat.almoxarifado A ON A.codigo_almoxarifado = L.codigo_almoxarifado"
    "  JOIN velda_pcp.assinatura_configuracao C"
    "    ON C.codigo_empresa = A.codigo_empresa AND C.data_alteracao <= H.data_operacao"
    "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.assinatura_configuracao N"
    "                    WHERE N.codigo_empresa = C.codigo_empresa AND N.data_alteracao <= H.data_operacao"
    "                      AND N.id_assinatura_configuracao > C.id_assinatura_configuracao)");

} // namespace

// Each query selects only offending rows, so an empty result means its rule was kept. The first
// four columns are label, document, user and time, in that order, and row[4] is the extra value
// the message names: a column added or moved before it changes what the message says.
std::vector<Check> signatureChecks()
{
    // kRuleInForce needs the release under the alias H and holds only joins, so it stands between
    // FROM and WHERE. Among the settings dated no later than the release it takes the one with the
    // highest id: with setting 1 made at 10:00 and setting 2 at 12:00, a release at 11:00 is held
    // to setting 1. A release older than its company's first setting joins none and yields no row
    // in the two queries that use it.
    return {
        // A release the company wanted signed carries a signature.
        {QStringLiteral("SELECT H.id_lote_entrada ETIQUETA, H.id_bloqueio_lote_entrada DOCUMENTO, H.usuario USUARIO,"
                        "       H.data_operacao QUANDO, C.codigo_empresa EMPRESA"
                        "  FROM velda_pcp.hist_bloqueio_lote_entrada H")
             + kRuleInForce
             + QStringLiteral(" WHERE H.bloqueado = 0 AND C.exige_assinatura = 1"
                              "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.assinatura_liberacao_item I"
                              "                    WHERE I.id_hist_bloqueio_lote_entrada = H.id_hist_bloqueio_lote_entrada)"
                              " ORDER BY H.id_hist_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             // An item row that points at the release is enough here; whose signature it belongs
             // to is left to the third query.
             return QStringLiteral("desbloqueio sem assinatura eletrônica, que a empresa %1 exigia").arg(row[4].toText());
         })},
        // A release the company wanted made by another user than the one who blocked: the
        // label's block row before it is someone else's.
        {QStringLiteral("SELECT H.id_lote_entrada ETIQUETA, H.id_bloqueio_lote_entrada DOCUMENTO, H.usuario USUARIO,"
                        "       H.data_operacao QUANDO, C.codigo_empresa EMPRESA"
                        "  FROM velda_pcp.hist_bloqueio_lote_entrada H")
             + kRuleInForce
             + QStringLiteral("  JOIN velda_pcp.hist_bloqueio_lote_entrada B"
                              "    ON B.id_lote_entrada = H.id_lote_entrada AND B.bloqueado = 1"
                              "   AND B.id_hist_bloqueio_lote_entrada < H.id_hist_bloqueio_lote_entrada"
                              "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada N"
                              "                    WHERE N.id_lote_entrada = H.id_lote_entrada AND N.bloqueado = 1"
                              "                      AND N.id_hist_bloqueio_lote_entrada > B.id_hist_bloqueio_lote_entrada"
                              "                      AND N.id_hist_bloqueio_lote_entrada < H.id_hist_bloqueio_lote_entrada)"
                              " WHERE H.bloqueado = 0 AND C.exige_outro_usuario = 1 AND B.usuario = H.usuario"
                              " ORDER BY H.id_hist_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             // The block compared is the nearest earlier one by id, not by time. With block 10 by
             // user X, block 14 by user Y and release 20, N finds 14 and so rules out 10, leaving
             // B at 14: a release by Y is reported, one by X is not. A release with no block
             // before it has no B and yields no row here.
             return QStringLiteral("desbloqueio feito por quem bloqueou, o que a empresa %1 não permitia").arg(row[4].toText());
         })},
        // A signature signs only its signer's own release rows.
        {QStringLiteral("SELECT H.id_lote_entrada ETIQUETA, H.id_bloqueio_lote_entrada DOCUMENTO, H.usuario USUARIO,"
                        "       H.data_operacao QUANDO, S.usuario ASSINANTE"
                        "  FROM velda_pcp.assinatura_liberacao_item I"
                        "  JOIN velda_pcp.assinatura_liberacao S ON S.id_assinatura_liberacao = I.id_assinatura_liberacao"
                        "  JOIN velda_pcp.hist_bloqueio_lote_entrada H"
                        "    ON H.id_hist_bloqueio_lote_entrada = I.id_hist_bloqueio_lote_entrada"
                        " WHERE H.bloqueado <> 0 OR H.usuario <> S.usuario"
                        " ORDER BY H.id_hist_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             // This rule holds whatever the company's setting, so kRuleInForce is not joined. If a
             // signature by user X has items for a release by X, a release by Y and a block by X,
             // the last two come out, one row each.
             return QStringLiteral("assinatura de %1 ligada a uma linha do histórico que não é um desbloqueio seu")
                 .arg(row[4].toText());
         })},
    };
}

} // namespace suite::verify_checks
