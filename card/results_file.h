#pragma once

#include "card/file_path.h"

#include <string>

namespace korvax::card {

struct ShowRatings {
    double own = 0.0;    // Korvax
    double rival = 0.0;  // Draymor
};

struct WriteResult {
    bool written = false;
    std::string message;  // for the player when the file could not be written
};

// Where the results of the last show are kept: C:\Tendrel\korvax\shows.txt on Windows,
// Tendrel/korvax/shows.txt under the account's home folder elsewhere. Empty when the account
// has no home folder: the results then have no place, and writing them says so.
FilePath defaultResultsPath();

// The file's exact bytes: two records, each line ended by CR LF on every platform.
std::string resultsFileText(const ShowRatings& ratings);

// Replaces the file as a whole and durably (see replaceFileDurably): a failed write or a
// power cut leaves the previous results exactly as they were. The folder is never created.
WriteResult writeResultsFile(const FilePath& file, const ShowRatings& ratings);

}  // namespace korvax::card
