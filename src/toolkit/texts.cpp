#include "texts.h"

#include <QHash>

namespace toolkit {

namespace {

const QHash<QString, QString> &builtIns()
{
    static const QHash<QString, QString> table = {
        {text_id::ButtonOk, QStringLiteral("OK")},
        {text_id::ButtonYes, QStringLiteral("&Sim")},
        {text_id::ButtonNo, QStringLiteral("&Não")},
        {text_id::CaptionWarning, QStringLiteral("Atenção")},
        {text_id::CaptionConfirmation, QStringLiteral("Confirmação")},
        {text_id::CaptionError, QStringLiteral("Erro")},
        {text_id::CaptionInformation, QStringLiteral("Informação")},
        {text_id::AllFeminine, QStringLiteral("<Todas>")},
        {text_id::AllMasculine, QStringLiteral("<Todos>")},
        {text_id::InvalidDate,
         QStringLiteral("Data inválida: \"%1\". Informe uma data existente no formato dd/mm/aaaa.")},
        {text_id::UnknownError, QStringLiteral("Erro desconhecido.")},
        {text_id::GridGroupedBy, QStringLiteral("Agrupado por: %1")},
        {text_id::GridSortAscending, QStringLiteral("Ordenar crescente")},
        {text_id::GridSortDescending, QStringLiteral("Ordenar decrescente")},
        {text_id::GridClearSort, QStringLiteral("Remover ordenação")},
        {text_id::GridGroupByColumn, QStringLiteral("Agrupar por esta coluna")},
        {text_id::GridClearGrouping, QStringLiteral("Remover agrupamento")},
        {text_id::GridExpandAll, QStringLiteral("Expandir tudo")},
        {text_id::GridCollapseAll, QStringLiteral("Recolher tudo")},
        {text_id::GridFilterRow, QStringLiteral("Linha de filtro")},
        {text_id::GridClearFilters, QStringLiteral("Limpar filtros")},
        {text_id::GridFitColumns, QStringLiteral("Ajustar colunas à largura")},
        {text_id::GridColumns, QStringLiteral("Colunas")},
    };
    return table;
}

QHash<QString, QString> &overrides()
{
    static QHash<QString, QString> table;
    return table;
}

} // namespace

QString toolkitText(const char *id)
{
    return toolkitText(QString::fromLatin1(id));
}

QString toolkitText(const QString &id)
{
    const auto over = overrides().constFind(id);
    if (over != overrides().constEnd())
        return *over;
    const auto builtIn = builtIns().constFind(id);
    return builtIn != builtIns().constEnd() ? *builtIn : id;
}

QString builtInText(const QString &id)
{
    return builtIns().value(id);
}

void overrideToolkitText(const QString &id, const QString &text)
{
    overrides().insert(id, text);
}

void resetToolkitTexts()
{
    overrides().clear();
}

} // namespace toolkit
