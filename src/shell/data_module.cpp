/*
 * Prepares the one database object the module shares, then loads the toolkit's translated texts.
 * The constructor only registers parameters and callbacks on it, with a standby only when the
 * settings name one.
 */
#include "data_module.h"

#include "session.h"
#include "statement_progress.h"
#include "suite.h"
#include "translation.h"

#include <QFileInfo>

namespace shell {

TDataModule_Library::TDataModule_Library(const suite::Settings &settings)
{
    Database1.setParams(defaultDatabaseParams(settings));
    // The settings are captured by value because the factory outlives the constructor's reference
    // to them.
    Database1.setConnectionFactory([settings](const db::Database &) { return suite::open(settings); });
    Database1.setAfterConnect(&database1AfterConnect);
    if (!settings.standby.isEmpty())
        Database1.setStandby(settings.standby, [conninfo = settings.standby](db::Connection &primary) {
            return openStandbySession(primary, conninfo);
        });
    installStatementProgress(Database1);
    DataModuleCreate();
}

QString TDataModule_Library::hostFolder()
{
    // canonicalPath() follows the link, so the result is the executable's own folder and not
    // /proc/self.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void TDataModule_Library::DataModuleCreate()
{
    cxLocalizerActive = toolkit::loadToolkitTranslations(hostFolder());
}

void TDataModule_Library::SetEmpresa(qint64 codigoEmpresa)
{
    setEmpresa(Database1, codigoEmpresa);
}

} // namespace shell
