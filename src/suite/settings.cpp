#include "settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace suite {

namespace {

struct Key {
    const char *file;
    const char *environment;
    QString Settings::*field;
};

const Key kKeys[] = {
    {"engine", "QC_ENGINE", &Settings::engine},
    {"server_name", "QC_SERVER_NAME", &Settings::serverName},
    {"user_name", "QC_USER_NAME", &Settings::userName},
    {"password", "QC_PASSWORD", &Settings::password},
    {"role", "QC_ROLE", &Settings::role},
    {"role_password", "QC_ROLE_PASSWORD", &Settings::rolePassword},
};

} // namespace

bool Settings::isPostgres() const
{
    return engine.compare(u"postgresql", Qt::CaseInsensitive) == 0
        || engine.compare(u"postgres", Qt::CaseInsensitive) == 0;
}

QString Settings::defaultFile()
{
    const QString fromEnv = qEnvironmentVariable("QC_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velda/qc.ini"));
}

Settings Settings::load()
{
    Settings settings;
    QSettings file(defaultFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("database"));
    for (const Key &key : kKeys) {
        settings.*key.field = file.value(QString::fromLatin1(key.file)).toString();
        if (qEnvironmentVariableIsSet(key.environment))
            settings.*key.field = qEnvironmentVariable(key.environment);
    }
    if (settings.engine.isEmpty())
        settings.engine = QStringLiteral("sqlite");
    return settings;
}

} // namespace suite
