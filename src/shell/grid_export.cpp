#include "grid_export.h"

#include "grid_sheet.h"
#include "messages.h"
#include "services.h"

#include <QFileInfo>

#include <stdexcept>

namespace shell {

QString askExportFileName()
{
    toolkit::SaveFileRequest request;
    request.title = QStringLiteral("Exportar dados do grid");
    request.filters = {QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("Excel XLS (*.xls)")};
    const QString name = toolkit::askSaveFileName(request);
    if (name.isEmpty())
        return {};
    if (QFileInfo::exists(name) && !toolkit::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return name;
}

void exportGridToExcel(const toolkit::DataGrid &grid)
{
    const QString name = askExportFileName();
    if (name.isEmpty())
        return;
    const QString extension = QFileInfo(name).suffix().toUpper();
    if (extension != u"XLS" && extension != u"XLSX")
        throw std::runtime_error("Extensão de arquivo não suportada!");
    {
        toolkit::BusyCursor busy;
        const toolkit::GridSheet sheet(grid);
        if (extension == u"XLS")
            toolkit::writeXls(name, sheet);
        else
            toolkit::writeXlsx(name, sheet);
    }
    toolkit::information(QStringLiteral("Exportação do grid concluída."));
}

} // namespace shell
