#include "dashboard_tables.h"

#include "grid_columns.h"
#include "query.h"

namespace quality::dashboard {

namespace {

using db::FieldType;

db::Column column(const char *name, FieldType type)
{
    return {QString::fromLatin1(name), type};
}

toolkit::GridColumn count(const QString &view, const char *field, const char *caption, int width = 70)
{
    toolkit::GridColumn c = columns::summed(columns::plain(view, field, caption, width), toolkit::Summary::Sum, ",0");
    c.displayFormat = QStringLiteral(",0");
    return c;
}

} // namespace

std::vector<toolkit::GridColumn> figureColumns(const QString &view, const char *codeCaption)
{
    using namespace columns;
    std::vector<toolkit::GridColumn> list;
    if (codeCaption)
        list.push_back(plain(view, "CODIGO", codeCaption, 60));
    list.push_back(plain(view, "DESCRICAO", codeCaption ? "Descrição" : "Idade", 150));
    list.push_back(count(view, "CAIXAS", "Caixas"));
    list.push_back(weight(view, "PESO", "Peso Líquido", 100));
    return list;
}

std::vector<toolkit::GridColumn> weekColumns(const QString &view)
{
    using namespace columns;
    return {
        plain(view, "SEMANA", "Semana", 80),
        count(view, "BLOQUEADAS", "Bloqueadas"),
        weight(view, "PESO_BLOQUEADO", "Peso Bloq.", 80),
        count(view, "DESBLOQUEADAS", "Desbloqueadas", 85),
        weight(view, "PESO_DESBLOQUEADO", "Peso Desbloq.", 85),
    };
}

std::vector<toolkit::GridColumn> documentColumns(const QString &view)
{
    using namespace columns;
    return {
        plain(view, "NUMERO_DOCUMENTO", "Documento", 100),
        plain(view, "CODIGO_EMPRESA", "Empresa", 55),
        plain(view, "DATA_BLOQUEIO", "Data Bloqueio", 125),
        plain(view, "IDADE", "Idade (dias)", 75),
        plain(view, "SETOR", "Setor", 130),
        plain(view, "MOTIVO", "Motivo", 130),
        count(view, "CAIXAS", "Caixas"),
        weight(view, "PESO", "Peso Líquido", 100),
        plain(view, "USUARIO_BLOQUEIO", "Usuário", 90),
    };
}

void fillFigures(db::Query &query, const std::vector<Figure> &figures)
{
    std::vector<db::Row> rows;
    for (const Figure &f : figures)
        rows.push_back({f.code, f.description, f.boxes, f.weight});
    query.openRows({column("CODIGO", FieldType::Integer), column("DESCRICAO", FieldType::Text),
                    column("CAIXAS", FieldType::Integer), column("PESO", FieldType::Decimal)},
                   std::move(rows));
}

void fillWeeks(db::Query &query, const std::vector<Week> &weeks)
{
    std::vector<db::Row> rows;
    for (const Week &w : weeks)
        rows.push_back({w.monday, w.blocked, w.blockedWeight, w.released, w.releasedWeight});
    query.openRows({column("SEMANA", FieldType::DateTime), column("BLOQUEADAS", FieldType::Integer),
                    column("PESO_BLOQUEADO", FieldType::Decimal), column("DESBLOQUEADAS", FieldType::Integer),
                    column("PESO_DESBLOQUEADO", FieldType::Decimal)},
                   std::move(rows));
}

void fillDocuments(db::Query &query, const std::vector<Document> &documents)
{
    std::vector<db::Row> rows;
    for (const Document &d : documents)
        rows.push_back({d.id, d.number, d.empresa, d.blockedAt, qint64(d.ageDays), d.sector, d.reason, d.boxes,
                        d.weight, d.user});
    query.openRows({column("ID_BLOQUEIO_LOTE_ENTRADA", FieldType::Integer), column("NUMERO_DOCUMENTO", FieldType::Text),
                    column("CODIGO_EMPRESA", FieldType::Integer), column("DATA_BLOQUEIO", FieldType::DateTime),
                    column("IDADE", FieldType::Integer), column("SETOR", FieldType::Text),
                    column("MOTIVO", FieldType::Text), column("CAIXAS", FieldType::Integer),
                    column("PESO", FieldType::Decimal), column("USUARIO_BLOQUEIO", FieldType::Text)},
                   std::move(rows));
}

} // namespace quality::dashboard
