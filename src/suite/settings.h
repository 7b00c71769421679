#pragma once

#include <QString>

namespace suite {

// Where the installation's database is and who connects to it. Read from a settings file
// and the environment; nothing here is built in, and none of it is ever logged.
struct Settings {
    QString engine;       // "sqlite" or "postgresql"
    QString serverName;   // SQLite: the suite's folder; PostgreSQL: a libpq connection string
    QString userName;
    QString password;
    QString role;         // PostgreSQL role switched to after connecting, when set (suite::open)
    QString rolePassword; // kept for installations that configure it; PostgreSQL checks membership
    QString standby;      // PostgreSQL: a libpq connection string of a read-only standby, when set
    QString errorSound;   // WAV file the label message box plays; the system beep when absent

    bool isPostgres() const;
    // Refuses, with a db::Error naming the key, what would otherwise be ignored: an engine other
    // than sqlite or postgresql, a role or a standby on SQLite.
    void check() const;

    // The file named by QC_SETTINGS, else ~/.config/velda/qc.ini ([database] group keys
    // engine, server_name, user_name, password, role, role_password, standby), then the
    // environment variables QC_ENGINE, QC_SERVER_NAME, QC_USER_NAME, QC_PASSWORD, QC_ROLE,
    // QC_ROLE_PASSWORD, QC_STANDBY over it; [labels] group key error_sound, QC_ERROR_SOUND.
    static Settings load();
    static QString defaultFile();
};

} // namespace suite
