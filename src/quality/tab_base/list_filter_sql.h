#pragma once

#include <QStringList>

// The conditions the blocked-documents and returns lists share, written against the block
// document `B`.
namespace quality::sql {

// The document number by :OPERACAO: 0 contains, 1 starts with, 2 ends with, 3 equal, above 3
// none, below 0 nothing. The typed text is bound; the casts type it on PostgreSQL. "%" and "_"
// keep their meaning; a typed backslash is doubled before it reaches the pattern, so it stands
// for itself under the one escape character both engines are given.
inline const QString TypedDocumentPattern =
    QStringLiteral("REPLACE(CAST(:NUMERO_DOCUMENTO AS VARCHAR(100)), '\\', '\\\\')");
inline const QStringList DocumentNumberCondition = {
    QStringLiteral("   AND (:OPERACAO > 3"),
    QStringLiteral("        OR (:OPERACAO = 0 AND B.NUMERO_DOCUMENTO LIKE '%' || %1 || '%' ESCAPE '\\')").arg(TypedDocumentPattern),
    QStringLiteral("        OR (:OPERACAO = 1 AND B.NUMERO_DOCUMENTO LIKE %1 || '%' ESCAPE '\\')").arg(TypedDocumentPattern),
    QStringLiteral("        OR (:OPERACAO = 2 AND B.NUMERO_DOCUMENTO LIKE '%' || %1 ESCAPE '\\')").arg(TypedDocumentPattern),
    QStringLiteral("        OR (:OPERACAO = 3 AND B.NUMERO_DOCUMENTO = CAST(:NUMERO_DOCUMENTO AS VARCHAR(100))))"),
};

// The block-date period, a tagged block switched on while its check box is; the end of the
// range is bound as the last second of its day.
inline const QString BlockPeriodTag = QStringLiteral("P_DATA_BLOQUEIO");
inline const QStringList BlockPeriodCondition = {
    QStringLiteral("   /*P_DATA_BLOQUEIO(I)*/ AND B.DATA_BLOQUEIO BETWEEN :DATA_BLOQUEIO_INI AND :DATA_BLOQUEIO_FIM"),
    QStringLiteral("   /*P_DATA_BLOQUEIO(F)*/"),
};

} // namespace quality::sql
