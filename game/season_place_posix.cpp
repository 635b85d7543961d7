// Where the season lives on Linux and other POSIX systems, as the XDG base directories say,
// and the two file operations the season needs beyond SQLite.
#include "game/season_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace korvax::game {

namespace {

// Each missing folder of the path made, private to the account as XDG asks.
bool makeFolders(const std::string& folder) {
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

card::FilePath defaultSeasonPath() {
    std::string data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        data = xdg;
    } else {
        const card::FilePath home = card::homeFolder();
        if (home.empty()) return {};
        data = home + "/.local/share";
    }
    const std::string folder = data + "/korvax-zuzizidu";
    if (!makeFolders(folder)) return {};
    return folder + "/season.sqlite";
}

// A hard link never replaces a name that is there; the old name then goes.
bool moveAside(const card::FilePath& from, const card::FilePath& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

bool fileExists(const card::FilePath& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace korvax::game
