#include "faulty_disk.h"

#include <cstring>

namespace korvax::fault {

namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
int writesLeft = 0;  // 0: never fail
int writeCode = SQLITE_IOERR_WRITE;
int syncsLeft = 0;
int generation = 0;  // counts armings: a fault strikes only files opened before its arming

// A file of the shim: the real file's handle follows it in the same allocation.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* inner;
    bool mainDb;
    int born;
};

sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->inner; }
// A main database file that was open when the fault was armed.
bool struck(sqlite3_file* file) {
    const auto* own = reinterpret_cast<ShimFile*>(file);
    return own->mainDb && own->born < generation;
}

// Counts down to the failing call; once there, every call fails.
bool due(int& left) {
    if (left == 0) return false;
    if (left > 1) {
        --left;
        return false;
    }
    return true;
}

int shimClose(sqlite3_file* f) {
    return inner(f)->pMethods != nullptr ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
}
int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (struck(f) && due(writesLeft)) return writeCode;
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
int shimSync(sqlite3_file* f, int flags) {
    if (struck(f) && due(syncsLeft)) return SQLITE_IOERR_FSYNC;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int shimLock(sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); }
int shimUnlock(sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); }
int shimCheckReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int shimFileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }

// Version 1 methods only: no shared memory (the season is never in WAL mode) and no mapping.
const sqlite3_io_methods kMethods = {
    1,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<ShimFile*>(file);
    own->inner = reinterpret_cast<sqlite3_file*>(own + 1);
    own->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    own->born = generation;
    std::memset(own->inner, 0, static_cast<std::size_t>(real->szOsFile));
    const int opened = real->xOpen(real, name, own->inner, flags, outFlags);
    own->base.pMethods = opened == SQLITE_OK ? &kMethods : nullptr;
    return opened;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.iVersion = 1;
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    shim.zName = "korvax-faulty-disk";
    shim.pAppData = nullptr;
    shim.xOpen = shimOpen;
    // The rest (delete, access, full names, randomness, time) are the real layer's own.
    shim.xDelete = real->xDelete;
    sqlite3_vfs_register(&shim, 1);
    writesLeft = syncsLeft = 0;
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(real, 1);
}

void FaultyDisk::failWrite(int nth, int code) {
    ++generation;
    writesLeft = nth;
    writeCode = code;
}

void FaultyDisk::failSync(int nth) {
    ++generation;
    syncsLeft = nth;
}

}  // namespace korvax::fault
