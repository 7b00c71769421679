/*
 * Defines the grid columns for figures, weeks and documents, and turns the computed vectors into
 * rows held by a query, without running a statement. The two halves meet by field name: a field
 * that a column function shows must be among those its fill function opens, such as CAIXAS or
 * PESO. Within a fill function, values meet columns by position, so the row's list and the column
 * list must change together.
 */
#include "dashboard_tables.h"

#include "grid_columns.h"
#include "label_expressions.h"
#include "query.h"

#include <QCoreApplication>

namespace quality::dashboard {

namespace {

using db::FieldType;

// The captions of the dashboard's grids.
struct Captions {
    // The functions below are free functions, so this struct lends them a static tr(). The name
    // given here is the translation context, and changing it would detach the captions from their
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(quality::dashboard::Captions)
};


using columns::plain;
using columns::weight;

toolkit::GridColumn count(const QString &view, const char *field, const QString &caption, int width = 70)
{
    toolkit::GridColumn c = columns::summed(plain(view, field, caption, width), toolkit::Summary::Sum, ",0");
    // Printing right-aligns a column whose display format is not empty, so this also decides how
    // the counts stand on paper.
    c.displayFormat = QStringLiteral(",0");
    return c;
}

} // namespace

std::vector<toolkit::GridColumn> figureColumns(const QString &view, const QString &codeCaption)
{
    std::vector<toolkit::GridColumn> list;
    // Only the display is dropped: fillFigures() opens CODIGO for every list, and for ages it
    // holds the bucket number.
    if (!codeCaption.isEmpty())
        list.push_back(plain(view, "CODIGO", codeCaption, 60));
    const QString described = codeCaption.isEmpty() ? Captions::tr("Idade") : Captions::tr("Descrição");
    list.push_back(plain(view, "DESCRICAO", described, 150));
    list.push_back(count(view, "CAIXAS", Captions::tr("Caixas")));
    list.push_back(weight(view, "PESO", label::weightCaption(), 100));
    return list;
}

std::vector<toolkit::GridColumn> weekColumns(const QString &view)
{
    return {
        plain(view, "SEMANA", Captions::tr("Semana"), 80),
        count(view, "BLOQUEADAS", Captions::tr("Bloqueadas")),
        weight(view, "PESO_BLOQUEADO", Captions::tr("Peso Bloq."), 80),
        count(view, "DESBLOQUEADAS", Captions::tr("Desbloqueadas"), 85),
        weight(view, "PESO_DESBLOQUEADO", Captions::tr("Peso Desbloq."), 85),
    };
}

std::vector<toolkit::GridColumn> documentColumns(const QString &view)
{
    return {
        plain(view, "NUMERO_DOCUMENTO", Captions::tr("Documento"), 100),
        plain(view, "CODIGO_EMPRESA", Captions::tr("Empresa"), 55),
        plain(view, "DATA_BLOQUEIO", Captions::tr("Data Bloqueio"), 125),
        plain(view, "IDADE", Captions::tr("Idade (dias)"), 75),
        plain(view, "SETOR", Captions::tr("Setor"), 130),
        plain(view, "MOTIVO", Captions::tr("Motivo"), 130),
        count(view, "CAIXAS", Captions::tr("Caixas")),
        weight(view, "PESO", label::weightCaption(), 100),
        plain(view, "USUARIO_BLOQUEIO", Captions::tr("Usuário"), 90),
    };
}

void fillFigures(db::Query &query, const std::vector<Figure> &figures)
{
    std::vector<db::Row> rows;
    // One row per figure, none skipped or reordered: the panel takes a double-clicked record as an
    // index into this same vector.
    for (const Figure &f : figures)
        rows.push_back({f.code, f.description, f.boxes, f.weight});
    query.openRows({columns::dataColumn("CODIGO", FieldType::Integer), columns::dataColumn("DESCRICAO", FieldType::Text),
                    columns::dataColumn("CAIXAS", FieldType::Integer), columns::dataColumn("PESO", FieldType::Decimal)},
                   std::move(rows));
}

void fillWeeks(db::Query &query, const std::vector<Week> &weeks)
{
    std::vector<db::Row> rows;
    // Each count is followed by its weight, blocked before released, to match the five columns
    // opened below.
    for (const Week &w : weeks)
        rows.push_back({w.monday, w.blocked, w.blockedWeight, w.released, w.releasedWeight});
    query.openRows({columns::dataColumn("SEMANA", FieldType::DateTime), columns::dataColumn("BLOQUEADAS", FieldType::Integer),
                    columns::dataColumn("PESO_BLOQUEADO", FieldType::Decimal), columns::dataColumn("DESBLOQUEADAS", FieldType::Integer),
                    columns::dataColumn("PESO_DESBLOQUEADO", FieldType::Decimal)},
                   std::move(rows));
}

void fillDocuments(db::Query &query, const std::vector<Document> &documents)
{
    std::vector<db::Row> rows;
    // The order is that of the columns opened below, not of the fields in Document: the number
    // comes before the company and the user comes last. The id travels with the row although
    // documentColumns() has no column for it. The age is widened to qint64 like the other
    // integers.
    for (const Document &d : documents)
        rows.push_back({d.id, d.number, d.empresa, d.blockedAt, qint64(d.ageDays), d.sector, d.reason, d.boxes,
                        d.weight, d.user});
    query.openRows({columns::dataColumn("ID_BLOQUEIO_LOTE_ENTRADA", FieldType::Integer), columns::dataColumn("NUMERO_DOCUMENTO", FieldType::Text),
                    columns::dataColumn("CODIGO_EMPRESA", FieldType::Integer), columns::dataColumn("DATA_BLOQUEIO", FieldType::DateTime),
                    columns::dataColumn("IDADE", FieldType::Integer), columns::dataColumn("SETOR", FieldType::Text),
                    columns::dataColumn("MOTIVO", FieldType::Text), columns::dataColumn("CAIXAS", FieldType::Integer),
                    columns::dataColumn("PESO", FieldType::Decimal), columns::dataColumn("USUARIO_BLOQUEIO", FieldType::Text)},
                   std::move(rows));
}

} // namespace quality::dashboard
