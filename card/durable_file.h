#pragma once

#include "card/file_path.h"

#include <string_view>
#include <system_error>

namespace korvax::card {

// How a replacement of a file's bytes went.
struct ReplaceResult {
    std::error_code error;       // empty when the new bytes are on disk
    bool readOnly = false;       // refused: the file is marked read-only and is left as it is
    FilePath target;             // the file actually written: a symbolic link's final target
    bool folderMissing = false;  // the folder to write in, or one above it, does not exist
};

// Replaces the whole content of a file so that a power cut at any instant leaves either the old
// bytes or the new ones, never an empty or partial file: the bytes go to a new file in the same
// folder, are synced to disk, renamed over the old file, and the folder is synced after that.
// The file keeps what the player gave it: a symbolic link stays a link and its target is
// written; the old file's permission bits carry over; a read-only file is refused. Where the
// folder takes no new file but the file itself may be written, it is written in place, as a
// plain "open for output" would do. The folder is never created.
//
// Leftover temporary files of earlier writes that were cut short (the program killed between
// creating and renaming) are removed once they are a few minutes old; nothing else is touched.
//
// These are the few operating-system calls the game's rules need; the rest of the card model
// is standard C++ only.
ReplaceResult replaceFileDurably(const FilePath& file, std::string_view bytes);

// The exact name pattern of this program's temporary files, for the clean-up and its tests.
bool isOwnTemporaryName(std::string_view name, std::string_view targetName);

}  // namespace korvax::card
