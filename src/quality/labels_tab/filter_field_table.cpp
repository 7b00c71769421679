/*
 * Maps the stem of a label filter field to its caption, its empty caption and the functions that
 * build its SQL. A caller looks a row up by stem, then passes a FilterContext to the row's
 * functions to get statement text. Some functions return a fixed statement, others write the
 * current company, cold room or receiving order from the context into it. Nothing here runs a
 * query or keeps state, so text built from an older context does not follow later changes to it.
 */
#include "filter_field_table.h"

#include "labels_statements.h"

#include <QCoreApplication>

#include <iterator>

namespace quality {

namespace {

using toolkit::EmptyCaption;

// The context goes unused here, but the parameter stays so that the function fits the table's
// function pointers.
QString productList(const FilterContext &) { return sql::ProductPickList; }
QString productDescription(const FilterContext &) { return sql::ProductDescription; }
QString cameraList(const FilterContext &) { return sql::CameraPickList; }
QString cameraDescription(const FilterContext &) { return sql::CameraDescription; }
QString palletList(const FilterContext &) { return sql::PalletPickList; }
QString palletDescription(const FilterContext &) { return sql::PalletDescription; }
QString addressList(const FilterContext &c)
{
    // Argument order matters: company 3 and cold room 7 put 3 at the lowest-numbered marker and 7
    // at the next. A swap would still compile, both being numbers.
    return sql::withNumbers(sql::AddressPickList, c.empresaCorrente, c.camara);
}
QString addressDescription(const FilterContext &) { return sql::AddressDescription; }
QString salesOrderList(const FilterContext &c) { return sql::withNumbers(sql::SalesOrderPickList, c.empresaCorrente); }
// Unlike the other descriptions, this one depends on the context, since the company is written
// into its text.
QString salesOrderDescription(const FilterContext &c)
{
    return sql::withNumbers(sql::SalesOrderDescription, c.empresaCorrente);
}
QString destinationList(const FilterContext &) { return sql::DestinationPickList; }
QString destinationDescription(const FilterContext &) { return sql::DestinationDescription; }
// Serves two rows of the table, Recepcao and OrdemRecebimento, so a change here reaches both
// fields.
QString receptionList(const FilterContext &c) { return sql::withNumbers(sql::ReceptionPickList, c.empresaCorrente); }
QString receptionDescription(const FilterContext &) { return sql::ReceptionDescription; }
QString occurrenceList(const FilterContext &) { return sql::OccurrencePickList; }
QString occurrenceDescription(const FilterContext &) { return sql::OccurrenceDescription; }
QString traceIdList(const FilterContext &c)
{
    // The four origin lists share one statement and differ only in columns and ordering, both
    // passed as plain strings ahead of the numbers.
    return sql::originTraceList(sql::OriginTraceIdColumns, sql::OriginTraceIdOrder, c.empresaCorrente,
                                c.ordemRecebimento);
}
QString documentList(const FilterContext &c)
{
    return sql::originTraceList(sql::OriginDocumentColumns, sql::OriginDocumentOrder, c.empresaCorrente,
                                c.ordemRecebimento);
}
QString sifList(const FilterContext &c)
{
    return sql::originTraceList(sql::OriginSifColumns, sql::OriginSifOrder, c.empresaCorrente, c.ordemRecebimento);
}
QString lotList(const FilterContext &c)
{
    return sql::originTraceList(sql::OriginLotColumns, sql::OriginLotOrder, c.empresaCorrente, c.ordemRecebimento);
}

// Captions are only marked for translation here; whoever shows one must translate it in the same
// context, quality::LabelsTab. The last four rows have no description function, so test that
// pointer before calling it.
const FilterField table[] = {
    {"Produto", QT_TRANSLATE_NOOP("quality::LabelsTab", "Produto"), EmptyCaption::Todos, productList, productDescription, true},
    {"Camara", QT_TRANSLATE_NOOP("quality::LabelsTab", "Câmara"), EmptyCaption::Todas, cameraList, cameraDescription, true},
    {"Pallet", QT_TRANSLATE_NOOP("quality::LabelsTab", "Pallet"), EmptyCaption::Todas, palletList, palletDescription, true},
    {"Endereco", QT_TRANSLATE_NOOP("quality::LabelsTab", "Endereço"), EmptyCaption::Todos, addressList, addressDescription, true},
    {"OrdemVenda", QT_TRANSLATE_NOOP("quality::LabelsTab", "Ordem de Venda"), EmptyCaption::Todas, salesOrderList, salesOrderDescription, true},
    {"Destino", QT_TRANSLATE_NOOP("quality::LabelsTab", "Mercado Destino"), EmptyCaption::Todos, destinationList, destinationDescription, true},
    {"Recepcao", QT_TRANSLATE_NOOP("quality::LabelsTab", "Recepção"), EmptyCaption::Todas, receptionList, receptionDescription, true},
    {"BO", QT_TRANSLATE_NOOP("quality::LabelsTab", "B.O."), EmptyCaption::Todos, occurrenceList, occurrenceDescription, true},
    // Starts as "<Todas>" on screen; the table's caption is what an emptied field shows.
    {"OrdemRecebimento", QT_TRANSLATE_NOOP("quality::LabelsTab", "Ordem Recebimento"), EmptyCaption::Todos, receptionList, receptionDescription, true},
    {"RastreioOrigem", QT_TRANSLATE_NOOP("quality::LabelsTab", "ID Rastreio Origem"), EmptyCaption::Todos, traceIdList, nullptr, false},
    {"Documento", QT_TRANSLATE_NOOP("quality::LabelsTab", "Documento"), EmptyCaption::Todos, documentList, nullptr, false},
    {"SIFOrigem", QT_TRANSLATE_NOOP("quality::LabelsTab", "SIF Origem"), EmptyCaption::Todos, sifList, nullptr, false},
    {"LoteOrigem", QT_TRANSLATE_NOOP("quality::LabelsTab", "Lote Origem"), EmptyCaption::Todos, lotList, nullptr, false},
};

} // namespace

// The match is exact and case-sensitive: "BO" finds its row, "bo" does not. The pointer refers to
// static data, so callers may keep it and must not delete it.
const FilterField *filterField(const QString &stem)
{
    for (const FilterField &field : table)
        if (stem == QLatin1String(field.stem))
            return &field;
    // An unknown stem is an ordinary result, which callers must check for.
    return nullptr;
}

} // namespace quality
