#pragma once

#include <QString>
#include <QtGlobal>

// How a signed release reads in every window, card and report: "Assinado por NAME (login) em
// dd/mm/yyyy hh:mm — Liberado pelo Controle de Qualidade", in the session's language.
namespace shell::sql {

// The meaning a release's signature carries, as stored.
inline constexpr const char *kReleaseMeaning = QT_TRANSLATE_NOOP("shell::SignatureText", "Liberado pelo Controle de Qualidade");

// That meaning in the session's language.
QString releaseMeaningText();

// A scalar subquery: the text of the signature that signs history row `historyId` (a column);
// null when the row is not signed.
QString signatureOfHistoryRow(const QString &historyId);

// A scalar subquery: the text of the newest signature among the release rows of block
// document `documentId` (a column); null when none of them is signed.
QString signatureOfDocument(const QString &documentId);

} // namespace shell::sql
