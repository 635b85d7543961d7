// Where the results file lives on systems without a drive C: (under the account's home folder),
// and paths read through std::filesystem, which costs nothing here.
#include "card/file_path.h"
#include "card/results_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace korvax::card {

namespace fs = std::filesystem;

// The account's home folder: HOME when it names one, otherwise the system's record of the
// account. Never the working folder, which may be anywhere (or gone).
FilePath homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) return home;
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr) {
        if (fs::path dir(account->pw_dir); dir.is_absolute()) return dir;
    }
    return {};
}

FilePath defaultResultsPath() {
    const fs::path home = homeFolder();
    if (home.empty()) return {};
    return home / "Tendrel" / "korvax" / "shows.txt";
}

FilePath folderOf(const FilePath& file) { return fs::path(file).parent_path(); }

// A POSIX name is bytes; they are shown as they are.
std::string pathText(const FilePath& path) { return path; }

}  // namespace korvax::card
