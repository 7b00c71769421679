// The block records against the audit of their writes.
#include "verify_checks.h"

#include <QStringList>

namespace suite::verify_checks {

namespace {

// A date the writing transaction took from the server's clock lies between the clock at the
// transaction's start and at the write, both in whole seconds; a statement that read the clock
// just before its transaction began is given a few seconds more.
constexpr qint64 kClockToleranceSeconds = 5;

bool offTheClock(const QDateTime &date, const QDateTime &start, const QDateTime &written)
{
    return date < start.addSecs(-kClockToleranceSeconds) || date > written.addSecs(kClockToleranceSeconds);
}

// A record's user and date against the login that wrote it and the server's clock at the
// time: columns 4 on are what was written (named in the finding), its user, its date and the
// clock at the transaction's start. An empty wording leaves that side unjudged.
Judge nameAndClock(const QString &user, const QString &date)
{
    return [user, date](const db::Row &row, Inconsistency found, Findings &out) {
        const QString written = row[4].toText(), name = row[5].toText();
        const QDateTime when = row[6].toDateTime();
        if (!user.isEmpty() && name != found.login) {
            Inconsistency wrongName = found;
            wrongName.what = user.arg(written, name);
            out.push_back(std::move(wrongName));
        }
        if (!date.isEmpty() && offTheClock(when, row[7].toDateTime(), found.when)) {
            found.what = date.arg(written, shown(when));
            out.push_back(std::move(found));
        }
    };
}

const QString kNotTheWriter = QStringLiteral("%1 em nome de %2, não de quem o gravou");
const QString kOffTheClock = QStringLiteral("data do %1 %2, fora do relógio do servidor ao gravá-lo");

// Whether an audited update of a document changed one of its fields (their JSON text).
QString changed(const char *field)
{
    return QStringLiteral("CASE WHEN (A.antigo ->> '%1') IS DISTINCT FROM (A.novo ->> '%1') THEN 1 ELSE 0 END")
        .arg(QLatin1String(field));
}

// A document's release as the login that last set one of its fields (user or date) wrote it:
// the field against that writer, the other one left to its own writer.
Check releaseWrittenBy(const char *field, const QString &user, const QString &date)
{
    const QString sets = QStringLiteral("%1.tabela = 'bloqueio_lote_entrada' AND %1.operacao = 'UPDATE'"
                                        " AND (%1.antigo ->> '%2') IS DISTINCT FROM (%1.novo ->> '%2')");
    return {QStringLiteral(
                "SELECT NULL ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO, A.usuario USUARIO, A.data_servidor QUANDO,"
                "       'desbloqueio' PARTE, D.usuario_desbloqueio NOME, D.data_desbloqueio DATA, A.data_inicio INICIO"
                "  FROM velda_pcp.auditoria_bloqueio A"
                "  JOIN velda_pcp.bloqueio_lote_entrada D ON D.id_bloqueio_lote_entrada = A.chave"
                " WHERE ")
                + sets.arg(QStringLiteral("A"), QLatin1String(field))
                + QStringLiteral(
                    "   AND D.usuario_desbloqueio IS NOT NULL AND D.data_desbloqueio IS NOT NULL"
                    "   AND (D.usuario_desbloqueio <> A.usuario OR D.data_desbloqueio < A.data_inicio"
                    "        OR D.data_desbloqueio > A.data_servidor)"
                    "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.auditoria_bloqueio U"
                    "                    WHERE U.chave = A.chave AND U.id_auditoria_bloqueio > A.id_auditoria_bloqueio"
                    "                      AND ")
                + sets.arg(QStringLiteral("U"), QLatin1String(field))
                + QStringLiteral(") ORDER BY D.id_bloqueio_lote_entrada"),
            nameAndClock(user, date)};
}

// A document's fields that say where, by whom and when it blocked, and who released it, how and
// when: their names in the statement and in a finding.
const char *const kBlockFields[][2] = {
    {"codigo_empresa", "empresa"}, {"usuario_bloqueio", "usuário do bloqueio"}, {"data_bloqueio", "data do bloqueio"}};
const char *const kReleaseFields[][2] = {{"parecer_desbloqueio", "parecer do desbloqueio"},
                                         {"usuario_desbloqueio", "usuário do desbloqueio"},
                                         {"data_desbloqueio", "data do desbloqueio"}};

// An audited update of a document: its block is never rewritten; once released, its release
// changes only with a later part of it (a return released in parts: the same transaction frees
// labels under the document). Columns 4 on: a flag per block field, whether the document was
// released before, a flag per release field, whether the transaction freed labels under it.
Check documentChanges()
{
    QStringList blockFlags, releaseFlags;
    for (const auto &field : kBlockFields)
        blockFlags << changed(field[0]);
    for (const auto &field : kReleaseFields)
        releaseFlags << changed(field[0]);
    const QString sql =
        QStringLiteral(
            "SELECT NULL ETIQUETA, A.chave DOCUMENTO, A.usuario USUARIO, A.data_servidor QUANDO, %1,"
            "       CASE WHEN A.antigo ->> 'data_desbloqueio' IS NULL THEN 0 ELSE 1 END LIBERADO, %2,"
            "       CASE WHEN EXISTS (SELECT 1 FROM velda_pcp.auditoria_bloqueio T"
            "                          WHERE T.transacao = A.transacao AND T.tabela = 'hist_bloqueio_lote_entrada'"
            "                            AND CAST(T.novo ->> 'id_bloqueio_lote_entrada' AS BIGINT) = A.chave"
            "                            AND CAST(T.novo ->> 'bloqueado' AS INTEGER) = 0) THEN 1 ELSE 0 END PARTE"
            "  FROM velda_pcp.auditoria_bloqueio A"
            " WHERE A.tabela = 'bloqueio_lote_entrada' AND A.operacao = 'UPDATE'"
            "   AND (%3 > 0 OR (A.antigo ->> 'data_desbloqueio' IS NOT NULL AND %4 > 0))"
            " ORDER BY A.chave, A.id_auditoria_bloqueio")
            .arg(blockFlags.join(QStringLiteral(", ")), releaseFlags.join(QStringLiteral(", ")),
                 blockFlags.join(QStringLiteral(" + ")), releaseFlags.join(QStringLiteral(" + ")));
    return {sql, [](const db::Row &row, Inconsistency found, Findings &out) {
                QStringList fields;
                size_t column = 4;
                for (const auto &field : kBlockFields)
                    if (row[column++].toInt())
                        fields << QString::fromUtf8(field[1]);
                const bool released = row[column++].toInt();
                const bool part = row.back().toInt();
                for (const auto &field : kReleaseFields)
                    if (row[column++].toInt() && released && !part)
                        fields << QString::fromUtf8(field[1]);
                if (fields.isEmpty())
                    return;
                found.what = (released ? QStringLiteral("documento desbloqueado alterado depois do desbloqueio: ")
                                       : QStringLiteral("bloqueio alterado depois de gravado: "))
                             + fields.join(QStringLiteral(", "));
                out.push_back(std::move(found));
            }};
}

} // namespace

std::vector<Check> auditChecks()
{
    return {
        // A label's flag changes with a history row of the same label, same transaction, same way.
        {QStringLiteral(
             "SELECT A.chave ETIQUETA, NULL DOCUMENTO, A.usuario USUARIO, A.data_servidor QUANDO,"
             "       COALESCE(CAST(A.antigo ->> 'bloqueado' AS INTEGER), 0) ANTES,"
             "       COALESCE(CAST(A.novo ->> 'bloqueado' AS INTEGER), 0) DEPOIS"
             "  FROM velda_pcp.auditoria_bloqueio A"
             " WHERE A.tabela = 'lote_entrada'"
             "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.auditoria_bloqueio T"
             "                    WHERE T.transacao = A.transacao AND T.tabela = 'hist_bloqueio_lote_entrada'"
             "                      AND CAST(T.novo ->> 'id_lote_entrada' AS BIGINT) = A.chave"
             "                      AND CAST(T.novo ->> 'bloqueado' AS INTEGER)"
             "                          = COALESCE(CAST(A.novo ->> 'bloqueado' AS INTEGER), 0))"
             " ORDER BY A.chave, A.id_auditoria_bloqueio"),
         reportEach([](const db::Row &row) {
             return QStringLiteral("bloqueado alterado de %1 para %2 sem linha no histórico na mesma transação")
                 .arg(row[4].toText(), row[5].toText());
         })},
        // A history row is in the name of the login that wrote it, at the server's clock.
        {QStringLiteral(
             "SELECT H.id_lote_entrada ETIQUETA, H.id_bloqueio_lote_entrada DOCUMENTO, A.usuario USUARIO,"
             "       A.data_servidor QUANDO, H.id_hist_bloqueio_lote_entrada LINHA, H.usuario NOME,"
             "       H.data_operacao DATA, A.data_inicio INICIO"
             "  FROM velda_pcp.auditoria_bloqueio A"
             "  JOIN velda_pcp.hist_bloqueio_lote_entrada H ON H.id_hist_bloqueio_lote_entrada = A.chave"
             " WHERE A.tabela = 'hist_bloqueio_lote_entrada'"
             "   AND (H.usuario <> A.usuario OR H.data_operacao < A.data_inicio OR H.data_operacao > A.data_servidor)"
             " ORDER BY H.id_hist_bloqueio_lote_entrada"),
         nameAndClock(QStringLiteral("linha %1 do histórico em nome de %2, não de quem a gravou"),
                      QStringLiteral("linha %1 do histórico com data %2, fora do relógio do servidor ao gravá-la"))},
        // A document's block is in the name of the login that wrote it, at the server's clock
        // (unless rewritten since, which the last check reports).
        {QStringLiteral(
             "SELECT NULL ETIQUETA, D.id_bloqueio_lote_entrada DOCUMENTO, A.usuario USUARIO, A.data_servidor QUANDO,"
             "       'bloqueio' PARTE, D.usuario_bloqueio NOME, D.data_bloqueio DATA, A.data_inicio INICIO"
             "  FROM velda_pcp.auditoria_bloqueio A"
             "  JOIN velda_pcp.bloqueio_lote_entrada D ON D.id_bloqueio_lote_entrada = A.chave"
             " WHERE A.tabela = 'bloqueio_lote_entrada' AND A.operacao = 'INSERT'"
             "   AND (D.usuario_bloqueio <> A.usuario OR D.data_bloqueio < A.data_inicio"
             "        OR D.data_bloqueio > A.data_servidor)"
             "   AND NOT EXISTS (SELECT 1 FROM velda_pcp.auditoria_bloqueio U"
             "                    WHERE U.tabela = A.tabela AND U.chave = A.chave AND U.operacao = 'UPDATE'"
             "                      AND ((U.antigo ->> 'usuario_bloqueio') IS DISTINCT FROM (U.novo ->> 'usuario_bloqueio')"
             "                           OR (U.antigo ->> 'data_bloqueio') IS DISTINCT FROM (U.novo ->> 'data_bloqueio')))"
             " ORDER BY D.id_bloqueio_lote_entrada"),
         nameAndClock(kNotTheWriter, kOffTheClock)},
        // Its release, user and date each as the login that last set it wrote it.
        releaseWrittenBy("usuario_desbloqueio", kNotTheWriter, {}),
        releaseWrittenBy("data_desbloqueio", {}, kOffTheClock),
        documentChanges(),
    };
}

} // namespace suite::verify_checks
