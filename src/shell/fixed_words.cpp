/*
 * Turns the fixed Portuguese words that statements compute into the session's language for
 * display. A text is first looked up in a closed list and goes to Qt's translator only when found
 * there, so data such as a name passes through unchanged.
 */
#include "fixed_words.h"

#include <QCoreApplication>
#include <QSet>

namespace shell {

namespace {

// QT_TRANSLATE_NOOP only marks a word for the translation tools; the array itself keeps the
// Portuguese. Matching is exact, accents and case included, which is why "Analisado" and
// "ANALISADO" are separate entries. A new word computed by a statement must be added here as well,
// or it is shown in Portuguese in every language.
const char *const kWords[] = {
    // A label's status.
    QT_TRANSLATE_NOOP("shell::FixedWords", "Produzida"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Recepcionada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Expedida"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Vendida"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Devolvida"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Consumida Produção"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Cancelada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Requisitada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Bloqueada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Desbloqueada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Estornada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Excluída"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Quarto Desclassificado"),
    // Blocked or not.
    QT_TRANSLATE_NOOP("shell::FixedWords", "Sim"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Não"),
    // A return's analysis and release.
    QT_TRANSLATE_NOOP("shell::FixedWords", "Pendente de análise"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "PENDENTE DE ANÁLISE"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Analisado"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "ANALISADO"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Sem bloqueio"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Não liberado"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Liberado parcial"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Liberado Integral"),
    // A pallet's situation.
    QT_TRANSLATE_NOOP("shell::FixedWords", "INCOMPLETO"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "ENCERRADO"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "COMPLETO"),
    // The operations of a label's history.
    QT_TRANSLATE_NOOP("shell::FixedWords", "Produção"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Estorno Produção"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Excluída - Devolução Física"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Excluída - Recepção de Produtos"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Produção Bloqueada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Produção Desbloqueada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Recepção"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Recepção - NFe Cancelada"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Expedição"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Faturamento"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Devolução"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Requisição"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Cancelada em Inventário"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Consumo em O.P."),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Desclassificação Quartos"),
    // A recall case's kind and situation.
    QT_TRANSLATE_NOOP("shell::FixedWords", "Real"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Simulado"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Aberto"),
    QT_TRANSLATE_NOOP("shell::FixedWords", "Encerrado"),
};

} // namespace

// Meant for display only: comparisons have to use the stored word, since the result changes with
// the language.
QString fixedWordText(const QString &stored)
{
    // Built on the first call and kept, so later calls cost one hash lookup instead of a walk
    // through the array.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        // The literals are UTF-8 bytes; decoding them as such lets "Não" equal the same word in a
        // QString.
        for (const char *word : kWords)
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    // "Cancelada" goes on to the translator, while "cancelada" or an empty text returns here
    // untouched.
    if (!words.contains(stored))
        return stored;
    // The context must be the same as in the marks above, or no translation is found. Without one,
    // translate() gives back the Portuguese word.
    return QCoreApplication::translate("shell::FixedWords", stored.toUtf8().constData());
}

} // namespace shell
