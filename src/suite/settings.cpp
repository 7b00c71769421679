/*
 * Builds the settings in layers: a table pairs each INI key with an environment variable and a
 * Settings field, and load walks it, letting the environment override the file. An engine still
 * empty after that becomes sqlite. load does not validate; check is a separate call that throws on
 * combinations the chosen engine cannot honour.
 */
#include "settings.h"

#include "error.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace suite {

namespace {

struct Key {
    const char *file; // "group/key" in the INI file
    const char *environment;
    QString Settings::*field;
};

// A new text setting needs a row here besides its field, since load reads nothing else.
const Key kKeys[] = {
    {"database/engine", "QC_ENGINE", &Settings::engine},
    {"database/server_name", "QC_SERVER_NAME", &Settings::serverName},
    {"database/user_name", "QC_USER_NAME", &Settings::userName},
    {"database/password", "QC_PASSWORD", &Settings::password},
    {"database/role", "QC_ROLE", &Settings::role},
    {"database/role_password", "QC_ROLE_PASSWORD", &Settings::rolePassword},
    {"database/standby", "QC_STANDBY", &Settings::standby},
    {"labels/error_sound", "QC_ERROR_SOUND", &Settings::errorSound},
};

} // namespace

bool Settings::isPostgres() const
{
    return engine.compare(u"postgresql", Qt::CaseInsensitive) == 0
        || engine.compare(u"postgres", Qt::CaseInsensitive) == 0;
}

void Settings::check() const
{
    if (!isPostgres() && engine.compare(u"sqlite", Qt::CaseInsensitive) != 0)
        throw db::Error(QStringLiteral("A configuração engine = \"%1\" não é válida: use sqlite ou postgresql.")
                            .arg(engine));
    if (!isPostgres() && !role.isEmpty())
        throw db::Error(QStringLiteral("A configuração role = \"%1\" só vale para o PostgreSQL: o SQLite não tem "
                                       "papéis. Retire-a (ou deixe QC_ROLE vazio) para usar o SQLite.")
                            .arg(role));
    if (!isPostgres() && !standby.isEmpty())
        throw db::Error(QStringLiteral("A configuração standby só vale para o PostgreSQL: o SQLite não tem servidor "
                                       "de leitura. Retire-a (ou deixe QC_STANDBY vazio) para usar o SQLite."));
}

QString Settings::defaultFile()
{
    const QString fromEnv = qEnvironmentVariable("QC_SETTINGS");
    // An empty QC_SETTINGS counts as unset, unlike the variables in load.
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velda/qc.ini"));
}

Settings Settings::load()
{
    Settings settings;
    QSettings file(defaultFile(), QSettings::IniFormat);
    for (const Key &key : kKeys) {
        // The file value goes in first, and a variable that is set replaces it even when empty. So
        // QC_ROLE set to nothing clears a role from the file, which is the way out that check's
        // messages offer.
        settings.*key.field = file.value(QString::fromLatin1(key.file)).toString();
        if (qEnvironmentVariableIsSet(key.environment))
            settings.*key.field = qEnvironmentVariable(key.environment);
    }
    if (settings.engine.isEmpty())
        settings.engine = QStringLiteral("sqlite");
    return settings;
}

} // namespace suite
