/*
 * Builds SQL text and runs nothing. signatureText turns the translated sentence into a chain of
 * quoted literals and columns of the alias SA, and the two signatureOf functions set it in a
 * scalar subquery that supplies SA. Their argument goes in as SQL, so it must be a column the
 * enclosing statement can see.
 */
#include "signature_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace shell::sql {

namespace {

QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The signature SA's text, from the translated pattern; the date is cut out of the ISO text
// both engines give a date-time as.
QString signatureText()
{
    const QString pattern = QCoreApplication::translate("shell::SignatureText", "Assinado por %1 (%2) em %3 — %4");
    const QString iso = QStringLiteral("CAST(SA.data_assinatura AS VARCHAR(19))");
    // 2024-03-05 14:07:09 becomes 05/03/2024 14:07; the six characters from position 11 bring the
    // space along.
    const QString when = QStringLiteral("SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4)"
                                        " || SUBSTR(%1, 11, 6)")
                             .arg(iso);
    const QString meaning =
        QStringLiteral("CASE WHEN SA.significado = %1 THEN %2 ELSE SA.significado END")
            .arg(quoted(QString::fromUtf8(kReleaseMeaning)),
                 quoted(releaseMeaningText()));
    const QString values[] = {QStringLiteral("SA.nome"), QStringLiteral("SA.usuario"), when, meaning};
    // The pattern's words around each value, in the order the translation puts them.
    QStringList parts;
    int from = 0;
    while (from < pattern.size()) {
        const int mark = pattern.indexOf(u'%', from);
        if (mark < 0 || mark + 1 >= pattern.size()) {
            parts << quoted(pattern.mid(from));
            break;
        }
        if (mark > from)
            parts << quoted(pattern.mid(from, mark - from));
        const int n = pattern.at(mark + 1).digitValue();
        // digitValue is -1 for a non-digit, so %x, like %5, stays in the sentence as plain text.
        parts << (n >= 1 && n <= 4 ? values[n - 1] : quoted(pattern.mid(mark, 2)));
        from = mark + 2;
    }
    // In SQL, || gives null as soon as one part is null.
    return parts.join(QStringLiteral(" || "));
}

} // namespace

QString releaseMeaningText()
{
    return QCoreApplication::translate("shell::SignatureText", kReleaseMeaning);
}

QString signatureOfHistoryRow(const QString &historyId)
{
    // Both texts go in through one arg call, so a %2 inside the signature text is not taken for a
    // marker.
    return QStringLiteral("(SELECT %1 FROM velda_pcp.assinatura_liberacao_item SI"
                          "   JOIN velda_pcp.assinatura_liberacao SA ON SA.id_assinatura_liberacao = SI.id_assinatura_liberacao"
                          "  WHERE SI.id_hist_bloqueio_lote_entrada = %2)")
        .arg(signatureText(), historyId);
}

QString signatureOfDocument(const QString &documentId)
{
    // The highest id counts as the newest. With no signed row MAX is null, the comparison matches
    // nothing and the result is null.
    return QStringLiteral("(SELECT %1 FROM velda_pcp.assinatura_liberacao SA"
                          "  WHERE SA.id_assinatura_liberacao = (SELECT MAX(SI.id_assinatura_liberacao)"
                          "           FROM velda_pcp.assinatura_liberacao_item SI"
                          "          WHERE SI.id_bloqueio_lote_entrada = %2))")
        .arg(signatureText(), documentId);
}

} // namespace shell::sql
