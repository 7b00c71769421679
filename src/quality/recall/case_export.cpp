/*
 * Writes the boxes of a recall to an xlsx file, either from a fresh trace or from a saved case,
 * and returns how many rows were listed. Both exports take the same path: choose the statement by
 * whether customer addresses are available, set its types and unit texts, bind their own key,
 * open, and write. A sheet adapter then reads the open query row by row, so the two statements
 * must return the same field names.
 */
#include "case_export.h"

#include "case_export_statements.h"

#include "connection.h"
#include "database.h"
#include "fixed_words.h"
#include "query.h"
#include "spreadsheet.h"

#include <QCoreApplication>

namespace quality::recall {

namespace {

// Exists to give tr the same translation context as the column captions.
struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(quality::recall::CaseExport)
};

struct ListColumn {
    // Name of the query field that feeds the column.
    const char *field;
    const char *caption;
    // Display format of the cells; an empty text sets none.
    const char *format;
};

// The order here is the order of the sheet's columns. QT_TRANSLATE_NOOP merely marks a caption for
// translation; the lookup happens in column(), so the language is the one in use at export time.
const ListColumn kColumns[] = {
    {"NUMERO_CAIXA", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Etiqueta"), ""},
    {"NUMERO_LOTE", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Lote"), ""},
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Código Produto"), ""},
    {"DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Produto"), ""},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Quantidade"), ",0.000"},
    {"UNIDADE", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Unidade"), ""},
    {"STATUS", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Status"), ""},
    {"LOCAL", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Local ou Cliente"), ""},
    {"ENDERECO_CLIENTE", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Endereço do Cliente"), ""},
    {"DATA_EXPEDICAO", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Data Expedição"), ""},
    {"NOTA_FISCAL", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Nota Fiscal"), ""},
    {"DATA_NOTA", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Data Nota"), ""},
    {"SEQUENCIAL_PEDIDO", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Pedido"), ""},
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("quality::recall::CaseExport", "Empresa"), ""},
};

// The fetched rows as the sheet's columns; statuses in the user's language.
class ListSheet : public toolkit::SheetSource {
public:
    // Looks up the field positions once, instead of by name for each cell.
    explicit ListSheet(const db::Query &rows) : rows_(rows)
    {
        for (const ListColumn &c : kColumns)
            indexes_.push_back(rows.fieldIndex(QString::fromLatin1(c.field)));
        status_ = rows.fieldIndex(QStringLiteral("STATUS"));
    }
    int columnCount() const override { return int(std::size(kColumns)); }
    toolkit::SheetColumn column(int c) const override
    {
        return {QCoreApplication::translate("quality::recall::CaseExport", kColumns[c].caption),
                QString::fromLatin1(kColumns[c].format)};
    }
    qint64 rowCount() const override { return rows_.recordCount(); }
    db::Value value(qint64 row, int c) const override
    {
        const db::Value &v = rows_.value(int(row), indexes_[size_t(c)]);
        // Statuses are recognised by field position, so moving the column in the table needs no
        // change here. A null status skips the translation and stays an empty cell.
        if (indexes_[size_t(c)] == status_ && !v.isNull())
            return shell::fixedWordText(v.toText());
        return v;
    }

private:
    // Held by reference, so the query must outlive the sheet and stay open while it is read. In
    // write the sheet is a temporary that lasts just for the writing call.
    const db::Query &rows_;
    std::vector<int> indexes_;
    int status_ = -1;
};

// Sets what the two exports share. The SQL goes in first, then the field types, so that dates,
// numbers and texts come out alike whichever engine runs the statement. Both statements need the
// two unit parameters set here.
void prepare(db::Query &query, const QStringList &sql)
{
    query.setSql(sql);
    for (const char *date : {"DATA_EXPEDICAO", "DATA_NOTA"})
        query.declareFieldType(QString::fromLatin1(date), db::FieldType::DateTime);
    query.declareFieldType(QStringLiteral("QUANTIDADE"), db::FieldType::Decimal);
    for (const char *number : {"CODIGO_PRODUTO", "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA"})
        query.declareFieldType(QString::fromLatin1(number), db::FieldType::Integer);
    for (const char *text : {"UNIDADE", "STATUS", "LOCAL", "ENDERECO_CLIENTE", "NOTA_FISCAL", "NUMERO_LOTE"})
        query.declareFieldType(QString::fromLatin1(text), db::FieldType::Text);
    query.setParam(QStringLiteral("UNIDADE_PESO"), QStringLiteral("kg"));
    // The box unit is translated, while kg is the same in every language.
    query.setParam(QStringLiteral("UNIDADE_CAIXA"), ExportTexts::tr("cx"));
}

// Asks the database's own catalogue, with a statement for each engine, how many of the address
// columns exist. All three are needed: a count of 2 gives false, and the export uses the variant
// for a table without addresses.
bool customerTableHasAddress(db::Database &database)
{
    db::Query query(database);
    query.setSql({database.connection().engine() == db::Engine::Postgres ? sql::kCustomerAddressColumnsPostgres
                                                                         : sql::kCustomerAddressColumnsSqlite});
    query.open();
    return query.value(0, 0).toInt() == 3;
}

// Expects an open query. With no rows the file is still written and 0 is returned, so the caller
// decides what an empty list means.
int write(const db::Query &query, const QString &path)
{
    toolkit::writeXlsx(path, ListSheet(query));
    return query.recordCount();
}

} // namespace

// The statement has to be in place before bindTrace sets the start label and key on it. Opening
// goes through openTrace instead of a plain open.
int exportTracedList(db::Database &database, const StartLabel &start, RecallKey key, const QString &path)
{
    db::Query query(database);
    prepare(query, sql::exportTracedBoxes(customerTableHasAddress(database)));
    bindTrace(query, start, key);
    openTrace(query);
    return write(query, path);
}

// Lists the boxes of the saved case with the given id, without tracing again.
int exportCaseList(db::Database &database, qint64 idRecolhimento, const QString &path)
{
    db::Query query(database);
    prepare(query, sql::exportCaseBoxes(customerTableHasAddress(database)));
    query.setParam(QStringLiteral("ID_RECOLHIMENTO"), idRecolhimento);
    query.open();
    return write(query, path);
}

} // namespace quality::recall
