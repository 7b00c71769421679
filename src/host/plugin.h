#pragma once

#include "qc_module.h"

#include <QString>

// The module loaded with dlopen, its exports resolved; unloaded when destroyed.
class Plugin {
public:
    explicit Plugin(const QString &path);
    ~Plugin();
    Plugin(const Plugin &) = delete;
    Plugin &operator=(const Plugin &) = delete;

    // Each throws std::runtime_error with the module's own error text when the export fails.
    void dbSync(const qc_db_handle &handle);
    void openScreen(bool modal);
    void libExit();
    QString sessionInfo();

    // Where the module sits by default: beside the running executable.
    static QString defaultPath();

private:
    void check(int status, const char *what);

    void *library_;
    qc_dbsync_fn dbSync_;
    qc_open_screen_fn openScreen_;
    qc_lib_exit_fn libExit_;
    qc_last_error_fn lastError_;
    qc_session_info_fn sessionInfo_;
};
