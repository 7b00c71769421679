#pragma once

#include <QString>

namespace toolkit {
class DataGrid;
}

namespace shell {

// Asks where to export a grid: XLSX or XLS, with the question before replacing a file.
// Empty when the user gave up.
QString askExportFileName();

// Exports what the grid shows to the file the user picks, by its extension, and says so.
void exportGridToExcel(const toolkit::DataGrid &grid);

} // namespace shell
