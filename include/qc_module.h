/*
 * The quality-control module's exports, called by a host in this order: DBSync once,
 * Ex_F_BloqueioProducao each time the user opens the screen, LibExit once before unloading.
 *
 * Each returns QC_OK or QC_FAILED and never lets an exception out; after QC_FAILED,
 * QC_LastError() gives the reason as UTF-8 text, valid until the next call of an export.
 * Arguments marked "ignored" may carry any value.
 */
#ifndef QC_MODULE_H
#define QC_MODULE_H

#include "qc_handle.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QC_OK 0
#define QC_FAILED 1

/* Adopts the host's open connection and reads the session parameters the host wrote just
 * before (and deletes them). The module never closes the connection. */
int DBSync(int ignored1, const qc_db_handle *handle, int ignored3);

/* Opens the quality-control screen: modal (non-zero; returns when it closes) or not (returns
 * at once; the host's event loop drives it). */
int Ex_F_BloqueioProducao(int ignored, unsigned char modal);

/* Releases everything the module holds, so the library can be unloaded and loaded again. */
int LibExit(void);

const char *QC_LastError(void);

/* For a host's diagnostics: the parameter list in force, NAME=VALUE lines (a PASSWORD value, and a
 * password inside a connection string, are never shown), then "ACTIVE LANGUAGE=n". Valid until the
 * next call of an export. */
const char *QC_SessionInfo(void);

typedef int (*qc_dbsync_fn)(int, const qc_db_handle *, int);
typedef int (*qc_open_screen_fn)(int, unsigned char);
typedef int (*qc_lib_exit_fn)(void);
typedef const char *(*qc_last_error_fn)(void);
typedef const char *(*qc_session_info_fn)(void);

#ifdef __cplusplus
}
#endif

#endif
