// The block records among themselves.
#include "verify_checks.h"

namespace suite::verify_checks {

namespace {

// Joins, as alias W, the newest audited write of one row, when the audit has one.
QString newestWrite(const char *table, const char *key)
{
    return QStringLiteral(
               "  LEFT JOIN velda_pcp.auditoria_bloqueio W ON W.tabela = '%1' AND W.chave = %2"
               "        AND NOT EXISTS (SELECT 1 FROM velda_pcp.auditoria_bloqueio N"
               "                         WHERE N.tabela = W.tabela AND N.chave = W.chave"
               "                           AND N.id_auditoria_bloqueio > W.id_auditoria_bloqueio)")
        .arg(QLatin1String(table), QLatin1String(key));
}

// Joins, as alias W, the audited write of one history row.
QString historyWrite(const char *key)
{
    return QStringLiteral("  LEFT JOIN velda_pcp.auditoria_bloqueio W"
                          "         ON W.tabela = 'hist_bloqueio_lote_entrada' AND W.chave = %1")
        .arg(QLatin1String(key));
}

QString text(const db::Row &row, int column)
{
    return row[column].toText();
}

} // namespace

std::vector<Check> recordChecks()
{
    return {
        // The flag mirrors the label's newest history row (ties of one second broken by the id).
        // The one to blame is whoever wrote last: the flag or that row.
        {QStringLiteral(
             "SELECT L.id_lote_entrada ETIQUETA, H.id_bloqueio_lote_entrada DOCUMENTO,"
             "       CASE WHEN COALESCE(W.id_auditoria_bloqueio, 0) > COALESCE(V.id_auditoria_bloqueio, 0)"
             "            THEN W.usuario ELSE V.usuario END USUARIO,"
             "       CASE WHEN COALESCE(W.id_auditoria_bloqueio, 0) > COALESCE(V.id_auditoria_bloqueio, 0)"
             "            THEN W.data_servidor ELSE V.data_servidor END QUANDO,"
             "       COALESCE(L.bloqueado, 0) BANDEIRA, H.bloqueado ULTIMA"
             "  FROM velda_pcp.lote_entrada L"
             "  JOIN velda_pcp.v_hist_bloqueio_lote_entrada H ON H.id_lote_entrada = L.id_lote_entrada"
             "  LEFT JOIN velda_pcp.auditoria_bloqueio V"
             "         ON V.tabela = 'hist_bloqueio_lote_entrada' AND V.chave = H.id_hist_bloqueio_lote_entrada")
             + newestWrite("lote_entrada", "L.id_lote_entrada")
             + QStringLiteral(" WHERE COALESCE(L.bloqueado, 0) <> H.bloqueado"
                              " ORDER BY L.id_lote_entrada"),
         reportEach([](const db::Row &row) {
             return QStringLiteral("etiqueta com bloqueado = %1, mas a última operação do histórico é %2")
                 .arg(text(row, 4), row[5].toInt() == 1 ? QStringLiteral("um bloqueio") : QStringLiteral("um desbloqueio"));
         })},
        // A flagged label was blocked by someone: its history says by whom.
        {QStringLiteral("SELECT L.id_lote_entrada ETIQUETA, NULL DOCUMENTO, W.usuario USUARIO, W.data_servidor QUANDO"
                        "  FROM velda_pcp.lote_entrada L")
             + newestWrite("lote_entrada", "L.id_lote_entrada")
             + QStringLiteral(" WHERE L.bloqueado = 1"
                              "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada H"
                              "                    WHERE H.id_lote_entrada = L.id_lote_entrada)"
                              " ORDER BY L.id_lote_entrada"),
         reportEach([](const db::Row &) { return QStringLiteral("etiqueta bloqueada sem nenhuma linha no histórico de bloqueio"); })},
        // A document frees each of its labels once: two release rows mean two releases wrote.
        {QStringLiteral("SELECT R.id_lote_entrada ETIQUETA, R.id_bloqueio_lote_entrada DOCUMENTO,"
                        "       W.usuario USUARIO, W.data_servidor QUANDO, R.linhas LINHAS"
                        "  FROM (SELECT id_lote_entrada, id_bloqueio_lote_entrada, COUNT(*) linhas,"
                        "               MAX(id_hist_bloqueio_lote_entrada) ultima"
                        "          FROM velda_pcp.hist_bloqueio_lote_entrada"
                        "         WHERE bloqueado = 0 AND id_bloqueio_lote_entrada IS NOT NULL"
                        "         GROUP BY id_bloqueio_lote_entrada, id_lote_entrada"
                        "        HAVING COUNT(*) > 1) R")
             + historyWrite("R.ultima")
             + QStringLiteral(" ORDER BY R.id_bloqueio_lote_entrada, R.id_lote_entrada"),
         reportEach([](const db::Row &row) {
             return QStringLiteral("%1 linhas de desbloqueio do mesmo documento").arg(text(row, 4));
         })},
        // A label's history alternates blocks and releases and starts with a block; a release
        // under a document follows a block under that same document (a second release of a
        // document finds its labels freed already, or blocked again by another one).
        {QStringLiteral(
             "SELECT X.id_lote_entrada ETIQUETA, X.id_bloqueio_lote_entrada DOCUMENTO, W.usuario USUARIO,"
             "       W.data_servidor QUANDO, X.bloqueado BLOQUEADO, X.bloqueado_anterior BLOQUEADO_ANTERIOR,"
             "       X.anterior ANTERIOR, X.id_hist_bloqueio_lote_entrada LINHA, X.documento_anterior DOCUMENTO_ANTERIOR"
             "  FROM (SELECT H.id_lote_entrada, H.id_bloqueio_lote_entrada, H.bloqueado, H.id_hist_bloqueio_lote_entrada,"
             "               LAG(H.bloqueado) OVER (PARTITION BY H.id_lote_entrada"
             "                                      ORDER BY H.data_operacao, H.id_hist_bloqueio_lote_entrada) bloqueado_anterior,"
             "               LAG(H.id_hist_bloqueio_lote_entrada) OVER (PARTITION BY H.id_lote_entrada"
             "                                      ORDER BY H.data_operacao, H.id_hist_bloqueio_lote_entrada) anterior,"
             "               LAG(H.id_bloqueio_lote_entrada) OVER (PARTITION BY H.id_lote_entrada"
             "                                      ORDER BY H.data_operacao, H.id_hist_bloqueio_lote_entrada) documento_anterior"
             "          FROM velda_pcp.hist_bloqueio_lote_entrada H) X")
             + historyWrite("X.id_hist_bloqueio_lote_entrada")
             + QStringLiteral(" WHERE X.bloqueado = X.bloqueado_anterior"
                              "    OR (X.bloqueado = 0 AND X.bloqueado_anterior IS NULL)"
                              "    OR (X.bloqueado = 0 AND X.id_bloqueio_lote_entrada IS NOT NULL"
                              "        AND (X.documento_anterior IS NULL OR X.documento_anterior <> X.id_bloqueio_lote_entrada))"
                              " ORDER BY X.id_lote_entrada, X.id_hist_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             const bool blocks = row[4].toInt() == 1;
             if (row[5].isNull())
                 return QStringLiteral("desbloqueada sem bloqueio anterior (histórico %1)").arg(text(row, 7));
             if (row[4].toInt() == row[5].toInt())
                 return (blocks ? QStringLiteral("bloqueada de novo sem desbloqueio desde o bloqueio anterior")
                                : QStringLiteral("desbloqueada de novo sem bloqueio desde o desbloqueio anterior"))
                        + QStringLiteral(" (histórico %1 e %2)").arg(text(row, 6), text(row, 7));
             return QStringLiteral("desbloqueada em nome do documento, mas o bloqueio anterior não era dele "
                                   "(histórico %1 e %2)")
                 .arg(text(row, 6), text(row, 7));
         })},
        // A block document is written with the history rows of its labels.
        {QStringLiteral("SELECT NULL ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO, W.usuario USUARIO, W.data_servidor QUANDO"
                        "  FROM velda_pcp.bloqueio_lote_entrada D")
             + newestWrite("bloqueio_lote_entrada", "D.id_bloqueio_lote_entrada")
             + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada H"
                              "                    WHERE H.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada)"
                              " ORDER BY D.id_bloqueio_lote_entrada"),
         reportEach([](const db::Row &) { return QStringLiteral("documento sem nenhuma linha no histórico de bloqueio"); })},
        // A released document says who released it and why.
        {QStringLiteral("SELECT NULL ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO, W.usuario USUARIO, W.data_servidor QUANDO,"
                        "       CASE WHEN D.usuario_desbloqueio IS NULL THEN 'usuário' ELSE 'parecer' END FALTA"
                        "  FROM velda_pcp.bloqueio_lote_entrada D")
             + newestWrite("bloqueio_lote_entrada", "D.id_bloqueio_lote_entrada")
             + QStringLiteral(" WHERE D.data_desbloqueio IS NOT NULL"
                              "   AND (D.usuario_desbloqueio IS NULL OR COALESCE(TRIM(D.parecer_desbloqueio), '') = '')"
                              " ORDER BY D.id_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             return QStringLiteral("documento desbloqueado sem %1 do desbloqueio").arg(text(row, 4));
         })},
        // Labels are freed under a document by its release, which releases the document in the
        // same transaction: an open document has freed none.
        {QStringLiteral("SELECT R.id_lote_entrada ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO,"
                        "       W.usuario USUARIO, W.data_servidor QUANDO, R.id_hist_bloqueio_lote_entrada LINHA"
                        "  FROM velda_pcp.bloqueio_lote_entrada D"
                        "  JOIN velda_pcp.hist_bloqueio_lote_entrada R"
                        "    ON R.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada AND R.bloqueado = 0")
             + historyWrite("R.id_hist_bloqueio_lote_entrada")
             + QStringLiteral(" WHERE D.data_desbloqueio IS NULL"
                              " ORDER BY D.id_bloqueio_lote_entrada, R.id_hist_bloqueio_lote_entrada"),
         reportEach([](const db::Row &row) {
             return QStringLiteral("liberada em nome de um documento ainda em aberto (histórico %1)").arg(text(row, 4));
         })},
        // A released document holds no label any more, unless it was released in parts (a return:
        // the first part releases the document and leaves the labels not picked blocked under
        // it). A release in parts frees some label; a document that freed none still holds them all.
        {QStringLiteral("SELECT H.id_lote_entrada ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO,"
                        "       W.usuario USUARIO, W.data_servidor QUANDO"
                        "  FROM velda_pcp.bloqueio_lote_entrada D"
                        "  JOIN velda_pcp.v_hist_bloqueio_lote_entrada H"
                        "    ON H.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada AND H.bloqueado = 1")
             + newestWrite("bloqueio_lote_entrada", "D.id_bloqueio_lote_entrada")
             + QStringLiteral(" WHERE D.data_desbloqueio IS NOT NULL"
                              "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.hist_bloqueio_lote_entrada R"
                              "                    WHERE R.id_bloqueio_lote_entrada = D.id_bloqueio_lote_entrada"
                              "                      AND R.bloqueado = 0)"
                              " ORDER BY D.id_bloqueio_lote_entrada, H.id_lote_entrada"),
         reportEach([](const db::Row &) {
             return QStringLiteral("documento desbloqueado sem liberar etiqueta alguma, e esta continua bloqueada por ele");
         })},
    };
}

} // namespace suite::verify_checks
