#include "verify.h"

#include "connection.h"

namespace suite {

namespace {

// Each check returns the label (or null), the document (or null) and what disagrees.
const char *const kChecks[] = {
    // The flag mirrors the label's newest history row (ties of one second broken by the id).
    R"(SELECT L.id_lote_entrada, H.id_bloqueio_lote_entrada,
              'etiqueta com bloqueado = ' || CAST(COALESCE(L.bloqueado, 0) AS VARCHAR(10))
              || ', mas a última operação do histórico é ' || CASE H.bloqueado WHEN 1 THEN 'um bloqueio' ELSE 'um desbloqueio' END
         FROM velda_pcp.lote_entrada L
         JOIN velda_pcp.v_hist_bloqueio_lote_entrada H ON H.id_lote_entrada = L.id_lote_entrada
        WHERE COALESCE(L.bloqueado, 0) <> H.bloqueado
        ORDER BY L.id_lote_entrada)",
    // A document frees each of its labels once: two release rows mean two releases wrote.
    R"(SELECT R.id_lote_entrada, R.id_bloqueio_lote_entrada,
              CAST(COUNT(*) AS VARCHAR(10)) || ' linhas de desbloqueio do mesmo documento'
         FROM velda_pcp.hist_bloqueio_lote_entrada R
        WHERE R.bloqueado = 0 AND R.id_bloqueio_lote_entrada IS NOT NULL
        GROUP BY R.id_bloqueio_lote_entrada, R.id_lote_entrada
       HAVING COUNT(*) > 1
        ORDER BY R.id_bloqueio_lote_entrada, R.id_lote_entrada)",
    // Blocks and releases of a label alternate.
    R"(SELECT X.id_lote_entrada, X.id_bloqueio_lote_entrada,
              CASE X.bloqueado WHEN 1 THEN 'bloqueada de novo sem desbloqueio desde o bloqueio anterior'
                   ELSE 'desbloqueada de novo sem bloqueio desde o desbloqueio anterior' END
              || ' (histórico ' || CAST(X.anterior AS VARCHAR(20)) || ' e ' || CAST(X.id_hist_bloqueio_lote_entrada AS VARCHAR(20)) || ')'
         FROM (SELECT H.id_lote_entrada, H.id_bloqueio_lote_entrada, H.bloqueado, H.id_hist_bloqueio_lote_entrada,
                      LAG(H.bloqueado) OVER (PARTITION BY H.id_lote_entrada
                                             ORDER BY H.data_operacao, H.id_hist_bloqueio_lote_entrada) bloqueado_anterior,
                      LAG(H.id_hist_bloqueio_lote_entrada) OVER (PARTITION BY H.id_lote_entrada
                                             ORDER BY H.data_operacao, H.id_hist_bloqueio_lote_entrada) anterior
                 FROM velda_pcp.hist_bloqueio_lote_entrada H) X
        WHERE X.bloqueado = X.bloqueado_anterior
        ORDER BY X.id_lote_entrada, X.id_hist_bloqueio_lote_entrada)",
    // A released document says who released it and why.
    R"(SELECT NULL, D.id_bloqueio_lote_entrada,
              'documento desbloqueado sem ' || CASE WHEN D.usuario_desbloqueio IS NULL THEN 'usuário' ELSE 'parecer' END
              || ' do desbloqueio'
         FROM velda_pcp.bloqueio_lote_entrada D
        WHERE D.data_desbloqueio IS NOT NULL
          AND (D.usuario_desbloqueio IS NULL OR COALESCE(TRIM(D.parecer_desbloqueio), '') = '')
        ORDER BY D.id_bloqueio_lote_entrada)",
};

} // namespace

std::vector<Inconsistency> verifyBlocks(db::Connection &connection)
{
    std::vector<Inconsistency> findings;
    for (const char *check : kChecks) {
        const db::ResultSet result = connection.run(QString::fromUtf8(check), {});
        for (const db::Row &row : result.rows)
            findings.push_back({row[0].isNull() ? 0 : row[0].toInt(), row[1].isNull() ? 0 : row[1].toInt(),
                                row[2].toText()});
    }
    return findings;
}

QString describe(const Inconsistency &finding)
{
    QStringList where;
    if (finding.label)
        where << QStringLiteral("etiqueta %1").arg(finding.label);
    if (finding.document)
        where << QStringLiteral("documento %1").arg(finding.document);
    return where.join(QStringLiteral(", ")) + QStringLiteral(": ") + finding.what;
}

} // namespace suite
