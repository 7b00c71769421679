/*
 * Translates the known column names of pick-list statements, using one table both to mark the
 * texts for the translation tools and to decide at run time which names have a title.
 */
#include "column_titles.h"

#include <QCoreApplication>

namespace search {

namespace {

// Every column name of the module's pick lists.
const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Código"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Descrição"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Razão Social"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Fantasia"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Almoxarifado"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data Programação"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Linha Produção"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Câmara"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Número Câmara"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data Abertura"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Sigla"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Recepção Produto"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data Recepção"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Nota Entrada"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Fornecedor"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Cidade"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Número"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Pedido"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Cliente"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "ID Rastreio Origem"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "ID Ordem Recebimento"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Documento"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "SIF"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Lote"),
};

} // namespace

// Looks for an exact match, accents and case included: "Código" is translated, while "código"
// comes back unchanged. A new pick-list column needs an entry in kTitles and a translation to be
// shown in another language.
QString columnTitle(const QString &name)
{
    // The marker macro leaves the plain literal in the table, so it serves both as the text to
    // compare, read as UTF-8, and as the translation key. Without a translation, translate()
    // returns that same text.
    for (const char *title : kTitles)
        if (name == QString::fromUtf8(title))
            return QCoreApplication::translate("search::ColumnTitles", title);
    return name;
}

} // namespace search
