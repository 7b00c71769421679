/*
 * What a host hands the quality-control module: an open database connection.
 *
 * The module adopts the connection and never closes it; the host closes it after LibExit.
 * A SQLite connection must have been opened with the suite's opener (the suite's schema
 * files attached and its routines registered), exactly as qc-host does.
 */
#ifndef QC_HANDLE_H
#define QC_HANDLE_H

#ifdef __cplusplus
extern "C" {
#endif

enum qc_engine {
    QC_ENGINE_SQLITE = 1,     /* native is a sqlite3 * */
    QC_ENGINE_POSTGRESQL = 2  /* native is a PGconn * */
};

typedef struct qc_db_handle {
    int engine;   /* one of enum qc_engine */
    void *native; /* the engine's own connection object */
} qc_db_handle;

#ifdef __cplusplus
}
#endif

#endif
