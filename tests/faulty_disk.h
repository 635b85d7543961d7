#pragma once

// A disk that fails on cue, for the season file's tests: SQLite's default file layer wrapped so
// that the Nth write or sync of a main database file fails with the code given, as a failing
// drive, a pulled cable or a damaged file would make it. Installed as the default while it
// lives. A fault strikes the files open when it is armed, counting from their next write or
// sync; a file opened later, such as one made in a damaged file's place, works.

#include <sqlite3.h>

namespace korvax::fault {

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // The nth write (from 1) from now fails with that code, and every later one too.
    void failWrite(int nth, int code = SQLITE_IOERR_WRITE);
    // The nth sync from now fails, and every later one too.
    void failSync(int nth);
};

}  // namespace korvax::fault
