// Preloaded into a tool (LD_PRELOAD) by the kill-during-commit tests: a SQLite VFS over the
// default one that counts the steps that change what is on disk and, at step QC_CRASH_AT, kills
// its own process with SIGKILL before taking that step. A step is a sync, a truncation, a delete,
// or the first write to a file since the last of those: the further writes of one run only write
// more of the same file, a state the first write already leaves (and killing at each of the
// thousand writes of a commit would take minutes). With QC_CRASH_DELETES_ONLY set only deletes
// count: the moments a commit removes its journals one by one. Syncs are not made: a killed
// process loses nothing the kernel already holds.
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace {

sqlite3_vfs *g_base = nullptr;
sqlite3_vfs g_vfs;
long g_crashAt = 0; // 0: never
bool g_deletesOnly = false;
long g_steps = 0;
sqlite3_file *g_written[64]; // files written since the last sync, truncation or delete
int g_writtenCount = 0;

void step(bool isDelete)
{
    if (g_deletesOnly && !isDelete)
        return;
    if (++g_steps == g_crashAt)
        kill(getpid(), SIGKILL);
}

void barrier(bool isDelete = false)
{
    step(isDelete);
    g_writtenCount = 0;
}

void write(sqlite3_file *file)
{
    for (int i = 0; i < g_writtenCount; ++i)
        if (g_written[i] == file)
            return;
    if (g_writtenCount < 64)
        g_written[g_writtenCount++] = file;
    step(false);
}

// Our file, then the base VFS's file right after it.
sqlite3_file *base(sqlite3_file *file)
{
    return file + 1;
}

int fileClose(sqlite3_file *f) { return base(f)->pMethods->xClose(base(f)); }
int fileRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return base(f)->pMethods->xRead(base(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    write(f);
    return base(f)->pMethods->xWrite(base(f), buffer, amount, offset);
}
int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    barrier();
    return base(f)->pMethods->xTruncate(base(f), size);
}
int fileSync(sqlite3_file *, int)
{
    barrier();
    return SQLITE_OK;
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size) { return base(f)->pMethods->xFileSize(base(f), size); }
int fileLock(sqlite3_file *f, int level) { return base(f)->pMethods->xLock(base(f), level); }
int fileUnlock(sqlite3_file *f, int level) { return base(f)->pMethods->xUnlock(base(f), level); }
int fileReserved(sqlite3_file *f, int *out) { return base(f)->pMethods->xCheckReservedLock(base(f), out); }
int fileControl(sqlite3_file *f, int op, void *arg) { return base(f)->pMethods->xFileControl(base(f), op, arg); }
int fileSectorSize(sqlite3_file *f) { return base(f)->pMethods->xSectorSize(base(f)); }
int fileCharacteristics(sqlite3_file *f) { return base(f)->pMethods->xDeviceCharacteristics(base(f)); }

// Version 1: rollback journals only, no shared memory and no memory map.
const sqlite3_io_methods kMethods = {
    1, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileReserved,
    fileControl, fileSectorSize, fileCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    const int rc = g_base->xOpen(g_base, name, base(file), flags, outFlags);
    file->pMethods = base(file)->pMethods ? &kMethods : nullptr;
    return rc;
}
int vfsDelete(sqlite3_vfs *, const char *name, int)
{
    barrier(true);
    return g_base->xDelete(g_base, name, 0);
}
int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *out) { return g_base->xAccess(g_base, name, flags, out); }
int vfsFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_base->xFullPathname(g_base, name, size, out);
}
int vfsRandomness(sqlite3_vfs *, int size, char *out) { return g_base->xRandomness(g_base, size, out); }
int vfsSleep(sqlite3_vfs *, int microseconds) { return g_base->xSleep(g_base, microseconds); }
int vfsCurrentTime(sqlite3_vfs *, double *now) { return g_base->xCurrentTime(g_base, now); }
int vfsLastError(sqlite3_vfs *, int size, char *out) { return g_base->xGetLastError(g_base, size, out); }

__attribute__((constructor)) void install()
{
    g_base = sqlite3_vfs_find(nullptr);
    if (const char *at = std::getenv("QC_CRASH_AT"))
        g_crashAt = std::atol(at);
    g_deletesOnly = std::getenv("QC_CRASH_DELETES_ONLY") != nullptr;
    g_vfs = {};
    g_vfs.iVersion = 1;
    g_vfs.szOsFile = int(sizeof(sqlite3_file)) + g_base->szOsFile;
    g_vfs.mxPathname = g_base->mxPathname;
    g_vfs.zName = "qc_crash";
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsLastError;
    sqlite3_vfs_register(&g_vfs, 1);
}

} // namespace
