// Where the season lives on Windows: the Saved Games folder, as the system knows it (it may
// have been moved), and the two file operations the season needs beyond SQLite.
#include "game/season_file.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace korvax::game {

card::FilePath defaultSeasonPath() {
    PWSTR saved = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_SavedGames, KF_FLAG_CREATE, nullptr, &saved) != S_OK) {
        CoTaskMemFree(saved);
        return {};
    }
    std::wstring folder = std::wstring(saved) + L"\\Korvax Zuzizidu";
    CoTaskMemFree(saved);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
    return folder + L"\\season.sqlite";
}

// Without MOVEFILE_REPLACE_EXISTING, a name that is there is never replaced.
bool moveAside(const card::FilePath& from, const card::FilePath& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool fileExists(const card::FilePath& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace korvax::game
