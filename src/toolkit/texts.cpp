/*
 * Resolves text ids to what the user sees. Lookup tries the overrides, then the built-in table
 * through Qt's translators, and finally gives back the id. The built-in table is constant, while
 * the override table is shared by the whole program and has no lock, so changes and lookups must
 * not run on different threads at once.
 */
#include "texts.h"

#include <QCoreApplication>
#include <QHash>

namespace toolkit {

namespace {

// The catalogue context of the built-in texts.
constexpr const char *kContext = "toolkit::Texts";

// Portuguese source texts, translated when looked up: the table is built before any language
// is chosen.
const QHash<QString, const char *> &builtIns()
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it as it is. Its context
    // must stay equal to kContext, or translate() finds no match. A new id in text_id needs an
    // entry here, or its raw id is shown.
    static const QHash<QString, const char *> table = {
        {text_id::ButtonOk, QT_TRANSLATE_NOOP("toolkit::Texts", "OK")},
        {text_id::ButtonYes, QT_TRANSLATE_NOOP("toolkit::Texts", "&Sim")},
        {text_id::ButtonNo, QT_TRANSLATE_NOOP("toolkit::Texts", "&Não")},
        {text_id::CaptionWarning, QT_TRANSLATE_NOOP("toolkit::Texts", "Atenção")},
        {text_id::CaptionConfirmation, QT_TRANSLATE_NOOP("toolkit::Texts", "Confirmação")},
        {text_id::CaptionError, QT_TRANSLATE_NOOP("toolkit::Texts", "Erro")},
        {text_id::CaptionInformation, QT_TRANSLATE_NOOP("toolkit::Texts", "Informação")},
        {text_id::AllFeminine, QT_TRANSLATE_NOOP("toolkit::Texts", "<Todas>")},
        {text_id::AllMasculine, QT_TRANSLATE_NOOP("toolkit::Texts", "<Todos>")},
        {text_id::InvalidDate,
         QT_TRANSLATE_NOOP("toolkit::Texts",
                           "Data inválida: \"%1\". Informe uma data existente no formato dd/mm/aaaa.")},
        {text_id::UnknownError, QT_TRANSLATE_NOOP("toolkit::Texts", "Erro desconhecido.")},
        {text_id::GridGroupedBy, QT_TRANSLATE_NOOP("toolkit::Texts", "Agrupado por: %1")},
        {text_id::GridSortAscending, QT_TRANSLATE_NOOP("toolkit::Texts", "Ordenar crescente")},
        {text_id::GridSortDescending, QT_TRANSLATE_NOOP("toolkit::Texts", "Ordenar decrescente")},
        {text_id::GridClearSort, QT_TRANSLATE_NOOP("toolkit::Texts", "Remover ordenação")},
        {text_id::GridGroupByColumn, QT_TRANSLATE_NOOP("toolkit::Texts", "Agrupar por esta coluna")},
        {text_id::GridClearGrouping, QT_TRANSLATE_NOOP("toolkit::Texts", "Remover agrupamento")},
        {text_id::GridExpandAll, QT_TRANSLATE_NOOP("toolkit::Texts", "Expandir tudo")},
        {text_id::GridCollapseAll, QT_TRANSLATE_NOOP("toolkit::Texts", "Recolher tudo")},
        {text_id::GridFilterRow, QT_TRANSLATE_NOOP("toolkit::Texts", "Linha de filtro")},
        {text_id::GridClearFilters, QT_TRANSLATE_NOOP("toolkit::Texts", "Limpar filtros")},
        {text_id::GridFitColumns, QT_TRANSLATE_NOOP("toolkit::Texts", "Ajustar colunas à largura")},
        {text_id::GridColumns, QT_TRANSLATE_NOOP("toolkit::Texts", "Colunas")},
    };
    return table;
}

QHash<QString, QString> &overrides()
{
    // Created on first use, so it is ready even for calls made during static initialization.
    static QHash<QString, QString> table;
    return table;
}

} // namespace

QString toolkitText(const char *id)
{
    // The text_id constants are plain ASCII, which Latin-1 decodes unchanged.
    return toolkitText(QString::fromLatin1(id));
}

QString toolkitText(const QString &id)
{
    // Presence decides, not content: an id overridden with an empty text shows as empty. Overrides
    // bypass the translators, so they stay the same when the language changes.
    const auto over = overrides().constFind(id);
    if (over != overrides().constEnd())
        return *over;
    return builtIns().contains(id) ? builtInText(id) : id;
}

QString builtInText(const QString &id)
{
    // An unknown id yields a null pointer, the default of the value type.
    const char *source = builtIns().value(id);
    // With no matching translation, translate() returns the Portuguese source.
    return source ? QCoreApplication::translate(kContext, source) : QString();
}

void overrideToolkitText(const QString &id, const QString &text)
{
    // The id is not checked against the built-in table; an unknown one is stored as well and
    // toolkitText will find it.
    overrides().insert(id, text);
}

void resetToolkitTexts()
{
    // Drops the overrides read from a translation file together with those set by code.
    overrides().clear();
}

} // namespace toolkit
