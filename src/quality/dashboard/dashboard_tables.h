#pragma once

#include "dashboard_data.h"
#include "grid_model.h"

#include <vector>

namespace db {
class Query;
}

// The dashboard's figures as grid rows: each kind of figure has its columns and fills a query
// with its rows, which a data grid then shows, sums and exports like any other.
namespace quality::dashboard {

// `codeCaption` heads the code column ("Motivo", "Setor", "Almoxarifado"); ages have none (empty).
std::vector<toolkit::GridColumn> figureColumns(const QString &view, const QString &codeCaption);
std::vector<toolkit::GridColumn> weekColumns(const QString &view);
std::vector<toolkit::GridColumn> documentColumns(const QString &view);

void fillFigures(db::Query &query, const std::vector<Figure> &figures);
void fillWeeks(db::Query &query, const std::vector<Week> &weeks);
void fillDocuments(db::Query &query, const std::vector<Document> &documents);

} // namespace quality::dashboard
